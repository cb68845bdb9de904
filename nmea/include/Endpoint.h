#pragma once

#include <optional>
#include <string>

// Where lines come from or go to, as the user writes it: a file, - for standard input or
// output, tcp://…, udp://… or serial://…, and signalk+tcp://… or signalk+udp://… for the
// Signal K protocol over TCP or UDP.
struct SEndpoint
{
    enum class Kind { kFile, kStandard, kTcp, kUdp, kSerial };

    // The speeds a serial port takes, 8N1: NMEA 0183's own first, then those of faster
    // instruments and of AIS.
    static constexpr int kBauds[] = {4800, 9600, 19200, 38400, 57600, 115200};

    Kind kind = Kind::kStandard;
    // A file's name, or a serial port's device.
    std::string path;
    // A network address: a host (a name, or a numeric address without brackets) and a port.
    std::string host;
    std::string port;
    // The network interface of a multicast group, an address of it or its name; empty for the
    // system's choice.
    std::string interface;
    int baud = kBauds[0];
    // Signal K deltas rather than lines of text: a server's stream subscribed to, or deltas
    // for a server's data connection.
    bool signalK = false;

    bool IsNetwork() const { return kind == Kind::kTcp || kind == Kind::kUdp; }
    // Read as its lines come, until interrupted, rather than to its end.
    bool IsLive() const { return IsNetwork() || kind == Kind::kSerial; }
    // As the user would write it: tcp://HOST:PORT, with an IPv6 address in brackets.
    std::string Text() const;
};

// A source: FILE, -, tcp://HOST:PORT (a client of a multiplexer), udp://[ADDRESS:]PORT (a
// numeric address to listen on, 127.0.0.1 unless given, with ?interface=IF for a multicast
// group), signalk+tcp://HOST:PORT (a Signal K server's stream) or serial://DEVICE[?baud=N].
// Nothing, with error set, when the text is none of these.
std::optional<SEndpoint> ParseSource(const std::string& text, std::string& error);

// A destination: -, udp://HOST:PORT (unicast, broadcast or multicast, with ?interface=IF),
// tcp://[ADDRESS:]PORT (a server listening on a numeric address, 127.0.0.1 unless given), each
// also as signalk+udp:// or signalk+tcp:// for deltas, or serial://DEVICE[?baud=N].
std::optional<SEndpoint> ParseDestination(const std::string& text, std::string& error);

// [ADDRESS:]PORT with the default address 127.0.0.1, an IPv6 address in brackets, and a port of
// 0 to 65535; false when the text is not of that form.
bool SplitListenAddress(const std::string& text, std::string& host, std::string& port);
