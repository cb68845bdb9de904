/*
 * Turns the text of a source or destination into an SEndpoint, or refuses it with a message that
 * quotes the text; nothing is opened here. ParseSource() and ParseDestination() choose by prefix
 * and leave the rest to Network() or Serial(), which cut off the setting after '?' before they
 * check what is left. The two directions give Network() different default hosts and rules for port
 * 0. SEndpoint::Text() goes the other way and writes an endpoint in the same notation.
 */
#include "Endpoint.h"

#include <algorithm>

namespace {

constexpr const char* kTcp = "tcp://";
constexpr const char* kUdp = "udp://";
constexpr const char* kSignalK = "signalk+";
constexpr const char* kSerial = "serial://";
constexpr const char* kInterface = "interface=";
constexpr const char* kBaud = "baud=";

// At most five digits, so the sum cannot overflow and std::stoi can later read the text. 0 and
// 00080 pass, 65536 does not; refusing port 0 is left to Network().
bool IsPort(const std::string& text)
{
    if (text.empty() || text.size() > 5)
        return false;
    long port = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
        port = port * 10 + (c - '0');
    }
    return port <= 65535;
}

bool StartsWith(const std::string& text, const char* prefix)
{
    return text.rfind(prefix, 0) == 0;
}

// HOST:PORT or [IPV6]:PORT; with defaultHost, PORT alone too.
bool SplitHostPort(
    const std::string& text, const char* defaultHost, std::string& host, std::string& port)
{
    if (!text.empty() && text[0] == '[') {
        const std::size_t close = text.find(']');
        // For [::1]:2000 the bracket closes at 4 and the colon is at 5, so the host is ::1 and the
        // port starts at 6. The size test comes first, so [::1] alone is refused.
        if (close == std::string::npos || close + 1 >= text.size() || text[close + 1] != ':')
            return false;
        host = text.substr(1, close - 1);
        port = text.substr(close + 2);
    } else if (const std::size_t colon = text.rfind(':'); colon != std::string::npos) {
        host = text.substr(0, colon);
        port = text.substr(colon + 1);
        // The split is at the last colon, so a colon left in the host means an IPv6 address
        // without brackets, where the port cannot be told from the address: ::1:2000 is refused.
        if (host.find(':') != std::string::npos)
            return false;
    } else if (defaultHost) {
        host = defaultHost;
        port = text;
    } else {
        return false;
    }
    return !host.empty() && host.find_first_of("[]") == std::string::npos && IsPort(port);
}

// The text after the '?' of an endpoint, which names its one setting: KEY=VALUE, the value
// not empty.
bool SplitSetting(std::string& text, const char* key, std::string& value)
{
    // No '?' is a success that leaves value untouched. Otherwise text is cut in place, even when
    // the key turns out wrong: /dev/ttyS0?baud=9600 leaves /dev/ttyS0 and gives 9600.
    const std::size_t mark = text.find('?');
    if (mark == std::string::npos)
        return true;
    const std::string setting = text.substr(mark + 1);
    text.resize(mark);
    if (!StartsWith(setting, key))
        return false;
    value = setting.substr(std::string(key).size());
    return !value.empty();
}

// A network interface by its name (eth0) or an address of it; no more characters than those.
bool IsInterface(const std::string& text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
            || c == '.' || c == ':' || c == '-' || c == '_';
    });
}

// HOST:PORT as SplitHostPort takes it, and for UDP the interface after ?interface= or as the
// zone of an IPv4 address (239.1.1.1%eth0), one or the other. An IPv6 address keeps its zone
// (fe80::1%eth0), which the system reads.
std::optional<SEndpoint> Network(
    SEndpoint::Kind kind, std::string address, const char* defaultHost, bool portZeroAllowed)
{
    SEndpoint endpoint;
    endpoint.kind = kind;
    // Only UDP takes a setting; for TCP any '?' is refused. The port is read as a number last,
    // once SplitHostPort() has found it to be one to five digits.
    if ((kind == SEndpoint::Kind::kUdp ? !SplitSetting(address, kInterface, endpoint.interface)
                                       : address.find('?') != std::string::npos)
        || !SplitHostPort(address, defaultHost, endpoint.host, endpoint.port)
        || (!portZeroAllowed && std::stoi(endpoint.port) == 0))
        return std::nullopt;
    if (const std::size_t zone = endpoint.host.find('%');
        zone != std::string::npos && endpoint.host.find(':') == std::string::npos) {
        if (kind != SEndpoint::Kind::kUdp || !endpoint.interface.empty())
            return std::nullopt;
        endpoint.interface = endpoint.host.substr(zone + 1);
        endpoint.host.resize(zone);
        if (endpoint.interface.empty())
            return std::nullopt;
    }
    // The host is tested again because cutting the zone can empty it, as with %eth0.
    if (endpoint.host.empty() || (!endpoint.interface.empty() && !IsInterface(endpoint.interface)))
        return std::nullopt;
    return endpoint;
}

