#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace NmeaTest {

// The NMEA 0183 checksum worked out here: the exclusive or of every character of the body.
inline unsigned XorOf(std::string_view body)
{
    unsigned sum = 0;
    for (unsigned char c : body)
        sum ^= c;
    return sum;
}

// "$" body "*HH" with the checksum of body in upper-case hex, without a line ending.
inline std::string Checked(std::string_view body)
{
    char hex[3];
    std::snprintf(hex, sizeof hex, "%02X", XorOf(body));
    return "$" + std::string(body) + "*" + hex;
}

// How many times what stands in text, overlapping or not.
inline std::size_t Occurrences(const std::string& text, const std::string& what)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++count;
    return count;
}

} // namespace NmeaTest
