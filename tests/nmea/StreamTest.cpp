#include "CsvWriter.h"
#include "DifferenceSummary.h"
#include "LineCounts.h"
#include "LineSink.h"
#include "LineSplitter.h"
#include "NmeaTestSupport.h"
#include "NmeaWriter.h"
#include "Sentence.h"
#include "SentenceDecoding.h"
#include "StreamProcessor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

namespace {

constexpr double kMaxAge = 5;

SReadingRules Rules()
{
    SReadingRules rules;
    rules.maxAgeSeconds = kMaxAge;
    return rules;
}

// Binary mode keeps line endings as they are in the file, which the comparison of output with
// input needs. A file that can't be opened fails the expectation but still returns empty text;
// FixtureTest then stops at its check for an empty log.
std::string ReadFixture(const std::string& name)
{
    std::ifstream in(std::string(QUORVANE_NMEA_DATA) + "/" + name, std::ios::binary);
    EXPECT_TRUE(in) << name;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The lines of text, each with its ending.
std::vector<std::string> LinesWithEndings(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        const std::size_t stop = end == std::string::npos ? text.size() : end + 1;
        lines.push_back(text.substr(start, stop - start));
        start = stop;
    }
    return lines;
}

std::string WithoutEnding(std::string line)
{
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
        line.pop_back();
    return line;
}

// Records what the processor computes, and in events what it tells in which order: 'a' an
// apparent wind read, 'r' another sentence read, 't' a true wind computed.
class CRecorder : public CWindOutput
{
public:
    void OnReading(const Reading& reading) override
    {
        events += std::holds_alternative<SApparentWind>(reading) ? 'a' : 'r';
    }
    void OnTrueWind(const SComputedWind& computed) override
    {
        winds.push_back(computed);
        events += 't';
    }
    void OnComparedWind(const SComparedWind& row) override { rows.push_back(row); }

    std::vector<SComputedWind> winds;
    std::vector<SComparedWind> rows;
    std::string events;
};

struct SRun
{
    std::string nmea;
    std::string csv;
    SLineCounts counts;
    CRecorder recorder;
    std::size_t summaryPairs = 0;
};

// The whole log through the splitter in chunks of chunkSize bytes, to every output at once.
SRun Process(const std::string& log, std::size_t chunkSize)
{
    SRun run;
    CTextSink nmeaText(run.nmea), csvText(run.csv);
    CNmeaWriter nmea(nmeaText, "ZZ");
    CCsvWriter csv(csvText);
    CDifferenceSummary summary;
    // The processor gets the addresses of its outputs, so they are declared before it and outlive
    // it.
    CStreamProcessor processor(Rules(), {&nmea, &csv, &run.recorder, &summary});
    CLineSplitter splitter;
    // An artificial clock, moved on by 0.01 s once the last piece of a line is processed. The
    // pieces of one line share an arrival time, and the third line arrives at 0.02 whatever the
    // chunk size. A clock that ran by chunks would make the ages of readings depend on the chunk
    // size.
    double arrival = 0;
    const auto onPiece = [&](const SLinePiece& piece) {
        processor.ProcessPiece(piece, arrival);
        if (piece.last)
            arrival += 0.01;
    };
    // The last substr is cut short at the end of the log. chunkSize must not be 0, or the loop
    // would never advance.
    for (std::size_t at = 0; at < log.size(); at += chunkSize)
        splitter.Feed(std::string_view(log).substr(at, chunkSize), onPiece);
    // Finish passes on a last line that had no ending, so it has to come before EndOfLog; the
    // counts are taken after both.
    splitter.Finish(onPiece);
    processor.EndOfLog();
    run.counts = processor.Counts();
    run.summaryPairs = summary.SpeedDifferences().Count();
    return run;
}

// One whole line, ending in LF, as arriving at arrivalSeconds.
void Feed(CStreamProcessor& processor, const std::string& line, double arrivalSeconds)
{
    SLinePiece piece;
    piece.text = line;
    piece.ending = "\n";
    processor.ProcessPiece(piece, arrivalSeconds);
}

// The address and the fields of a sentence line, split here without the library: nothing
// when it is not a short line that starts with '$'.

// What a simple scan of the fixture finds.
struct SScan
{
    std::size_t lines = 0;
    std::size_t overlong = 0;
    std::size_t apparentWinds = 0;
    // Apparent winds of zero knots while the last VHW said the boat moved, and apparent winds
    // that repeat the one before from the other of MWV and VWR within one RMC time.
    std::size_t dropouts = 0;
    std::size_t repeated = 0;
    // Apparent winds with an instruments' true wind next to them, no other apparent between.
    std::size_t apparentWithNeighbour = 0;

