#pragma once

#include "CanFrame.h"
#include "DeltaReader.h"
#include "Readings.h"
#include "Sentence.h"

#include <optional>
#include <string_view>
#include <vector>

// What one line gave: its readings in order, and the time a gateway stamped its frame with or
// the TAG block before a sentence gave.
struct SDecodedLine
{
    std::vector<Reading> readings;
    std::optional<SLogTime> time;
};

// Reads a line of any form the reader takes, told apart by how it begins: a frame of an NMEA
// 2000 gateway (RAW, or candump -L), a Signal K message ({), or else an NMEA 0183 sentence.
class CLineDecoder
{
public:
    explicit CLineDecoder(ChecksumRule checksum)
        : m_checksum(checksum)
    { }

    // kUsed with what the line gave, or the reason it gave nothing.
    LineVerdict Decode(std::string_view line, SDecodedLine& decoded);
    // The start of another log: no half of a Signal K value waits.
    void Reset() { m_deltas.Reset(); }

private:
    LineVerdict DecodeSentence(std::string_view line, SDecodedLine& decoded);
    LineVerdict DecodeFrame(std::string_view line, SDecodedLine& decoded);

    ChecksumRule m_checksum;
    STagBlock m_tagBlock;
    SSentence m_sentence;
    SCanLine m_canLine;
    // Kept between lines: a reading made anew for each costs more than the line's decoding.
    Reading m_reading;
    CDeltaReader m_deltas;
};
