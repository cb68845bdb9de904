// Any bytes as an NMEA 0183 stream, fed in chunks the first two bytes choose: the line
// splitter, the sentence check and the stream processor with its NMEA, CSV and summary outputs.
#include "Calibrator.h"
#include "CsvWriter.h"
#include "DifferenceSummary.h"
#include "FuzzCheck.h"
#include "LineSplitter.h"
#include "NmeaWriter.h"
#include "Readings.h"
#include "Sentence.h"
#include "StreamProcessor.h"
#include "WindHistory.h"
#include "WindPlot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr double kMaxAgeSeconds = 5;
const std::string kTalker = "ZZ";

// ---- ReadSentence's rules, one character at a time.

bool IsPrintable(char c)
{
    const auto u = static_cast<unsigned char>(c);
    return u >= 0x20 && u <= 0x7E;
}

int HexDigit(char c)
{
    const char* const digits = "0123456789ABCDEF";
    const char* const lower = "0123456789abcdef";
    for (int i = 0; i < 16; ++i) {
        if (c == digits[i] || c == lower[i])
            return i;
    }
    return -1;
}

// The fields after the address; a sentence has fewer than its length.
struct SFields
{
    std::array<std::string_view, kMaxSentenceLength> at {};
    std::size_t count = 0;
};

LineVerdict ReferenceRead(std::string_view line, SFields& fields)
{
    fields.count = 0;
    if (line.empty())
        return LineVerdict::kEmpty;
    if (line.size() > kMaxSentenceLength)
        return LineVerdict::kOverlong;
    for (char c : line) {
        if (!IsPrintable(c))
            return LineVerdict::kBadCharacter;
    }
    if (line[0] != '$' && line[0] != '!')
        return LineVerdict::kNotASentence;
    const std::size_t star = std::min(line.find('*'), line.size());
    unsigned sum = 0;
    for (std::size_t i = 1; i < star; ++i)
        sum ^= static_cast<unsigned char>(line[i]);
    if (star < line.size()) {
        const std::string_view check = line.substr(star + 1);
        if (check.size() < 2)
            return LineVerdict::kTruncated;
        if (check.size() > 2 || HexDigit(check[0]) < 0 || HexDigit(check[1]) < 0
            || static_cast<unsigned>(HexDigit(check[0]) * 16 + HexDigit(check[1])) != sum)
            return LineVerdict::kBadChecksum;
    }
    const std::string_view body = line.substr(1, star - 1);
    if (body.find_first_of("$!") != std::string_view::npos)
        return LineVerdict::kTruncated;
    const std::size_t comma = body.find(',');
    const std::string_view address = body.substr(0, comma);
    if (address.size() != 5)
        return comma == std::string_view::npos ? LineVerdict::kTruncated
                                               : LineVerdict::kUnknownSentence;
    for (char c : address) {
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return LineVerdict::kUnknownSentence;
    }
    for (std::size_t at = comma; at != std::string_view::npos;) {
        const std::size_t next = body.find(',', at + 1);
        fields.at[fields.count++]
            = body.substr(at + 1, next == std::string_view::npos ? next : next - at - 1);
        at = next;
    }
    return LineVerdict::kUsed;
}

// ReadSentence against the reference: the same verdict, and for a sentence the same address
// and fields.
LineVerdict CheckReadSentence(std::string_view line)
{
    // Kept between calls: clearing them each time costs more than the reads.
    static SSentence sentence;
    static SFields fields;
    const LineVerdict verdict = ReadSentence(line, sentence);
    Require(verdict == ReferenceRead(line, fields), "sentence verdict as the rules give it");
    if (verdict != LineVerdict::kUsed)
        return verdict;
    Require(sentence.talker == line.substr(1, 2) && sentence.type == line.substr(3, 3),
        "talker and type from the address");
    Require(sentence.fieldCount == std::min(fields.count, SSentence::kMaxFields),
        "every field up to the limit");
    for (std::size_t f = 0; f < sentence.fieldCount; ++f)
        Require(sentence.fields[f] == fields.at[f], "fields between the commas");
    return verdict;
}

