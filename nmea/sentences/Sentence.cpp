/*
 * Checks lines of NMEA text and cuts them into views, and builds outgoing sentences with their
 * checksum. ReadTagBlock comes first when a line may carry a TAG block: it checks the block, keeps
 * its time and leaves the rest in block.sentence. ReadSentence takes that rest, since a line that
 * still starts with a backslash is not a sentence to it. Both compare checksums through
 * ChecksumVerdict and stop at the first verdict other than kUsed. Their results point into the
 * caller's characters, which must outlive them; no state is kept between calls.
 */
#include "Sentence.h"

#include "ByteScan.h"
#include "Characters.h"

#include <algorithm>
#include <cstdint>

namespace {

bool IsSentenceStart(char c)
{
    return c == '$' || c == '!';
}

// The checksum after a '*', against the sum of what it checks.
inline LineVerdict ChecksumVerdict(std::string_view check, unsigned sum)
{
    // A line that ends at the star or one digit after it was cut off, whatever the rule says about
    // missing checksums.
    if (check.size() < 2)
        return LineVerdict::kTruncated;
    const int high = HexDigitValue(check[0]), low = HexDigitValue(check[1]);
    // The digits are tested for -1 before they are combined: "4F" gives 4 * 16 + 15 = 79, in
    // either case of letter.
    if (check.size() > 2 || high < 0 || low < 0 || static_cast<unsigned>(high * 16 + low) != sum)
        return LineVerdict::kBadChecksum;
    return LineVerdict::kUsed;
}

// c: counts seconds since 1970, or milliseconds as many multiplexers write it: a count too
// large for seconds before the year 5000 is one of milliseconds, up to the year 10000.
constexpr double kLargestSeconds = 1e11;
constexpr double kLargestMilliseconds = 253402300800000;
// Fifteen digits stay below 2^53, so the double that gathers them holds each count exactly.
constexpr std::size_t kMostTimeDigits = 15;

LineVerdict ReadTagTime(std::string_view digits, std::optional<double>& unixSeconds)
{
    if (digits.empty())
        return LineVerdict::kEmptyField;
    if (digits.size() > kMostTimeDigits)
        return LineVerdict::kOutOfRange;
    double count = 0;
    for (char c : digits) {
        if (c < '0' || c > '9')
            return LineVerdict::kBadField;
        count = count * 10 + (c - '0');
    }
    if (count > kLargestMilliseconds)
        return LineVerdict::kOutOfRange;
    // 1700000000 is kept as seconds; 1700000000000 is not below 1e11, so it is divided to the same
    // 1700000000.
    unixSeconds = count < kLargestSeconds ? count : count / 1000;
    return LineVerdict::kUsed;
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
    case LineVerdict::kOwnSentence:
        return "sentence written here, come back";
    }
    // Reached only by a value that is no enumerator; without a default case, compilers can warn
    // when a new verdict has no text here.
    return "?";
}

