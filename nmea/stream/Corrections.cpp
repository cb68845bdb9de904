#include "Corrections.h"

#include <algorithm>

namespace {

// Where value lies among rising points: the index of the point at or below it and the fraction
// of the way to the next, held at the ends.
std::pair<std::size_t, double> Locate(const std::vector<double>& points, double value)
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
    if (Empty() || trueDegrees.empty())
        return 0;
    const auto [row, down] = Locate(trueKnots, knots);
    const auto [column, across] = Locate(trueDegrees, degrees);
    const auto at = [this](std::size_t r, std::size_t c) {
        return widenDegrees[std::min(r, widenDegrees.size() - 1)]
                           [std::min(c, widenDegrees[r].size() - 1)];
    };
    const auto alongRow = [&](std::size_t r) {
        return across == 0 ? at(r, column)
                           : at(r, column) * (1 - across) + at(r, column + 1) * across;
    };
    return down == 0 ? alongRow(row) : alongRow(row) * (1 - down) + alongRow(row + 1) * down;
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
