// Any bytes as an NMEA 0183 stream, fed in chunks the first bytes choose, with the reading rules
// and the lines passed on they choose: the line splitter, the sentence check and the stream
// processor with its NMEA, CSV, summary, calibration and picture outputs. A line that would read
// as a gateway's frame or a Signal K message is made an NMEA 0183 line by its first byte; those
// forms have gateway_fuzzer.
#include "Calibrator.h"
#include "CanFrame.h"
#include "CsvWriter.h"
#include "DifferenceSummary.h"
#include "FuzzCheck.h"
#include "LineCounts.h"
#include "LineSink.h"
#include "LineSplitter.h"
#include "NmeaTestSupport.h"
#include "NmeaWriter.h"
#include "Sentence.h"
#include "SentenceDecoding.h"
#include "StreamProcessor.h"
#include "WindHistory.h"
#include "WindPlot.h"
#include "WrittenSentences.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Runs each stream twice through a fresh pipeline, once as one chunk and once cut into small ones,
// and holds both runs to plain reference code. ReferenceLines gives the expected lines and
// ReferenceRead the expected verdict of a sentence, while ReadLine gives what a line means to the
// processor. Run passes the splitter's pieces to the stream processor and records for each line
// what reached the outputs. CheckRun then walks the lines in order, because the last ending, the
// latest speed through water and the log time carry over from one line to the next. Last, the
// texts of the two runs are compared.
constexpr double kMaxAgeSeconds = 5;
const std::string kTalker = "ZZ";

// ---- ReadSentence's rules, one character at a time.

bool IsPrintable(char c)
{
    // A plain char can be signed; through unsigned char a byte from 0x80 up counts as 128 or more.
    // Space and '~' are the ends of the range, so a tab or DEL is refused.
    const auto u = static_cast<unsigned char>(c);
    return u >= 0x20 && u <= 0x7E;
}

// A control character ends the text of a line: any below 0x20 but the tab, and DEL.
bool IsControl(char c)
{
    const auto u = static_cast<unsigned char>(c);
    return (u < 0x20 && c != '\t') || u == 0x7F;
}

// Takes both cases, as a checksum may be read in either. Returns -1 for other characters, so
// callers must test the result before they compute with it.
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
    std::array<std::string_view, kMaxXdrLength> at {};
    std::size_t count = 0;
};

