// Two programs listening on one UDP port: where each datagram reaches both, they share it;
// elsewhere the second is refused, since it would silently take the datagrams of the first. On
// the wildcard address, where broadcasts reach both but the datagrams to this computer alone
// reach the second, the second is warned. A multicast group is joined on the interface given,
// the loopback here.
#include "Socket.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <poll.h>
#include <string>
#include <unistd.h>

namespace {

struct SListenerCase
{
    const char* host;
    bool shared;
    // Where a datagram to both goes: a broadcast of the loopback or the group, or nothing to
    // send.
    const char* broadcast;
    // The wildcard address listens on every network: only inside the test's own namespaces.
    bool ownNetwork = false;
    const char* interface = "";
    // An address of this computer alone, whose datagrams the second listener takes from the
    // first; nothing where the port is not shared with the wildcard.
    const char* unicast = nullptr;
};

// Whether a datagram came to fd within the time; it is taken off the socket.
bool Received(const CFd& fd, int milliseconds = 2000)
{
    pollfd entry {fd.Get(), POLLIN, 0};
    char datagram[64];
    return poll(&entry, 1, milliseconds) == 1 && recv(fd.Get(), datagram, sizeof datagram, 0) > 0;
}

void Send(const std::string& host, const std::string& port, const std::string& interface)
{
    std::string error;
    SSocketAddress to;
    const CFd sender = OpenUdpSender(host, port, interface, to, error);
    ASSERT_TRUE(sender) << error;
    const char line[] = "$IIHDT,90.0,T*1B\r\n";
    ASSERT_EQ(sendto(sender.Get(), line, sizeof line - 1, 0, to.Get(), to.length),
        static_cast<ssize_t>(sizeof line - 1));
}

TEST(UdpListenerTest, APortIsSharedWhereEveryListenerGetsEachDatagram)
{
    const SListenerCase cases[] = {
        {"127.0.0.1", false, nullptr},
        {"::1", false, nullptr},
        {"127.255.255.255", true, "127.255.255.255"},
        {"0.0.0.0", true, "127.255.255.255", true, "", "127.0.0.1"},
        {"::", true, nullptr, true, "", "::1"},
        {"239.1.1.1", true, "239.1.1.1", false, "127.0.0.1"},
        {"239.1.1.1", true, "239.1.1.1", false, "lo"},
    };
    const bool ownNetwork = std::getenv("QUORVANE_TEST_NAMESPACE") != nullptr;
    for (const SListenerCase& c : cases) {
        SCOPED_TRACE(c.host);
        if (c.ownNetwork && !ownNetwork) {
            std::printf("%s left out: run by tests/nmea/cli/namespace.sh\n", c.host);
            continue;
        }
        std::string bound, error, warning;
        const CFd first = OpenUdpListener(c.host, "0", c.interface, bound, error, warning);
        if (!first && std::string(c.host).find(':') != std::string::npos) {
            std::printf("%s left out: %s\n", c.host, error.c_str());
            continue;
        }
        ASSERT_TRUE(first) << error;
        EXPECT_EQ(warning, "");
        const std::string port = bound.substr(bound.rfind(':') + 1);
        std::string secondBound;
        const CFd second = OpenUdpListener(c.host, port, c.interface, secondBound, error, warning);
        if (!c.shared) {
            EXPECT_FALSE(second);
            EXPECT_EQ(error,
                "cannot listen on " + bound
                    + ": another program already listens on this port; programs share a port "
                      "only for broadcast and multicast datagrams, each listening on 0.0.0.0, ::, "
                      "the broadcast address or the group");
            continue;
        }
        ASSERT_TRUE(second) << error;
        EXPECT_EQ(secondBound, bound);
        if (c.broadcast) {
            Send(c.broadcast, port, c.interface);
            EXPECT_TRUE(Received(first));
            EXPECT_TRUE(Received(second));
        }
        if (!c.unicast) {
            EXPECT_EQ(warning, "");
            continue;
        }
        EXPECT_EQ(warning,
            "another program listens on port " + port
                + " too: the datagrams sent to this computer alone now come here, and it gets "
                  "none of them; both get broadcast and multicast datagrams");
        Send(c.unicast, port, "");
        EXPECT_TRUE(Received(second));
        EXPECT_FALSE(Received(first, 500));
    }
}

// An interface is for a multicast group alone, and must be one of the computer's.
TEST(UdpListenerTest, InterfaceOfAGroupOnly)
{
    const struct
    {
        const char* host;
        const char* interface;
        const char* error;
    } cases[] = {
        {"127.0.0.1", "lo",
            "?interface= chooses the network of a multicast group, and "
            "127.0.0.1:"},
        {"239.1.1.1", "nosuch0", "no network interface is named nosuch0 or has that address"},
        {"239.1.1.1", "203.0.113.77",
            "no network interface is named 203.0.113.77 or has that address"},
    };
    for (const auto& c : cases) {
        std::string bound, error, warning;
        EXPECT_FALSE(OpenUdpListener(c.host, "0", c.interface, bound, error, warning)) << c.host;
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        SSocketAddress to;
        error.clear();
        EXPECT_FALSE(OpenUdpSender(c.host, "10110", c.interface, to, error)) << c.host;
        EXPECT_NE(error.find(std::string(c.error, 20)), std::string::npos) << error;
    }
}

} // namespace
