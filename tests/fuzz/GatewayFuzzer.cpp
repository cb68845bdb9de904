// Any bytes as lines of NMEA 2000 gateways and Signal K servers, with the sentences beside them:
// the line decoder and the stream processor with its filter, CSV and Signal K outputs. What is
// read lies in the ranges of the readings, a frame written again in its form reads as the same
// frame, and what is written reads back: wind data frames as the true wind, deltas as JSON.
#include "CanFrame.h"
#include "CsvWriter.h"
#include "DeltaWriter.h"
#include "FuzzCheck.h"
#include "LineDecoder.h"
#include "LineSink.h"
#include "NmeaWriter.h"
#include "Pgns.h"
#include "StreamProcessor.h"

#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace {

bool Within(double value, double least, double most)
{
    return std::isfinite(value) && value >= least && value <= most;
}

bool Direction(const std::optional<double>& degrees)
{
    return !degrees || Within(*degrees, 0, 360);
}

void CheckReading(const Reading& reading)
{
    if (const auto* wind = std::get_if<SApparentWind>(&reading))
        Require(Within(wind->angle, 0, 360) && Within(wind->knots, 0, kMaxApparentKnots),
            "an apparent wind in range");
    else if (const auto* wind = std::get_if<SInstrumentTrueWind>(&reading))
        Require(Within(wind->angle, 0, 360) && Within(wind->knots, 0, kMaxApparentKnots),
            "the instruments' true wind in range");
    else if (const auto* water = std::get_if<SWaterSpeed>(&reading))
        Require(Within(water->knots, 0, kMaxWaterKnots), "a speed through water in range");
    else if (const auto* heading = std::get_if<SHeading>(&reading))
        Require(Direction(heading->headingTrue) && Direction(heading->headingMagnetic)
                && (!heading->variation
                    || Within(*heading->variation, -kMaxVariation, kMaxVariation)),
            "headings and variation in range");
    else if (const auto* track = std::get_if<SGroundTrack>(&reading))
        Require(Within(track->knots, 0, kMaxGroundKnots) && Direction(track->courseTrue)
                && Direction(track->courseMagnetic),
            "a track in range");
    else if (const auto* heel = std::get_if<SHeel>(&reading))
        Require(Within(heel->degrees, 0, kMaxHeel), "a heel in range");
    else if (const auto* time = std::get_if<SLogTime>(&reading))
        Require(Within(time->secondsOfDay, 0, 86401), "a time of day in range");
}

// A frame read again from the line it is written as.
void CheckFrameLine(std::string_view line)
{
    SCanLine read;
    if (ReadCanLine(line, read) != LineVerdict::kUsed)
        return;
    std::string written;
    AppendCanLine(written, read, read.frame);
    SCanLine again;
    Require(ReadCanLine(written, again) == LineVerdict::kUsed && again.frame.id == read.frame.id
            && again.frame.size == read.frame.size && again.frame.data == read.frame.data
            && again.time == read.time && again.interface == read.interface,
        "a frame written in its form reads as the same frame");
}

// Checks each line that the outputs write.
class CCheckedSink : public CLineSink
{
public:
    void Line(std::string_view text, std::string_view) override
    {
        if (CanTextFormOf(text)) {
            SCanLine line;
            Require(ReadCanLine(text, line) == LineVerdict::kUsed, "a written frame reads");
            Reading reading;
            const LineVerdict verdict = DecodeFrame(line.frame, reading);
            Require(!IsTrueWindFrame(line.frame) || verdict == LineVerdict::kUsed
                    || verdict == LineVerdict::kUnknownFrame,
                "a wind data frame written reads as a wind");
        } else if (!text.empty() && text[0] == '{' && m_deltas) {
            const nlohmann::json delta = nlohmann::json::parse(text, nullptr, false);
            Require(delta.is_object() && delta.contains("updates"), "a delta written is JSON");
        }
    }
    void OverlongPiece(const SLinePiece&, std::string_view) override { }

    bool m_deltas = false;
};

// The true wind as frames, read back to their resolution.
class CFrameCheck : public CWindOutput
{
public:
    void OnTrueWind(const SComputedWind& computed) override
    {
        for (const SCanFrame& frame : TrueWindFrames(computed, 252, 35)) {
            Reading reading;
            const LineVerdict verdict = DecodeFrame(frame, reading);
            if (verdict != LineVerdict::kUsed)
                continue;
            CheckReading(reading);
        }
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view stream(reinterpret_cast<const char*>(data), size);
    CLineDecoder decoder(ChecksumRule::kOptional);
    SDecodedLine decoded;
    for (std::size_t at = 0; at <= stream.size();) {
        const std::size_t end = std::min(stream.find('\n', at), stream.size());
        const std::string_view line = stream.substr(at, end - at);
        if (decoder.Decode(line, decoded) == LineVerdict::kUsed)
            for (const Reading& reading : decoded.readings)
                CheckReading(reading);
        if (CanTextFormOf(line))
            CheckFrameLine(line);
        at = end + 1;
    }

    CCheckedSink lines, deltas;
    deltas.m_deltas = true;
    // Only what it writes itself: the input lines pass as they came.
    CNmeaWriter filter(lines, "ZZ", PassThrough::kNone);
    // Rows that begin with a time of day look like frames: they are checked by nmea_reader_fuzzer.
    std::string rows;
    CTextSink csvRows(rows);
    CCsvWriter csv(csvRows);
    CSignalKWriter signalK(deltas);
    CFrameCheck frames;
    SReadingRules rules;
    rules.checksum = ChecksumRule::kOptional;
    rules.gpsFallback = size % 2 == 1;
    CStreamProcessor processor(rules, {&filter, &csv, &signalK, &frames});
    CLineSplitter splitter;
    splitter.Feed(stream, [&](const SLinePiece& piece) { processor.ProcessPiece(piece, 0); });
    splitter.Finish([&](const SLinePiece& piece) { processor.ProcessPiece(piece, 0); });
    processor.EndOfLog();
    return 0;
}
