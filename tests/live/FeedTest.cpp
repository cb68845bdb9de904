// A live source read on the feed's own thread, over real sockets on 127.0.0.1.
#include "InstrumentFeed.h"
#include "NmeaTestSupport.h"
#include "SteadySeconds.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

using NmeaTest::Checked;
using namespace std::chrono_literals;

// The lines of one apparent wind with a speed through water, ending in CR LF.
std::string WindLines(const char* angle)
{
    // The speed goes first, so that a speed through water is known when the wind line is read and
    // the wind can be solved at once. The heading fields stay empty. 5.0 knots are 5 x 1.852 =
    // 9.26 km/h, hence 9.3.
    return Checked("VWVHW,,T,,M,5.0,N,9.3,K") + "\r\n"
        + Checked(std::string("WIMWV,") + angle + ",R,10.0,N,A") + "\r\n";
}

// A feed, with what it tells counted and waited for.
class CWatchedFeed
{
public:
    // Builds the feed but does not start it: each test calls Start itself, since one of them needs
    // it to fail.
    explicit CWatchedFeed(const std::string& source)
    {
        std::string error;
        const std::optional<SEndpoint> endpoint = ParseSource(source, error);
        EXPECT_TRUE(endpoint) << error;
        // The callback counts under the mutex and wakes the waiting test, since the feed tells
        // from its own thread. It holds this object's address, so the object has to stay where it
        // is.
        feed = std::make_unique<CInstrumentFeed>(*endpoint, SReadingRules {}, [this] {
            const std::lock_guard<std::mutex> lock(mutex);
            ++notified;
            told.notify_all();
        });
    }

    // Waits until the feed has told count times in all; false after 10 s.
    bool WaitNotified(int count, std::chrono::seconds longest = 10s)
    {
        std::unique_lock<std::mutex> lock(mutex);
        // The total is tested under the lock, so a telling that came before the wait still counts:
        // after one telling, a wait for 1 returns at once and a wait for 2 blocks.
        return told.wait_for(lock, longest, [&] { return notified >= count; });
    }
    int Notified()
    {
        const std::lock_guard<std::mutex> lock(mutex);
        return notified;
    }

    std::unique_ptr<CInstrumentFeed> feed;

private:
    std::mutex mutex;
    std::condition_variable told;
    // Guarded by the mutex and not reset by a Take, so the tests wait for totals: 1, then 2, and
    // so on.
    int notified = 0;
};