LineVerdict ReadSentence(std::string_view line, SSentence& sentence, ChecksumRule rule)
{
    using namespace ByteScan;
    if (line.empty())
        return LineVerdict::kEmpty;
    // This has to come before the scan, because the length limit is what keeps the writes to
    // commas within the array.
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
        // The spaces that fill up the last word are printable and match none of the characters
        // sought, so only the sum has to mask them out.
        const std::uint64_t word = LoadAt(line.data(), size, at);
        unprintable |= AnyUnprintable(word);
        // Past the star only the test for unprintable characters goes on, so the checksum digits
        // are covered by it too.
        if (star != size)
            continue;
        std::uint64_t body = ~std::uint64_t {0};
        if (const std::uint64_t stars = BytesEqual(word, '*')) {
            star = at + FirstByte(stars);
            body = BytesBelow(star - at);
        }
        // The start character is not part of the sum, nor may it count as a second start.
        if (at == 0)
            body &= ~std::uint64_t {0xFF};
        sumWord ^= word & body & BytesBelow(count);
        restarted |= (BytesEqual(word, '$') | BytesEqual(word, '!')) & body;
        // Each round clears the lowest set bit, so the commas are stored in rising order.
        for (std::uint64_t found = BytesEqual(word, ',') & body; found != 0; found &= found - 1)
            commas[commaCount++] = static_cast<std::uint8_t>(at + FirstByte(found));
    }
    if (unprintable)
        return LineVerdict::kBadCharacter;
    if (!IsSentenceStart(line[0]))
        return LineVerdict::kNotASentence;
    if (star != size) {
        if (const LineVerdict check = ChecksumVerdict(line.substr(star + 1), FoldXor(sumWord));
            check != LineVerdict::kUsed)
            return check;
    }
    if (restarted)
        return LineVerdict::kTruncated;
    if (star == size && rule == ChecksumRule::kRequired)
        return LineVerdict::kNoChecksum;

    const std::size_t addressEnd = commaCount > 0 ? commas[0] : star;
    // The start character, two of talker and three of type put the first comma, or the star, at 6.
    // With no comma at all, another length means the line broke off within its address.
    if (addressEnd != 6)
        return commaCount == 0 ? LineVerdict::kTruncated : LineVerdict::kUnknownSentence;
    for (std::size_t i = 1; i < addressEnd; ++i) {
        if (!IsAddressCharacter(line[i]))
            return LineVerdict::kUnknownSentence;
    }
    // Nothing is written to sentence before this point, so a refused line leaves it as it was.
    sentence.talker = line.substr(1, 2);
    sentence.type = line.substr(3, 3);
    sentence.fieldCount = std::min(commaCount, SSentence::kMaxFields);
    // The star, or the end, closes the last field as a comma would.
    commas[commaCount] = static_cast<std::uint8_t>(star);
    // In "$GPHDT,90.5,T*hh" the places are 6, 11 and the star's 13: field 0 starts at 7 with 13 -
    // 6 - 3 = 4 characters, field 1 at 12 with one. Entries past fieldCount keep older views,
    // which Field() does not return.
    for (std::size_t f = 0; f < sentence.fieldCount; ++f) {
        const std::size_t start = commas[f] + 1;
        sentence.fields[f] = std::string_view(line.data() + start, commas[f + 1] - start);
    }
    return LineVerdict::kUsed;
}

LineVerdict ReadTagBlock(std::string_view line, STagBlock& block, ChecksumRule rule)
{
    block = {};
    block.sentence = WithoutTagBlock(line);
    // An equal length means no block was removed; an empty line also passes here and is left for
    // ReadSentence to refuse.
    if (block.sentence.size() == line.size())
        return LineVerdict::kUsed;
    // As for a sentence, binary bytes come first, so that such a line is never passed on.
    if (std::any_of(line.begin(), line.end(), [](unsigned char c) { return c < 0x20 || c > 0x7E; }))
        return LineVerdict::kBadCharacter;
    if (block.sentence.empty())
        return LineVerdict::kNotASentence;
    // The part removed includes both backslashes, hence the 2: a block of 8 characters holds 6 of
    // tags and checksum.
    std::string_view tags = line.substr(1, line.size() - block.sentence.size() - 2);
    if (const std::size_t star = tags.rfind('*'); star != std::string_view::npos) {
        unsigned sum = 0;
        for (char c : tags.substr(0, star))
            sum ^= static_cast<unsigned char>(c);
        if (const LineVerdict check = ChecksumVerdict(tags.substr(star + 1), sum);
            check != LineVerdict::kUsed)
            return check;
        tags = tags.substr(0, star);
    } else if (rule == ChecksumRule::kRequired) {
        return LineVerdict::kNoChecksum;
    }
    while (!tags.empty()) {
        const std::size_t comma = std::min(tags.find(','), tags.size());
        const std::string_view tag = tags.substr(0, comma);
        // Tags other than c: are passed over unread, and a later c: replaces an earlier one.
        if (tag.substr(0, 2) == "c:") {
            if (const LineVerdict time = ReadTagTime(tag.substr(2), block.unixSeconds);
                time != LineVerdict::kUsed)
                return time;
        }
        // The last tag has no comma after it, and remove_prefix must not be given more than the
        // size.
        tags.remove_prefix(std::min(comma + 1, tags.size()));
    }
    return LineVerdict::kUsed;
}

std::string_view WithoutTagBlock(std::string_view line)
{
    if (line.empty() || line[0] != '\\')
        return line;
    const std::size_t end = line.find('\\', 1);
    return end == std::string_view::npos ? std::string_view() : line.substr(end + 1);
}

// The body must not be a view of out, which may move its characters as it grows. No line ending is
// added, and the sum always takes two digits, 10 giving "0A".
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
