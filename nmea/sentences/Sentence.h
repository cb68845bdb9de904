#pragma once

#include "ReadingRules.h"

#include <array>
#include <cstddef>
#include <optional>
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
    // A sentence that this program wrote lately, come back, as from a multiplexer that sends
    // all it receives to every client: not the instruments'.
    kOwnSentence,
};
inline constexpr std::size_t kLineVerdictCount
    = static_cast<std::size_t>(LineVerdict::kOwnSentence) + 1;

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

// A TAG block of NMEA 0183 version 4 before a sentence, \s:r1,c:1700000000*hh\, as multiplexers
// that stamp what they pass on write it.
struct STagBlock
{
    // Its c:, the time in seconds since 1970, when it has one.
    std::optional<double> unixSeconds;
    // What follows the block; the whole line when there is none.
    std::string_view sentence;
};

// Checks the TAG block that begins the line, if any, and finds the sentence after it. A block
// that is not closed or holds no sentence, whose checksum is wrong or missing (unless the rule
// is kOptional), or whose time is not one, skips the line.
LineVerdict ReadTagBlock(std::string_view line, STagBlock& block, ChecksumRule rule);

// The line without the TAG block that begins it, unchecked; empty when the block is not closed.
std::string_view WithoutTagBlock(std::string_view line);

// Appends "$" body "*HH" to out, with the checksum of body.
void AppendSentence(std::string& out, std::string_view body);