    std::size_t TrueWinds() const { return apparentWinds - dropouts - repeated; }
};

SScan Scan(const std::string& log)
{
    SScan scan;
    NmeaTest::CWindScan winds;
    using Kind = NmeaTest::CWindScan::Kind;
    std::vector<Kind> kinds;
    for (const std::string& withEnding : LinesWithEndings(log)) {
        const std::string line = WithoutEnding(withEnding);
        ++scan.lines;
        if (line.size() > 80 && line.compare(0, 6, "$IIXDR") != 0)
            ++scan.overlong;
        const Kind kind = winds.Next(line);
        scan.apparentWinds
            += kind == Kind::kTrueWind || kind == Kind::kRepeat || kind == Kind::kDropout;
        scan.repeated += kind == Kind::kRepeat;
        scan.dropouts += kind == Kind::kDropout;
        kinds.push_back(kind);
    }
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        if (kinds[i] != Kind::kTrueWind)
            continue;
        bool found = false;
        for (std::size_t j = i + 1; j < kinds.size() && kinds[j] != Kind::kTrueWind && !found; ++j)
            found = kinds[j] == Kind::kInstrumentWind;
        for (std::size_t j = i; j-- > 0 && kinds[j] != Kind::kTrueWind && !found;)
            found = kinds[j] == Kind::kInstrumentWind;
        scan.apparentWithNeighbour += found;
    }
    return scan;
}

struct FixtureCase
{
    const char* file;
    // Whether a heading comes before each apparent wind (plaka's HDT and HDM are empty).
    bool headings;
    // The start of the time column: the date when the log gives one.
    const char* timePrefix;
};

void PrintTo(const FixtureCase& c, std::ostream* out)
{
    *out << c.file;
}

class FixtureTest : public testing::TestWithParam<FixtureCase>
{
protected:
    // A fatal failure here keeps the test body from running. gtest makes a new fixture object for
    // each test, so the log is read and processed afresh each time, with 4096-byte chunks as the
    // reference.
    void SetUp() override
    {
        log = ReadFixture(GetParam().file);
        ASSERT_FALSE(log.empty());
        scan = Scan(log);
        run = Process(log, 4096);
    }

    std::string log;
    SScan scan;
    SRun run;
};

TEST_P(FixtureTest, ChunkSizeDoesNotMatter)
{
    for (const std::size_t chunk : {1, 7, 80, 100000}) {
        const SRun other = Process(log, chunk);
        EXPECT_EQ(other.nmea, run.nmea) << "chunks of " << chunk;
        EXPECT_EQ(other.csv, run.csv) << "chunks of " << chunk;
        EXPECT_EQ(other.counts.byVerdict, run.counts.byVerdict) << "chunks of " << chunk;
        EXPECT_EQ(other.counts.trueWinds, run.counts.trueWinds) << "chunks of " << chunk;
    }
}

