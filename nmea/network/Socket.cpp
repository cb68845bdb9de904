#include "Socket.h"
#include "SystemError.h"

#include <cerrno>
#include <cstring>
#include <ifaddrs.h>
#include <net/if.h>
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

bool IsWildcard(const addrinfo& address)
{
    if (address.ai_family == AF_INET6)
        return IN6_IS_ADDR_UNSPECIFIED(
            &reinterpret_cast<const sockaddr_in6*>(address.ai_addr)->sin6_addr);
    return reinterpret_cast<const sockaddr_in*>(address.ai_addr)->sin_addr.s_addr
        == htonl(INADDR_ANY);
}

// Binds a UDP socket to the wildcard address, shared; portHeld tells whether another socket had
// the port. It is bound first unshared to find out, and made shared after, which the kernel
// reads when a later socket binds.
bool BindWildcard(int fd, const addrinfo& address, bool& portHeld)
{
    const int on = 1;
    portHeld = bind(fd, address.ai_addr, address.ai_addrlen) != 0;
    if (portHeld
        && (errno != EADDRINUSE || setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) != 0
            || bind(fd, address.ai_addr, address.ai_addrlen) != 0))
        return false;
    return setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) == 0;
}

// A passive socket of the given type on a numeric host and port. A TCP server may listen again
// while the connections of its last run linger; a UDP port is shared with other programs where
// each of them gets every datagram, and portHeld tells whether one of them had it.
CFd OpenListener(int type, const std::string& host, const std::string& port, std::string& bound,
    std::string& error, bool& portHeld)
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
    portHeld = false;
    bool ok = static_cast<bool>(fd);
    if (ok && type == SOCK_DGRAM && IsWildcard(*found))
        ok = BindWildcard(fd.Get(), *found, portHeld);
    else
        ok = ok && (!shared || setsockopt(fd.Get(), SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) == 0)
            && bind(fd.Get(), found->ai_addr, found->ai_addrlen) == 0;
    // The longest queue of connections the system allows: a crowd connecting at once is
    // accepted in turn, and none is left believing it is connected while never served.
    ok = ok && (type != SOCK_STREAM || listen(fd.Get(), SOMAXCONN) == 0);
    const int failure = errno;
    freeaddrinfo(found);
    if (!ok) {
        error = "cannot listen on " + shown + ": "
            + (type == SOCK_DGRAM && failure == EADDRINUSE
                    ? "another program already listens on this port; programs share a port only "
                      "for broadcast and multicast datagrams, each listening on 0.0.0.0, ::, the "
                      "broadcast address or the group"
                    : SystemErrorText(failure));
        return CFd();
    }
    SSocketAddress local;
    local.length = sizeof local.storage;
    getsockname(fd.Get(), reinterpret_cast<sockaddr*>(&local.storage), &local.length);
    bound = local.Text();
    return fd;
}

bool IsMulticast(const SSocketAddress& address)
{
    if (address.storage.ss_family == AF_INET6)
        return IN6_IS_ADDR_MULTICAST(
            &reinterpret_cast<const sockaddr_in6*>(address.Get())->sin6_addr);
    return address.storage.ss_family == AF_INET
        && IN_MULTICAST(
            ntohl(reinterpret_cast<const sockaddr_in*>(address.Get())->sin_addr.s_addr));
}

// The index of a network interface, given by its name or by an address of it; 0, with error set,
// when there is none such.
unsigned InterfaceIndex(const std::string& interface, std::string& error)
{
    if (const unsigned index = if_nametoindex(interface.c_str()))
        return index;
    unsigned index = 0;
    ifaddrs* all = nullptr;
    if (getifaddrs(&all) == 0) {
        for (const ifaddrs* at = all; at && index == 0; at = at->ifa_next) {
            char host[NI_MAXHOST];
            if (at->ifa_addr
                && (at->ifa_addr->sa_family == AF_INET || at->ifa_addr->sa_family == AF_INET6)
                && getnameinfo(at->ifa_addr,
                       at->ifa_addr->sa_family == AF_INET ? sizeof(sockaddr_in)
                                                          : sizeof(sockaddr_in6),
                       host, sizeof host, nullptr, 0, NI_NUMERICHOST)
                    == 0
                && interface == host)
                index = if_nametoindex(at->ifa_name);
        }
        freeifaddrs(all);
    }
    if (index == 0)
        error = "no network interface is named " + interface + " or has that address";
    return index;
}

