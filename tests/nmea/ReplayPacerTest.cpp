#include "ReplayPacer.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

// Each line of a log: the log's clock after it, or nothing before the log has a time.
using Clock = std::vector<std::optional<double>>;

// When each line is due, replayed from time 100 with the clock standing still.
std::vector<double> DueTimes(const Clock& clock, double speed)
{
    CReplayPacer pacer(speed);
    std::vector<double> due;
    for (const std::optional<double>& log : clock)
        due.push_back(pacer.Due(log, 100));
    return due;
}

struct PacingCase
{
    const char* name;
    Clock clock;
    double speed;
    std::vector<double> due;
};

void PrintTo(const PacingCase& c, std::ostream* out)
{
    *out << c.name;
}

class ReplayPacerTest : public testing::TestWithParam<PacingCase>
{
};

TEST_P(ReplayPacerTest, DueTimes)
{
    const PacingCase& c = GetParam();
    const std::vector<double> due = DueTimes(c.clock, c.speed);
    ASSERT_EQ(due.size(), c.due.size());
    for (std::size_t i = 0; i < due.size(); ++i)
        EXPECT_NEAR(due[i], c.due[i], 1e-9) << "line " << i;
}

const PacingCase kPacingCases[] = {
    // Before the log has a time, and before a rate is known, at once.
    {"NoTimeAtAll", {{}, {}, {}}, 1, {100, 100, 100}},
    {"FirstSecondAtOnce", {60, 60, 60}, 1, {100, 100, 100}},
    // Four lines a second, each second's starting with its time: once that is known, the next
    // second's lines a quarter of a second apart.
    {"AsRecorded", {60, 60, 60, 60, 61, 61, 61, 61, 62}, 1,
        {100, 100, 100, 100, 101, 101.25, 101.5, 101.75, 102}},
    {"TwiceAsFast", {60, 60, 60, 60, 61, 61, 61, 61, 62}, 2,
        {100, 100, 100, 100, 100.5, 100.625, 100.75, 100.875, 101}},
    // Two seconds between times: the log's own gap, at the speed.
    {"GapInTheLog", {60, 62, 62}, 0.5, {100, 104, 104 + 1.0 / 0.5 * 2}},
    // A stretch without time goes on at the last rate.
    {"StretchWithoutTime", {60, 61, 61, 61, 61, 61}, 1, {100, 101, 102, 103, 104, 105}},
    // A clock that goes back starts again from where the pacing stands; times never go back.
    {"ClockGoesBack", {60, 61, 30, 30, 31}, 1, {100, 101, 101, 102, 102}},
    // The longest gap is replayed as it is; a longer one, a day ahead here, as the longest, and
    // the lines after it go on at the rate from before it.
    {"LongestGap", {0, 60}, 1, {100, 160}},
    {"JumpAhead", {60, 61, 61 + 86400, 61 + 86400, 62 + 86400}, 1, {100, 101, 161, 162, 162}},
    {"JumpAheadTwiceAsFast", {60, 61 + 86400}, 2, {100, 130}},
};

INSTANTIATE_TEST_SUITE_P(Logs, ReplayPacerTest, testing::ValuesIn(kPacingCases),
    [](const testing::TestParamInfo<PacingCase>& info) { return std::string(info.param.name); });

// The jump is told at the line that makes it, in log seconds, and at no other.
TEST(ReplayPacerTest, TellsTheJump)
{
    CReplayPacer pacer(10);
    const std::optional<double> clock[] = {60, 61, {}, 61 + 3600, 62 + 3600, 30};
    std::vector<std::optional<double>> jumps;
    for (const std::optional<double>& log : clock) {
        pacer.Due(log, 100);
        jumps.push_back(pacer.Jump());
    }
    const std::vector<std::optional<double>> expected = {{}, {}, {}, 3600, {}, {}};
    EXPECT_EQ(jumps, expected);
}

TEST(ReplayPacerTest, StartsWhenTheFirstLineComes)
{
    CReplayPacer pacer(1);
    EXPECT_EQ(pacer.Due(10, 500), 500);
    EXPECT_EQ(pacer.Due(11, 500.2), 501);
    // Late lines are due at once, the schedule kept.
    EXPECT_EQ(pacer.Due(12, 510), 502);
}

} // namespace
