#include "SpeedUnits.h"

#include <algorithm>
#include <iterator>

namespace {

// The lowest speed of forces 1 to 12: the Beaufort scale as the World Meteorological
// Organization publishes it in whole knots (1-3, 4-6, 7-10, 11-16, 17-21, 22-27, 28-33, 34-40,
// 41-47, 48-55, 56-63, 64 and over), with the bounds at the half knot between its ranges. Its
// published bounds in metres per second (0.3, 1.6, 3.4, 5.5, 8.0, 10.8, 13.9, 17.2, 20.8, 24.5,
// 28.5, 32.7) lie within 0.3 knots of these; the knots decide, as the instruments give knots.
constexpr double kForceFromKnots[]
    = {1, 3.5, 6.5, 10.5, 16.5, 21.5, 27.5, 33.5, 40.5, 47.5, 55.5, 63.5};

} // namespace

int BeaufortForce(double knots)
{
    if (!(knots >= kForceFromKnots[0]))
        return 0;
    // A speed on a bound is in the force above it.
    return int(std::upper_bound(std::begin(kForceFromKnots), std::end(kForceFromKnots), knots)
        - std::begin(kForceFromKnots));
}

double SpeedInUnit(double knots, SpeedUnit unit)
{
    switch (unit) {
    case SpeedUnit::kKnots:
        return knots;
    case SpeedUnit::kMetresPerSecond:
        return knots * kMetresPerSecondPerKnot;
    case SpeedUnit::kKilometresPerHour:
        return knots * kKilometresPerNauticalMile;
    case SpeedUnit::kBeaufort:
        return BeaufortForce(knots);
    }
    return knots;
}
