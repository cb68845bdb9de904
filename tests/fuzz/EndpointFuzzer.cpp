// Any text as a source or a destination of quorvane-nmea: what is accepted is of the forms the
// rules give, and reads back the same from its own text.
#include "Endpoint.h"
#include "FuzzCheck.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace {

// One to five digits, then the value limit: 65535 passes and 65536 does not. Leading zeros are
// accepted, so 00080 is port 80, and 00000 counts as zero.
bool IsPort(const std::string& port, bool zeroAllowed)
{
    if (port.empty() || port.size() > 5
        || port.find_first_not_of("0123456789") != std::string::npos)
        return false;
    // The length check above keeps this at 99999 or less and the digit check leaves no other
    // character, so stol cannot throw.
    const long value = std::stol(port);
    return value <= 65535 && (zeroAllowed || value > 0);
}

// Compares the parsed fields and not the texts, because two spellings can give the same endpoint.
bool Same(const SEndpoint& a, const SEndpoint& b)
{
    return a.kind == b.kind && a.path == b.path && a.host == b.host && a.port == b.port
        && a.interface == b.interface && a.baud == b.baud && a.signalK == b.signalK;
}

bool IsInterface(const std::string& text)
{
    return !text.empty()
        && text.find_first_not_of(
               "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.:-_")
        == std::string::npos;
}

// A serial port: its absolute path, up to a ? that gives one of the speeds, 4800 unless given.
void CheckSerial(const std::string& text, const SEndpoint& endpoint)
{
    Require(!endpoint.signalK, "a serial port carries lines");
    Require(!endpoint.path.empty() && endpoint.path[0] == '/'
            && endpoint.path.find('?') == std::string::npos,
        "a serial port is an absolute path");
    Require(std::find(std::begin(SEndpoint::kBauds), std::end(SEndpoint::kBauds), endpoint.baud)
            != std::end(SEndpoint::kBauds),
        "a serial port has a speed it takes");
    const std::string device = "serial://" + endpoint.path;
    // The speed must be spelled as to_string writes it: ?baud=04800 matches neither form. Without
    // a setting only 4800 will do, while ?baud=4800 may also be written out.
    Require(text == device + "?baud=" + std::to_string(endpoint.baud)
            || (text == device && endpoint.baud == 4800),
        "a serial port is its path and speed");
}

// A network endpoint as the rules give it: a host (no colon unless it was in brackets) and a
// port, the host given unless a default exists; signalk+ before the scheme for Signal K. A UDP
// endpoint may name an interface after ?interface= or as the zone of an IPv4 address.
void CheckNetwork(const std::string& text, const SEndpoint& endpoint, const char* transport,
    bool hostDefaults, bool portZeroAllowed)
{
    const std::string scheme = (endpoint.signalK ? "signalk+" : "") + std::string(transport);
    Require(text.rfind(scheme, 0) == 0, "a network endpoint has its scheme");
    std::string rest = text.substr(scheme.size());
    // Takes the interface out of rest in whichever form it was written, so that the host and port
    // comparison below needs no variants for it.
    if (!endpoint.interface.empty()) {
        Require(endpoint.kind == SEndpoint::Kind::kUdp && IsInterface(endpoint.interface),
            "an interface is of a UDP endpoint, in the characters of its names and addresses");
        const std::string setting = "?interface=" + endpoint.interface;
        const std::string zone = "%" + endpoint.interface;
        // The size test comes first because the subtraction is unsigned and would wrap on a
        // shorter rest. It is strict, so something must remain in front of the setting.
        if (rest.size() > setting.size()
            && rest.compare(rest.size() - setting.size(), setting.size(), setting) == 0) {
            rest.resize(rest.size() - setting.size());
        } else {
            const std::size_t at = rest.find(zone);
            Require(at != std::string::npos && endpoint.host.find(':') == std::string::npos,
                "an interface is given after ?interface= or as the zone of an IPv4 address");
            rest.erase(at, zone.size());
        }
    }
    // Runs after the interface setting is cut off, so a second ?interface= would still be found
    // here.
    Require(rest.find('?') == std::string::npos, "no other setting is taken");
    Require(!endpoint.host.empty() && IsPort(endpoint.port, portZeroAllowed),
        "a network endpoint has a host and a port in range");
    // Brackets are needed around an IPv6 address, and allowed around any host.
    const bool colon = endpoint.host.find(':') != std::string::npos;
    // Three spellings pass: [::1]:2000, a host without a colon as in localhost:2000, and, where
    // the host defaults, the bare port 2000 with the host filled in as 127.0.0.1. A colon host
    // without brackets is not accepted, since its end could not be told from the port.
    Require(rest == "[" + endpoint.host + "]:" + endpoint.port
            || (!colon && rest == endpoint.host + ":" + endpoint.port)
            || (hostDefaults && endpoint.host == "127.0.0.1" && rest == endpoint.port),
        "a network endpoint is its host and port");
    // Needed because [localhost]:2000 would also match the second form above if the parser left
    // the brackets in the host.
    Require(endpoint.host.find_first_of("[]") == std::string::npos || colon,
        "no brackets left in a host");
}

} // namespace