// Port 0 leaves the choice to the system when the socket is bound; PortOf then reads the port it
// chose.
sockaddr_in Loopback(int port)
{
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

int PortOf(int fd)
{
    sockaddr_in address {};
    // Goes in as the room in the address and comes back as the length written, so it must be set
    // before the call.
    socklen_t length = sizeof address;
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    return ntohs(address.sin_port);
}

// Sends the whole text as one datagram from a socket of its own. The size is checked with EXPECT,
// not ASSERT, so that the socket is closed after a failure too.
void SendDatagram(int port, const std::string& text)
{
    const int fd = socket(AF_INET, SOCK_DGRAM, 0);
    const sockaddr_in to = Loopback(port);
    EXPECT_EQ(
        sendto(fd, text.data(), text.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to),
        static_cast<ssize_t>(text.size()));
    close(fd);
}

int PortOfName(const std::string& name)
{
    return std::stoi(name.substr(name.rfind(':') + 1));
}

TEST(FeedTest, UdpDatagramsGiveTrueWindsInBatches)
{
    CWatchedFeed watched("udp://127.0.0.1:0");
    std::string error;
    ASSERT_TRUE(watched.feed->Start(error)) << error;
    const std::string& name = watched.feed->Name();
    ASSERT_EQ(name.rfind("udp://127.0.0.1:", 0), 0u) << name;
    const int port = PortOfName(name);
    ASSERT_GT(port, 0);

    // Taken before the first datagram goes out: no slot and no arrival of this test may bear an
    // earlier time.
    const double before = SteadySeconds();
    SendDatagram(port, WindLines("045"));
    ASSERT_TRUE(watched.WaitNotified(1));
    // Told once until it is taken, however much more comes.
    SendDatagram(port, WindLines("315") + Checked("HCHDT,90.0,T") + "\r\n");
    // There is nothing to wait for when the point is that no second telling comes, so the feed
    // gets a fixed time to read the datagram.
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(watched.Notified(), 1);

    const CInstrumentFeed::SBatch batch = watched.feed->Take();
    // 45 and 315 degrees of 10 knots, in one slot or two: a head wind of 7.07 knots.
    CWindMean winds;
    // The two winds may fall into one slot or two, depending on the timing, so the sums are merged
    // before anything is compared.
    for (const SWindSlot& slot : batch.winds) {
        EXPECT_GE(slot.last, before);
        EXPECT_LE(slot.last, SteadySeconds());
        winds.Merge(slot.sum);
    }
    ASSERT_EQ(winds.Count(), 2u);
    ASSERT_FALSE(batch.winds.empty());
    // A slot keeps the last input as it came, so the angle here is the 315 of the sentence, not
    // yet folded to a side.
    EXPECT_EQ(batch.winds.back().input.angle, 315);
    // The newest wind comes solved: 45 degrees to port, without a heading.
    ASSERT_TRUE(batch.newest);
    // 360 - 315 = 45 degrees to port.
    EXPECT_EQ(batch.newest->triangle.m_appAngle, 45);
    EXPECT_EQ(batch.newest->triangle.m_side, CWindTriangle::kPort);
    // Read back from corners in hundredths of a knot.
    EXPECT_NEAR(batch.newest->triangle.m_appSpeed, 10, 0.01);
    EXPECT_NEAR(batch.newest->triangle.m_boatSpeed, 5, 0.01);
    // The heading follows the wind within the same datagram, so this wind was solved before any
    // heading was known.
    EXPECT_FALSE(batch.newest->headingKnown);
    const SApparentInput mean = winds.Input({});
    // Each wind has 10 x cos 45 = 7.07 knots from ahead; the 7.07 knots from either side cancel
    // out.
    EXPECT_NEAR(mean.knots, 10 * std::sqrt(0.5), 1e-9);
    EXPECT_NEAR(mean.waterKnots, 5, 1e-9);
    // Compared as a change of direction, since a mean a hair to port of the bow may be given as
    // just under 360.
    EXPECT_NEAR(DirectionChange(0, mean.angle), 0, 1e-9);
    std::uint64_t sentences = 0, apparentWinds = 0, trueWinds = 0;
    for (const CInstrumentFeed::SArrival& arrival : batch.arrivals) {
        EXPECT_GE(arrival.seconds, before);
        EXPECT_LE(arrival.seconds, SteadySeconds());
        sentences += arrival.sentences;
        apparentWinds += arrival.apparentWinds;
        trueWinds += arrival.trueWinds;
    }
    // Two sentences of the first datagram and three of the second. The heading counts as a
    // sentence but not as a wind.
    EXPECT_EQ(sentences, 5u);
    EXPECT_EQ(apparentWinds, 2u);
    EXPECT_EQ(trueWinds, 2u);

    // After the taking, the next datagram is told again.
    SendDatagram(port, WindLines("090"));
    ASSERT_TRUE(watched.WaitNotified(2));
    const CInstrumentFeed::SBatch next = watched.feed->Take();
    ASSERT_EQ(next.winds.size(), 1u);
    EXPECT_EQ(next.winds[0].sum.Count(), 1u);
    EXPECT_EQ(next.winds[0].input.angle, 90);
    ASSERT_TRUE(next.newest);
    EXPECT_EQ(next.newest->triangle.m_appAngle, 90);
    EXPECT_EQ(next.newest->triangle.m_side, CWindTriangle::kStarboard);
}

TEST(FeedTest, UdpAddressInUseIsSaid)
{
    // A socket bound without address reuse keeps the port to itself.
    const int held = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in any = Loopback(0);
    ASSERT_EQ(bind(held, reinterpret_cast<sockaddr*>(&any), sizeof any), 0);
    CWatchedFeed watched("udp://127.0.0.1:" + std::to_string(PortOf(held)));
    std::string error;
    EXPECT_FALSE(watched.feed->Start(error));
    // The beginning alone is compared; the message may say more after it.
    EXPECT_EQ(error.rfind("cannot listen on 127.0.0.1:" + std::to_string(PortOf(held))
                      + ": another program already listens on this port",
                  0),
        0u)
        << error;
    close(held);
}

TEST(FeedTest, TcpClientReadsTheServersLinesAndSaysWhatItDoes)
{
    const int server = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in any = Loopback(0);
    ASSERT_EQ(bind(server, reinterpret_cast<sockaddr*>(&any), sizeof any), 0);
    ASSERT_EQ(listen(server, 1), 0);
    const int port = PortOf(server);

    CWatchedFeed watched("tcp://127.0.0.1:" + std::to_string(port));
    std::string error;
    ASSERT_TRUE(watched.feed->Start(error)) << error;
    EXPECT_EQ(watched.feed->Name(), "tcp://127.0.0.1:" + std::to_string(port));
    // The system completes the connection from the listening queue, so the feed can connect before
    // this accept is reached.
    const int client = accept(server, nullptr, nullptr);
    ASSERT_GE(client, 0);
    const std::string lines = WindLines("030");
    ASSERT_EQ(write(client, lines.data(), lines.size()), static_cast<ssize_t>(lines.size()));

    std::vector<CInstrumentFeed::SMessage> messages;
    std::vector<SWindSlot> winds;
    // Each Take lets the feed tell once more, so after n takings the loop waits for telling n + 1.
    // The messages of connecting may come in batches before the wind's, and are gathered on the
    // way.
    for (int told = 1; winds.empty() && watched.WaitNotified(told); ++told) {
        CInstrumentFeed::SBatch batch = watched.feed->Take();
        messages.insert(messages.end(), batch.messages.begin(), batch.messages.end());
        winds.insert(winds.end(), batch.winds.begin(), batch.winds.end());
    }
    ASSERT_EQ(winds.size(), 1u);
    EXPECT_EQ(winds[0].sum.Count(), 1u);
    EXPECT_EQ(winds[0].input.angle, 30);
    ASSERT_GE(messages.size(), 2u);
    for (const CInstrumentFeed::SMessage& message : messages)
        EXPECT_EQ(message.source, watched.feed->Name());
    EXPECT_EQ(messages[0].text, "connecting to 127.0.0.1:" + std::to_string(port));
    EXPECT_EQ(messages[1].text, "connected");
    close(client);
    close(server);
}

// The window stops the feed on its own thread: that must not wait for a name service.
TEST(FeedTest, StopsAtOnceWhileItsHostIsLookedUp)
{
    if (!std::getenv("QUORVANE_TEST_NAMESPACE"))
        GTEST_SKIP()
            << "needs a name server that never answers: run by tests/nmea/cli/namespace.sh";
    CWatchedFeed watched("tcp://noname.invalid:10110");
    std::string error;
    ASSERT_TRUE(watched.feed->Start(error)) << error;
    // The message must come while the lookup is still going on, so 2 s are enough.
    EXPECT_TRUE(watched.WaitNotified(1, 2s));
    const std::vector<CInstrumentFeed::SMessage> messages = watched.feed->Take().messages;
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].source, "tcp://noname.invalid:10110");
    EXPECT_EQ(messages[0].text, "looking up noname.invalid");
    // The lookup takes 30 s.
    const double stopping = SteadySeconds();
    // Destroying the feed is what stops it, and the time this takes is what the test measures.
    watched.feed.reset();
    EXPECT_LT(SteadySeconds() - stopping, 1) << "stopping the feed waited for the lookup";
}

