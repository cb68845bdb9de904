#include "Sentence.h"

#include "ByteScan.h"

#include <algorithm>
#include <cstdint>

namespace {

int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

bool IsAddressCharacter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool IsSentenceStart(char c)
{
    return c == '$' || c == '!';
}

} // namespace

const char* VerdictName(LineVerdict verdict)
{
    switch (verdict) {
    case LineVerdict::kUsed:
        return "used";
    case LineVerdict::kEmpty:
        return "empty line";
    case LineVerdict::kNotASentence:
        return "not a sentence";
    case LineVerdict::kBadCharacter:
        return "binary or control character";
    case LineVerdict::kOverlong:
        return "line too long";
    case LineVerdict::kTruncated:
        return "truncated sentence";
    case LineVerdict::kBadChecksum:
        return "wrong checksum";
    case LineVerdict::kNoChecksum:
        return "no checksum";
    case LineVerdict::kUnknownSentence:
        return "sentence not read";
    case LineVerdict::kEmptyField:
        return "empty field";
    case LineVerdict::kBadField:
        return "malformed field";
    case LineVerdict::kOutOfRange:
        return "value out of range";
    case LineVerdict::kMarkedInvalid:
        return "marked invalid by the instrument";
    case LineVerdict::kBadFrame:
        return "malformed NMEA 2000 frame";
    case LineVerdict::kUnknownFrame:
        return "NMEA 2000 frame not read";
    case LineVerdict::kBadMessage:
        return "malformed Signal K message";
    case LineVerdict::kUnknownMessage:
        return "Signal K message not read";
    }
    return "?";
}

LineVerdict ReadSentence(std::string_view line, SSentence& sentence, ChecksumRule rule)
{
    using namespace ByteScan;
    if (line.empty())
        return LineVerdict::kEmpty;
    if (line.size() > MaxSentenceLength(line))
        return LineVerdict::kOverlong;

    // One pass, a word at a time: every character printable; the first '*'; the sum of the
    // body between the start character and it; the commas before it; and whether another start
    // character comes before it, which shows this sentence was cut off by the next.
    const std::size_t size = line.size();
    std::size_t star = size;
    // A line is at most kMaxXdrLength characters, so a byte holds a place; one more for the star.
    std::uint8_t commas[kMaxXdrLength + 1];
    std::size_t commaCount = 0;
    std::uint64_t unprintable = 0, restarted = 0, sumWord = 0;
    for (std::size_t at = 0; at < size; at += 8) {
        const std::size_t count = std::min<std::size_t>(8, size - at);
        const std::uint64_t word = LoadAt(line.data(), size, at);
        unprintable |= AnyUnprintable(word);
        if (star != size)
            continue;
        std::uint64_t body = ~std::uint64_t {0};
        if (const std::uint64_t stars = BytesEqual(word, '*')) {
            star = at + FirstByte(stars);
            body = BytesBelow(star - at);
        }
        if (at == 0)
            body &= ~std::uint64_t {0xFF};
        sumWord ^= word & body & BytesBelow(count);
        restarted |= (BytesEqual(word, '$') | BytesEqual(word, '!')) & body;
        for (std::uint64_t found = BytesEqual(word, ',') & body; found != 0; found &= found - 1)
            commas[commaCount++] = static_cast<std::uint8_t>(at + FirstByte(found));
    }
    if (unprintable)
        return LineVerdict::kBadCharacter;
    if (!IsSentenceStart(line[0]))
        return LineVerdict::kNotASentence;
    if (star != size) {
        const std::string_view check = line.substr(star + 1);
        if (check.size() < 2)
            return LineVerdict::kTruncated;
        const int high = HexValue(check[0]), low = HexValue(check[1]);
        if (check.size() > 2 || high < 0 || low < 0
            || static_cast<unsigned>(high * 16 + low) != FoldXor(sumWord))
            return LineVerdict::kBadChecksum;
    }
    if (restarted)
        return LineVerdict::kTruncated;
    if (star == size && rule == ChecksumRule::kRequired)
        return LineVerdict::kNoChecksum;

    const std::size_t addressEnd = commaCount > 0 ? commas[0] : star;
    if (addressEnd != 6)
        return commaCount == 0 ? LineVerdict::kTruncated : LineVerdict::kUnknownSentence;
    for (std::size_t i = 1; i < addressEnd; ++i) {
        if (!IsAddressCharacter(line[i]))
            return LineVerdict::kUnknownSentence;
    }
    sentence.talker = line.substr(1, 2);
    sentence.type = line.substr(3, 3);
    sentence.fieldCount = std::min(commaCount, SSentence::kMaxFields);
    // The star, or the end, closes the last field as a comma would.
    commas[commaCount] = static_cast<std::uint8_t>(star);
    for (std::size_t f = 0; f < sentence.fieldCount; ++f) {
        const std::size_t start = commas[f] + 1;
        sentence.fields[f] = std::string_view(line.data() + start, commas[f + 1] - start);
    }
    return LineVerdict::kUsed;
}

void AppendSentence(std::string& out, std::string_view body)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    unsigned sum = 0;
    for (char c : body)
        sum ^= static_cast<unsigned char>(c);
    out += '$';
    out += body;
    out += '*';
    out += kHex[(sum >> 4) & 0xF];
    out += kHex[sum & 0xF];
}
