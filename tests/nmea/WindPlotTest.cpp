/*
 * Checks the SVG chart of a log's wind by searching its text for the legend, time axis, manoeuvre
 * marks and lines. Synthetic or hand-built NMEA text runs through a helper that fills the history
 * and the manoeuvres in one pass, and the drawing function takes both with the corrections to
 * show. Tests that look at clock labels set the time zone before drawing.
 */
#include "WindPlot.h"
#include "Calibrator.h"
#include "LineCounts.h"
#include "LogReading.h"
#include "NmeaTestSupport.h"
#include "SyntheticLog.h"
#include "WindHistory.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <optional>
#include <string>

namespace {

struct SPlotted
{
    CWindHistory history;
    std::vector<SManoeuvre> manoeuvres;
    std::uint64_t trueWinds = 0;
};

// One processor feeds both outputs, so the manoeuvres and the spans come from the same readings.
// The calibrator ends with this function, so its results are kept in plotted.
void Plot(const std::string& log, SPlotted& plotted)
{
    CCalibrator calibrator({});
    CStreamProcessor processor({}, {&calibrator, &plotted.history});
    NmeaTest::ReadLog(processor, log);
    plotted.manoeuvres = calibrator.Manoeuvres();
    plotted.trueWinds = processor.Counts().trueWinds;
}

// Sets the time zone for one test.
class CZone
{
public:
    explicit CZone(const char* zone)
    {
        if (const char* was = std::getenv("TZ"))
            m_was = was;
        setenv("TZ", zone, 1);
        // localtime_r need not look at TZ again by itself, so each change of it is followed by
        // tzset.
        tzset();
    }
    ~CZone()
    {
        if (m_was)
            setenv("TZ", m_was->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    // Without a value when TZ was unset, which the destructor must restore by unsetenv; a copy,
    // since setenv may invalidate the pointer from getenv.
    std::optional<std::string> m_was;
};

NmeaTest::SSailingPlan TwoHours()
{
    NmeaTest::SSailingPlan plan;
    plan.awaOffset = 3;
    plan.stwFactor = 1.05;
    return plan;
}

TEST(WindPlotTest, LinesLegendAndMarksOfTheManoeuvres)
{
    // The offset in a POSIX zone counts westward, so -1 is one hour east of UTC; the rules after
    // the commas add the summer hour from March to October.
    const CZone zone("CET-1CEST,M3.5.0,M10.5.0/3");
    SPlotted plotted;
    Plot(NmeaTest::MakeSyntheticLog(TwoHours()).text, plotted);
    ASSERT_GT(plotted.manoeuvres.size(), 20u);
    const std::string svg = WindPlotSvg(
        plotted.history, plotted.manoeuvres, SInstrumentCorrections::VaneAndLog(3, 1.05));
    EXPECT_EQ(svg.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg ", 0), 0u);
    EXPECT_EQ(svg.substr(svg.size() - 7), "</svg>\n");
    for (const char* name : {">without corrections<", ">with --awa-offset 3.00 --stw-factor 1.050<",
             ">instruments' own<", ">local time, CEST<"})
        EXPECT_EQ(NmeaTest::Occurrences(svg, name), 1u) << name;
    // The log starts at 10:00 UTC, noon in summer in central Europe.
    EXPECT_NE(svg.find(">12:00<"), std::string::npos);
    EXPECT_EQ(svg.find(">10:00<"), std::string::npos);

    std::size_t tacks = 0;
    for (const SManoeuvre& m : plotted.manoeuvres)
        tacks += !m.gybe;
    EXPECT_EQ(NmeaTest::Occurrences(svg, ">T</text>"), tacks);
    EXPECT_EQ(NmeaTest::Occurrences(svg, ">G</text>"), plotted.manoeuvres.size() - tacks);

    // Three lines in each of the two panels, each drawn whole: the log has no gaps.
    EXPECT_EQ(NmeaTest::Occurrences(svg, "<polyline "), 6u);
    EXPECT_EQ(svg.find("nan"), std::string::npos);
    EXPECT_EQ(svg.find("inf"), std::string::npos);
    // Every point of the lines lies across the width of the panels.
    std::size_t points = 0;
    for (std::size_t at = svg.find("points=\""); at != std::string::npos;
        at = svg.find("points=\"", at + 1)) {
        // The 8 skips the attribute's name, equals sign and opening quote. After each pair strpbrk
        // finds what ends it: a space leads to the next pair, the quote ends the list.
        const char* p = svg.c_str() + at + 8;
        for (double x = 0, y = 0; std::sscanf(p, "%lf,%lf", &x, &y) == 2; ++points) {
            EXPECT_GE(x, 72 - 0.05);
            EXPECT_LE(x, 976 + 0.05);
            p = std::strpbrk(p, " \"");
            if (*p == '"')
                break;
            ++p;
        }
    }
    // A point for each span of the readings, the instruments' own and the corrected.
    EXPECT_GE(points, 6 * plotted.history.Spans().size() - 6);
}

TEST(WindPlotTest, WithoutCorrectionsOneComputedLine)
{
    SPlotted plotted;
    Plot(NmeaTest::MakeSyntheticLog(TwoHours()).text, plotted);
    const std::string svg = WindPlotSvg(plotted.history, plotted.manoeuvres, {});
    EXPECT_EQ(NmeaTest::Occurrences(svg, ">computed<"), 1u);
    EXPECT_EQ(NmeaTest::Occurrences(svg, "without corrections"), 0u);
    // With nothing to correct there is no separate corrected line, so each of the two panels has
    // two lines instead of three.
    EXPECT_EQ(NmeaTest::Occurrences(svg, "<polyline "), 4u);
}

TEST(WindPlotTest, LogWithoutDatesByItsOwnTimeOfDay)
{
    const CZone zone("CET-1CEST,M3.5.0,M10.5.0/3");
    std::string log;
    char zda[32];
    for (int second = 0; second < 1200; ++second) {
        // The date fields stay empty. Second 754 becomes 12:12:34, and the last one, 1199,
        // 12:19:59.
        std::snprintf(zda, sizeof zda, "GPZDA,%02d%02d%02d,,,,00,", 12 + second / 3600,
            second / 60 % 60, second % 60);
        for (const char* body :
            {static_cast<const char*>(zda), "IIVHW,,,090,M,06.0,N,,", "IIMWV,030,R,12,N,A"})
            log += NmeaTest::Checked(body) + "\r\n";
    }
    SPlotted plotted;
    Plot(log, plotted);
    const std::string svg = WindPlotSvg(plotted.history, plotted.manoeuvres, {});
    // The labels keep the log's 12:00 although the zone set above is ahead of UTC.
    EXPECT_NE(svg.find(">log time of day, UTC<"), std::string::npos);
    EXPECT_NE(svg.find(">12:00<"), std::string::npos);
    EXPECT_NE(svg.find(">12:10<"), std::string::npos);
    EXPECT_NE(svg.find("degrees magnetic"), std::string::npos);
}

TEST(WindPlotTest, NothingToDraw)
{
    SPlotted plotted;
    // Neither sentence carries a time, so the wind cannot be placed on the time axis.
    Plot(NmeaTest::Checked("IIVHW,,,,,05.0,N,,") + "\r\n" + NmeaTest::Checked("IIMWV,030,R,12,N,A"),
        plotted);
    const std::string svg = WindPlotSvg(plotted.history, plotted.manoeuvres, {});
    EXPECT_NE(svg.find("No true wind with a log time (RMC or ZDA) to draw."), std::string::npos);
    EXPECT_EQ(NmeaTest::Occurrences(svg, "<polyline "), 0u);
}

TEST(WindPlotTest, SpansWidenAndKeepEveryReading)
{
    NmeaTest::SSailingPlan plan;
    plan.hours = 26;
    SPlotted plotted;
    Plot(NmeaTest::MakeSyntheticLog(plan).text, plotted);
    const auto& spans = plotted.history.Spans();
    EXPECT_LE(spans.size(), CWindHistory::kMaxSpans);
    // 26 hours, 93600 s, in at most 1500 spans: spans of 2^6 seconds.
    EXPECT_EQ(plotted.history.SpanSeconds(), 64);
    std::size_t readings = 0;
    // One below the first key, so that the check in the loop holds for it and fails at a gap later
    // on.
    long long last = spans.begin()->first - 1;
    for (const auto& [key, span] : spans) {
        readings += span.measured.Count();
        EXPECT_EQ(key, last + 1);
        last = key;
    }
    // Widening the spans must neither lose nor double a reading: their counts add up to the
    // processor's own.
    EXPECT_EQ(readings, plotted.trueWinds);
}

} // namespace