// For a multicast address, the index of the interface to use, 0 for the system's choice; false,
// with error set, when the interface is not known, or is given for another address.
bool MulticastInterface(const SSocketAddress& address, const std::string& interface,
    unsigned& index, std::string& error)
{
    index = 0;
    if (!IsMulticast(address)) {
        if (!interface.empty())
            error = "?interface= chooses the network of a multicast group, and " + address.Text()
                + " is not one";
        return interface.empty();
    }
    if (!interface.empty())
        return (index = InterfaceIndex(interface, error)) != 0;
    // An IPv6 group may name its interface as its zone, ff02::1%eth0.
    if (address.storage.ss_family == AF_INET6)
        index = reinterpret_cast<const sockaddr_in6*>(address.Get())->sin6_scope_id;
    return true;
}

bool JoinGroup(int fd, const SSocketAddress& group, unsigned index)
{
    if (group.storage.ss_family == AF_INET6) {
        ipv6_mreq request {};
        request.ipv6mr_multiaddr = reinterpret_cast<const sockaddr_in6*>(group.Get())->sin6_addr;
        request.ipv6mr_interface = index;
        return setsockopt(fd, IPPROTO_IPV6, IPV6_JOIN_GROUP, &request, sizeof request) == 0;
    }
    ip_mreqn request {};
    request.imr_multiaddr = reinterpret_cast<const sockaddr_in*>(group.Get())->sin_addr;
    request.imr_ifindex = static_cast<int>(index);
    return setsockopt(fd, IPPROTO_IP, IP_ADD_MEMBERSHIP, &request, sizeof request) == 0;
}

bool SendOnInterface(int fd, const SSocketAddress& group, unsigned index)
{
    if (index == 0)
        return true;
    if (group.storage.ss_family == AF_INET6)
        return setsockopt(fd, IPPROTO_IPV6, IPV6_MULTICAST_IF, &index, sizeof index) == 0;
    ip_mreqn request {};
    request.imr_ifindex = static_cast<int>(index);
    return setsockopt(fd, IPPROTO_IP, IP_MULTICAST_IF, &request, sizeof request) == 0;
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

CFd OpenUdpListener(const std::string& host, const std::string& port, const std::string& interface,
    std::string& bound, std::string& error, std::string& warning)
{
    bool portHeld = false;
    CFd fd = OpenListener(SOCK_DGRAM, host, port, bound, error, portHeld);
    if (!fd)
        return fd;
    warning.clear();
    if (portHeld)
        warning = "another program listens on port " + port
            + " too: the datagrams sent to this computer alone now come here, and it gets none "
              "of them; both get broadcast and multicast datagrams";
    const int on = 1;
    setsockopt(fd.Get(), SOL_SOCKET, SO_RXQ_OVFL, &on, sizeof on);
    SSocketAddress local;
    local.length = sizeof local.storage;
    getsockname(fd.Get(), reinterpret_cast<sockaddr*>(&local.storage), &local.length);
    unsigned index = 0;
    std::string why;
    if (!MulticastInterface(local, interface, index, why)) {
        error = "cannot listen on " + bound + ": " + why;
        return CFd();
    }
    if (IsMulticast(local) && !JoinGroup(fd.Get(), local, index)) {
        error = "cannot join the multicast group " + bound + ": " + SystemErrorText(errno);
        return CFd();
    }
    return fd;
}

CFd OpenTcpListener(
    const std::string& host, const std::string& port, std::string& bound, std::string& error)
{
    bool portHeld = false;
    return OpenListener(SOCK_STREAM, host, port, bound, error, portHeld);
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

CFd OpenUdpSender(const std::string& host, const std::string& port, const std::string& interface,
    SSocketAddress& to, std::string& error)
{
    const std::vector<SSocketAddress> addresses = Resolve(SOCK_DGRAM, 0, host, port, error);
    if (addresses.empty())
        return CFd();
    to = addresses.front();
    unsigned index = 0;
    std::string why;
    if (!MulticastInterface(to, interface, index, why)) {
        error = "cannot send to " + to.Text() + ": " + why;
        return CFd();
    }
    CFd fd(socket(to.storage.ss_family, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    const int on = 1;
    if (!fd || setsockopt(fd.Get(), SOL_SOCKET, SO_BROADCAST, &on, sizeof on) != 0
        || !SendOnInterface(fd.Get(), to, index)) {
        error = "cannot send to " + host + ": " + SystemErrorText(errno);
        return CFd();
    }
    return fd;
}
