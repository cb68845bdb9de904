/*
 * Sorts winds by log time into a map of spans and keeps sums in each, so that means can be drawn
 * later without the single readings. Winds without a log time are left out. When a new span takes
 * the map over its limit, Widen() merges neighbours in pairs.
 */
#include "WindHistory.h"

#include "Angles.h"

#include <cmath>

void CWindHistory::OnComparedWind(const SComparedWind& row)
{
    const SComputedWind& computed = row.computed;
    if (!computed.logSeconds)
        return;
    m_dated = m_dated && computed.logDated;
    const auto key = static_cast<long long>(std::floor(*computed.logSeconds / m_spanSeconds));
    SSpan& span = m_spans[key];
    span.measured.Add(computed.measured, computed.heel, computed.fromGround);
    if (row.instruments) {
        const double knots = row.instruments->knots;
        // Speeds and directions are counted apart, as a wind without a heading adds only to the
        // speeds.
        span.instrumentKnots += knots;
        ++span.instrumentSpeeds;
        if (const std::optional<double> heading = HeadingUsed(computed.wind.input)) {
            const double direction = DegreesToRadians(*heading + row.instruments->angle);
            span.instrumentX += knots * std::cos(direction);
            span.instrumentY += knots * std::sin(direction);
            ++span.instrumentDirections;
        }
    }
    if (m_spans.size() > kMaxSpans)
        Widen();
}

// Keys 6 and 7 both become 3, and -1 and -2 become -1; as the length doubles, key times length is
// still the start of the span.
void CWindHistory::Widen()
{
    std::map<long long, SSpan> wider;
    for (const auto& [key, span] : m_spans) {
        // Floor division, for times before 1970 too.
        SSpan& into = wider[key >= 0 ? key / 2 : -((-key + 1) / 2)];
        into.measured.Merge(span.measured);
        into.instrumentX += span.instrumentX;
        into.instrumentY += span.instrumentY;
        into.instrumentDirections += span.instrumentDirections;
        into.instrumentKnots += span.instrumentKnots;
        into.instrumentSpeeds += span.instrumentSpeeds;
    }
    m_spans = std::move(wider);
    m_spanSeconds *= 2;
}
