#include "WindPlot.h"
#include "Calibrator.h"
#include "LogReading.h"
#include "SyntheticLog.h"
#include "WindHistory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <regex>
#include <string>

namespace {

struct SPlotted
{
    CWindHistory history;
    std::vector<SManoeuvre> manoeuvres;
    std::uint64_t trueWinds = 0;
};

void Plot(const std::string& log, SPlotted& plotted, const SInstrumentCorrections& given = {})
{
    CCalibrator calibrator(given);
    CStreamProcessor processor(5, {&calibrator, &plotted.history}, given);
    NmeaTest::ReadLog(processor, log);
    plotted.manoeuvres = calibrator.Manoeuvres();
    plotted.trueWinds = processor.Counts().trueWinds;
}

std::size_t Occurrences(const std::string& text, const std::string& what)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++count;
    return count;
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
    const CZone zone("CET-1CEST,M3.5.0,M10.5.0/3");
    SPlotted plotted;
    Plot(NmeaTest::MakeSyntheticLog(TwoHours()).text, plotted);
    ASSERT_GT(plotted.manoeuvres.size(), 20u);
    const std::string svg = WindPlotSvg(plotted.history, plotted.manoeuvres, {3, 1.05});
    EXPECT_EQ(svg.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg ", 0), 0u);
    EXPECT_EQ(svg.substr(svg.size() - 7), "</svg>\n");
    for (const char* name : {">without corrections<", ">with --awa-offset 3.00 --stw-factor 1.050<",
             ">instruments' own<", ">local time, CEST<"})
        EXPECT_EQ(Occurrences(svg, name), 1u) << name;
    // The log starts at 10:00 UTC, noon in summer in central Europe.
    EXPECT_NE(svg.find(">12:00<"), std::string::npos);
    EXPECT_EQ(svg.find(">10:00<"), std::string::npos);

    std::size_t tacks = 0;
    for (const SManoeuvre& m : plotted.manoeuvres)
        tacks += !m.gybe;
    EXPECT_EQ(Occurrences(svg, ">T</text>"), tacks);
    EXPECT_EQ(Occurrences(svg, ">G</text>"), plotted.manoeuvres.size() - tacks);

    // Three lines in each of the two panels, each drawn whole: the log has no gaps.
    EXPECT_EQ(Occurrences(svg, "<polyline "), 6u);
    EXPECT_EQ(svg.find("nan"), std::string::npos);
    EXPECT_EQ(svg.find("inf"), std::string::npos);
    // Every point of the lines lies across the width of the panels.
    const std::regex point("([0-9.]+),([0-9.]+)[ \"]");
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), point);
         it != std::sregex_iterator(); ++it) {
        const double x = std::stod((*it)[1]);
        EXPECT_GE(x, 72 - 0.05);
        EXPECT_LE(x, 976 + 0.05);
    }
}

TEST(WindPlotTest, WithoutCorrectionsOneComputedLine)
{
    SPlotted plotted;
    Plot(NmeaTest::MakeSyntheticLog(TwoHours()).text, plotted);
    const std::string svg = WindPlotSvg(plotted.history, plotted.manoeuvres, {});
    EXPECT_EQ(Occurrences(svg, ">computed<"), 1u);
    EXPECT_EQ(Occurrences(svg, "without corrections"), 0u);
    EXPECT_EQ(Occurrences(svg, "<polyline "), 4u);
}

TEST(WindPlotTest, LogWithoutDatesByItsOwnTimeOfDay)
{
    const CZone zone("CET-1CEST,M3.5.0,M10.5.0/3");
    std::string log;
    char line[96];
    for (int second = 0; second < 1200; ++second) {
        std::snprintf(line, sizeof line, "$GPZDA,%02d%02d%02d,,,,00,\r\n", 12 + second / 3600,
            second / 60 % 60, second % 60);
        log += line;
        log += "$IIVHW,,,090,M,06.0,N,,\r\n$IIMWV,030,R,12,N,A\r\n";
    }
    SPlotted plotted;
    Plot(log, plotted);
    const std::string svg = WindPlotSvg(plotted.history, plotted.manoeuvres, {});
    EXPECT_NE(svg.find(">log time of day, UTC<"), std::string::npos);
    EXPECT_NE(svg.find(">12:00<"), std::string::npos);
    EXPECT_NE(svg.find(">12:10<"), std::string::npos);
    EXPECT_NE(svg.find("degrees magnetic"), std::string::npos);
}

TEST(WindPlotTest, NothingToDraw)
{
    SPlotted plotted;
    Plot("$IIVHW,,,,,05.0,N,,\r\n$IIMWV,030,R,12,N,A\r\n", plotted);
    const std::string svg = WindPlotSvg(plotted.history, plotted.manoeuvres, {});
    EXPECT_NE(svg.find("No true wind with a log time (RMC or ZDA) to draw."), std::string::npos);
    EXPECT_EQ(Occurrences(svg, "<polyline "), 0u);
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
    long long last = spans.begin()->first - 1;
    for (const auto& [key, span] : spans) {
        readings += span.measured.Count();
        EXPECT_EQ(key, last + 1);
        last = key;
    }
    EXPECT_EQ(readings, plotted.trueWinds);
}

} // namespace
