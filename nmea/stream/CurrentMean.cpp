/*
 * Averages a current over a sliding span of time as a vector, so directions either side of north
 * do not cancel out. Samples are summed by whole second, and time running backwards starts afresh.
 */
#include "CurrentMean.h"

#include "Angles.h"

#include <cmath>

void CCurrentMean::Add(double seconds, const SFlow& current)
{
    const double second = std::floor(seconds);
    if (!m_seconds.empty() && second < m_seconds.back().second)
        Clear();
    if (m_seconds.empty() || m_seconds.back().second != second)
        m_seconds.push_back({second, 0, 0, 0});
    SSecond& now = m_seconds.back();
    const double radians = DegreesToRadians(current.directionTrue);
    now.north += current.knots * std::cos(radians);
    now.east += current.knots * std::sin(radians);
    ++now.count;
    // With a span of 3, second 10 keeps 8, 9 and 10.
    while (m_seconds.size() > 1 && second - m_seconds.front().second >= m_span)
        m_seconds.pop_front();
}

std::optional<SFlow> CCurrentMean::Mean() const
{
    if (m_seconds.empty())
        return std::nullopt;
    double north = 0, east = 0, count = 0;
    for (const SSecond& s : m_seconds) {
        north += s.north;
        east += s.east;
        count += s.count;
    }
    return SFlow {
        std::hypot(north, east) / count, WrapDegrees(RadiansToDegrees(std::atan2(east, north)))};
}