// Text that ends where its heap block ends, so that reading past it is caught.
class CTightCopy
{
public:
    explicit CTightCopy(std::size_t capacity)
        : m_block(new char[capacity])
        , m_capacity(capacity)
    { }

    std::string_view Place(std::string_view text)
    {
        char* const start = m_block.get() + m_capacity - text.size();
        if (!text.empty())
            std::memcpy(start, text.data(), text.size());
        return {start, text.size()};
    }

private:
    std::unique_ptr<char[]> m_block;
    std::size_t m_capacity;
};

// The line, its starts that end in each place of its last word or just after the '*', and the
// rest of it from each start character, as when one sentence was cut by the next.
void CheckSentenceRules(std::string_view line)
{
    constexpr std::size_t kLongest = kMaxSentenceLength + 1;
    if (line.size() > kLongest)
        CheckReadSentence(line);
    CTightCopy copy(std::min(line.size(), kLongest));
    const auto checkStart = [&](std::size_t size) {
        if (size <= line.size() && size <= kLongest)
            CheckReadSentence(copy.Place(line.substr(0, size)));
    };
    for (std::size_t k = 0; k <= 8 && k <= line.size(); ++k)
        checkStart(line.size() - k);
    if (const std::size_t star = line.find('*'); star != std::string_view::npos) {
        for (std::size_t k = 0; k <= 3; ++k)
            checkStart(star + k);
    }
    for (std::size_t at = line.find_first_of("$!", 1); at != std::string_view::npos;
        at = line.find_first_of("$!", at + 1)) {
        if (line.size() - at <= kLongest)
            CheckReadSentence(copy.Place(line.substr(at)));
    }
}

// ---- The stream as lines, the plain way.

struct SRefLine
{
    std::string_view text;
    std::string_view ending;
};

std::vector<SRefLine> ReferenceLines(std::string_view stream)
{
    std::vector<SRefLine> lines;
    while (!stream.empty()) {
        const std::size_t lf = stream.find('\n');
        if (lf == std::string_view::npos) {
            lines.push_back({stream, ""});
            break;
        }
        const std::string_view raw = stream.substr(0, lf);
        const bool cr = !raw.empty() && raw.back() == '\r';
        lines.push_back({cr ? raw.substr(0, lf - 1) : raw, cr ? "\r\n" : "\n"});
        stream.remove_prefix(lf + 1);
    }
    return lines;
}

// What each line is to the processor, read the same way it reads it.
struct SLineInfo
{
    LineVerdict verdict = LineVerdict::kOverlong;
    std::optional<SApparentWind> apparent;
    std::optional<SInstrumentTrueWind> instruments;
    std::optional<double> waterKnots;
    bool logTime = false;
};

SLineInfo ReadLine(std::string_view text, bool cut)
{
    SLineInfo info;
    if (cut)
        return info;
    SSentence sentence;
    info.verdict = ReadSentence(text, sentence);
    if (info.verdict != LineVerdict::kUsed)
        return info;
    Reading reading;
    info.verdict = DecodeSentence(sentence, reading);
    if (info.verdict != LineVerdict::kUsed)
        return info;
    if (const auto* apparent = std::get_if<SApparentWind>(&reading))
        info.apparent = *apparent;
    else if (const auto* instruments = std::get_if<SInstrumentTrueWind>(&reading))
        info.instruments = *instruments;
    else if (const auto* water = std::get_if<SWaterSpeed>(&reading))
        info.waterKnots = water->knots;
    else
        info.logTime = std::holds_alternative<SLogTime>(reading);
    return info;
}

// ---- One run of the processor.

struct SLine
{
    std::string text;
    std::string ending;
    bool cut = false;
    // What the NMEA writer wrote while this line was processed.
    std::string written;
    // What the processor handed the outputs for it.
    int inputLineCalls = 0;
    std::string seenText, seenEnding;
    std::optional<SComputedWind> trueWind;
};

class CRecorder : public CWindOutput
{
public:
    explicit CRecorder(std::vector<SLine>& lines)
        : m_lines(lines)
    { }

