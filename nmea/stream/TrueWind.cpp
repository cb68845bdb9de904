#include "TrueWind.h"

double STrueWind::ClockwiseAngle() const
{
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
        triangle.m_heading = *heading;
        return triangle.ComputeTrueDirection();
    };
    wind.directionTrue = directionFor(input.headingTrue);
    wind.directionMagnetic = directionFor(input.headingMagnetic);
    return wind;
}
