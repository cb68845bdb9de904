/*
 * Turns an apparent wind and a speed through water into the true wind. The angle is folded to one
 * side for the triangle and returned as a side and an angle, which ClockwiseAngle unfolds to the
 * full circle.
 */
#include "TrueWind.h"

#include "WindTriangle.h"

double STrueWind::ClockwiseAngle() const
{
    if (!port || angle == 0)
        return angle;
    return 360 - angle;
}

STrueWind SolveTrueWind(const SApparentInput& input)
{
    CWindTriangle triangle;
    // Clockwise 300 becomes port 60; exactly 180 counts as starboard.
    const bool port = input.angle > 180;
    triangle.m_side = port ? CWindTriangle::kPort : CWindTriangle::kStarboard;
    triangle.m_appAngle = port ? 360 - input.angle : input.angle;
    // Lengths go in as hundredths of a knot; the result is scaled back below.
    triangle.m_appLen = input.knots * 100;
    triangle.m_speedLen = input.waterKnots * 100;
    triangle.BuildTriangle();
    triangle.RecalcLengths();
    triangle.RecalcTrueAngle();

    STrueWind wind;
    wind.input = input;
    wind.angle = triangle.m_trueAngle;
    wind.port = port;
    wind.knots = triangle.m_trueLen * 0.01;
    // The direction depends on the heading alone, so each heading gets its own.
    const auto directionFor
        = [&triangle](const std::optional<double>& heading) -> std::optional<double> {
        if (!heading)
            return std::nullopt;
        triangle.m_heading = *heading;
        return triangle.ComputeTrueDirection();
    };
    wind.directionTrue = directionFor(input.headingTrue);
    wind.directionMagnetic = directionFor(input.headingMagnetic);
    return wind;
}
