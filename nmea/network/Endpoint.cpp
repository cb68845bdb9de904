#include "Endpoint.h"

namespace {

constexpr const char* kTcp = "tcp://";
constexpr const char* kUdp = "udp://";
constexpr const char* kSignalK = "signalk+";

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
        if (close == std::string::npos || close + 1 >= text.size() || text[close + 1] != ':')
            return false;
        host = text.substr(1, close - 1);
        port = text.substr(close + 2);
    } else if (const std::size_t colon = text.rfind(':'); colon != std::string::npos) {
        host = text.substr(0, colon);
        port = text.substr(colon + 1);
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

std::optional<SEndpoint> Network(
    SEndpoint::Kind kind, const std::string& address, const char* defaultHost, bool portZeroAllowed)
{
    SEndpoint endpoint;
    endpoint.kind = kind;
    if (!SplitHostPort(address, defaultHost, endpoint.host, endpoint.port)
        || (!portZeroAllowed && std::stoi(endpoint.port) == 0))
        return std::nullopt;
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
    case Kind::kTcp:
    case Kind::kUdp:
        break;
    }
    const std::string shownHost = host.find(':') != std::string::npos ? "[" + host + "]" : host;
    return (signalK ? kSignalK : "") + std::string(kind == Kind::kTcp ? kTcp : kUdp) + shownHost
        + ":" + port;
}

bool SplitListenAddress(const std::string& text, std::string& host, std::string& port)
{
    return SplitHostPort(text, "127.0.0.1", host, port);
}

std::optional<SEndpoint> ParseSource(const std::string& text, std::string& error)
{
    std::optional<SEndpoint> source;
    if (StartsWith(text, kSignalK)) {
        const std::string rest = text.substr(8);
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
            error = "a UDP source is udp://[ADDRESS:]PORT with a port of 0 to 65535, not '" + text
                + "'";
    } else if (text.find("://") != std::string::npos) {
        error = "not a source: '" + text
            + "' (a file, -, tcp://HOST:PORT, udp://[ADDRESS:]PORT or signalk+tcp://HOST:PORT)";
    } else {
        source = SEndpoint {text == "-" ? SEndpoint::Kind::kStandard : SEndpoint::Kind::kFile,
            text == "-" ? "" : text, "", ""};
    }
    return source;
}

std::optional<SEndpoint> ParseDestination(const std::string& text, std::string& error)
{
    // The same addresses carry deltas for a Signal K server's data connection.
    if (StartsWith(text, kSignalK)) {
        const std::string rest = text.substr(8);
        std::optional<SEndpoint> destination;
        if (StartsWith(rest, kUdp) || StartsWith(rest, kTcp))
            destination = ParseDestination(rest, error);
        if (destination) {
            destination->signalK = true;
            return destination;
        }
        error = "a Signal K destination is signalk+udp://HOST:PORT or "
                "signalk+tcp://[ADDRESS:]PORT, not '"
            + text + "'";
        return std::nullopt;
    }
    std::optional<SEndpoint> destination;
    if (text == "-") {
        destination = SEndpoint {};
    } else if (StartsWith(text, kUdp)) {
        destination = Network(SEndpoint::Kind::kUdp, text.substr(6), nullptr, false);
        if (!destination)
            error = "a UDP destination is udp://HOST:PORT with a port of 1 to 65535, not '" + text
                + "'";
    } else if (StartsWith(text, kTcp)) {
        destination = Network(SEndpoint::Kind::kTcp, text.substr(6), "127.0.0.1", true);
        if (!destination)
            error = "a TCP destination is tcp://[ADDRESS:]PORT with a port of 0 to 65535, not '"
                + text + "'";
    } else {
        error = "not a destination: '" + text
            + "' (-, udp://HOST:PORT, tcp://[ADDRESS:]PORT, or either with signalk+ before it)";
    }
    return destination;
}
