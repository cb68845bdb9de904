/*
 * Turns lines of gateway text into CAN frames and frames back into text. ReadCanLine() picks the
 * form by how the line begins and hands it to a strict reader, which checks every character and
 * fills an SCanLine whose time and interface are views into the line. LogTime() relies on those
 * checks when it works out the time. AppendCanLine() goes the other way, borrowing form, time and
 * interface from a line already read, and Pgn() and BroadcastId() take identifiers apart and build
 * them.
 */
#include "CanFrame.h"

#include "SentenceDecoding.h"

#include <cmath>
#include <cstdio>

namespace {

// The largest number of 29 bits; eight hexadecimal digits could hold 32.
constexpr std::uint32_t kLargestId = 0x1FFFFFFF;
// An interface name is shorter than IFNAMSIZ.
constexpr std::size_t kLongestInterface = 15;

// Exactly the hexadecimal digits of text, which fit in 32 bits.
bool ParseHex(std::string_view text, std::uint32_t& value)
{
    // Eight digits of four bits fill the 32 exactly, so the shifts below lose nothing: "1A" gives
    // 1, then 1 * 16 + 10 = 26.
    if (text.empty() || text.size() > 8)
        return false;
    value = 0;
    for (char c : text) {
        const int digit = HexDigitValue(c);
        if (digit < 0)
            return false;
        value = value << 4 | static_cast<std::uint32_t>(digit);
    }
    return true;
}

bool ParseId(std::string_view text, std::uint32_t& id)
{
    // Leading zeros must be written out: a shorter identifier is refused.
    return text.size() == 8 && ParseHex(text, id) && id <= kLargestId;
}

bool ParseByte(std::string_view text, std::uint8_t& byte)
{
    std::uint32_t value = 0;
    if (text.size() != 2 || !ParseHex(text, value))
        return false;
    byte = static_cast<std::uint8_t>(value);
    return true;
}

// hh:mm:ss.ddd R|T IIIIIIII then a space before each byte.
bool ReadRaw(std::string_view line, SCanLine& out)
{
    // kHead is 23: the time, the letter between its spaces, and the identifier. Each byte adds
    // three characters, so a full frame of eight makes 47. The length is checked first, as the
    // fixed positions below are read without further checks.
    constexpr std::size_t kTime = 12, kHead = kTime + 3 + 8;
    if (line.size() < kHead || (line.size() - kHead) % 3 != 0
        || (line.size() - kHead) / 3 > SCanFrame::kMaxBytes)
        return false;
    for (std::size_t i : {0, 1, 3, 4, 6, 7, 9, 10, 11}) {
        if (!IsDecimalDigit(line[i]))
            return false;
    }
    if (line[2] != ':' || line[5] != ':' || line[8] != '.' || line[kTime] != ' '
        || (line[kTime + 1] != 'R' && line[kTime + 1] != 'T') || line[kTime + 2] != ' ')
        return false;
    // Filled before the identifier and bytes are checked, so out means something only when true is
    // returned.
    out.form = CanTextForm::kRaw;
    out.time = line.substr(0, kTime);
    out.interface = {};
    if (!ParseId(line.substr(kTime + 3, 8), out.frame.id))
        return false;
    out.frame.size = (line.size() - kHead) / 3;
    for (std::size_t i = 0; i < out.frame.size; ++i) {
        const std::size_t at = kHead + 3 * i;
        if (line[at] != ' ' || !ParseByte(line.substr(at + 1, 2), out.frame.data[i]))
            return false;
    }
    return true;
}

// (SECONDS.MICROSECONDS) INTERFACE IIIIIIII#BYTES, the bytes without spaces.
bool ReadCandump(std::string_view line, SCanLine& out)
{
    const std::size_t close = line.find(") ");
    if (line.empty() || line[0] != '(' || close == std::string_view::npos)
        return false;
    out.form = CanTextForm::kCandump;
    out.time = line.substr(1, close - 1);
    const std::size_t point = out.time.find('.');
    // Digits are needed on both sides of the point; a second point fails in the loop below.
    if (point == 0 || point == std::string_view::npos || point + 1 == out.time.size())
        return false;
    for (std::size_t i = 0; i < out.time.size(); ++i) {
        if (i != point && !IsDecimalDigit(out.time[i]))
            return false;
    }
    const std::string_view rest = line.substr(close + 2);
    const std::size_t space = rest.find(' ');
    if (space == 0 || space == std::string_view::npos || space > kLongestInterface)
        return false;
    out.interface = rest.substr(0, space);
    for (char c : out.interface) {
        if (!(IsDecimalDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'
                || c == '-' || c == '.'))
            return false;
    }
    const std::string_view frame = rest.substr(space + 1);
    const std::size_t hash = frame.find('#');
    // Eight digits are required, so the three-digit identifiers candump writes for 11-bit frames
    // are refused.
    if (hash == std::string_view::npos || !ParseId(frame.substr(0, hash), out.frame.id))
        return false;
    const std::string_view bytes = frame.substr(hash + 1);
    if (bytes.size() % 2 != 0 || bytes.size() / 2 > SCanFrame::kMaxBytes)
        return false;
    out.frame.size = bytes.size() / 2;
    for (std::size_t i = 0; i < out.frame.size; ++i) {
        if (!ParseByte(bytes.substr(2 * i, 2), out.frame.data[i]))
            return false;
    }
    return true;
}

void AppendHex(std::string& out, unsigned value, int digits)
{
    char text[9];
    std::snprintf(text, sizeof text, "%0*X", digits, value);
    out += text;
}

} // namespace