TEST_P(FixtureTest, FilterKeepsTheInputAndAddsCheckedSentences)
{
    std::string input;
    std::size_t mwv = 0, mwd = 0, vpw = 0, vdr = 0;
    std::string before;
    for (const std::string& line : LinesWithEndings(run.nmea)) {
        if (line.compare(0, 3, "$ZZ") != 0) {
            input += line;
            before = line;
            continue;
        }
        // Each added sentence ends as the line before it.
        const std::string text = WithoutEnding(line);
        EXPECT_EQ(line.substr(text.size()), before.substr(WithoutEnding(before).size())) << line;
        // "*HH" at the end with the checksum of what lies between '$' and '*'.
        ASSERT_GE(text.size(), 4u);
        ASSERT_EQ(text[text.size() - 3], '*') << text;
        EXPECT_EQ(NmeaTest::Checked(text.substr(1, text.size() - 4)), text);
        SSentence sentence;
        ASSERT_EQ(ReadSentence(text, sentence, ChecksumRule::kRequired), LineVerdict::kUsed)
            << text;
        EXPECT_EQ(sentence.talker, "ZZ");
        if (sentence.type == "MWV") {
            ++mwv;
            Reading reading;
            ASSERT_EQ(DecodeSentence(sentence, reading), LineVerdict::kUsed) << text;
            EXPECT_TRUE(std::holds_alternative<SInstrumentTrueWind>(reading)) << text;
        } else if (sentence.type == "MWD") {
            ++mwd;
        } else if (sentence.type == "VPW") {
            ++vpw;
        } else {
            EXPECT_EQ(sentence.type, "VDR") << text;
            ++vdr;
        }
    }
    EXPECT_EQ(input, log);
    EXPECT_EQ(mwv, run.counts.trueWinds);
    EXPECT_EQ(mwd, GetParam().headings ? run.counts.trueWinds : 0);
    // A VMG for every true wind that is not a calm; a current where the GPS and a true heading
    // are there.
    const auto with = [this](auto member) {
        return static_cast<std::size_t>(
            std::count_if(run.recorder.winds.begin(), run.recorder.winds.end(),
                [member](const SComputedWind& w) { return (w.*member).has_value(); }));
    };
    EXPECT_EQ(vpw, with(&SComputedWind::vmg));
    EXPECT_EQ(vdr, with(&SComputedWind::current));
}

TEST_P(FixtureTest, OneTrueWindForEachApparentWind)
{
    ASSERT_GT(scan.apparentWinds, 0u);
    EXPECT_EQ(run.counts.trueWinds, scan.TrueWinds());
    EXPECT_EQ(run.counts.repeatedWinds, scan.repeated);
    EXPECT_EQ(run.counts.dropouts, scan.dropouts);
    EXPECT_EQ(run.counts.withoutWaterSpeed, 0u);
    EXPECT_EQ(run.recorder.winds.size(), scan.TrueWinds());
    EXPECT_EQ(run.counts.Lines(), scan.lines);
    EXPECT_EQ(run.counts[LineVerdict::kOverlong], scan.overlong);
}

TEST_P(FixtureTest, EachSentenceReadIsToldBeforeItsTrueWind)
{
    const std::string& events = run.recorder.events;
    EXPECT_EQ(std::count(events.begin(), events.end(), 'a')
            + std::count(events.begin(), events.end(), 'r'),
        static_cast<std::ptrdiff_t>(run.counts[LineVerdict::kUsed]));
    EXPECT_EQ(std::count(events.begin(), events.end(), 'a'),
        static_cast<std::ptrdiff_t>(scan.apparentWinds));
    // Each true wind comes right after the apparent wind it was computed from.
    for (std::size_t at = events.find('t'); at != std::string::npos; at = events.find('t', at + 1))
        ASSERT_TRUE(at > 0 && events[at - 1] == 'a') << at;
    EXPECT_EQ(std::count(events.begin(), events.end(), 't'),
        static_cast<std::ptrdiff_t>(run.counts.trueWinds));
}