    void OnInputLine(std::string_view text, std::string_view ending) override
    {
        SLine& line = m_lines.back();
        ++line.inputLineCalls;
        line.seenText = text;
        line.seenEnding = ending;
    }
    void OnTrueWind(const SComputedWind& computed) override
    {
        Require(!m_lines.back().trueWind, "at most one true wind per line");
        m_lines.back().trueWind = computed;
    }
    void OnComparedWind(const SComparedWind& row) override { rows.push_back(row); }

    std::vector<SComparedWind> rows;

private:
    std::vector<SLine>& m_lines;
};

struct SRun
{
    std::vector<SLine> lines;
    std::vector<SComparedWind> rows;
    std::string nmea, csv, report;
    std::string calibration, plot;
    SLineCounts counts;
    std::vector<double> angleDifferences, speedDifferences;
};

SRun Run(std::string_view stream, const std::vector<std::size_t>& chunks, double arrivalStep)
{
    SRun run;
    CNmeaWriter nmea(run.nmea, kTalker);
    CCsvWriter csv(run.csv);
    CDifferenceSummary summary;
    CRecorder recorder(run.lines);
    CCalibrator calibrator({});
    CWindHistory history;
    CStreamProcessor processor(
        kMaxAgeSeconds, {&nmea, &recorder, &csv, &summary, &calibrator, &history});
    CLineSplitter splitter;
    const auto onLine = [&](std::string_view text, std::string_view ending, bool cut) {
        const double arrival = static_cast<double>(run.lines.size()) * arrivalStep;
        SLine& line = run.lines.emplace_back();
        line.text = text;
        line.ending = ending;
        line.cut = cut;
        const std::size_t before = run.nmea.size();
        processor.ProcessLine(text, ending, cut, arrival);
        run.lines.back().written = run.nmea.substr(before);
    };
    std::size_t at = 0;
    for (std::size_t size : chunks) {
        splitter.Feed(stream.substr(at, size), onLine);
        at += size;
    }
    Require(at == stream.size(), "the chunks cover the stream");
    splitter.Finish(onLine);
    const std::size_t before = run.nmea.size();
    processor.EndOfLog();
    Require(run.nmea.size() == before, "the NMEA output writes nothing at the end of a log");

    run.rows = recorder.rows;
    run.counts = processor.Counts();
    run.report = summary.Report();
    run.calibration = calibrator.Report(calibrator.Calibrate());
    run.plot = WindPlotSvg(history, calibrator.Manoeuvres(), {});
    Require(run.plot.size() > 7 && run.plot.substr(run.plot.size() - 7) == "</svg>\n"
            && run.plot.find("nan") == std::string::npos,
        "the picture is whole, with numbers only");
    run.angleDifferences = summary.AngleDifferences();
    run.speedDifferences = summary.SpeedDifferences();
    return run;
}

// Chunk sizes from the control bytes: the first chunk as long as first, then sizes from 0 to a
// limit that shape picks, so that each position can be a chunk boundary.
std::vector<std::size_t> ChunkSizes(std::uint8_t first, std::uint8_t shape, std::size_t total)
{
    static constexpr std::size_t kLimits[] = {1, 2, 3, 7, 16, 80, 600, 5000};
    const std::size_t limit = kLimits[shape & 7];
    std::vector<std::size_t> sizes {std::min<std::size_t>(first, total)};
    std::size_t fed = sizes.front();
    std::uint32_t state = first * 2654435761u + shape;
    while (fed < total) {
        state = state * 1103515245u + 12345u;
        const std::size_t size = std::min<std::size_t>((state >> 16) % (limit + 1), total - fed);
        sizes.push_back(size);
        fed += size;
    }
    return sizes;
}

// ---- The sentences the writer adds.

// Digits, a point and one decimal, as AppendFixed writes a value that is not negative.
std::optional<double> OneDecimal(std::string_view field)
{
    const std::size_t point = field.find('.');
    if (point == 0 || point == std::string_view::npos || point + 2 != field.size()
        || field.find_first_not_of("0123456789.") != std::string_view::npos
        || field.find('.', point + 1) != std::string_view::npos)
        return std::nullopt;
    return std::strtod(std::string(field).c_str(), nullptr);
}

// A speed written to one decimal: finite, not negative, and the value rounded.
void CheckSpeedField(std::string_view field, double knots, const char* property)
{
    const std::optional<double> value = OneDecimal(field);
    Require(value && std::isfinite(*value) && *value >= 0, property);
    Require(std::abs(*value - knots) <= 0.05 + 1e-9 * std::abs(knots), property);
}

