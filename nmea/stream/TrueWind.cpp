/*
 * Computes the true wind from corrected apparent wind, boat speed and heading, by CWindTriangle or
 * directly by vectors. Both ways take a clockwise apparent angle, treat more than 180 as port, and
 * give a direction for each heading that is known.
 */
#include "TrueWind.h"

#include "Angles.h"

#include <cmath>
#include <limits>

double STrueWind::ClockwiseAngle() const
{
    // Port 30 becomes 330. Zero is kept apart, or a wind dead ahead on port would read 360.
    if (!port || angle == 0)
        return angle;
    return 360 - angle;
}

CWindTriangle SolveTriangle(const SApparentInput& input)
{
    const bool port = input.angle > 180;
    SEnteredValues entered;
    entered.appAngle = port ? 360 - input.angle : input.angle;
    entered.appSpeed = input.knots;
    entered.boatSpeed = input.waterKnots;
    // With no heading, 0 fills the field, and SolveTrueWind then leaves both directions empty.
    entered.heading = input.headingTrue.value_or(input.headingMagnetic.value_or(0));
    entered.side = port ? CWindTriangle::kPort : CWindTriangle::kStarboard;
    CWindTriangle triangle;
    triangle.SolveEntered(entered);
    return triangle;
}

STrueWind SolveTrueWind(const SApparentInput& input)
{
    CWindTriangle triangle = SolveTriangle(input);
    STrueWind wind;
    wind.input = input;
    wind.angle = triangle.m_trueAngle;
    wind.port = triangle.m_side == CWindTriangle::kPort;
    wind.knots = triangle.m_trueSpeed;
    // The direction depends on the heading alone, so each heading gets its own.
    const auto directionFor
        = [&triangle](const std::optional<double>& heading) -> std::optional<double> {
        if (!heading)
            return std::nullopt;
        // Overwrites the triangle's heading, so angle, side and speed are read out before this
        // runs.
        triangle.m_heading = *heading;
        return triangle.ComputeTrueDirection();
    };
    wind.directionTrue = directionFor(input.headingTrue);
    wind.directionMagnetic = directionFor(input.headingMagnetic);
    return wind;
}

STrueWind SolveExactTrueWind(const SApparentInput& input)
{
    // Ahead and to starboard, the wind the boat feels less the wind of its own speed.
    const double angle = DegreesToRadians(input.angle);
    // At 90 degrees, 10 knots of wind and 10 of boat speed, ahead is -10 and abeam 10: 14.1 knots
    // at 135 degrees.
    const double ahead = input.knots * std::cos(angle) - input.waterKnots;
    const double abeam = input.knots * std::sin(angle);
    STrueWind wind;
    wind.input = input;
    wind.knots = std::hypot(ahead, abeam);
    // Boat speed changes the part ahead alone, so the true wind stays on the side of the apparent.
    wind.port = input.angle > 180;
    // A calm has no angle; atan2 of two zeros would still give a number.
    wind.angle = wind.knots == 0 ? std::numeric_limits<double>::quiet_NaN()
                                 : std::fabs(RadiansToDegrees(std::atan2(abeam, ahead)));
    const auto directionFor = [&wind](const std::optional<double>& heading) {
        return heading ? std::optional<double>(WrapDegrees(*heading + wind.SignedAngle()))
                       : std::nullopt;
    };
    wind.directionTrue = directionFor(input.headingTrue);
    wind.directionMagnetic = directionFor(input.headingMagnetic);
    return wind;
}
