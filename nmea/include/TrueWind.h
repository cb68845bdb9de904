#pragma once

#include "WindTriangle.h"

#include <optional>

// Off the bow, port negative, of an angle 0 to 360 clockwise from the bow.
inline double SignedFromClockwise(double clockwise)
{
    return clockwise > 180 ? clockwise - 360 : clockwise;
}

// What a true wind is computed from: the apparent wind, 0 to 360 clockwise from the bow, the
// speed through water, and the headings that are known.
struct SApparentInput
{
    double angle = 0;
    double knots = 0;
    double waterKnots = 0;
    std::optional<double> headingTrue;
    std::optional<double> headingMagnetic;

    // Off the bow, port negative.
    double SignedAngle() const { return SignedFromClockwise(angle); }
};

struct STrueWind
{
    SApparentInput input;
    // 0 to 180 off the bow, on the port side when port; not a number in a calm.
    double angle = 0;
    bool port = false;
    double knots = 0;
    std::optional<double> directionTrue;
    std::optional<double> directionMagnetic;

    double SignedAngle() const { return port ? -angle : angle; }
    // 0 to 360 clockwise from the bow.
    double ClockwiseAngle() const;
};

// The triangle exactly as the window's Compute builds it from the same entries: the apparent
// wind off the bow on its side, both speeds, and the heading the true wind direction is given in,
// the true one when known, else the magnetic (else 0).
CWindTriangle SolveTriangle(const SApparentInput& input);

// The true wind of that triangle, with the direction worked out for each known heading.
STrueWind SolveTrueWind(const SApparentInput& input);

// The same true wind without the triangle's rounding to hundredths of a knot and its pi of
// 3.14159: smooth in the input, for fitting corrections.
STrueWind SolveExactTrueWind(const SApparentInput& input);

using TrueWindSolver = STrueWind (*)(const SApparentInput& input);