TEST(FeedTest, AWaitingBatchGrowsWithTheTimeNotWithTheRate)
{
    const int server = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in any = Loopback(0);
    ASSERT_EQ(bind(server, reinterpret_cast<sockaddr*>(&any), sizeof any), 0);
    ASSERT_EQ(listen(server, 1), 0);
    CWatchedFeed watched("tcp://127.0.0.1:" + std::to_string(PortOf(server)));
    std::string error;
    ASSERT_TRUE(watched.feed->Start(error)) << error;
    const int client = accept(server, nullptr, nullptr);
    ASSERT_GE(client, 0);

    // 4,000 true winds in as many reads, and a batch left to wait for them.
    constexpr std::uint64_t kWinds = 4000;
    const std::string lines = WindLines("030") + WindLines("060");
    // The start of the first batch's time, read before the first write so that no slot can lie
    // outside it.
    double taken = SteadySeconds();
    // Each write carries two winds, at 30 and 60 degrees, so half as many passes send them all.
    for (std::uint64_t i = 0; i < kWinds / 2; ++i) {
        ASSERT_EQ(write(client, lines.data(), lines.size()), static_cast<ssize_t>(lines.size()));
        std::this_thread::sleep_for(20us);
    }
    close(client);
    std::this_thread::sleep_for(300ms);

    std::uint64_t winds = 0;
    for (int told = 1; winds < kWinds && watched.WaitNotified(told); ++told) {
        const CInstrumentFeed::SBatch batch = watched.feed->Take();
        const double now = SteadySeconds();
        // A slot, and an arrival, for each hundredth of a second since the last taking at most.
        const auto hundredths = static_cast<std::size_t>((now - taken) / SWindSlot::kSeconds) + 2;
        EXPECT_LE(batch.winds.size(), hundredths);
        EXPECT_LE(batch.arrivals.size(), hundredths);
        for (const SWindSlot& slot : batch.winds)
            winds += slot.sum.Count();
        taken = now;
    }
    // Winds are put together in slots, but none is lost: the counts of all slots add up to what
    // was sent.
    EXPECT_EQ(winds, kWinds);
    close(server);
}

} // namespace
