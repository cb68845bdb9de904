#pragma once

#include "PlotSeries.h"

#include <deque>
#include <optional>

// What the true wind did over a span up to now.
struct SWindSummary
{
    struct SRange
    {
        double mean, least, most;
    };
    SRange knots;
    // The mean is the circular one, the least and the most the furthest back and veered from it;
    // none while no direction came.
    std::optional<SRange> direction;
    // The direction's change from the span's first minute to its last, positive veering
    // (clockwise), negative backing.
    std::optional<double> shift;
};

// The true winds of the last hour of a live session, one a second at the most, for the wind
// history's plot and summary over the span chosen.
class CLiveWindHistory
{
public:
    static constexpr double kKeptSeconds = 3600;

    // A true wind at a time of the session's clock, its direction not a number when unknown.
    // Times go forward; another within a second of the last kept one is left out.
    void Add(double seconds, double knots, double direction);
    // The winds from spanSeconds before now, over that span.
    SPlotSeries Series(double now, double spanSeconds) const;
    // None while no wind came in the span.
    std::optional<SWindSummary> Summary(double now, double spanSeconds) const;
    std::size_t Size() const { return m_winds.size(); }

private:
    struct SWind
    {
        double seconds;
        float knots, direction;
    };
    std::deque<SWind>::const_iterator SpanStart(double now, double spanSeconds) const;

    std::deque<SWind> m_winds;
};
