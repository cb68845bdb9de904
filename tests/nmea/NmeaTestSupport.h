#pragma once

#include <algorithm>
#include <cstdio>
#include <optional>
#include <sstream>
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

// The fields of a sentence between its commas, the address first, without the checksum.
inline std::vector<std::string> SplitFields(const std::string& line)
{
    std::vector<std::string> fields;
    std::istringstream in(line.substr(0, line.find('*')));
    for (std::string field; std::getline(in, field, ',');)
        fields.push_back(field);
    return fields;
}

// What a plain reading of a log's lines, one at a time without their endings, makes of its
// wind sentences. An apparent wind (VWR, or MWV with R) gives a true wind unless it repeats the
// one before from the other of the two at the same RMC time, or is a wind of zero while the last
// VHW moved at 0.5 knots or more.
class CWindScan
{
public:
    enum class Kind { kOther, kTrueWind, kRepeat, kDropout, kInstrumentWind };

    Kind Next(const std::string& line)
    {
        if (line.size() > 80 || line.empty() || line[0] != '$')
            return Kind::kOther;
        const std::vector<std::string> f = SplitFields(line);
        const std::string type = !f.empty() && f[0].size() == 6 ? f[0].substr(3) : "";
        if (type == "RMC" && f.size() > 1)
            m_time = f[1];
        if (type == "VHW" && f.size() > 5 && !f[5].empty())
            m_waterKnots = std::stod(f[5]);
        if (type == "MWV" && f.size() > 3 && f[2] == "T")
            return Kind::kInstrumentWind;
        const bool mwv = type == "MWV" && f.size() > 3 && f[2] == "R";
        if ((!mwv && !(type == "VWR" && f.size() > 3)) || f[1].empty() || f[3].empty())
            return Kind::kOther;
        SWind wind {type, std::stod(f[1]), std::stod(f[3]), m_time};
        if (!mwv && f[2] == "L" && wind.clockwise != 0)
            wind.clockwise = 360 - wind.clockwise;
        const bool repeats = m_last && m_last->type != wind.type
            && m_last->clockwise == wind.clockwise && m_last->knots == wind.knots
            && m_last->time == wind.time && !wind.time.empty();
        m_last = repeats ? std::nullopt : std::optional<SWind>(wind);
        if (repeats)
            return Kind::kRepeat;
        return wind.knots == 0 && m_waterKnots >= 0.5 ? Kind::kDropout : Kind::kTrueWind;
    }

private:
    struct SWind
    {
        std::string type;
        double clockwise;
        double knots;
        std::string time;
    };
    std::string m_time;
    double m_waterKnots = 0;
    std::optional<SWind> m_last;
};

} // namespace NmeaTest