TEST_P(FixtureTest, CsvHasOneRowOfTwentyColumnsPerTrueWind)
{
    const std::vector<std::string> lines = LinesWithEndings(run.csv);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0],
        "time,awa,aws,stw,heading,heading_ref,twa,tws,twd,instrument_twa,instrument_tws,"
        "variation,heel,leeway,gws,gwd,set,drift,vmg,gps_fallback\n");
    EXPECT_EQ(lines.size() - 1, run.counts.trueWinds);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::string& row = lines[i];
        EXPECT_EQ(std::count(row.begin(), row.end(), ','), 19) << row;
        EXPECT_EQ(row.back(), '\n');
        // Plaka's first apparent wind comes before its first ZDA; all others have a time.
        if (i == 1 && row[0] == ',')
            continue;
        EXPECT_EQ(row.rfind(GetParam().timePrefix, 0), 0u) << row;
        const std::size_t timeEnd = row.find(',');
        // hh:mm:ss, after the date and before a Z when dated.
        const std::size_t expectedEnd = std::string(GetParam().timePrefix).empty() ? 8 : 20;
        EXPECT_EQ(timeEnd, expectedEnd) << row;
    }
    // Only plaka has an apparent wind before its log time.
    if (lines.size() > 1) {
        EXPECT_EQ(lines[1][0] == ',', std::string(GetParam().file) == "plaka.log");
    }
}

TEST_P(FixtureTest, EveryApparentWindNextToAnInstrumentWindIsPaired)
{
    // Each true wind yields a row, paired or not, and the optional instruments tell which. The
    // paired rows must then agree with both the scan of the text and the summary's count.
    EXPECT_EQ(run.recorder.rows.size(), run.counts.trueWinds);
    std::size_t paired = 0;
    for (const SComparedWind& row : run.recorder.rows)
        paired += row.instruments.has_value();
    EXPECT_EQ(paired, scan.apparentWithNeighbour);
    EXPECT_EQ(run.summaryPairs, paired);
}

INSTANTIATE_TEST_SUITE_P(Logs, FixtureTest,
    testing::Values(FixtureCase {"irene-2008-08-20.log", true, "2008-08-20T"},
        FixtureCase {"plaka.log", false, ""},
        FixtureCase {"merrimac-dock.log", true, "2014-04-16T"}),
    [](const testing::TestParamInfo<FixtureCase>& info) {
        // gtest takes only letters, digits and underscores, so hyphens are dropped and the name
        // ends at the first dot: irene-2008-08-20.log becomes irene20080820.
        std::string name;
        for (const char* c = info.param.file; *c && *c != '.'; ++c)
            if (std::isalnum(static_cast<unsigned char>(*c)))
                name += *c;
        return name;
    });

TEST(DockLogTest, AtRestTheTrueWindIsTheApparentWind)
{
    const std::string log = ReadFixture("merrimac-dock.log");
    const SRun run = Process(log, 4096);
    ASSERT_FALSE(run.recorder.winds.empty());
    for (const SComputedWind& computed : run.recorder.winds) {
        const STrueWind& wind = computed.wind;
        // With no speed through the water the apparent and the true wind are the same vector,
        // which the next checks rest on.
        ASSERT_EQ(wind.input.waterKnots, 0);
        EXPECT_NEAR(wind.knots, wind.input.knots, 0.01);
        // The model's corners are whole hundredths of a knot apart.
        const double tolerance = 0.75 / (100 * wind.input.knots) * 180 / 3.141592653589793;
        // The difference is taken the short way round the circle: 359.9 against 0.1 is 359.8
        // apart, which becomes 0.2.
        double apart = std::fabs(wind.ClockwiseAngle() - wind.input.angle);
        apart = std::min(apart, 360 - apart);
        // The tolerance is three quarters of a hundredth of a knot seen as an angle, so it grows
        // as the wind drops: about 0.043 degrees at 10 knots. Above about 43 knots the floor of
        // 0.01 takes over.
        EXPECT_LE(apart, std::max(tolerance, 0.01)) << wind.input.angle;
        // The log gives its date, and a true heading by HDG with variation.
        EXPECT_TRUE(computed.logDated);
        ASSERT_TRUE(wind.input.headingTrue);
        ASSERT_TRUE(wind.directionTrue);
    }
}

