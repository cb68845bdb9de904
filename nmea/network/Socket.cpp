#include "Socket.h"
#include "SystemError.h"

#include <cerrno>
#include <cstring>
#include <netdb.h>
#include <netinet/in.h>
#include <unistd.h>

namespace {

// The broadcast addresses of the networks are the kernel's to know: it refuses to aim a socket
// at one unless broadcasting is allowed on it.
bool IsBroadcast(const addrinfo& address)
{
    const CFd probe(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0));
    return probe && connect(probe.Get(), address.ai_addr, address.ai_addrlen) != 0
        && errno == EACCES;
}

// Whether each datagram to the address reaches every socket bound to it: so it does on the
// wildcard address for broadcasts, and on a broadcast or a multicast address. A datagram to a
// unicast address reaches one of them alone, and the others would silently get nothing.
bool ReachesEverySocket(const addrinfo& address)
{
    if (address.ai_family == AF_INET6) {
        const in6_addr& ip = reinterpret_cast<const sockaddr_in6*>(address.ai_addr)->sin6_addr;
        return IN6_IS_ADDR_UNSPECIFIED(&ip) || IN6_IS_ADDR_MULTICAST(&ip);
    }
    const in_addr_t ip
        = ntohl(reinterpret_cast<const sockaddr_in*>(address.ai_addr)->sin_addr.s_addr);
    return ip == INADDR_ANY || IN_MULTICAST(ip) || IsBroadcast(address);
}

// A passive socket of the given type on a numeric host and port. A TCP server may listen again
// while the connections of its last run linger; a UDP port is shared with other programs where
// each of them gets every datagram.
CFd OpenListener(int type, const std::string& host, const std::string& port, std::string& bound,
    std::string& error)
{
    const std::string shown
        = (host.find(':') != std::string::npos ? "[" + host + "]" : host) + ":" + port;
    addrinfo hints {};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = type;
    hints.ai_flags = AI_NUMERICHOST | AI_NUMERICSERV | AI_PASSIVE;
    addrinfo* found = nullptr;
    if (const int status = getaddrinfo(host.c_str(), port.c_str(), &hints, &found); status != 0) {
        error = "cannot listen on " + shown + ": " + host + " is not a numeric address ("
            + LookupErrorText(status) + ")";
        return CFd();
    }
    CFd fd(socket(
        found->ai_family, found->ai_socktype | SOCK_CLOEXEC | SOCK_NONBLOCK, found->ai_protocol));
    const int on = 1;
    const bool shared = type == SOCK_STREAM || ReachesEverySocket(*found);
    // The longest queue of connections the system allows: a crowd connecting at once is
    // accepted in turn, and none is left believing it is connected while never served.
    const bool ok = fd
        && (!shared || setsockopt(fd.Get(), SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) == 0)
        && bind(fd.Get(), found->ai_addr, found->ai_addrlen) == 0
        && (type != SOCK_STREAM || listen(fd.Get(), SOMAXCONN) == 0);
    const int failure = errno;
    freeaddrinfo(found);
    if (!ok) {
        error = "cannot listen on " + shown + ": "
            + (type == SOCK_DGRAM && failure == EADDRINUSE
                    ? "another program already listens on this port; programs share a port only "
                      "for broadcast datagrams, each listening on 0.0.0.0, :: or the broadcast "
                      "address"
                    : SystemErrorText(failure));
        return CFd();
    }
    SSocketAddress local;
    local.length = sizeof local.storage;
    getsockname(fd.Get(), reinterpret_cast<sockaddr*>(&local.storage), &local.length);
    bound = local.Text();
    return fd;
}

std::vector<SSocketAddress> Resolve(
    int type, int flags, const std::string& host, const std::string& port, std::string& error)
{
    addrinfo hints {};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = type;
    hints.ai_flags = AI_NUMERICSERV | flags;
    addrinfo* found = nullptr;
    std::vector<SSocketAddress> addresses;
    if (const int status = getaddrinfo(host.c_str(), port.c_str(), &hints, &found); status != 0) {
        error = "cannot find " + host + ": " + LookupErrorText(status);
        return addresses;
    }
    for (const addrinfo* at = found; at; at = at->ai_next) {
        SSocketAddress& address = addresses.emplace_back();
        std::memcpy(&address.storage, at->ai_addr, at->ai_addrlen);
        address.length = at->ai_addrlen;
    }
    freeaddrinfo(found);
    return addresses;
}

} // namespace

std::string SSocketAddress::Text() const
{
    char host[NI_MAXHOST], port[NI_MAXSERV];
    if (getnameinfo(
            Get(), length, host, sizeof host, port, sizeof port, NI_NUMERICHOST | NI_NUMERICSERV)
        != 0)
        return "?";
    return storage.ss_family == AF_INET6 ? "[" + std::string(host) + "]:" + port
                                         : std::string(host) + ":" + port;
}

CFd OpenUdpListener(
    const std::string& host, const std::string& port, std::string& bound, std::string& error)
{
    CFd fd = OpenListener(SOCK_DGRAM, host, port, bound, error);
    const int on = 1;
    if (fd)
        setsockopt(fd.Get(), SOL_SOCKET, SO_RXQ_OVFL, &on, sizeof on);
    return fd;
}

CFd OpenTcpListener(
    const std::string& host, const std::string& port, std::string& bound, std::string& error)
{
    return OpenListener(SOCK_STREAM, host, port, bound, error);
}

std::vector<SSocketAddress> ResolveStream(
    const std::string& host, const std::string& port, std::string& error)
{
    return Resolve(SOCK_STREAM, 0, host, port, error);
}

std::vector<SSocketAddress> ResolveNumericStream(const std::string& host, const std::string& port)
{
    std::string notNumeric;
    return Resolve(SOCK_STREAM, AI_NUMERICHOST, host, port, notNumeric);
}

CFd OpenUdpSender(
    const std::string& host, const std::string& port, SSocketAddress& to, std::string& error)
{
    const std::vector<SSocketAddress> addresses = Resolve(SOCK_DGRAM, 0, host, port, error);
    if (addresses.empty())
        return CFd();
    to = addresses.front();
    CFd fd(socket(to.storage.ss_family, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    const int on = 1;
    if (!fd || setsockopt(fd.Get(), SOL_SOCKET, SO_BROADCAST, &on, sizeof on) != 0) {
        error = "cannot send to " + host + ": " + SystemErrorText(errno);
        return CFd();
    }
    return fd;
}