// An angle written to one decimal in [0, 360), or empty when not known; 359.95 and up read 0.
void CheckAngleField(std::string_view field, std::optional<double> degrees, const char* property)
{
    if (!degrees || std::isnan(*degrees)) {
        Require(field.empty(), property);
        return;
    }
    const std::optional<double> value = OneDecimal(field);
    Require(value && *value >= 0 && *value < 360, property);
    Require(std::abs(*value - *degrees) <= 0.05 + 1e-9 || (*value == 0 && *degrees >= 359.95),
        property);
}

// One added sentence from the start of text, checked; returns what follows it.
std::string_view CheckAddedSentence(
    std::string_view text, std::string_view type, SSentence& sentence)
{
    const std::size_t end = text.find("\r\n");
    Require(end != std::string_view::npos, "an added sentence ends in CR LF");
    const std::string_view line = text.substr(0, end);
    Require(CheckReadSentence(line) == LineVerdict::kUsed, "an added sentence reads as used");
    Require(line.size() >= 3 && line[line.size() - 3] == '*'
            && std::string_view("0123456789ABCDEF").find(line[line.size() - 2])
                != std::string_view::npos
            && std::string_view("0123456789ABCDEF").find(line[line.size() - 1])
                != std::string_view::npos,
        "an added sentence has a checksum in capitals");
    ReadSentence(line, sentence);
    Require(line[0] == '$' && sentence.talker == kTalker && sentence.type == type,
        "an added sentence has the talker and type");
    return text.substr(end + 2);
}

void CheckAddedSentences(std::string_view added, const SComputedWind& computed)
{
    const STrueWind& wind = computed.wind;
    SSentence mwv;
    added = CheckAddedSentence(added, "MWV", mwv);
    Require(
        mwv.fieldCount == 5 && mwv.Field(2) == "T" && mwv.Field(4) == "N" && mwv.Field(5) == "A",
        "MWV with T in knots, valid");
    CheckAngleField(mwv.Field(1), wind.ClockwiseAngle(), "MWV angle as computed");
    CheckSpeedField(mwv.Field(3), wind.knots, "MWV speed as computed");

    const bool direction = (wind.directionTrue && !std::isnan(*wind.directionTrue))
        || (wind.directionMagnetic && !std::isnan(*wind.directionMagnetic));
    if (!wind.directionTrue && !wind.directionMagnetic) {
        Require(added.empty(), "no MWD without a heading");
        return;
    }
    SSentence mwd;
    added = CheckAddedSentence(added, "MWD", mwd);
    Require(added.empty(), "nothing after the MWD");
    Require(mwd.fieldCount == 8 && mwd.Field(2) == "T" && mwd.Field(4) == "M" && mwd.Field(6) == "N"
            && mwd.Field(8) == "M",
        "MWD layout");
    Require(!direction || !mwd.Field(1).empty() || !mwd.Field(3).empty(),
        "MWD has a direction when one is known");
    CheckAngleField(mwd.Field(1), wind.directionTrue, "MWD true direction as computed");
    CheckAngleField(mwd.Field(3), wind.directionMagnetic, "MWD magnetic direction as computed");
    Require(mwd.Field(5) == mwv.Field(3), "MWD speed is the MWV's");
    CheckSpeedField(mwd.Field(7), wind.knots * kMetresPerSecondPerKnot, "MWD metres per second");
}

// ---- What one run must show.

bool SameNumber(double a, double b)
{
    return a == b || (std::isnan(a) && std::isnan(b));
}

bool SameComputed(const SComputedWind& a, const SComputedWind& b)
{
    return SameNumber(a.wind.angle, b.wind.angle) && a.wind.port == b.wind.port
        && SameNumber(a.wind.knots, b.wind.knots) && a.wind.input.angle == b.wind.input.angle
        && a.wind.input.knots == b.wind.input.knots
        && a.wind.input.waterKnots == b.wind.input.waterKnots && a.logSeconds == b.logSeconds
        && a.logDated == b.logDated;
}

