#pragma once

#include "FileDescriptor.h"

#include <string>
#include <sys/socket.h>
#include <utility>
#include <vector>

// A socket address of any family.
struct SSocketAddress
{
    sockaddr_storage storage {};
    socklen_t length = 0;

    const sockaddr* Get() const { return reinterpret_cast<const sockaddr*>(&storage); }
    // Numeric, as HOST:PORT with an IPv6 address in brackets.
    std::string Text() const;
};

// A socket for datagrams received on a numeric address, with the kernel's count of the
// datagrams it dropped. On the wildcard address, a broadcast or a multicast address the port is
// shared, so that a plotter on the same computer can listen to the same broadcast; on any other
// address it is this socket's alone. A multicast group is joined on the interface given (its
// name or an address of it), else on the one the system chooses; an interface is refused for
// any other address. Nothing, with error set, when it cannot be opened, as when another program
// has the port; bound is the address it listens on, with the port the system chose when 0 was
// asked for. On the wildcard address the kernel gives the datagrams sent to one computer alone
// to the socket that bound last: warning says so when another socket had the port.
CFd OpenUdpListener(const std::string& host, const std::string& port, const std::string& interface,
    std::string& bound, std::string& error, std::string& warning);

// A TCP server socket on a numeric address, listening.
CFd OpenTcpListener(
    const std::string& host, const std::string& port, std::string& bound, std::string& error);

// A socket to send datagrams from, broadcast allowed, and the address it sends to, looked up
// by name when it is not numeric. To a multicast group it sends on the interface given, else on
// the one the system chooses, and this computer's own listeners get the datagrams too.
CFd OpenUdpSender(const std::string& host, const std::string& port, const std::string& interface,
    SSocketAddress& to, std::string& error);

// The addresses of a host and port, looked up by name when they are not numeric; empty with
// error set when there is none. A name may take as long as the name service does: see
// CHostLookup.
std::vector<SSocketAddress> ResolveStream(
    const std::string& host, const std::string& port, std::string& error);
// The address of a numeric host and port, at once; empty for a name.
std::vector<SSocketAddress> ResolveNumericStream(const std::string& host, const std::string& port);
