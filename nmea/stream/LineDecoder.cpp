/*
 * Turns one line of text into a verdict, readings and perhaps a time, choosing the decoder by how
 * the line begins. The parsed parts stay in members that the next line reuses, so calls must not
 * overlap.
 */
#include "LineDecoder.h"

#include "ByteScan.h"
#include "Pgns.h"
#include "SentenceDecoding.h"

#include <cmath>

namespace {

SLogTime LogTimeOf(double unixSeconds)
{
    constexpr double kSecondsPerDay = 86400;
    // Rounding down keeps the seconds of the day from going negative: -1 gives day -1 and 86399,
    // and 90061 gives day 1 and 3661.
    const double day = std::floor(unixSeconds / kSecondsPerDay);
    SLogTime time;
    time.day = static_cast<long>(day);
    time.secondsOfDay = unixSeconds - day * kSecondsPerDay;
    return time;
}

} // namespace

LineVerdict CLineDecoder::Decode(std::string_view line, SDecodedLine& decoded)
{
    decoded.readings.clear();
    decoded.time.reset();
    const bool frame = CanTextFormOf(line).has_value();
    // The empty test guards line[0]; an empty line goes to the sentence decoder.
    if (!frame && (line.empty() || line[0] != '{'))
        return DecodeSentence(line, decoded);
    if (ByteScan::FirstControl(line.data(), line.size()) != line.size())
        return LineVerdict::kBadCharacter;
    return frame ? DecodeFrame(line, decoded) : m_deltas.Read(line, decoded.readings);
}

LineVerdict CLineDecoder::DecodeSentence(std::string_view line, SDecodedLine& decoded)
{
    std::string_view sentence = line;
    // Most lines have no TAG block, and need no look for one.
    if (!line.empty() && line[0] == '\\') {
        const LineVerdict block = ReadTagBlock(line, m_tagBlock, m_checksum);
        if (block != LineVerdict::kUsed)
            return block;
        // Set before the sentence is read, so the time stands even when the sentence is refused. A
        // frame gives its time only along with its reading.
        if (m_tagBlock.unixSeconds)
            decoded.time = LogTimeOf(*m_tagBlock.unixSeconds);
        sentence = m_tagBlock.sentence;
    }
    LineVerdict verdict = ReadSentence(sentence, m_sentence, m_checksum);
    if (verdict != LineVerdict::kUsed)
        return verdict;
    // The :: picks the free function, not this method of the same name.
    verdict = ::DecodeSentence(m_sentence, m_reading);
    if (verdict == LineVerdict::kUsed)
        decoded.readings.push_back(m_reading);
    return verdict;
}

LineVerdict CLineDecoder::DecodeFrame(std::string_view line, SDecodedLine& decoded)
{
    LineVerdict verdict = ReadCanLine(line, m_canLine);
    if (verdict != LineVerdict::kUsed)
        return verdict;
    verdict = ::DecodeFrame(m_canLine.frame, m_reading);
    if (verdict != LineVerdict::kUsed)
        return verdict;
    decoded.readings.push_back(m_reading);
    decoded.time = m_canLine.LogTime();
    return verdict;
}