bool SameInstruments(
    const std::optional<SInstrumentTrueWind>& a, const std::optional<SInstrumentTrueWind>& b)
{
    if (!a || !b)
        return !a && !b;
    return a->angle == b->angle && a->knots == b->knots;
}

// The instruments' true wind a computed one at line i pairs with: the nearest, with no apparent
// wind between, the later at equal distance.
std::optional<SInstrumentTrueWind> ExpectedPair(const std::vector<SLineInfo>& info, std::size_t i)
{
    std::optional<std::size_t> before, after;
    for (std::size_t j = i; j-- > 0 && !info[j].apparent;) {
        if (info[j].instruments) {
            before = j;
            break;
        }
    }
    for (std::size_t k = i + 1; k < info.size() && !info[k].apparent; ++k) {
        if (info[k].instruments) {
            after = k;
            break;
        }
    }
    if (after && (!before || *after - i <= i - *before))
        return info[*after].instruments;
    if (before)
        return info[*before].instruments;
    return std::nullopt;
}

// The latest speed through water, and whether the log had given a time before it.
struct SLastWater
{
    std::size_t line = 0;
    double knots = 0;
    bool logTimed = false;
};

void CheckRun(const SRun& run, const std::vector<SRefLine>& reference, double arrivalStep)
{
    Require(run.lines.size() == reference.size(), "the splitter delivers every line");
    Require(run.counts.Lines() == run.lines.size(), "every line is counted once");

    std::string expectedOutput;
    SLineCounts expectedCounts;
    std::vector<SLineInfo> info;
    std::size_t apparentWinds = 0;
    std::optional<SLastWater> water;
    bool logTimed = false;
    for (std::size_t i = 0; i < run.lines.size(); ++i) {
        const SLine& line = run.lines[i];
        const SRefLine& ref = reference[i];
        Require(line.cut == (ref.text.size() > CLineSplitter::kMaxHeldLine),
            "a line is cut just when it is longer than the limit");
        Require(line.text == ref.text.substr(0, CLineSplitter::kMaxHeldLine)
                && line.ending == ref.ending,
            "a line as it came, or its start");
        if (line.cut)
            Require(
                line.inputLineCalls == 0 && line.written.empty(), "a cut line is not passed on");
        else
            Require(line.inputLineCalls == 1 && line.seenText == line.text
                    && line.seenEnding == line.ending,
                "a whole line is handed to the outputs once");
        info.push_back(ReadLine(line.text, line.cut));
        ++expectedCounts[info.back().verdict];
        if (info.back().apparent)
            ++apparentWinds;

        // Pass-through, then the added sentences.
        std::string_view written = line.written;
        if (!line.cut) {
            const std::string passed = line.text + (line.ending.empty() ? "\r\n" : line.ending);
            Require(written.substr(0, passed.size()) == passed, "the line passes through");
            written.remove_prefix(passed.size());
        }
        if (line.trueWind) {
            Require(info.back().apparent.has_value(), "a true wind only from an apparent wind");
            const SApparentInput& input = line.trueWind->wind.input;
            Require(input.angle == info.back().apparent->angle
                    && input.knots == info.back().apparent->knots,
                "a true wind from its line's apparent wind");
            Require(water && input.waterKnots == water->knots,
                "a true wind with the latest speed through water");
            for (const std::optional<double>& heading : {input.headingTrue, input.headingMagnetic})
                Require(
                    !heading || (*heading >= 0 && *heading <= kMaxHeading), "headings in range");
            CheckAddedSentences(written, *line.trueWind);
        } else {
            Require(written.empty(), "nothing added without a true wind");
        }
        // Before the log gives a time, a speed through water is fresh by its arrival.
        if (info.back().apparent && water && !water->logTimed) {
            const double age = static_cast<double>(i) * arrivalStep
                - static_cast<double>(water->line) * arrivalStep;
            Require(line.trueWind.has_value() == (std::fabs(age) <= kMaxAgeSeconds),
                "a true wind just when the speed through water is recent");
        }
        if (info.back().apparent && !water)
            Require(!line.trueWind, "no true wind before a speed through water");
        if (info.back().waterKnots)
            water = SLastWater {i, *info.back().waterKnots, logTimed};
        logTimed = logTimed || info.back().logTime;
        expectedOutput += line.written;
    }
    Require(run.nmea == expectedOutput, "the NMEA output is the lines and what was added");
    Require(run.counts.byVerdict == expectedCounts.byVerdict, "lines counted by their verdict");
    Require(run.counts.trueWinds + run.counts.withoutWaterSpeed == apparentWinds,
        "each apparent wind gives a true wind or is counted without water speed");

    // Each computed wind is paired once, in order, with the nearest instruments' wind.
    std::size_t row = 0;
    for (std::size_t i = 0; i < run.lines.size(); ++i) {
        if (!run.lines[i].trueWind)
            continue;
        Require(row < run.rows.size(), "every computed true wind gets a row");
        Require(SameComputed(run.rows[row].computed, *run.lines[i].trueWind),
            "a row carries its computed true wind");
        Require(SameInstruments(run.rows[row].instruments, ExpectedPair(info, i)),
            "a row pairs with the nearest instruments' true wind");
        ++row;
    }
    Require(row == run.rows.size() && row == run.counts.trueWinds, "one row per true wind");

    // The CSV: the header and one row of eleven fields per pair; the summary over those with
    // the instruments' wind.
    const std::string_view csv = run.csv;
    const std::size_t headerEnd = csv.find('\n');
    Require(headerEnd != std::string_view::npos, "the CSV has a header");
    std::size_t rows = 0, withInstruments = 0;
    for (std::size_t at = headerEnd + 1; at < csv.size();) {
        const std::size_t end = csv.find('\n', at);
        Require(end != std::string_view::npos, "a CSV row ends in LF");
        const std::string_view line = csv.substr(at, end - at);
        Require(std::count(line.begin(), line.end(), ',') == 10, "a CSV row has eleven fields");
        Require(line.back() != ',' || line[line.size() - 2] == ',',
            "the instruments' wind has both fields or none");
        if (line.back() != ',')
            ++withInstruments;
        ++rows;
        at = end + 1;
    }
    Require(rows == run.rows.size(), "one CSV row per pair");
    std::size_t paired = 0;
    for (const SComparedWind& compared : run.rows)
        paired += compared.instruments.has_value();
    Require(withInstruments == paired && run.speedDifferences.size() == paired,
        "the summary has every pair with the instruments' wind");
    Require(run.angleDifferences.size() <= paired, "no more angles than pairs");
    for (double angle : run.angleDifferences)
        Require(angle >= 0 && angle <= 180, "angle differences the shorter way round");
    for (double speed : run.speedDifferences)
        Require(std::isfinite(speed) && speed >= 0, "speed differences finite");
}

} // namespace

