#pragma once

#include "Characters.h"
#include "Readings.h"
#include "Sentence.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A frame of the NMEA 2000 bus: a CAN frame with a 29-bit identifier and up to eight bytes.
struct SCanFrame
{
    static constexpr std::size_t kMaxBytes = 8;

    std::uint32_t id = 0;
    std::array<std::uint8_t, kMaxBytes> data {};
    std::size_t size = 0;

    unsigned Priority() const { return (id >> 26) & 7; }
    unsigned Source() const { return id & 0xFF; }
    // The parameter group number, without the destination of one sent to a single device.
    std::uint32_t Pgn() const;
    // The identifier of a frame broadcast to every device.
    static std::uint32_t BroadcastId(std::uint32_t pgn, unsigned priority, unsigned source);
};

// The text forms in which gateways carry frames, one a line.
enum class CanTextForm {
    // The RAW form of the Wi-Fi and Ethernet gateways: hh:mm:ss.ddd, R (received from the bus)
    // or T (sent to it), the identifier and the bytes, in hexadecimal.
    kRaw,
    // candump -L of SocketCAN: (SECONDS.MICROSECONDS) INTERFACE IDENTIFIER#BYTES.
    kCandump,
};

// One line of those forms, viewing the text it was read from.
struct SCanLine
{
    CanTextForm form = CanTextForm::kRaw;
    // As written: hh:mm:ss.ddd, or the seconds since 1970 of candump without the brackets.
    std::string_view time;
    std::string_view interface;
    SCanFrame frame;

    // The time it gives the log: of the day alone for RAW, with the date for candump.
    std::optional<SLogTime> LogTime() const;
};

// Whether a line is of those forms, by how it begins: nothing for any other line. Inline, as
// every line read or passed on is asked.
inline std::optional<CanTextForm> CanTextFormOf(std::string_view line)
{
    if (!line.empty() && line[0] == '(')
        return CanTextForm::kCandump;
    if (line.size() > 5 && IsDecimalDigit(line[0]) && line[2] == ':' && line[5] == ':')
        return CanTextForm::kRaw;
    return std::nullopt;
}

// Reads a line of either form: kUsed, or kBadFrame when it is not one of them to the letter.
LineVerdict ReadCanLine(std::string_view line, SCanLine& out);

// Appends a line of the same form, time and interface as like, carrying frame; in the RAW form
// as sent to the bus (T), since this program sends it.
void AppendCanLine(std::string& out, const SCanLine& like, const SCanFrame& frame);