TEST(DockLogTest, CountsOfTheMalformedLines)
{
    const std::string log = ReadFixture("merrimac-dock.log");
    const SRun run = Process(log, 4096);
    // Nine VLW lines of 129 characters, nine XDR lines of 90 and an AIS line of 83; an XDR may
    // be longer than the others, and these give the heel.
    std::size_t vlw = 0, xdr = 0, ais = 0;
    for (const std::string& line : LinesWithEndings(log)) {
        const std::string text = WithoutEnding(line);
        if (text.size() <= 80)
            continue;
        vlw += text.compare(0, 6, "$SDVLW") == 0;
        xdr += text.compare(0, 6, "$IIXDR") == 0;
        ais += text.compare(0, 6, "!AIVDM") == 0;
    }
    EXPECT_EQ(vlw, 9u);
    EXPECT_EQ(xdr, 9u);
    EXPECT_EQ(ais, 1u);
    EXPECT_EQ(run.counts[LineVerdict::kOverlong], vlw + ais);
    ASSERT_FALSE(run.recorder.winds.empty());
    EXPECT_EQ(run.recorder.winds.back().heel, 0.5);
    // The AIS lines are sentences of another kind.
    EXPECT_GT(run.counts[LineVerdict::kUnknownSentence], 100u);
    EXPECT_EQ(run.counts[LineVerdict::kBadChecksum], 0u);
}

TEST(StreamTest, LongLinePassesWholeAndIsCounted)
{
    const std::string huge = "$" + std::string(3 * CLineSplitter::kMaxHeldLine + 10, 'A');
    const std::string water = NmeaTest::Checked("IIVHW,,,,,05.0,N,,");
    const std::string apparent = NmeaTest::Checked("IIMWV,090,R,10,N,A");
    const std::string log = water + "\r\n" + huge + "\r\n" + apparent;
    for (const std::size_t chunk : {std::size_t {1}, std::size_t {1000}, log.size()}) {
        const SRun run = Process(log, chunk);
        EXPECT_EQ(run.counts[LineVerdict::kOverlong], 1u) << "chunks of " << chunk;
        EXPECT_EQ(run.counts.Lines(), 3u) << "chunks of " << chunk;
        // The speed from the first line must survive the long one: it is 0.02 s old when the
        // apparent wind comes.
        EXPECT_EQ(run.counts.trueWinds, 1u) << "chunks of " << chunk;
        // The long line as it came; the last line, which came without an ending, gets the one
        // before it, as does the computed sentence after it.
        EXPECT_EQ(run.nmea.rfind(log + "\r\n$ZZMWV,", 0), 0u)
            << "chunks of " << chunk << ": " << run.nmea.size() << " bytes";
        EXPECT_EQ(run.nmea.substr(run.nmea.size() - 2), "\r\n");
    }
}

// Text passes through, binary bytes do not: a line that holds a control character other than
// the tab stays back (and is counted), and of one too long to be held, the text before the
// first such character passes, ended as the line. The same in chunks of any size.
TEST(StreamTest, BinaryLinesDoNotPassThrough)
{
    const std::string text(CLineSplitter::kMaxHeldLine + 100, 'x');
    const struct
    {
        const char* name;
        std::string log;
        std::string passed;
        std::uint64_t binary;
    } cases[] = {
        {"nul", std::string("a\0b\n$IIHDT,,T*0C\n", 17), "$IIHDT,,T*0C\n", 1},
        {"escape", "\x1b[2J\nnext\n", "next\n", 1},
        {"delete", "del\x7f\n", "", 1},
        {"tab and high bytes", "a\tb\n\xc3\xa9t\xe9\n", "a\tb\n\xc3\xa9t\xe9\n", 2},
        {"zeros too long to hold", std::string(3 * text.size(), '\0') + "\nnext\n", "next\n", 0},
        {"text too long to hold, then a nul", text + std::string(1, '\0') + text + "\r\nnext\r\n",
            text + "\r\nnext\r\n", 0},
        {"a nul in the last bytes of a long line", text + text + std::string(1, '\0') + "\n",
            text + text + "\n", 0},
    };
    for (const auto& c : cases) {
        for (const std::size_t chunk : {std::size_t {1}, std::size_t {1000}, c.log.size()}) {
            const SRun run = Process(c.log, chunk);
            EXPECT_EQ(run.nmea, c.passed) << c.name << ", chunks of " << chunk;
            EXPECT_EQ(run.counts[LineVerdict::kBadCharacter], c.binary) << c.name;
        }
    }
}

