#pragma once

#include <cmath>

// Degrees and radians with the true pi, for everything but the wind triangle, whose worked
// numbers take pi as 3.14159 (CWindTriangle::kRadiansPerDegree).
inline constexpr double kPi = 3.141592653589793;

inline constexpr double DegreesToRadians(double degrees)
{
    return degrees * (kPi / 180);
}

inline constexpr double RadiansToDegrees(double radians)
{
    return radians * (180 / kPi);
}

// The same direction in [0, 360).
inline double WrapDegrees(double degrees)
{
    double wrapped = std::fmod(degrees, 360.0);
    if (wrapped < 0)
        wrapped += 360.0;
    // A tiny negative angle wraps to 360 itself.
    return wrapped >= 360.0 ? 0.0 : wrapped;
}
