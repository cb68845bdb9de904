// A recorded log read into the rows the window scrubs and plays.
#include "Freshness.h"
#include "HeapInUse.h"
#include "LogLoading.h"
#include "LogPlayback.h"
#include "LogReading.h"
#include "NmeaTestSupport.h"
#include "ReachLog.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using NmeaTest::Checked;

std::string ReadFixture(const std::string& name)
{
    std::ifstream in(std::string(QUORVANE_NMEA_DATA) + "/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// The log read through a pipe, as from a file.
CLogData Load(const std::string& log, std::vector<std::uint64_t>* progress = nullptr,
    const SReadingRules& rules = {})
{
    int fds[2];
    EXPECT_EQ(pipe(fds), 0);
    std::string written = log;
    // A pipe holds 64 KiB; the logs here are smaller.
    EXPECT_EQ(write(fds[1], written.data(), written.size()), static_cast<ssize_t>(written.size()));
    close(fds[1]);
    CLogData data;
    CLogFileReader reader;
    std::string error;
    const auto told = [progress](std::uint64_t bytes) {
        if (progress)
            progress->push_back(bytes);
    };
    EXPECT_EQ(LoadLog(fds[0], rules, reader, told, data, error), CLogFileReader::Result::kEnd)
        << error;
    close(fds[0]);
    return data;
}

// The fields of a sentence line between '$' and '*'.
std::vector<std::string> Fields(const std::string& line)
{
    std::vector<std::string> fields;
    const std::string body = line.substr(1, line.find('*') - 1);
    std::istringstream in(body);
    for (std::string field; std::getline(in, field, ',');)
        fields.push_back(field);
    return fields;
}

// The apparent wind speed field of an MWV with R or a VWR line, or nothing.
std::optional<double> ApparentKnots(const std::string& line)
{
    const std::vector<std::string> fields = Fields(line);
    if (fields.size() > 3 && fields[0].substr(2) == "MWV" && fields[2] == "R")
        return std::stod(fields[3]);
    if (fields.size() > 3 && fields[0].substr(2) == "VWR")
        return std::stod(fields[3]);
    return std::nullopt;
}

// The speeds of the MWV with T lines next to an apparent wind line, counted from 1, with no other
// apparent wind between.
std::vector<double> InstrumentKnotsNear(const std::vector<std::string>& lines, std::size_t line)
{
    std::vector<double> knots;
    const auto look = [&](std::size_t i) {
        const std::vector<std::string> fields = Fields(lines[i]);
        if (fields.size() > 3 && fields[0].substr(2) == "MWV" && fields[2] == "T")
            knots.push_back(std::stod(fields[3]));
        return !ApparentKnots(lines[i]);
    };
    for (std::size_t i = line; i < lines.size() && look(i); ++i) { }
    for (std::size_t i = line - 1; i-- > 0 && look(i);) { }
    return knots;
}

TEST(LogTest, RowsPointAtTheirApparentWinds)
{
    const std::string log = ReadFixture("irene-2008-08-20.log");
    const std::vector<std::string> lines = Lines(log);
    const CLogData data = Load(log);
    EXPECT_EQ(data.Lines(), lines.size());

    std::size_t trueWinds = 0;
    NmeaTest::CWindScan scan;
    for (const std::string& line : lines)
        trueWinds += scan.Next(line) == NmeaTest::CWindScan::Kind::kTrueWind;
    ASSERT_EQ(data.Rows(), trueWinds);
    ASSERT_EQ(data.Plot().size(), trueWinds);

    std::size_t withInstruments = 0;
    for (std::size_t i = 0; i < data.Rows(); ++i) {
        const std::uint32_t line = data.RowLine(i);
        ASSERT_GE(line, 1u);
        ASSERT_LE(line, lines.size());
        const std::optional<double> knots = ApparentKnots(lines[line - 1]);
        ASSERT_TRUE(knots) << lines[line - 1];
        const SApparentInput input = data.Input(i);
        EXPECT_EQ(input.knots, *knots) << line;
        const std::optional<double> seconds = data.RowSeconds(i);
        ASSERT_TRUE(seconds);
        if (i > 0) {
            EXPECT_GT(line, data.RowLine(i - 1));
            EXPECT_GE(*seconds, *data.RowSeconds(i - 1));
        }
        // 2008-08-20 from 16:40:20 UTC on, a magnetic heading only.
        EXPECT_GE(*seconds, 14111 * 86400.0 + 16 * 3600 + 40 * 60 + 20);
        EXPECT_TRUE(data.RowDated(i));
        EXPECT_FALSE(input.headingTrue);
        EXPECT_TRUE(input.headingMagnetic);

        const CLogData::SPlotPoint& point = data.Plot()[i];
        EXPECT_FALSE(std::isnan(point.knots));
        EXPECT_GE(point.direction, 0);
        EXPECT_LT(point.direction, 360);
        if (!std::isnan(point.instrumentKnots)) {
            ++withInstruments;
            const std::vector<double> near = InstrumentKnotsNear(lines, line);
            EXPECT_TRUE(std::any_of(near.begin(), near.end(), [&](double knots) {
                return static_cast<float>(knots) == point.instrumentKnots;
            })) << line;
            EXPECT_GE(point.instrumentDirection, 0);
            EXPECT_LT(point.instrumentDirection, 360);
        }
    }
    EXPECT_GT(withInstruments, data.Rows() / 2);
}

// The inputs of the true winds as the reader computes them, in the order of the log.
std::vector<SApparentInput> ReaderInputs(const std::string& log, const SReadingRules& rules)
{
    struct CInputs : CWindOutput
    {
        void OnTrueWind(const SComputedWind& computed) override
        {
            inputs.push_back(computed.wind.input);
        }
        std::vector<SApparentInput> inputs;
    } output;
    CStreamProcessor processor(rules, {&output});
    NmeaTest::ReadLog(processor, log);
    return output.inputs;
}

std::uint64_t Bits(double value)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// Kept in hundredths where they are exact, the rows still give every input to the last bit.
TEST(LogTest, RowsGiveTheReadersInputsToTheLastBit)
{
    SReadingRules corrected;
    corrected.corrections = SInstrumentCorrections::VaneAndLog(3.5, 1.08);
    // Speeds in kilometres an hour and metres a second, a third decimal, a heading true from a
    // magnetic one and its variation, and one too large for hundredths.
    const std::string units = Checked("HCHDG,101.3,,,2.7,W") + "\n"
        + Checked("VWVHW,,T,,M,,N,11.1,K") + "\n" + Checked("WIMWV,33.333,R,7.5,M,A") + "\n"
        + Checked("WIMWV,045.5,R,12.2,N,A") + "\n" + Checked("VWVHW,,T,,M,5.25,N,,K") + "\n"
        + Checked("WIMWV,359.99,R,0,N,A") + "\n" + Checked("HCHDT,359.999,T") + "\n"
        + Checked("WIMWV,180,R,59.99,N,A") + "\n";
    const struct
    {
        const char* name;
        std::string log;
        SReadingRules rules;
    } cases[] = {
        {"magnetic headings", ReadFixture("irene-2008-08-20.log"), {}},
        {"corrected", ReadFixture("irene-2008-08-20.log"), corrected},
        {"no heading", ReadFixture("plaka.log"), {}},
        {"variation", ReadFixture("merrimac-dock.log"), {}},
        {"units and decimals", units, {}},
        {"units and decimals corrected", units, corrected},
    };
    for (const auto& c : cases) {
        const std::vector<SApparentInput> expected = ReaderInputs(c.log, c.rules);
        const CLogData data = Load(c.log, nullptr, c.rules);
        ASSERT_EQ(data.Rows(), expected.size()) << c.name;
        ASSERT_GT(data.Rows(), 0u) << c.name;
        for (std::size_t i = 0; i < data.Rows(); ++i) {
            const SApparentInput input = data.Input(i);
            const auto bits = [](const SApparentInput& in) {
                return std::vector<std::uint64_t> {Bits(in.angle), Bits(in.knots),
                    Bits(in.waterKnots), in.headingTrue ? Bits(*in.headingTrue) : 1,
                    in.headingMagnetic ? Bits(*in.headingMagnetic) : 1};
            };
            EXPECT_EQ(bits(input), bits(expected[i])) << c.name << ", row " << i;
        }
    }
}

std::uint64_t Bits(const std::optional<double>& value)
{
    return value ? Bits(*value) : 1;
}

std::vector<std::uint64_t> Bits(const std::optional<SFlow>& flow)
{
    return {flow ? Bits(flow->knots) : 1, flow ? Bits(flow->directionTrue) : 1};
}

// The heel and the track over ground that each row was solved with, and the current of the
// reader's span up to it, are the reader's to the last bit.
TEST(LogTest, RowsGiveTheReadersHeelTrackAndCurrent)
{
    const std::string reach = ReachLog::Text();
    const SReadingRules boat = ReachLog::BoatRules();
    SReadingRules shortSpan = boat;
    shortSpan.currentWindowSeconds = 5;
    // A track in kilometres an hour, and a course and heels that hundredths do not hold.
    std::string whole;
    for (int second = 0; second < 8; ++second) {
        const std::string time = "12000" + std::to_string(second);
        whole += Checked("GPRMC," + time + ",A,,,,,,,150626,,,A") + "\n"
            + Checked("GPVTG,253.375,T,,M,,N,11.3,K") + "\n" + Checked("HCHDT,250.0,T") + "\n"
            + Checked("VWVHW,,T,,M,6.0,N,,K") + "\n"
            + Checked("IIXDR,A," + std::to_string(15 + second / 8.0) + ",D,HEEL") + "\n"
            + Checked("WIMWV,328.7,R,16.0,N,A") + "\n";
    }
    const struct
    {
        const char* name;
        std::string log;
        SReadingRules rules;
    } cases[] = {
        {"every instrument", reach, boat},
        {"a span of 5 s", reach, shortSpan},
        // The second reach starts at the first one's time again, and the current afresh.
        {"the log's clock going back", reach + reach, shortSpan},
        {"magnetic headings and RMC", ReadFixture("irene-2008-08-20.log"), boat},
        {"heel and variation", ReadFixture("merrimac-dock.log"), boat},
        {"beyond hundredths", whole, boat},
    };
    for (const auto& c : cases) {
        const std::vector<SComputedWind> expected = ReachLog::ReaderWinds(c.log, c.rules);
        const CLogData data = Load(c.log, nullptr, c.rules);
        ASSERT_EQ(data.Rows(), expected.size()) << c.name;
        ASSERT_GT(data.Rows(), 0u) << c.name;
        for (std::size_t i = 0; i < data.Rows(); ++i) {
            const SComputedWind& reader = expected[i];
            EXPECT_EQ(Bits(data.Heel(i)), Bits(reader.heel)) << c.name << ", row " << i;
            const std::optional<SGroundTrack> track = data.Track(i);
            ASSERT_EQ(track.has_value(), reader.track.has_value()) << c.name << ", row " << i;
            if (track) {
                EXPECT_EQ(Bits(track->knots), Bits(reader.track->knots));
                EXPECT_EQ(Bits(track->courseTrue), Bits(reader.track->courseTrue));
            }
            EXPECT_EQ(Bits(data.CurrentAt(i, c.rules.currentWindowSeconds)), Bits(reader.current))
                << c.name << ", row " << i;
        }
    }
}

// What the window reckons a row takes before reading a log is the most that one takes.
TEST(LogTest, ARowTakesNoMoreThanReckoned)
{
    const std::string race = ReadFixture("irene-2008-08-20.log");
    char path[] = "/tmp/quorvane-rows-XXXXXX";
    const int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    unlink(path);
    for (int i = 0; i < 300; ++i)
        ASSERT_EQ(write(fd, race.data(), race.size()), static_cast<ssize_t>(race.size()));
    ASSERT_EQ(lseek(fd, 0, SEEK_SET), 0);

    const std::optional<std::size_t> before = HeapInUse();
    CLogData data;
    CLogFileReader reader;
    std::string error;
    ASSERT_EQ(LoadLog(fd, SReadingRules {}, reader, {}, data, error), CLogFileReader::Result::kEnd);
    const std::optional<std::size_t> after = HeapInUse();
    close(fd);
    ASSERT_EQ(data.Rows(), 300 * Load(race).Rows());
    if (!before || !after)
        GTEST_SKIP() << "the allocator does not tell what it holds";
    EXPECT_LE(static_cast<double>(*after - *before) / data.Rows(), CLogData::BytesPerRow());
}

TEST(LogTest, LogWithoutAClockHasRowsWithoutTimes)
{
    const CLogData data = Load(ReadFixture("plaka.log"));
    ASSERT_GT(data.Rows(), 0u);
    // Plaka's first apparent wind comes before its first ZDA.
    EXPECT_FALSE(data.RowSeconds(0));
    EXPECT_TRUE(data.RowSeconds(data.Rows() - 1));
    // No heading: no direction.
    EXPECT_TRUE(std::isnan(data.Plot().back().direction));
}

TEST(LogTest, ProgressEndsAtTheWholeLog)
{
    const std::string log = ReadFixture("merrimac-dock.log");
    std::vector<std::uint64_t> progress;
    Load(log, &progress);
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back(), log.size());
}

// A row at 0 s; then apparent winds without a speed at 6 s, a heading at 9 s, and nothing until
// the next row at 20 s.
std::string GapLog()
{
    return Checked("GPRMC,000000,A,0000.0,N,00000.0,E,5.0,0.0,010120,,,A") + "\n"
        + Checked("VWVHW,,T,,M,5.0,N,9.3,K") + "\n" + Checked("WIMWV,045,R,10.0,N,A") + "\n"
        + Checked("GPRMC,000006,A,0000.0,N,00000.0,E,5.0,0.0,010120,,,A") + "\n"
        + Checked("WIMWV,046,R,10.0,N,A") + "\n" + Checked("WIMWV,047,R,10.0,N,A") + "\n"
        + Checked("GPRMC,000009,A,0000.0,N,00000.0,E,5.0,0.0,010120,,,A") + "\n"
        + Checked("HCHDT,90.0,T") + "\n"
        + Checked("GPRMC,000020,A,0000.0,N,00000.0,E,5.0,0.0,010120,,,A") + "\n"
        + Checked("VWVHW,,T,,M,5.0,N,9.3,K") + "\n" + Checked("WIMWV,050,R,10.0,N,A") + "\n";
}

TEST(LogTest, WhatIsMissingInAGap)
{
    const CLogData data = Load(GapLog());
    ASSERT_EQ(data.Rows(), 2u);
    const double start = *data.RowSeconds(0);
    EXPECT_EQ(*data.RowSeconds(1) - start, 20);
    const struct
    {
        double after;
        Freshness expected;
    } cases[] = {
        {0, Freshness::kFresh},
        {5, Freshness::kFresh},
        {8, Freshness::kNoSpeed},
        {11, Freshness::kNoSpeed},
        {12, Freshness::kNoWind},
        {14, Freshness::kNoWind},
        {15, Freshness::kNoData},
        {19, Freshness::kNoData},
    };
    for (const auto& c : cases) {
        const double seconds = start + c.after;
        EXPECT_EQ(Assess(data.ActivityAt(0, seconds), seconds, 5), c.expected) << c.after << " s";
    }
    EXPECT_EQ(Assess(data.ActivityAt(1, start + 20), start + 20, 5), Freshness::kFresh);
}

TEST(LogPlaybackTest, RowsComeAtTheLogsPace)
{
    // Rows at 0, 0, 2, 1 (the clock goes back), 3 s, and one without a time first.
    std::string log
        = Checked("VWVHW,,T,,M,5.0,N,9.3,K") + "\n" + Checked("WIMWV,045,R,10.0,N,A") + "\n";
    for (const char* time : {"000000", "000000", "000002", "000001", "000003"})
        log += Checked(std::string("GPRMC,") + time + ",A,0000.0,N,00000.0,E,5.0,0.0,010120,,,A")
            + "\n" + Checked("VWVHW,,T,,M,5.0,N,9.3,K") + "\n" + Checked("WIMWV,045,R,10.0,N,A")
            + "\n";
    const CLogData data = Load(log);
    ASSERT_EQ(data.Rows(), 6u);
    ASSERT_FALSE(data.RowSeconds(0));

    const struct
    {
        double speed;
        // The row due at each of these seconds after the start.
        std::vector<std::pair<double, std::size_t>> due;
    } cases[] = {
        // No time: a second; the same time: at once; 2 s; back: a second; 1 to 3: 2 s.
        {1,
            {{0, 0}, {0.99, 0}, {1, 2}, {2.99, 2}, {3, 3}, {3.99, 3}, {4, 4}, {5.99, 4}, {6, 5},
                {100, 5}}},
        {10, {{0, 0}, {0.099, 0}, {0.101, 2}, {0.299, 2}, {0.301, 3}, {0.401, 4}, {0.601, 5}}},
    };
    for (const auto& c : cases) {
        CLogPlayback playback(data);
        playback.Start(0, 1000, c.speed);
        for (const auto& [after, row] : c.due)
            EXPECT_EQ(playback.Advance(1000 + after), row) << after << " s at " << c.speed << "x";
        EXPECT_TRUE(playback.AtEnd());
    }

    // The log time the playing has reached, from a row with a time.
    CLogPlayback playback(data);
    playback.Start(2, 50, 10);
    EXPECT_EQ(playback.Advance(50.05), 2u);
    ASSERT_TRUE(playback.LogSeconds(50.05));
    EXPECT_NEAR(*playback.LogSeconds(50.05) - *data.RowSeconds(2), 0.5, 1e-9);
}

} // namespace