// The same text goes to both parsers, and each result is checked on its own: a text may be a
// source, a destination, both or neither.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const bool signalK = text.rfind("signalk+", 0) == 0;
    std::string error;
    if (const std::optional<SEndpoint> source = ParseSource(text, error)) {
        switch (source->kind) {
        case SEndpoint::Kind::kFile:
            // A file name is what remains beside the other forms, so it must be neither the lone
            // dash nor contain a scheme separator.
            Require(source->path == text && text != "-" && text.find("://") == std::string::npos,
                "a file is named as given");
            break;
        case SEndpoint::Kind::kStandard:
            Require(text == "-", "standard input is -");
            break;
        case SEndpoint::Kind::kTcp:
            CheckNetwork(text, *source, "tcp://", false, false);
            break;
        case SEndpoint::Kind::kUdp:
            Require(!source->signalK, "a Signal K source is a TCP stream");
            // A UDP source may be a bare port and may use port 0; a TCP source needs a host and a
            // port above 0. For destinations below the two transports swap these flags.
            CheckNetwork(text, *source, "udp://", true, true);
            break;
        case SEndpoint::Kind::kSerial:
            CheckSerial(text, *source);
            break;
        }
        // Checked for each kind, files included: an accepted text that starts with signalk+ must
        // have the flag set, and no other may.
        Require(source->signalK == signalK, "Signal K is named by its scheme");
        std::string again;
        // Text() may spell the endpoint differently from the input, so its result is parsed again
        // and the fields are compared.
        const std::optional<SEndpoint> reread = ParseSource(source->Text(), again);
        Require(reread && Same(*reread, *source), "a source reads back from its text");
    } else {
        Require(!error.empty(), "a source refused with a message");
    }
    // Without this a message left by ParseSource would satisfy the check on a refused destination,
    // even if ParseDestination wrote none.
    error.clear();
    if (const std::optional<SEndpoint> destination = ParseDestination(text, error)) {
        switch (destination->kind) {
        case SEndpoint::Kind::kStandard:
            Require(text == "-", "standard output is -");
            break;
        case SEndpoint::Kind::kUdp:
            CheckNetwork(text, *destination, "udp://", false, false);
            break;
        case SEndpoint::Kind::kTcp:
            CheckNetwork(text, *destination, "tcp://", true, true);
            break;
        case SEndpoint::Kind::kSerial:
            CheckSerial(text, *destination);
            break;
        case SEndpoint::Kind::kFile:
            // Fails whenever it is reached: unlike a source, a plain name must be refused as a
            // destination.
            Require(false, "no file is a destination");
            break;
        }
        Require(destination->signalK == signalK, "Signal K is named by its scheme");
        std::string again;
        const std::optional<SEndpoint> reread = ParseDestination(destination->Text(), again);
        Require(reread && Same(*reread, *destination), "a destination reads back from its text");
    } else {
        Require(!error.empty(), "a destination refused with a message");
    }
    return 0;
}