// The sentences written here, sent back by a multiplexer, are neither read nor passed on: the
// instruments' own true wind after them is the one paired, as if they had not come. The same
// text of another talker, or of ours but never written, is the instruments'.
TEST(StreamTest, SentencesWrittenHereThatComeBack)
{
    const std::string instruments = NmeaTest::Checked("IIMWV,120.0,T,13.0,N,A");
    const struct
    {
        const char* name;
        // How the written sentences come back: as written, or changed by this.
        std::string (*back)(const std::string& sentence);
        std::uint64_t own;
        // The instruments' true wind paired: the echoed one's, 135 degrees, or the later one's.
        double pairedAngle;
    } cases[] = {
        {"as written", [](const std::string& s) { return s; }, 3, 120},
        {"behind a TAG block", [](const std::string& s) { return "\\s:mux,c:1704110400*5A\\" + s; },
            3, 120},
        {"of another talker", [](const std::string& s) { return "$II" + s.substr(3); }, 0, 135},
        {"never written",
            [](const std::string& s) {
                return s.compare(0, 6, "$ZZMWV") == 0 ? NmeaTest::Checked("ZZMWV,135.0,T,14.2,N,A")
                                                      : s;
            },
            2, 135},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string nmea;
        CTextSink text(nmea);
        CNmeaWriter writer(text, "ZZ", PassThrough::kAll);
        CRecorder recorder;
        CStreamProcessor processor(Rules(), {&writer, &recorder});
        for (const char* body : {"IIVHW,,,,,10.0,N,,", "IIHDT,050.0,T", "IIVWR,090,R,10.0,N,,,,"})
            Feed(processor, NmeaTest::Checked(body), 0);
        // The three input lines passed on, then MWV, MWD and VPW.
        const std::vector<std::string> written = LinesWithEndings(nmea);
        ASSERT_EQ(written.size(), 6u);
        for (std::size_t i = 3; i < written.size(); ++i)
            Feed(processor, c.back(WithoutEnding(written[i])), 0.1);
        Feed(processor, instruments, 0.2);
        processor.EndOfLog();

        const SLineCounts& counts = processor.Counts();
        EXPECT_EQ(counts[LineVerdict::kOwnSentence], c.own);
        EXPECT_EQ(counts.Lines(), 7u);
        ASSERT_EQ(recorder.rows.size(), 1u);
        ASSERT_TRUE(recorder.rows[0].instruments);
        EXPECT_EQ(recorder.rows[0].instruments->angle, c.pairedAngle);
        // Only what was not written here passes on.
        EXPECT_EQ(LinesWithEndings(nmea).size(), 3 + 3 + (3 - c.own) + 1) << nmea;
    }
}

TEST(StreamTest, WrittenSentencesEndAsTheLineBefore)
{
    const std::string water = NmeaTest::Checked("IIVHW,,,,,05.0,N,,");
    const std::string apparent = NmeaTest::Checked("IIMWV,090,R,10,N,A");
    // The endings the two lines come with, and those they and the computed sentence after
    // them go out with.
    const struct
    {
        const char* waterEnding;
        const char* apparentEnding;
        const char* waterOut;
        const char* apparentOut;
    } cases[] = {
        {"\n", "\n", "\n", "\n"},
        {"\r\n", "\r\n", "\r\n", "\r\n"},
        {"\r", "\r", "\r", "\r"},
        {"\n", "\r", "\n", "\r"},
        // A line without an ending (the last of a file, or of a datagram) gets the last one
        // seen, and CR LF before any.
        {"\n", "", "\n", "\n"},
        {"\r", "", "\r", "\r"},
        {"", "", "\r\n", "\r\n"},
    };
    for (const auto& c : cases) {
        std::string nmea;
        CTextSink text(nmea);
        CNmeaWriter writer(text, "ZZ");
        CStreamProcessor processor(Rules(), {&writer});
        SLinePiece piece;
        piece.text = water;
        piece.ending = c.waterEnding;
        processor.ProcessPiece(piece, 0);
        piece.text = apparent;
        piece.ending = c.apparentEnding;
        processor.ProcessPiece(piece, 0);
        const std::string expected = water + c.waterOut + apparent + c.apparentOut;
        ASSERT_EQ(nmea.compare(0, expected.size(), expected), 0) << nmea;
        // The MWV and the VPW after the apparent wind, each ending as it ended; without a
        // heading no MWD.
        std::string written = nmea.substr(expected.size());
        for (const char* type : {"$ZZMWV,", "$ZZVPW,"}) {
            EXPECT_EQ(written.rfind(type, 0), 0u) << nmea;
            const std::size_t star = written.find('*');
            ASSERT_NE(star, std::string::npos) << nmea;
            EXPECT_EQ(written.compare(star + 3, std::strlen(c.apparentOut), c.apparentOut), 0)
                << nmea;
            written.erase(0, star + 3 + std::strlen(c.apparentOut));
        }
        EXPECT_EQ(written, "") << nmea;
    }
}

