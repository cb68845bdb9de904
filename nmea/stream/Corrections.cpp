#include "Corrections.h"

#include <algorithm>

namespace {

// Where a value lies among rising points: the point at or below it and the fraction of the way
// to the next, held at the ends.
struct SPlace
{
    std::size_t below = 0;
    double fraction = 0;
};

SPlace Locate(const std::vector<double>& points, double value)
{
    if (points.size() < 2 || value <= points.front())
        return {0, 0};
    if (value >= points.back())
        return {points.size() - 1, 0};
    const auto above = std::upper_bound(points.begin(), points.end(), value);
    const auto below = static_cast<std::size_t>(above - points.begin()) - 1;
    return {below, (value - points[below]) / (points[below + 1] - points[below])};
}

} // namespace

double STwaCorrection::WidenAt(double knots, double degrees) const
{
    // A table whose rows do not match its axes widens nothing.
    if (Empty() || trueDegrees.empty() || widenDegrees.size() != trueKnots.size())
        return 0;
    const SPlace row = Locate(trueKnots, knots);
    const SPlace column = Locate(trueDegrees, degrees);
    const auto along = [](const SPlace& place, double at, const auto& next) {
        return place.fraction == 0 ? at : at * (1 - place.fraction) + next() * place.fraction;
    };
    const auto alongRow = [&](std::size_t r) {
        const std::vector<double>& values = widenDegrees[r];
        return values.size() != trueDegrees.size()
            ? 0.0
            : along(column, values[column.below], [&] { return values[column.below + 1]; });
    };
    return along(row, alongRow(row.below), [&] { return alongRow(row.below + 1); });
}

bool SInstrumentCorrections::IsIdentity() const
{
    return awaOffset == 0 && awsFactor == 1 && stwFactor == 1 && !stwFactorPort
        && !stwFactorStarboard && headingOffset == 0 && leewayCoefficient == 0
        && twaCorrection.Empty();
}

SInstrumentCorrections SInstrumentCorrections::Then(const SInstrumentCorrections& more) const
{
    SInstrumentCorrections both = *this;
    both.awaOffset += more.awaOffset;
    both.stwFactor *= more.stwFactor;
    return both;
}
