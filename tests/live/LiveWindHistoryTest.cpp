// The live wind history: its span, its thinning, and the summary's means, ranges and shift.
#include "LiveWindHistory.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A wind each second for the seconds given, ending at `end`.
CLiveWindHistory HistoryOf(int seconds, const std::function<double(int)>& knots,
    const std::function<double(int)>& from, double end = 10000)
{
    CLiveWindHistory history;
    for (int t = 0; t <= seconds; ++t)
        history.Add(end - seconds + t, knots(t), from(t));
    return history;
}

struct SSummaryCase
{
    const char* name;
    CLiveWindHistory history;
    double spanSeconds;
    double meanKnots, leastKnots, mostKnots;
    double meanFrom, leastFrom, mostFrom, shift;
};

TEST(LiveWindHistoryTest, SummaryOverTheSpan)
{
    // Ten minutes of 8 to 12 knots veering steadily from 350 to 010: the first minute's mean is
    // 351, the last one's 009.
    const auto rising = [](int t) { return 8 + t / 150.0; };
    const SSummaryCase cases[] = {
        {"steady",
            HistoryOf(
                600, [](int) { return 10; }, [](int) { return 117; }),
            600, 10, 10, 10, 117, 117, 117, 0},
        {"veering through north", HistoryOf(600, rising, [](int t) { return 350 + t / 30.0; }), 600,
            10, 8, 12, 0, 350, 10, 18},
        {"backing through north", HistoryOf(600, rising, [](int t) { return 370 - t / 30.0; }), 600,
            10, 8, 12, 0, 350, 10, -18},
        // Half an hour of history, of which the span takes the last ten minutes alone: 10 to 12
        // knots, from 070 to 090.
        {"the span's part",
            HistoryOf(
                1800, [](int t) { return 6 + t / 300.0; }, [](int t) { return 30 + t / 30.0; }),
            600, 11, 10, 12, 80, 70, 90, 18},
    };
    for (const SSummaryCase& c : cases) {
        const std::optional<SWindSummary> summary = c.history.Summary(10000, c.spanSeconds);
        ASSERT_TRUE(summary) << c.name;
        EXPECT_NEAR(summary->knots.mean, c.meanKnots, 0.01) << c.name;
        EXPECT_NEAR(summary->knots.least, c.leastKnots, 0.01) << c.name;
        EXPECT_NEAR(summary->knots.most, c.mostKnots, 0.01) << c.name;
        ASSERT_TRUE(summary->direction) << c.name;
        // Directions near north compared the short way round.
        const auto off = [](double a, double b) { return std::abs(std::remainder(a - b, 360.0)); };
        EXPECT_LT(off(summary->direction->mean, c.meanFrom), 0.05) << c.name;
        EXPECT_LT(off(summary->direction->least, c.leastFrom), 0.05) << c.name;
        EXPECT_LT(off(summary->direction->most, c.mostFrom), 0.05) << c.name;
        ASSERT_TRUE(summary->shift) << c.name;
        EXPECT_NEAR(*summary->shift, c.shift, 0.1) << c.name;
    }
}

TEST(LiveWindHistoryTest, WithoutHeadingsOnlyTheSpeed)
{
    const CLiveWindHistory history = HistoryOf(60, [](int) { return 7; }, [](int) { return NAN; });
    const std::optional<SWindSummary> summary = history.Summary(10000, 600);
    ASSERT_TRUE(summary);
    EXPECT_DOUBLE_EQ(summary->knots.mean, 7);
    EXPECT_FALSE(summary->direction);
    EXPECT_FALSE(summary->shift);
}

TEST(LiveWindHistoryTest, NothingInTheSpanIsNoSummary)
{
    EXPECT_FALSE(CLiveWindHistory().Summary(100, 600));
    // The last wind came 11 minutes ago.
    const CLiveWindHistory history
        = HistoryOf(60, [](int) { return 7; }, [](int) { return 90; }, 10000 - 660);
    EXPECT_FALSE(history.Summary(10000, 600));
    EXPECT_TRUE(history.Summary(10000, 1800));
}

TEST(LiveWindHistoryTest, OneWindASecondForAnHour)
{
    CLiveWindHistory history;
    // Ten winds a second for two hours.
    for (int tenth = 0; tenth < 72000; ++tenth)
        history.Add(tenth / 10.0, 10, 90);
    EXPECT_EQ(history.Size(), std::size_t(3601));

    const SPlotSeries series = history.Series(7199.9, 600);
    ASSERT_TRUE(series.span);
    EXPECT_DOUBLE_EQ(series.span->first, 6599.9);
    EXPECT_DOUBLE_EQ(series.span->second, 7199.9);
    ASSERT_EQ(series.Rows(), std::size_t(600));
    EXPECT_DOUBLE_EQ(series.seconds.front(), 6600);
    EXPECT_DOUBLE_EQ(series.seconds.back(), 7199);
    EXPECT_TRUE(std::isnan(series.instrumentKnots.front()));
}

} // namespace