// The apparent wind at 0 s comes before any speed, the one at 2 s uses a speed 1 s old, and the
// one at 7 s finds it past the limit of 5 s. That makes one true wind and two without speed.
TEST(StreamTest, NoSpeedThroughWaterNoTrueWind)
{
    CRecorder recorder;
    CStreamProcessor processor(Rules(), {&recorder});
    Feed(processor, NmeaTest::Checked("IIMWV,090,R,10,N,A"), 0);
    Feed(processor, NmeaTest::Checked("IIVHW,,,,,05.0,N,,"), 1);
    Feed(processor, NmeaTest::Checked("IIMWV,090,R,10,N,A"), 2);
    // The speed is now 6 s old.
    Feed(processor, NmeaTest::Checked("IIMWV,090,R,10,N,A"), 7);
    // An apparent wind can be paired with an instruments' wind that comes after it, so the rows
    // are read only once the end of the log is announced.
    processor.EndOfLog();
    EXPECT_EQ(processor.Counts().trueWinds, 1u);
    EXPECT_EQ(processor.Counts().withoutWaterSpeed, 2u);
    EXPECT_EQ(recorder.winds.size(), 1u);
    EXPECT_EQ(recorder.rows.size(), 1u);
}

// The lines all arrive at 0 s, so what discards the speed and the instruments' wind is the
// EndOfLog between them, not their age. The apparent wind after it counts as one without speed and
// leaves no row.
TEST(StreamTest, EndOfLogForgetsTheInstruments)
{
    CRecorder recorder;
    CStreamProcessor processor(Rules(), {&recorder});
    Feed(processor, NmeaTest::Checked("IIVHW,,,,,05.0,N,,"), 0);
    Feed(processor, NmeaTest::Checked("IIMWV,045,T,10,N,A"), 0);
    processor.EndOfLog();
    Feed(processor, NmeaTest::Checked("IIMWV,090,R,10,N,A"), 0);
    processor.EndOfLog();
    EXPECT_EQ(processor.Counts().trueWinds, 0u);
    EXPECT_EQ(processor.Counts().withoutWaterSpeed, 1u);
    EXPECT_TRUE(recorder.rows.empty());
}

struct CorrectionCase
{
    const char* name;
    const char* apparent;
    // The offset is subtracted from the measured angle, and the factor multiplies the speed
    // through water.
    double offset, factor;
    // What the true wind is computed from.
    double angle, waterKnots;
};

void PrintTo(const CorrectionCase& c, std::ostream* out)
{
    *out << c.name;
}

class CorrectionTest : public testing::TestWithParam<CorrectionCase>
{
};