// serial://DEVICE[?baud=N]: a device by its absolute path, at one of the speeds it takes.
std::optional<SEndpoint> Serial(const std::string& text, std::string& error)
{
    SEndpoint endpoint;
    endpoint.kind = SEndpoint::Kind::kSerial;
    endpoint.path = text.substr(std::string(kSerial).size());
    std::string baud;
    const bool ok = SplitSetting(endpoint.path, kBaud, baud) && StartsWith(endpoint.path, "/");
    // Speeds are compared as text, so 09600 or 9600x matches none and no number has to be parsed.
    const auto* const known = std::find_if(std::begin(SEndpoint::kBauds),
        std::end(SEndpoint::kBauds), [&](int speed) { return std::to_string(speed) == baud; });
    if (!ok || (!baud.empty() && known == std::end(SEndpoint::kBauds))) {
        error = "a serial port is serial://DEVICE[?baud=N], the device's absolute path and a "
                "speed of 4800 (the default), 9600, 19200, 38400, 57600 or 115200, not '"
            + text + "'";
        return std::nullopt;
    }
    // Without a setting known is the end of the list and must not be read; the endpoint then keeps
    // its initial speed.
    if (!baud.empty())
        endpoint.baud = *known;
    return endpoint;
}

} // namespace

std::string SEndpoint::Text() const
{
    switch (kind) {
    case Kind::kFile:
        return path;
    case Kind::kStandard:
        return "-";
    case Kind::kSerial:
        return kSerial + path + "?" + kBaud + std::to_string(baud);
    case Kind::kTcp:
    case Kind::kUdp:
        break;
    }
    // Brackets go back around an IPv6 host, so that its colons stay apart from the one before the
    // port.
    const std::string shownHost = host.find(':') != std::string::npos ? "[" + host + "]" : host;
    // The inner parentheses make kInterface + interface a string first; "?" + kInterface would add
    // two pointers. An interface given as a zone comes out as ?interface=.
    return (signalK ? kSignalK : "") + std::string(kind == Kind::kTcp ? kTcp : kUdp) + shownHost
        + ":" + port + (interface.empty() ? "" : "?" + (kInterface + interface));
}

bool SplitListenAddress(const std::string& text, std::string& host, std::string& port)
{
    // A port alone listens on the loopback address; port 0 is accepted here.
    return SplitHostPort(text, "127.0.0.1", host, port);
}

std::optional<SEndpoint> ParseSource(const std::string& text, std::string& error)
{
    std::optional<SEndpoint> source;
    if (StartsWith(text, kSignalK)) {
        const std::string rest = text.substr(8);
        // Any other scheme after signalk+ leaves source empty and ends in the error below.
        if (StartsWith(rest, kTcp))
            source = Network(SEndpoint::Kind::kTcp, rest.substr(6), nullptr, false);
        if (source)
            source->signalK = true;
        else
            error = "a Signal K source is signalk+tcp://HOST:PORT with a port of 1 to 65535, not '"
                + text + "'";
    } else if (StartsWith(text, kTcp)) {
        source = Network(SEndpoint::Kind::kTcp, text.substr(6), nullptr, false);
        if (!source)
            error = "a TCP source is tcp://HOST:PORT with a port of 1 to 65535, not '" + text + "'";
    } else if (StartsWith(text, kUdp)) {
        source = Network(SEndpoint::Kind::kUdp, text.substr(6), "127.0.0.1", true);
        if (!source)
            error = "a UDP source is udp://[ADDRESS:]PORT[?interface=IF] with a port of 0 to "
                    "65535, not '"
                + text + "'";
    } else if (StartsWith(text, kSerial)) {
        source = Serial(text, error);
    } else if (text.find("://") != std::string::npos) {
        error = "not a source: '" + text
            + "' (a file, -, tcp://HOST:PORT, udp://[ADDRESS:]PORT, signalk+tcp://HOST:PORT or "
              "serial://DEVICE)";
    } else {
        source = SEndpoint {};
        if (text != "-") {
            source->kind = SEndpoint::Kind::kFile;
            source->path = text;
        }
    }
    return source;
}

std::optional<SEndpoint> ParseDestination(const std::string& text, std::string& error)
{
    // The same addresses carry deltas for a Signal K server's data connection.
    if (StartsWith(text, kSignalK)) {
        const std::string rest = text.substr(8);
        std::optional<SEndpoint> destination;
        // Checking the scheme first keeps the recursion to one level and refuses signalk+ before a
        // serial port, - or another signalk+.
        if (StartsWith(rest, kUdp) || StartsWith(rest, kTcp))
            destination = ParseDestination(rest, error);
        if (destination) {
            destination->signalK = true;
            return destination;
        }
        // Replaces the error the inner call may have set, which would quote the text without
        // signalk+.
        error = "a Signal K destination is signalk+udp://HOST:PORT or "
                "signalk+tcp://[ADDRESS:]PORT, not '"
            + text + "'";
        return std::nullopt;
    }
    std::optional<SEndpoint> destination;
    if (text == "-") {
        destination = SEndpoint {};
    } else if (StartsWith(text, kUdp)) {
        // Unlike a UDP source, a destination must name its host, and port 0 is refused.
        destination = Network(SEndpoint::Kind::kUdp, text.substr(6), nullptr, false);
        if (!destination)
            error = "a UDP destination is udp://HOST:PORT[?interface=IF] with a port of 1 to "
                    "65535, not '"
                + text + "'";
    } else if (StartsWith(text, kTcp)) {
        destination = Network(SEndpoint::Kind::kTcp, text.substr(6), "127.0.0.1", true);
        if (!destination)
            error = "a TCP destination is tcp://[ADDRESS:]PORT with a port of 0 to 65535, not '"
                + text + "'";
    } else if (StartsWith(text, kSerial)) {
        destination = Serial(text, error);
    } else {
        error = "not a destination: '" + text
            + "' (-, udp://HOST:PORT, tcp://[ADDRESS:]PORT, either with signalk+ before it, or "
              "serial://DEVICE)";
    }
    return destination;
}
