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

} // namespace NmeaTest
