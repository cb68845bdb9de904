// The client of a multiplexer against real sockets on 127.0.0.1, its clock driven by the test.
#include "TcpClientSource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fcntl.h>
#include <netinet/in.h>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// A socket bound to a free port of 127.0.0.1, listening only when asked: until then a
// connection to it is refused.
class CLocalPort
{
public:
    CLocalPort()
        : m_fd(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
    {
        sockaddr_in address {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        EXPECT_EQ(bind(m_fd.Get(), reinterpret_cast<sockaddr*>(&address), length), 0);
        // The port was left 0 in the zeroed address, so bind had the kernel choose a free one;
        // getsockname overwrites the address with the port chosen, in network byte order.
        getsockname(m_fd.Get(), reinterpret_cast<sockaddr*>(&address), &length);
        m_port = std::to_string(ntohs(address.sin_port));
    }

    const std::string& Port() const { return m_port; }
    // The descriptor stays owned by this object; callers may listen or accept on it but must not
    // close it.
    int Fd() const { return m_fd.Get(); }

private:
    CFd m_fd;
    std::string m_port;
};

// Runs the source at the clock's time now, waiting for an event of its descriptor when it has
// one, or, with waitForEvent false, for nothing.
void Turn(CTcpClientSource& source, double now, bool waitForEvent = true)
{
    std::vector<pollfd> fds;
    source.Watch(fds);
    if (!fds.empty() && waitForEvent) {
        ASSERT_GT(poll(fds.data(), fds.size(), 10000), 0) << "no event in 10 s";
    } else {
        ASSERT_GE(poll(fds.data(), fds.size(), 0), 0);
    }
    pollfd none {};
    source.OnPolled(fds.empty() ? &none : fds.data(), now);
}

// What the source reported through its callbacks. They hold a reference to it, so it must outlive
// the source.
struct SRecorded
{
    std::vector<std::string> messages;
    std::string text;
};

// With the idle time given, or the one by default.
CTcpClientSource MakeSource(
    const std::string& port, SRecorded& recorded, std::optional<double> idleSeconds = {})
{
    const auto lines = [&recorded](const SLinePiece& piece, double) {
        recorded.text += std::string(piece.text) + "|";
    };
    const auto messages = [&recorded](const std::string& source, const std::string& text) {
        recorded.messages.push_back(source + ": " + text);
    };
    if (idleSeconds)
        return CTcpClientSource("127.0.0.1", port, lines, messages, *idleSeconds);
    return CTcpClientSource("127.0.0.1", port, lines, messages);
}

// The times it has said when it tries again.
std::size_t Retries(const SRecorded& recorded)
{
    return static_cast<std::size_t>(std::count_if(
        recorded.messages.begin(), recorded.messages.end(), [](const std::string& message) {
            return message.find("; trying again in ") != std::string::npos;
        }));
}

// Closes every connection waiting on a listening socket.
void CloseAccepted(int listener)
{
    while (CFd(accept4(listener, nullptr, nullptr, SOCK_NONBLOCK)))
        ;
}

TEST(TcpClientSourceTest, FailedAttemptsWaitLongerUpTo30Seconds)
{
    // Refused, or accepted and closed before a line came: neither is a connection that worked.
    for (const bool accepted : {false, true}) {
        SCOPED_TRACE(accepted ? "accepted and closed" : "refused");
        CLocalPort multiplexer;
        if (accepted) {
            ASSERT_EQ(listen(multiplexer.Fd(), 8), 0);
            fcntl(multiplexer.Fd(), F_SETFL, O_NONBLOCK);
        }
        SRecorded recorded;
        CTcpClientSource source = MakeSource(multiplexer.Port(), recorded);
        double now = 1000;
        std::vector<double> waits;
        for (int attempt = 0; attempt < 8; ++attempt) {
            for (const std::size_t told = Retries(recorded); Retries(recorded) == told;) {
                CloseAccepted(multiplexer.Fd());
                Turn(source, now);
            }
            ASSERT_TRUE(source.WakeAt().has_value());
            waits.push_back(*source.WakeAt() - now);
            now = *source.WakeAt();
        }
        EXPECT_EQ(waits, (std::vector<double> {1, 2, 4, 8, 16, 30, 30, 30}));
        const std::string name = "tcp://127.0.0.1:" + multiplexer.Port() + ": ";
        const std::string why = accepted ? "connection lost: closed by the other end"
                                         : "cannot connect: Connection refused";
        ASSERT_GE(recorded.messages.size(), 4u);
        EXPECT_EQ(recorded.messages[0], name + "connecting to 127.0.0.1:" + multiplexer.Port());
        EXPECT_EQ(recorded.messages.back(), name + why + "; trying again in 30 s");
    }
}

TEST(TcpClientSourceTest, ADroppedConnectionIsTriedAgainAfterOneSecond)
{
    CLocalPort multiplexer;
    // Once the socket listens, the kernel completes connections by itself, so the source can
    // connect before accept is called in this same thread.
    ASSERT_EQ(listen(multiplexer.Fd(), 1), 0);
    SRecorded recorded;
    CTcpClientSource source = MakeSource(multiplexer.Port(), recorded);
    Turn(source, 0);
    if (!source.Connected())
        Turn(source, 0);
    ASSERT_TRUE(source.Connected());
    {
        // The inner block limits the life of this end: leaving it closes the socket, which is the
        // drop under test.
        CFd served(accept(multiplexer.Fd(), nullptr, nullptr));
        ASSERT_TRUE(served);
        // The last line is cut by the drop: it ends there.
        const std::string lines = "$IIHDT,1.0,T*00\r\n$IIHDT,2";
        ASSERT_EQ(
            write(served.Get(), lines.data(), lines.size()), static_cast<ssize_t>(lines.size()));
    }
    // The data and the close may take several turns. All run at time 50, so the next attempt is
    // due at 51.
    while (source.Connected())
        Turn(source, 50);
    EXPECT_EQ(recorded.text, "$IIHDT,1.0,T*00|$IIHDT,2|");
    EXPECT_EQ(recorded.messages.back(),
        "tcp://127.0.0.1:" + multiplexer.Port()
            + ": connection lost: closed by the other end; trying again in 1 s");
    EXPECT_EQ(source.WakeAt(), 51);
    EXPECT_EQ(source.Stats(), "connections to tcp://127.0.0.1:" + multiplexer.Port() + ": 1\n");
}

TEST(TcpClientSourceTest, AConnectionThatSendsNothingForTheIdleTimeIsMadeAgain)
{
    struct SIdleCase
    {
        std::optional<double> given;
        double idle;
    };
    for (const SIdleCase& c : {SIdleCase {std::nullopt, 30}, SIdleCase {5, 5}}) {
        SCOPED_TRACE(c.idle);
        CLocalPort multiplexer;
        ASSERT_EQ(listen(multiplexer.Fd(), 1), 0);
        SRecorded recorded;
        CTcpClientSource source = MakeSource(multiplexer.Port(), recorded, c.given);
        double now = 100;
        while (!source.Connected())
            Turn(source, now);
        EXPECT_EQ(source.WakeAt(), now + c.idle);
        const CFd served(accept(multiplexer.Fd(), nullptr, nullptr));
        ASSERT_TRUE(served);

        // A line just before the idle time keeps the connection as long again.
        const std::string line = "$IIHDT,1.0,T*00\r\n";
        ASSERT_EQ(write(served.Get(), line.data(), line.size()), static_cast<ssize_t>(line.size()));
        now += c.idle - 1;
        Turn(source, now);
        EXPECT_TRUE(source.Connected());
        ASSERT_EQ(source.WakeAt(), now + c.idle);

        now = *source.WakeAt();
        Turn(source, now, false);
        EXPECT_FALSE(source.Connected());
        EXPECT_EQ(recorded.messages.back(),
            "tcp://127.0.0.1:" + multiplexer.Port() + ": connection lost: nothing received in "
                + std::to_string(static_cast<int>(c.idle)) + " s; trying again in 1 s");
        EXPECT_EQ(source.WakeAt(), now + 1);
    }
}

} // namespace