// Input layout: the length of the first chunk; the shape (low 3 bits the chunk size limit, the
// rest the seconds between arrivals in quarters); then the stream.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::uint8_t first = size > 0 ? data[0] : 0;
    const std::uint8_t shape = size > 1 ? data[1] : 0;
    const std::size_t skip = std::min<std::size_t>(size, 2);
    const std::string_view stream(reinterpret_cast<const char*>(data) + skip, size - skip);
    const double arrivalStep = (shape >> 3) * 0.25;

    const std::vector<SRefLine> reference = ReferenceLines(stream);
    for (const SRefLine& line : reference)
        CheckSentenceRules(line.text);

    const SRun whole = Run(stream, {stream.size()}, arrivalStep);
    const SRun split = Run(stream, ChunkSizes(first, shape, stream.size()), arrivalStep);
    CheckRun(whole, reference, arrivalStep);
    CheckRun(split, reference, arrivalStep);

    // The chunks change nothing.
    Require(whole.counts.byVerdict == split.counts.byVerdict
            && whole.counts.trueWinds == split.counts.trueWinds
            && whole.counts.withoutWaterSpeed == split.counts.withoutWaterSpeed,
        "the same counts in any chunks");
    Require(whole.nmea == split.nmea, "the same NMEA output in any chunks");
    Require(whole.calibration == split.calibration && whole.plot == split.plot,
        "the same calibration and picture in any chunks");
    Require(whole.csv == split.csv && whole.report == split.report,
        "the same CSV and summary in any chunks");
    return 0;
}