LineVerdict ReferenceRead(std::string_view line, ChecksumRule rule, SFields& fields)
{
    fields.count = 0;
    if (line.empty())
        return LineVerdict::kEmpty;
    const bool xdr = line.size() >= 6 && line[3] == 'X' && line[4] == 'D' && line[5] == 'R';
    if (line.size() > (xdr ? 160 : 80))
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
    if (star == line.size() && rule == ChecksumRule::kRequired)
        return LineVerdict::kNoChecksum;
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
LineVerdict CheckReadSentence(std::string_view line, ChecksumRule rule)
{
    // Kept between calls: clearing them each time costs more than the reads.
    static SSentence sentence;
    static SFields fields;
    // The reference runs on the same line and fills the static fields, which the comparisons below
    // use only when both verdicts are kUsed.
    const LineVerdict verdict = ReadSentence(line, sentence, rule);
    Require(verdict == ReferenceRead(line, rule, fields), "sentence verdict as the rules give it");
    if (verdict != LineVerdict::kUsed)
        return verdict;
    Require(sentence.talker == line.substr(1, 2) && sentence.type == line.substr(3, 3),
        "talker and type from the address");
    // The reference keeps every field, while the sentence holds at most kMaxFields; those past the
    // limit count for neither the number nor the comparison.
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
    // One block serves many texts, each placed against its end, so a single allocation covers all
    // the cuts of a line.
    explicit CTightCopy(std::size_t capacity)
        : m_block(new char[capacity])
        , m_capacity(capacity)
    { }

    // The text must not be longer than the capacity, or the start would lie before the block. The
    // view returned lasts until the next Place, which overwrites it.
    std::string_view Place(std::string_view text)
    {
        char* const start = m_block.get() + m_capacity - text.size();
        // An empty view may have a null pointer, which memcpy must not be given even for zero
        // bytes.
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
void CheckSentenceRules(std::string_view line, ChecksumRule rule)
{
    constexpr std::size_t kLongest = kMaxXdrLength + 1;
    if (line.size() > kLongest)
        CheckReadSentence(line, rule);
    CTightCopy copy(std::min(line.size(), kLongest));
    const auto checkStart = [&](std::size_t size) {
        if (size <= line.size() && size <= kLongest)
            CheckReadSentence(copy.Place(line.substr(0, size)), rule);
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
            CheckReadSentence(copy.Place(line.substr(at)), rule);
    }
}

// ---- TAG blocks, the plain way.

// The line after the closing '\\' of a block that begins it; the line itself without a block,
// and nothing when the block is not closed.
std::optional<std::string_view> ReferenceAfterBlock(std::string_view line)
{
    if (line.empty() || line[0] != '\\')
        return line;
    for (std::size_t i = 1; i < line.size(); ++i) {
        if (line[i] == '\\')
            return line.substr(i + 1);
    }
    return std::nullopt;
}

LineVerdict ReferenceTagBlock(
    std::string_view line, ChecksumRule rule, std::optional<double>& unixSeconds)
{
    unixSeconds.reset();
    const std::optional<std::string_view> sentence = ReferenceAfterBlock(line);
    if (sentence && sentence->size() == line.size())
        return LineVerdict::kUsed;
    for (char c : line) {
        if (!IsPrintable(c))
            return LineVerdict::kBadCharacter;
    }
    if (!sentence || sentence->empty())
        return LineVerdict::kNotASentence;
    std::string_view tags = line.substr(1, line.size() - sentence->size() - 2);
    const std::size_t star = tags.rfind('*');
    if (star == std::string_view::npos) {
        if (rule == ChecksumRule::kRequired)
            return LineVerdict::kNoChecksum;
    } else {
        unsigned sum = 0;
        for (std::size_t i = 0; i < star; ++i)
            sum ^= static_cast<unsigned char>(tags[i]);
        const std::string_view check = tags.substr(star + 1);
        if (check.size() < 2)
            return LineVerdict::kTruncated;
        if (check.size() > 2 || HexDigit(check[0]) < 0 || HexDigit(check[1]) < 0
            || static_cast<unsigned>(HexDigit(check[0]) * 16 + HexDigit(check[1])) != sum)
            return LineVerdict::kBadChecksum;
        tags = tags.substr(0, star);
    }
    std::size_t start = 0;
    while (start < tags.size()) {
        const std::size_t comma = std::min(tags.find(',', start), tags.size());
        const std::string_view tag = tags.substr(start, comma - start);
        start = comma + 1;
        if (tag.size() < 2 || tag[0] != 'c' || tag[1] != ':')
            continue;
        const std::string_view digits = tag.substr(2);
        if (digits.empty())
            return LineVerdict::kEmptyField;
        if (digits.size() > 15)
            return LineVerdict::kOutOfRange;
        double count = 0;
        for (char c : digits) {
            if (c < '0' || c > '9')
                return LineVerdict::kBadField;
            count = count * 10 + (c - '0');
        }
        // Seconds before the year 5138, else milliseconds up to the year 10000.
        if (count > 253402300800000.0)
            return LineVerdict::kOutOfRange;
        unixSeconds = count < 1e11 ? count : count / 1000;
    }
    return LineVerdict::kUsed;
}

// ReadTagBlock against the reference: the same verdict, and for a block its time and sentence.
LineVerdict CheckTagBlock(std::string_view line, ChecksumRule rule, STagBlock& block)
{
    std::optional<double> unixSeconds;
    const LineVerdict verdict = ReadTagBlock(line, block, rule);
    Require(verdict == ReferenceTagBlock(line, rule, unixSeconds), "TAG block verdict");
    if (verdict == LineVerdict::kUsed)
        Require(block.unixSeconds == unixSeconds && block.sentence == ReferenceAfterBlock(line),
            "the time of a TAG block and the sentence after it");
    Require(WithoutTagBlock(line) == ReferenceAfterBlock(line).value_or(std::string_view()),
        "the line without its TAG block");
    return verdict;
}

// ---- The stream as lines, the plain way.

struct SRefLine
{
    std::string_view text;
    std::string_view ending;
};

// Lines end at LF, at CR LF, and at a CR not followed by LF.
std::vector<SRefLine> ReferenceLines(std::string_view stream)
{
    std::vector<SRefLine> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < stream.size(); ++i) {
        if (stream[i] != '\r' && stream[i] != '\n')
            continue;
        // A CR as the last byte of the stream has nothing after it to look at and ends its line
        // alone.
        const bool crLf = stream[i] == '\r' && i + 1 < stream.size() && stream[i + 1] == '\n';
        lines.push_back({stream.substr(start, i - start), stream.substr(i, crLf ? 2 : 1)});
        // Steps over the LF of a CR LF pair, which would otherwise end a second, empty line.
        i += crLf;
        start = i + 1;
    }
    // Text after the last ending is a line with an empty ending: "a\r\nb" gives "a" with CR LF and
    // "b" with none. A stream that stops right after an ending gets no extra empty line.
    if (start < stream.size())
        lines.push_back({stream.substr(start), ""});
    return lines;
}

// What each line is to the processor, read the same way it reads it.
struct SLineInfo
{
    LineVerdict verdict = LineVerdict::kOverlong;
    std::optional<SApparentWind> apparent;
    std::optional<SInstrumentTrueWind> instruments;
    std::optional<double> waterKnots;
    // A time of the TAG block, which comes before the sentence, or of the sentence.
    bool blockTime = false;
    bool logTime = false;
    // The same wind as the apparent wind before, of the other sentence, and no true wind came:
    // it may have been taken as given twice, when both were of one second.
    bool mayHaveRepeated = false;
};

SLineInfo ReadLine(std::string_view text, ChecksumRule rule)
{
    SLineInfo info;
    if (text.size() > CLineSplitter::kMaxHeldLine)
        return info;
    STagBlock block;
    info.verdict = CheckTagBlock(text, rule, block);
    if (info.verdict != LineVerdict::kUsed)
        return info;
    info.blockTime = block.unixSeconds.has_value();
    SSentence sentence;
    info.verdict = ReadSentence(block.sentence, sentence, rule);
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

// What the control bytes choose besides the chunks.
struct SSettings
{
    ChecksumRule checksum = ChecksumRule::kRequired;
    PassThrough passThrough = PassThrough::kAll;
    std::optional<double> variation;
    double arrivalStep = 0;
};

// Text and ending are put together from the splitter's pieces, seenText and seenEnding from the
// calls the outputs get. CheckRun compares both, so a loss in the splitter shows apart from one in
// the processor.
struct SLine
{
    std::string text;
    std::string ending;
    bool overlong = false;
    double arrival = 0;
    // What the NMEA writer wrote while this line was processed.
    std::string written;
    // What the processor handed the outputs for it: the whole line, or its pieces.
    int inputLineCalls = 0;
    std::string seenText, seenEnding;
    std::optional<SComputedWind> trueWind;
};

// Writes into the last element of the run's lines, so the line must be added before the processor
// is given its first piece. It holds a reference, and the vector must outlive it.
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
    void OnOverlongPiece(const SLinePiece& piece) override
    {
        SLine& line = m_lines.back();
        // Appended, as an overlong line arrives in several calls, while OnInputLine assigns the
        // whole text at once. No call is counted here, so an overlong line must end with
        // inputLineCalls at 0.
        line.seenText += piece.text;
        if (piece.last)
            line.seenEnding = piece.ending;
    }
    void OnTrueWind(const SComputedWind& computed) override
    {
        Require(!m_lines.back().trueWind, "at most one true wind per line");
        m_lines.back().trueWind = computed;
    }
    // Kept apart from the lines, because a row can pair with instruments on a later line and so
    // need not belong to the line being processed.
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
    std::uint64_t angleCount = 0, speedCount = 0;
    std::vector<double> angleMedianAnd95, speedMedianAnd95;
};

SRun Run(std::string_view stream, const std::vector<std::size_t>& chunks, const SSettings& settings)
{
    SRun run;
    CTextSink nmeaText(run.nmea), csvText(run.csv);
    CNmeaWriter nmea(nmeaText, kTalker, settings.passThrough);
    CCsvWriter csv(csvText);
    CDifferenceSummary summary;
    CRecorder recorder(run.lines);
    CCalibrator calibrator({});
    CWindHistory history;
    CStreamProcessor processor({kMaxAgeSeconds, settings.checksum, settings.variation, {}, {}},
        {&nmea, &recorder, &csv, &summary, &calibrator, &history});
    CLineSplitter splitter;
    bool inLine = false;
    const auto onPiece = [&](const SLinePiece& piece) {
        Require(piece.first == !inLine, "a line's pieces in order");
        Require(piece.last || piece.ending.empty(), "an ending on the last piece only");
        if (piece.first) {
            SLine& line = run.lines.emplace_back();
            line.overlong = piece.overlong;
            line.arrival = static_cast<double>(run.lines.size() - 1) * settings.arrivalStep;
        }
        SLine& line = run.lines.back();
        Require(piece.overlong == line.overlong, "the pieces of a line agree");
        Require(piece.overlong || (piece.first && piece.last), "a line that fits comes whole");
        line.text += piece.text;
        if (piece.last)
            line.ending = piece.ending;
        inLine = !piece.last;
        const std::size_t before = run.nmea.size();
        processor.ProcessPiece(piece, line.arrival);
        line.written += run.nmea.substr(before);
    };
    std::size_t at = 0;
    for (std::size_t size : chunks) {
        splitter.Feed(stream.substr(at, size), onPiece);
        at += size;
    }
    Require(at == stream.size(), "the chunks cover the stream");
    splitter.Finish(onPiece);
    Require(!inLine, "the last line ends");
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
    run.angleCount = summary.AngleDifferences().Count();
    run.speedCount = summary.SpeedDifferences().Count();
    for (const double p : {50.0, 95.0}) {
        run.angleMedianAnd95.push_back(summary.AngleDifferences().Percentile(p));
        run.speedMedianAnd95.push_back(summary.SpeedDifferences().Percentile(p));
    }
    return run;
}

// Chunk sizes from the control bytes: the first chunk as long as first, then sizes from 0 to a
// limit that shape picks, so that each position can be a chunk boundary.
std::vector<std::size_t> ChunkSizes(std::uint8_t first, std::uint8_t shape, std::size_t total)
{
    static constexpr std::size_t kLimits[] = {1, 2, 3, 7, 16, 80, 600, 5000};
    const std::size_t limit = kLimits[shape & 7];
    // The first size is cut to the stream's length, so an empty stream still gets one chunk, of
    // size 0.
    std::vector<std::size_t> sizes {std::min<std::size_t>(first, total)};
    std::size_t fed = sizes.front();
    // The unsigned arithmetic wraps on purpose. The sizes follow from the two bytes and the length
    // alone, so the same input is always cut in the same way.
    std::uint32_t state = first * 2654435761u + shape;
    while (fed < total) {
        state = state * 1103515245u + 12345u;
        // The upper half of the state is used, as the low bits of such a generator repeat after a
        // few steps. A size of 0 is allowed and feeds an empty chunk; the last size is cut to what
        // is left, so the sum is exactly total.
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
    // The first point must have a digit before it and exactly one character after it: "12.5" has
    // its point at 2 and a size of 4. ".5", "12." and "-0.0" are refused, and "1.." by the search
    // for a second point.
    const std::size_t point = field.find('.');
    if (point == 0 || point == std::string_view::npos || point + 2 != field.size()
        || field.find_first_not_of("0123456789.") != std::string_view::npos
        || field.find('.', point + 1) != std::string_view::npos)
        return std::nullopt;
    // Copied into a string because strtod needs a terminated text, which a view into a sentence is
    // not.
    return std::strtod(std::string(field).c_str(), nullptr);
}

// A sign, digits, a point and two decimals, as AppendFixed writes a value to two decimals.
std::optional<double> TwoDecimals(std::string_view field)
{
    const std::string_view digits = !field.empty() && field[0] == '-' ? field.substr(1) : field;
    const std::size_t point = digits.find('.');
    if (point == 0 || point == std::string_view::npos || point + 3 != digits.size()
        || digits.find_first_not_of("0123456789.") != std::string_view::npos
        || digits.find('.', point + 1) != std::string_view::npos)
        return std::nullopt;
    return std::strtod(std::string(field).c_str(), nullptr);
}

void CheckHundredthsField(std::string_view field, double value, const char* property)
{
    const std::optional<double> written = TwoDecimals(field);
    Require(written && std::abs(*written - value) <= 0.005 + 1e-9 * std::abs(value), property);
}

// A speed written to one decimal: finite, not negative, and the value rounded.
void CheckSpeedField(std::string_view field, double knots, const char* property)
{
    const std::optional<double> value = OneDecimal(field);
    Require(value && std::isfinite(*value) && *value >= 0, property);
    // Half of the last decimal, plus a share that grows with the value, since a large double
    // cannot be compared to a fixed small tolerance. 12.34 written as 12.3 is off by 0.04. A NaN
    // speed fails here.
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
    // 359.97 rounds to 360.0 and is written as 0.0; the plain difference would then be 359.97,
    // hence the second alternative.
    Require(std::abs(*value - *degrees) <= 0.05 + 1e-9 || (*value == 0 && *degrees >= 359.95),
        property);
}

// One added sentence from the start of text, ending as the line it follows; returns what
// follows it.
std::string_view CheckAddedSentence(
    std::string_view text, std::string_view ending, std::string_view type, SSentence& sentence)
{
    // The sentence stops at the first CR or LF, and the whole expected ending must stand there.
    // The ending must not be empty.
    const std::size_t end = text.find_first_of("\r\n");
    Require(end != std::string_view::npos && text.substr(end, ending.size()) == ending,
        "an added sentence ends as the line before it");
    const std::string_view line = text.substr(0, end);
    Require(CheckReadSentence(line, ChecksumRule::kRequired) == LineVerdict::kUsed,
        "an added sentence reads as used");
    // Tested apart from the read, which takes checksum digits in lower case too.
    Require(line.size() >= 3 && line[line.size() - 3] == '*'
            && std::string_view("0123456789ABCDEF").find(line[line.size() - 2])
                != std::string_view::npos
            && std::string_view("0123456789ABCDEF").find(line[line.size() - 1])
                != std::string_view::npos,
        "an added sentence has a checksum in capitals");
    // CheckReadSentence keeps its result to itself, so the line is read once more into the
    // caller's sentence.
    ReadSentence(line, sentence, ChecksumRule::kRequired);
    Require(line[0] == '$' && sentence.talker == kTalker && sentence.type == type,
        "an added sentence has the talker and type");
    return text.substr(end + ending.size());
}

bool Known(const std::optional<double>& value)
{
    return value && !std::isnan(*value);
}

void CheckAddedSentences(
    std::string_view added, std::string_view ending, const SComputedWind& computed)
{
    const STrueWind& wind = computed.wind;
    SSentence mwv;
    added = CheckAddedSentence(added, ending, "MWV", mwv);
    const bool calm = std::isnan(wind.angle);
    Require(mwv.fieldCount == 5 && mwv.Field(2) == "T" && mwv.Field(4) == "N"
            && mwv.Field(5) == (calm ? "V" : "A"),
        "MWV with T in knots, invalid just in a calm");
    CheckAngleField(mwv.Field(1), calm ? std::nullopt : std::optional(wind.ClockwiseAngle()),
        "MWV angle as computed, none in a calm");
    CheckSpeedField(mwv.Field(3), wind.knots, "MWV speed as computed");

    if (Known(wind.directionTrue) || Known(wind.directionMagnetic)) {
        SSentence mwd;
        added = CheckAddedSentence(added, ending, "MWD", mwd);
        Require(mwd.fieldCount == 8 && mwd.Field(2) == "T" && mwd.Field(4) == "M"
                && mwd.Field(6) == "N" && mwd.Field(8) == "M",
            "MWD layout");
        CheckAngleField(mwd.Field(1), wind.directionTrue, "MWD true direction as computed");
        CheckAngleField(mwd.Field(3), wind.directionMagnetic, "MWD magnetic direction as computed");
        Require(mwd.Field(5) == mwv.Field(3), "MWD speed is the MWV's");
        CheckHundredthsField(
            mwd.Field(7), wind.knots * kMetresPerSecondPerKnot, "MWD metres per second");
    }
    if (computed.vmg) {
        SSentence vpw;
        added = CheckAddedSentence(added, ending, "VPW", vpw);
        Require(vpw.fieldCount == 4 && vpw.Field(2) == "N" && vpw.Field(4) == "M", "VPW layout");
        CheckHundredthsField(vpw.Field(1), *computed.vmg, "VPW knots as computed");
        CheckHundredthsField(
            vpw.Field(3), *computed.vmg * kMetresPerSecondPerKnot, "VPW metres per second");
    }
    if (computed.current) {
        SSentence vdr;
        added = CheckAddedSentence(added, ending, "VDR", vdr);
        Require(vdr.fieldCount == 6 && vdr.Field(2) == "T" && vdr.Field(4) == "M"
                && vdr.Field(6) == "N",
            "VDR layout");
        CheckAngleField(vdr.Field(1), computed.current->directionTrue, "VDR set as computed");
        CheckHundredthsField(vdr.Field(5), computed.current->knots, "VDR drift as computed");
    }
    Require(added.empty(), "nothing after the written sentences");
}

// The instruments' true wind, told from the fields split here.
bool IsInstrumentTrueWind(std::string_view tagged)
{
    const std::string_view line = ReferenceAfterBlock(tagged).value_or(std::string_view());
    if (line.size() < 7 || line[0] != '$')
        return false;
    std::vector<std::string_view> fields;
    for (std::size_t at = 0; at <= line.size();) {
        std::size_t end = line.find_first_of(",*", at);
        end = end == std::string_view::npos ? line.size() : end;
        fields.push_back(line.substr(at, end - at));
        if (end < line.size() && line[end] == '*')
            break;
        at = end + 1;
    }
    if (fields[0].size() != 6)
        return false;
    const std::string_view type = fields[0].substr(3);
    return type == "VWT" || type == "MWD"
        || (type == "MWV" && fields.size() > 2 && fields[2] == "T");
}

// ---- What one run must show.

bool SameNumber(double a, double b)
{
    return a == b || (std::isnan(a) && std::isnan(b));
}

bool SameComputed(const SComputedWind& a, const SComputedWind& b)
{
    // NaN equals NaN for the angle and speed, as a calm must match itself. The inputs are compared
    // exactly, because a row should carry the very values computed for its line.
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
// The instruments' wind nearest to line i with no other apparent wind between them; with
// repeatsCount false, a line that may have repeated the wind before it, and gave none, stands
// between too.
std::optional<SInstrumentTrueWind> ExpectedPair(
    const std::vector<SLineInfo>& info, std::size_t i, bool repeatsCount)
{
    const auto between = [&](std::size_t j) {
        return info[j].apparent && (repeatsCount || !info[j].mayHaveRepeated);
    };
    std::optional<std::size_t> before, after;
    for (std::size_t j = i; j-- > 0 && !between(j);) {
        if (info[j].instruments) {
            before = j;
            break;
        }
    }
    for (std::size_t k = i + 1; k < info.size() && !between(k); ++k) {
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

// The angle between two directions, the shorter way round.
double Apart(double a, double b)
{
    // 350 and 10 differ by 340, so the result is 20. The fmod lets an argument pass 360, as a
    // heading plus a variation can.
    const double d = std::fmod(std::fabs(a - b), 360.0);
    return std::min(d, 360 - d);
}

void CheckRun(const SRun& run, const std::vector<SRefLine>& reference, const SSettings& settings)
{
    Require(run.lines.size() == reference.size(), "the splitter delivers every line");
    Require(run.counts.Lines() == run.lines.size(), "every line is counted once");

    std::string expectedOutput;
    SLineCounts expectedCounts;
    std::vector<SLineInfo> info;
    std::size_t apparentWinds = 0;
    std::optional<SLastWater> water;
    std::optional<SApparentWind> lastApparent;
    bool logTimed = false;
    std::string lastEnding = "\r\n";
    // The sentences the writer wrote, the latest last; what comes back of them is not read.
    std::deque<std::string> writtenLately;
    // The lines read, in info, by their place among all the lines.
    std::vector<std::size_t> infoOf(run.lines.size());
    for (std::size_t i = 0; i < run.lines.size(); ++i) {
        const SLine& line = run.lines[i];
        const SRefLine& ref = reference[i];
        Require(line.text == ref.text && line.ending == ref.ending,
            "every byte of a line, and its ending, as it came");
        Require(line.overlong == (ref.text.size() > CLineSplitter::kMaxHeldLine),
            "a line comes in pieces just when it is longer than the limit");
        const std::string_view sentence = ReferenceAfterBlock(line.text).value_or("");
        if (!line.overlong
            && std::find(writtenLately.begin(), writtenLately.end(), sentence)
                != writtenLately.end()) {
            Require(line.inputLineCalls == 0 && line.written.empty() && !line.trueWind,
                "a sentence written here, come back, is neither read nor passed on");
            ++expectedCounts[LineVerdict::kOwnSentence];
            continue;
        }
        Require(line.inputLineCalls == (line.overlong ? 0 : 1) && line.seenText == line.text
                && line.seenEnding == line.ending,
            "a line is handed to the outputs once, whole or in its pieces");
        infoOf[i] = info.size();
        info.push_back(ReadLine(line.text, settings.checksum));
        ++expectedCounts[info.back().verdict];
        if (info.back().apparent)
            ++apparentWinds;

        // The line as it came when it is passed on, then the added sentences, all ending as it
        // does, or as the last line that had an ending.
        if (!line.ending.empty())
            lastEnding = line.ending;
        std::string_view written = line.written;
        const bool passed = settings.passThrough == PassThrough::kAll
            || (settings.passThrough == PassThrough::kAllButInstrumentTrueWind
                && (line.overlong || !IsInstrumentTrueWind(line.text)));
        // Text passes, binary does not: a line that holds a control character stays back, and
        // of an overlong one the text before it passes, ended.
        const std::string text = line.text.substr(
            0, std::find_if(line.text.begin(), line.text.end(), IsControl) - line.text.begin());
        const bool binary = text.size() != line.text.size();
        if (passed && (line.overlong ? !text.empty() : !binary)) {
            const std::string out = text + lastEnding;
            Require(written.substr(0, out.size()) == out, "the text of the line passes through");
            written.remove_prefix(out.size());
        }
        if (line.trueWind) {
            Require(info.back().apparent.has_value(), "a true wind only from an apparent wind");
            const SApparentInput& input = line.trueWind->wind.input;
            // A heeled vane reads the wind across the boat too short: the correction lengthens
            // it, on the same side.
            const SApparentWind& measured = *info.back().apparent;
            Require(line.trueWind->heel
                    ? input.knots >= measured.knots - 1e-9
                        && (input.angle > 180) == (measured.angle > 180)
                    : input.angle == measured.angle && input.knots == measured.knots,
                "a true wind from its line's apparent wind");
            Require(water && input.waterKnots == water->knots,
                "a true wind with the latest speed through water");
            for (const std::optional<double>& heading : {input.headingTrue, input.headingMagnetic})
                Require(
                    !heading || (*heading >= 0 && *heading <= kMaxHeading), "headings in range");
            if (const std::optional<double>& variation = line.trueWind->variation) {
                Require(input.headingTrue && input.headingMagnetic
                        && Apart(*input.headingTrue, *input.headingMagnetic + *variation) < 1e-9,
                    "the variation used lies between the two headings");
                Require(!settings.variation || *variation == *settings.variation,
                    "a variation given is taken before the sentences'");
            }
            Require(!settings.variation
                    || input.headingTrue.has_value() == input.headingMagnetic.has_value(),
                "with a variation given, each heading gives the other");
            CheckAddedSentences(written, lastEnding, *line.trueWind);
            for (std::size_t end = written.find(lastEnding); end != std::string_view::npos;
                end = written.find(lastEnding)) {
                writtenLately.emplace_back(written.substr(0, end));
                if (writtenLately.size() > CWrittenSentences::kRemembered)
                    writtenLately.pop_front();
                written.remove_prefix(end + lastEnding.size());
            }
        } else {
            Require(written.empty(), "nothing added without a true wind");
        }
        // A wind of zero while the boat moves gives none; one that may repeat the wind before
        // it, of the other sentence, may give none.
        const std::optional<SApparentWind>& apparent = info.back().apparent;
        const bool dropout = apparent && water && apparent->knots == 0 && water->knots >= 0.5;
        const bool maybeRepeat = apparent && lastApparent && lastApparent->vwr != apparent->vwr
            && lastApparent->angle == apparent->angle && lastApparent->knots == apparent->knots;
        if (dropout)
            Require(!line.trueWind, "no true wind from a dropout");
        // Before the log gives a time, a speed through water is fresh by its arrival.
        if (apparent && water && !water->logTimed && !dropout && !maybeRepeat) {
            const double age = line.arrival - run.lines[water->line].arrival;
            Require(line.trueWind.has_value() == (std::fabs(age) <= kMaxAgeSeconds),
                "a true wind just when the speed through water is recent");
        }
        if (apparent) {
            info.back().mayHaveRepeated = maybeRepeat && !line.trueWind;
            // Whether it repeated or not is not known here, so the next one is judged either way.
            lastApparent = apparent;
        }
        if (info.back().apparent && !water)
            Require(!line.trueWind, "no true wind before a speed through water");
        logTimed = logTimed || info.back().blockTime;
        if (info.back().waterKnots)
            water = SLastWater {i, *info.back().waterKnots, logTimed};
        logTimed = logTimed || info.back().logTime;
        expectedOutput += line.written;
    }
    Require(run.nmea == expectedOutput, "the NMEA output is the lines and what was added");
    Require(run.counts.byVerdict == expectedCounts.byVerdict, "lines counted by their verdict");
    Require(run.counts.trueWinds + run.counts.withoutWaterSpeed + run.counts.dropouts
                + run.counts.repeatedWinds
            == apparentWinds,
        "each apparent wind gives a true wind or is counted without water speed, as a dropout "
        "or as given again");

    // Each computed wind is paired once, in order, with the nearest instruments' wind.
    std::size_t row = 0;
    for (std::size_t i = 0; i < run.lines.size(); ++i) {
        if (!run.lines[i].trueWind)
            continue;
        Require(row < run.rows.size(), "every computed true wind gets a row");
        Require(SameComputed(run.rows[row].computed, *run.lines[i].trueWind),
            "a row carries its computed true wind");
        Require(SameInstruments(run.rows[row].instruments, ExpectedPair(info, infoOf[i], true))
                || SameInstruments(run.rows[row].instruments, ExpectedPair(info, infoOf[i], false)),
            "a row pairs with the nearest instruments' true wind");
        ++row;
    }
    Require(row == run.rows.size() && row == run.counts.trueWinds, "one row per true wind");

    // The CSV: the header and one row of twenty fields per pair, the instruments' wind with
    // both its fields or none.
    const std::string_view csv = run.csv;
    const std::size_t headerEnd = csv.find('\n');
    Require(headerEnd != std::string_view::npos, "the CSV has a header");
    std::size_t rows = 0;
    for (std::size_t at = headerEnd + 1; at < csv.size();) {
        const std::size_t end = csv.find('\n', at);
        Require(end != std::string_view::npos, "a CSV row ends in LF");
        const std::string_view line = csv.substr(at, end - at);
        Require(std::count(line.begin(), line.end(), ',') == 19, "a CSV row has twenty fields");
        // The tenth and eleventh fields.
        std::size_t instruments = 0;
        for (int comma = 0; comma < 9; ++comma)
            instruments = line.find(',', instruments) + 1;
        const std::size_t pairEnd = line.find(',', line.find(',', instruments) + 1);
        const std::string_view pair = line.substr(instruments, pairEnd - instruments);
        Require(
            rows < run.rows.size() && (pair.size() == 1) != run.rows[rows].instruments.has_value(),
            "the instruments' wind has both fields or none");
        ++rows;
        at = end + 1;
    }
    Require(rows == run.rows.size(), "one CSV row per pair");

    // The summary over the pairs, its percentiles within half a step of the exact ones.
    std::vector<double> angles, speeds;
    for (const SComparedWind& compared : run.rows) {
        if (!compared.instruments)
            continue;
        const STrueWind& wind = compared.computed.wind;
        if (!std::isnan(wind.angle))
            angles.push_back(Apart(compared.instruments->angle, wind.ClockwiseAngle()));
        speeds.push_back(std::fabs(compared.instruments->knots - wind.knots));
    }
    Require(run.angleCount == angles.size() && run.speedCount == speeds.size(),
        "the summary has every pair with the instruments' wind");
    const double ps[] = {50, 95};
    for (std::size_t k = 0; k < 2; ++k) {
        Require(angles.empty()
                || std::fabs(run.angleMedianAnd95[k] - NmeaTest::SortedPercentile(angles, ps[k]))
                    <= 0.00005 + 1e-9,
            "angle percentiles within half a step");
        Require(speeds.empty()
                || std::fabs(run.speedMedianAnd95[k] - NmeaTest::SortedPercentile(speeds, ps[k]))
                    <= 0.000005 + 1e-9,
            "speed percentiles within half a step");
    }
}

} // namespace

// Input layout: the length of the first chunk; the shape (low 3 bits the chunk size limit, the
// rest the seconds between arrivals in quarters); the rules (bit 0 checksums optional, bits 1
// and 2 the lines passed on, bit 3 a variation given, the high four bits its degrees from -8);
// then the stream.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::uint8_t first = size > 0 ? data[0] : 0;
    const std::uint8_t shape = size > 1 ? data[1] : 0;
    const std::uint8_t rules = size > 2 ? data[2] : 0;
    const std::size_t skip = std::min<std::size_t>(size, 3);
    std::string bytes(reinterpret_cast<const char*>(data) + skip, size - skip);
    for (const SRefLine& line : ReferenceLines(bytes)) {
        if (CanTextFormOf(line.text) || (!line.text.empty() && line.text[0] == '{'))
            bytes[static_cast<std::size_t>(line.text.data() - bytes.data())] = '#';
    }
    const std::string_view stream(bytes);
    SSettings settings;
    settings.arrivalStep = (shape >> 3) * 0.25;
    settings.checksum = (rules & 1) ? ChecksumRule::kOptional : ChecksumRule::kRequired;
    static constexpr PassThrough kPassThrough[] = {PassThrough::kAll,
        PassThrough::kAllButInstrumentTrueWind, PassThrough::kNone, PassThrough::kAll};
    settings.passThrough = kPassThrough[(rules >> 1) & 3];
    if (rules & 8)
        settings.variation = (rules >> 4) - 8.0;

    const std::vector<SRefLine> reference = ReferenceLines(stream);
    for (const SRefLine& line : reference) {
        CheckSentenceRules(line.text, settings.checksum);
        if (const std::string_view sentence = WithoutTagBlock(line.text);
            sentence.size() != line.text.size())
            CheckSentenceRules(sentence, settings.checksum);
    }

    const SRun whole = Run(stream, {stream.size()}, settings);
    const SRun split = Run(stream, ChunkSizes(first, shape, stream.size()), settings);
    CheckRun(whole, reference, settings);
    CheckRun(split, reference, settings);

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
