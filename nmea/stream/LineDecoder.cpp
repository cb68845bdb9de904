#include "LineDecoder.h"

#include "ByteScan.h"
#include "Pgns.h"
#include "SentenceDecoding.h"

LineVerdict CLineDecoder::Decode(std::string_view line, SDecodedLine& decoded)
{
    decoded.readings.clear();
    decoded.time.reset();
    const bool frame = CanTextFormOf(line).has_value();
    if (!frame && (line.empty() || line[0] != '{'))
        return DecodeSentence(line, decoded);
    if (ByteScan::FirstControl(line.data(), line.size()) != line.size())
        return LineVerdict::kBadCharacter;
    return frame ? DecodeFrame(line, decoded) : m_deltas.Read(line, decoded.readings);
}

LineVerdict CLineDecoder::DecodeSentence(std::string_view line, SDecodedLine& decoded)
{
    LineVerdict verdict = ReadSentence(line, m_sentence, m_checksum);
    if (verdict != LineVerdict::kUsed)
        return verdict;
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