std::uint32_t SCanFrame::Pgn() const
{
    // The 18 bits above the source: 0x09FD0201 gives 0x1FD02, which is 130306. Its format byte is
    // 0xFD, or 253, so the low byte is kept.
    const std::uint32_t pgn = (id >> 8) & 0x3FFFF;
    const std::uint32_t format = (pgn >> 8) & 0xFF;
    // Below 240 the low byte is the device the frame is sent to.
    return format < 240 ? pgn & 0x3FF00 : pgn;
}

std::uint32_t SCanFrame::BroadcastId(std::uint32_t pgn, unsigned priority, unsigned source)
{
    // The masks keep each part out of its neighbours' bits: priority 2, group 130306 and source 1
    // make 0x09FD0201.
    return (priority & 7) << 26 | (pgn & 0x3FFFF) << 8 | (source & 0xFF);
}

std::optional<SLogTime> SCanLine::LogTime() const
{
    if (form == CanTextForm::kRaw) {
        // Takes the characters for digits unchecked, which ReadRaw() has made sure of.
        // 14:05:09.250 gives 50400 + 300 + 9 + 0.25 = 50709.25 seconds.
        const auto digits = [this](std::size_t at, std::size_t count) {
            double value = 0;
            for (std::size_t i = at; i < at + count; ++i)
                value = value * 10 + (time[i] - '0');
            return value;
        };
        const double hours = digits(0, 2), minutes = digits(3, 2), seconds = digits(6, 2);
        if (hours > 23 || minutes > 59 || seconds > 60)
            return std::nullopt;
        return SLogTime {hours * 3600 + minutes * 60 + seconds + digits(9, 3) / 1000, {}, {}, {}};
    }
    const std::optional<double> seconds = ParseDecimalField(time);
    if (!seconds)
        return std::nullopt;
    constexpr double kSecondsPerDay = 86400;
    // 1700000000.5 seconds is day 19675, with 80000.5 seconds left over.
    const double day = std::floor(*seconds / kSecondsPerDay);
    // Days as a long: ten digits of seconds are enough for any clock.
    if (day > 1e9)
        return std::nullopt;
    return SLogTime {*seconds - day * kSecondsPerDay, static_cast<long>(day), {}, {}};
}

LineVerdict ReadCanLine(std::string_view line, SCanLine& out)
{
    const std::optional<CanTextForm> form = CanTextFormOf(line);
    if (!form)
        return LineVerdict::kBadFrame;
    // Clears what an earlier line left in a reused out, so that bytes past the new size are zero.
    out.frame = {};
    const bool read = *form == CanTextForm::kRaw ? ReadRaw(line, out) : ReadCandump(line, out);
    return read ? LineVerdict::kUsed : LineVerdict::kBadFrame;
}

// Only the form, time and interface come from like; its own frame is not used. The size of frame
// must be at most kMaxBytes.
void AppendCanLine(std::string& out, const SCanLine& like, const SCanFrame& frame)
{
    if (like.form == CanTextForm::kRaw) {
        out.append(like.time);
        out += " T ";
        AppendHex(out, frame.id, 8);
        for (std::size_t i = 0; i < frame.size; ++i) {
            out += ' ';
            AppendHex(out, frame.data[i], 2);
        }
        return;
    }
    out += '(';
    out.append(like.time);
    out += ") ";
    out.append(like.interface);
    out += ' ';
    AppendHex(out, frame.id, 8);
    out += '#';
    for (std::size_t i = 0; i < frame.size; ++i)
        AppendHex(out, frame.data[i], 2);
}