// The corrections act on the measured values before the true wind is computed; the measured
// values are kept beside them.
TEST_P(CorrectionTest, TrueWindFromTheCorrectedValues)
{
    const CorrectionCase& c = GetParam();
    CRecorder recorder;
    SReadingRules rules = Rules();
    rules.corrections = SInstrumentCorrections::VaneAndLog(c.offset, c.factor);
    CStreamProcessor processor(rules, {&recorder});
    Feed(processor, NmeaTest::Checked("IIVHW,,,090,M,06.0,N,,"), 0);
    Feed(processor, NmeaTest::Checked(c.apparent), 0);
    processor.EndOfLog();
    ASSERT_EQ(recorder.winds.size(), 1u);
    const SComputedWind& computed = recorder.winds[0];
    EXPECT_NEAR(computed.wind.input.angle, c.angle, 1e-9);
    EXPECT_NEAR(computed.wind.input.waterKnots, c.waterKnots, 1e-9);
    EXPECT_EQ(computed.measured.waterKnots, 6.0);
    EXPECT_EQ(computed.wind.input.knots, computed.measured.knots);

    SApparentInput corrected = computed.measured;
    corrected.angle = c.angle;
    corrected.waterKnots = c.waterKnots;
    const STrueWind expected = SolveTrueWind(corrected);
    EXPECT_EQ(computed.wind.angle, expected.angle);
    EXPECT_EQ(computed.wind.port, expected.port);
    EXPECT_EQ(computed.wind.knots, expected.knots);
    EXPECT_EQ(computed.wind.directionMagnetic, expected.directionMagnetic);
}

// The speed is 6.0 knots before its factor, and angles wrap at 360: 1 - 3 gives 358, and 359 + 3
// gives 2. VWR's 30 to the left is 330, and taking away -2.5 makes 332.5. In the last row 178 + 4
// = 182 and 6 x 1.5 = 9.
INSTANTIATE_TEST_SUITE_P(Corrections, CorrectionTest,
    testing::Values(CorrectionCase {"none", "IIMWV,030,R,12,N,A", 0, 1, 30, 6},
        CorrectionCase {"starboard", "IIMWV,032,R,12,N,A", 2, 1.1, 30, 6.6},
        CorrectionCase {"port", "IIMWV,328,R,12,N,A", 2, 0.9, 326, 5.4},
        CorrectionCase {"left of VWR", "IIVWR,030,L,12,N,,,,", -2.5, 1, 332.5, 6},
        CorrectionCase {"across the bow to port", "IIMWV,001,R,12,N,A", 3, 1, 358, 6},
        CorrectionCase {"across the bow to starboard", "IIMWV,359,R,12,N,A", -3, 1, 2, 6},
        CorrectionCase {"across the stern", "IIMWV,178,R,12,N,A", -4, 1.5, 182, 9}),
    [](const testing::TestParamInfo<CorrectionCase>& info) {
        std::string name;
        for (const char* c = info.param.name; *c; ++c)
            if (std::isalnum(static_cast<unsigned char>(*c)))
                name += *c;
        return name;
    });

TEST(StreamTest, CorrectedSpeedOutOfRangeIsCountedAndGivesNoTrueWind)
{
    CRecorder recorder;
    SReadingRules rules = Rules();
    rules.corrections = SInstrumentCorrections::VaneAndLog(0, 1.5);
    CStreamProcessor processor(rules, {&recorder});
    Feed(processor, NmeaTest::Checked("IIVHW,,,,,27.0,N,,"), 0);
    Feed(processor, NmeaTest::Checked("IIMWV,090,R,30,N,A"), 0);
    Feed(processor, NmeaTest::Checked("IIVHW,,,,,26.6,N,,"), 0);
    Feed(processor, NmeaTest::Checked("IIMWV,090,R,30,N,A"), 0);
    processor.EndOfLog();
    EXPECT_EQ(processor.Counts().correctedOutOfRange, 1u);
    EXPECT_EQ(processor.Counts().trueWinds, 1u);
    ASSERT_EQ(recorder.rows.size(), 1u);
    EXPECT_NEAR(recorder.rows[0].computed.wind.input.waterKnots, 39.9, 1e-9);
    EXPECT_NE(processor.Counts().Report().find(
                  "apparent winds with a corrected speed through water out of range: 1\n"),
        std::string::npos);
}

} // namespace
