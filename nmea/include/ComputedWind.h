#pragma once

#include "Readings.h"
#include "TrueWind.h"

#include <optional>

// A velocity as knots towards a direction, degrees true.
struct SFlow
{
    double knots = 0;
    double directionTrue = 0;
};

// Which measured values the speed and course over ground stood in for (--gps-fallback): the
// speed through water, the heading.
struct SGroundStandIns
{
    bool speed = false;
    bool heading = false;
};

// A true wind computed from one apparent wind sentence, with the log time it came at and the
// variation that turned one heading into the other, when one was. The wind's input is what it
// was computed from, after the corrections; measured is before them.
struct SComputedWind
{
    STrueWind wind;
    SApparentInput measured;
    std::optional<double> logSeconds;
    bool logDated = false;
    std::optional<double> variation;
    // The size of the heel, and the leeway in degrees, positive when the boat moves to the right
    // of its heading; none without a heel or a leeway coefficient.
    std::optional<double> heel;
    std::optional<double> leeway;
    // The speed and course over ground that the wind was solved with, when recent.
    std::optional<SGroundTrack> track;
    // The wind over the ground, its direction where it comes from, and the current, where it
    // flows to, as the mean of the current's span; none without a true heading and a course
    // over ground.
    std::optional<SFlow> groundWind;
    std::optional<SFlow> current;
    // The speed through water towards the true wind, positive upwind.
    std::optional<double> vmg;
    SGroundStandIns fromGround;
};

// A computed true wind beside the instruments' own when the log has one next to it.
struct SComparedWind
{
    SComputedWind computed;
    std::optional<SInstrumentTrueWind> instruments;
};
