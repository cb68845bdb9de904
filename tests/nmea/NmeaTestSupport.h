#pragma once

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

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

// The p-th percentile of the values, sorted here: the rank p / 100 * (n - 1) falls between two,
// and the percentile between their values.
inline double SortedPercentile(std::vector<double> values, double p)
{
    std::sort(values.begin(), values.end());
    const double rank = p / 100 * static_cast<double>(values.size() - 1);
    const auto below = static_cast<std::size_t>(rank);
    const std::size_t above = std::min(below + 1, values.size() - 1);
    return values[below] + (values[above] - values[below]) * (rank - static_cast<double>(below));
}

} // namespace NmeaTest
