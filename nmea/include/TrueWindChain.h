#pragma once

#include "ComputedWind.h"
#include "Corrections.h"

#include <optional>

// The corrections before the triangle, in their order: the vane's offset and the wind speed
// factor; the heel, since a heeled vane sees the athwartships part of the wind shortened by the
// cosine of the heel; the log's factor on the tack of the corrected angle; and the compass
// offset, on both headings. A speed or course over ground that stands in is taken as it is.
SApparentInput CorrectInput(const SApparentInput& measured, std::optional<double> heel,
    const SInstrumentCorrections& corrections, const SGroundStandIns& fromGround = {});

// The corrected input as the triangle takes it against the course through the water, leeway
// degrees to starboard of the heading: the apparent wind off the course, and the headings turned
// to the course.
SApparentInput AlongTheCourse(const SApparentInput& corrected, double leeway);

// What follows from a corrected input.
struct SSolvedWind
{
    // Off the bow, and widened by the angle table; its input is the corrected one.
    STrueWind wind;
    std::optional<double> leeway;
    // The ground velocity less the water velocity, at this moment.
    std::optional<SFlow> currentNow;
    std::optional<SFlow> groundWind;
    std::optional<double> vmg;
};

// The leeway from the heel, to leeward; the true wind solved with the same triangle as the
// window's against the course through the water and given off the bow; the angle table; and,
// with a true heading and a course over ground, the current and the ground wind; the VMG. The
// triangle is the window's unless another solver is given.
SSolvedWind SolveCorrected(const SApparentInput& corrected, std::optional<double> heel,
    const std::optional<SGroundTrack>& track, const SInstrumentCorrections& corrections,
    TrueWindSolver solve = SolveTrueWind);

// Leeway is none below this speed through water, and never more than the largest.
inline constexpr double kLeewayLeastKnots = 0.5;
inline constexpr double kLargestLeeway = 20;
