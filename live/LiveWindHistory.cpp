/*
 * Keeps a thinned, time-ordered record of true winds and answers questions about the span that
 * ends at a given time. Add appends at the back and drops old winds at the front; Series and
 * Summary find their span by binary search, which relies on that order. Directions are averaged as
 * unit vectors and compared the short way round, so that north is no seam.
 */
#include "LiveWindHistory.h"

#include "Angles.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kSampleSeconds = 1;
// The stretch at either end of the span whose mean directions give the shift.
constexpr double kShiftSeconds = 60;

// The circular mean of directions, none when they cancel out.
template <typename Iterator> std::optional<double> MeanDirection(Iterator begin, Iterator end)
{
    double northward = 0, eastward = 0;
    for (auto it = begin; it != end; ++it) {
        // A wind without a direction is left out of the mean, though its speed still counts in
        // Summary.
        if (std::isnan(it->direction))
            continue;
        northward += std::cos(DegreesToRadians(it->direction));
        eastward += std::sin(DegreesToRadians(it->direction));
    }
    // Opposite directions such as 90 and 270 leave a sum of nearly zero, whose angle would be mere
    // rounding noise. 350 and 10 add up to a clear northward sum and give 0.
    if (std::hypot(northward, eastward) < 1e-9)
        return std::nullopt;
    return WrapDegrees(RadiansToDegrees(std::atan2(eastward, northward)));
}

// From one direction to another the short way round, veering positive.
double Turn(double from, double to)
{
    // From 350 to 10, the remainder of -340 is 20, a veer; from 10 to 350 it is -20, a back.
    return std::remainder(to - from, 360.0);
}

} // namespace

void CLiveWindHistory::Add(double seconds, double knots, double direction)
{
    // Drops what comes within a second of the last wind kept, and also a time that runs backwards,
    // which keeps the deque sorted.
    if (!m_winds.empty() && seconds < m_winds.back().seconds + kSampleSeconds)
        return;
    m_winds.push_back({seconds, static_cast<float>(knots), static_cast<float>(direction)});
    // The wind just added is never older than the limit, so the loop stops before the deque is
    // empty.
    while (m_winds.front().seconds < seconds - kKeptSeconds)
        m_winds.pop_front();
}

std::deque<CLiveWindHistory::SWind>::const_iterator CLiveWindHistory::SpanStart(
    double now, double spanSeconds) const
{
    return std::lower_bound(m_winds.begin(), m_winds.end(), now - spanSeconds,
        [](const SWind& wind, double seconds) { return wind.seconds < seconds; });
}

SPlotSeries CLiveWindHistory::Series(double now, double spanSeconds) const
{
    SPlotSeries series;
    for (auto it = SpanStart(now, spanSeconds); it != m_winds.end() && it->seconds <= now; ++it)
        series.Add(it->seconds, it->knots, it->direction, NAN, NAN);
    // The span is set even when no wind falls in it, so the series still tells which time it
    // covers.
    series.span = std::pair {now - spanSeconds, now};
    return series;
}

std::optional<SWindSummary> CLiveWindHistory::Summary(double now, double spanSeconds) const
{
    const auto begin = SpanStart(now, spanSeconds);
    // A wind exactly at now is included, as in Series.
    const auto end = std::upper_bound(begin, m_winds.cend(), now,
        [](double seconds, const SWind& wind) { return seconds < wind.seconds; });
    if (begin == end)
        return std::nullopt;
    SWindSummary summary {};
    double sum = 0;
    summary.knots = {0, INFINITY, -INFINITY};
    for (auto it = begin; it != end; ++it) {
        sum += it->knots;
        summary.knots.least = std::min<double>(summary.knots.least, it->knots);
        summary.knots.most = std::max<double>(summary.knots.most, it->knots);
    }
    summary.knots.mean = sum / static_cast<double>(end - begin);

    const std::optional<double> mean = MeanDirection(begin, end);
    // The speeds are returned without a range or shift when the directions are unknown or cancel
    // out.
    if (!mean)
        return summary;
    // Starting at 0 makes the range include the mean. Directions 350 and 10 have the mean 0, back
    // -10 and veer 10, so the range runs from 350 to 10: its lower end can be the larger number.
    double back = 0, veer = 0;
    for (auto it = begin; it != end; ++it) {
        if (std::isnan(it->direction))
            continue;
        const double off = Turn(*mean, it->direction);
        back = std::min(back, off);
        veer = std::max(veer, off);
    }
    summary.direction
        = SWindSummary::SRange {*mean, WrapDegrees(*mean + back), WrapDegrees(*mean + veer)};

    // The stretches are measured from the first and last wind found, not from the ends of the
    // span. When these lie less than a minute apart, both stretches hold all the winds and the
    // shift is 0.
    const auto firstEnd = std::find_if(begin, end,
        [&](const SWind& wind) { return wind.seconds >= begin->seconds + kShiftSeconds; });
    const double lastSeconds = std::prev(end)->seconds;
    const auto lastBegin = std::find_if(
        begin, end, [&](const SWind& wind) { return wind.seconds > lastSeconds - kShiftSeconds; });
    const std::optional<double> first = MeanDirection(begin, firstEnd);
    const std::optional<double> last = MeanDirection(lastBegin, end);
    if (first && last)
        summary.shift = Turn(*first, *last);
    return summary;
}
