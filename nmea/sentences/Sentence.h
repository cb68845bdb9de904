#pragma once

#include "ReadingRules.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

// What became of one input line: used, or the reason it was skipped.
enum class LineVerdict {
    kUsed,
    kEmpty,
    kNotASentence,
    kBadCharacter,
    kOverlong,
    kTruncated,
    kBadChecksum,
    kNoChecksum,
    kUnknownSentence,
    kEmptyField,
    kBadField,
    kOutOfRange,
    kMarkedInvalid,
    // Of the other forms: a frame of an NMEA 2000 gateway, and a Signal K message.
    kBadFrame,
    kUnknownFrame,
    kBadMessage,
    kUnknownMessage,
};
inline constexpr std::size_t kLineVerdictCount
    = static_cast<std::size_t>(LineVerdict::kUnknownMessage) + 1;

// A short description of a verdict, for the statistics.
const char* VerdictName(LineVerdict verdict);

// One checked sentence, viewing the line it was read from.
struct SSentence
{
    static constexpr std::size_t kMaxFields = 40;

    std::string_view talker;
    std::string_view type;
    std::array<std::string_view, kMaxFields> fields {};
    std::size_t fieldCount = 0;

    // Field i after the address, counted from 1 as sentence layouts are; empty when absent.
    std::string_view Field(std::size_t i) const
    {
        return i >= 1 && i <= fieldCount ? fields[i - 1] : std::string_view();
    }
};

// The longest sentence NMEA 0183 allows, without its CR LF; XDR may be twice as long, as
// instruments that send many transducers in one sentence make it.
inline constexpr std::size_t kMaxSentenceLength = 80;
inline constexpr std::size_t kMaxXdrLength = 160;

// The longest that this line may be, by the type in its address.
inline std::size_t MaxSentenceLength(std::string_view line)
{
    return line.size() >= 6 && line.substr(3, 3) == "XDR" ? kMaxXdrLength : kMaxSentenceLength;
}

// Checks one line (without its line ending) and splits it into address and fields. A checksum
// that is there must match; one that is not is refused unless the rule is kOptional.
LineVerdict ReadSentence(std::string_view line, SSentence& sentence, ChecksumRule rule);

// Appends "$" body "*HH" to out, with the checksum of body.
void AppendSentence(std::string& out, std::string_view body);
