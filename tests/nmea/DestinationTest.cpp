#include "Destination.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using Policy = CStreamDestination::Policy;

constexpr std::size_t kLineCount = 2000;

// A line of 100 bytes with its LF, numbered.
std::string NumberedLine(std::size_t i)
{
    std::string line = std::to_string(i);
    line.resize(99, '.');
    return line;
}

enum class Channel { kPipe, kSocket };

// A pipe or a socket pair whose reader takes nothing until asked; its write end blocks, as a
// shell gives it, and holds 4096 bytes or so.
class CChannel
{
public:
    explicit CChannel(Channel channel)
    {
        int fds[2];
        if (channel == Channel::kPipe) {
            EXPECT_EQ(pipe2(fds, O_CLOEXEC), 0);
            m_write = fds[1];
            m_read = fds[0];
            EXPECT_EQ(fcntl(m_write, F_SETPIPE_SZ, 4096), 4096);
        } else {
            EXPECT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds), 0);
            m_write = fds[0];
            m_read = fds[1];
            const int small = 4096;
            EXPECT_EQ(setsockopt(m_write, SOL_SOCKET, SO_SNDBUF, &small, sizeof small), 0);
        }
        EXPECT_EQ(fcntl(m_read, F_SETFL, O_NONBLOCK), 0);
    }
    CChannel(const CChannel&) = delete;
    CChannel& operator=(const CChannel&) = delete;
    ~CChannel()
    {
        close(m_write);
        close(m_read);
    }

    int WriteEnd() const { return m_write; }

    // All the bytes there are now.
    std::string Take() const
    {
        std::string taken;
        char buffer[65536];
        for (ssize_t got; (got = read(m_read, buffer, sizeof buffer)) > 0;)
            taken.append(buffer, static_cast<std::size_t>(got));
        return taken;
    }

private:
    int m_write = -1;
    int m_read = -1;
};

std::string AllLines()
{
    std::string all;
    for (std::size_t i = 0; i < kLineCount; ++i)
        all += NumberedLine(i) + "\n";
    return all;
}

std::string Stats(std::size_t written, std::size_t lost)
{
    return "lines written to standard output: " + std::to_string(written)
        + "\nlines lost to standard output: " + std::to_string(lost) + "\n";
}

struct StallCase
{
    const char* name;
    Channel channel;
    Policy policy;
};

void PrintTo(const StallCase& c, std::ostream* out)
{
    *out << c.name;
}

class StreamDestinationTest : public testing::TestWithParam<StallCase>
{
};

// A reader that takes nothing never holds the writer: the lines wait, or are lost when the
// backlog is bounded, and the count of lines written is that of the whole lines the reader
// can read. Once the reader reads, a complete destination gives every line.
TEST_P(StreamDestinationTest, AStalledReaderNeverBlocks)
{
    const StallCase& c = GetParam();
    const CChannel ends(c.channel);
    CStreamDestination destination(ends.WriteEnd(), c.policy);
    for (std::size_t i = 0; i < kLineCount; ++i)
        destination.Line(NumberedLine(i), "\n");
    ASSERT_TRUE(destination.Flush()) << destination.Error();
    const std::string all = AllLines();

    // What the reader would have by now, and what the count says.
    std::string taken = ends.Take();
    ASSERT_FALSE(taken.empty());
    ASSERT_LT(taken.size(), all.size());
    EXPECT_EQ(taken, all.substr(0, taken.size()));
    const std::size_t whole = taken.size() / 100;
    EXPECT_TRUE(destination.Pending());
    EXPECT_EQ(destination.Backlogged(), c.policy == Policy::kComplete);

    if (c.policy == Policy::kBounded) {
        destination.LoseBacklog();
        EXPECT_FALSE(destination.Pending());
        EXPECT_EQ(destination.Stats(), Stats(whole, kLineCount - whole));
        return;
    }
    EXPECT_EQ(destination.Stats(), Stats(whole, 0));
    while (destination.Pending()) {
        ASSERT_TRUE(destination.Flush()) << destination.Error();
        taken += ends.Take();
    }
    EXPECT_EQ(taken, all);
    EXPECT_FALSE(destination.Backlogged());
    EXPECT_EQ(destination.Stats(), Stats(kLineCount, 0));
}

const StallCase kStallCases[] = {
    {"PipeComplete", Channel::kPipe, Policy::kComplete},
    {"PipeBounded", Channel::kPipe, Policy::kBounded},
    {"SocketComplete", Channel::kSocket, Policy::kComplete},
    {"SocketBounded", Channel::kSocket, Policy::kBounded},
};

INSTANTIATE_TEST_SUITE_P(Readers, StreamDestinationTest, testing::ValuesIn(kStallCases),
    [](const testing::TestParamInfo<StallCase>& info) { return std::string(info.param.name); });

// A bounded backlog keeps the lines it takes whole and in order; those that do not fit are
// lost whole, never cut.
TEST(StreamDestinationBoundedTest, LosesWholeLinesOnly)
{
    const CChannel ends(Channel::kPipe);
    CStreamDestination destination(ends.WriteEnd(), Policy::kBounded);
    for (std::size_t i = 0; i < kLineCount; ++i)
        destination.Line(NumberedLine(i), "\n");
    std::string taken = ends.Take();
    while (destination.Pending()) {
        ASSERT_TRUE(destination.Flush()) << destination.Error();
        taken += ends.Take();
    }
    ASSERT_EQ(taken.size() % 100, 0u);
    std::size_t next = 0;
    for (std::size_t at = 0; at < taken.size(); at += 100) {
        const std::string line = taken.substr(at, 100);
        const std::size_t number = std::stoul(line);
        EXPECT_EQ(line, NumberedLine(number) + "\n");
        EXPECT_GE(number, next);
        next = number + 1;
    }
    EXPECT_LT(taken.size() / 100, kLineCount);
}

} // namespace
