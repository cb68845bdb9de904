#pragma once

#include "SpeedUnits.h"

#include <optional>
#include <variant>

// What the sentences this program reads say, in knots and degrees.

// MWV with R, or VWR: the apparent wind, its angle 0 to 360 clockwise from the bow.
struct SApparentWind
{
    double angle = 0;
    double knots = 0;
    // Given as VWR rather than MWV: many instruments send each wind as both.
    bool vwr = false;
};

// MWV with T: the instruments' own true wind, 0 to 360 clockwise from the bow.
struct SInstrumentTrueWind
{
    double angle = 0;
    double knots = 0;
};

// VHW: speed through water, and the heading when it is given.
struct SWaterSpeed
{
    double knots = 0;
    std::optional<double> headingTrue;
    std::optional<double> headingMagnetic;
};

// HDT, HDM or HDG. HDG gives the magnetic heading (sensor plus deviation) and the variation
// when it has them.
struct SHeading
{
    std::optional<double> headingTrue;
    std::optional<double> headingMagnetic;
    std::optional<double> variation;
};

// RMC or VTG: the speed and course over ground; the course true, magnetic or both.
struct SGroundTrack
{
    double knots = 0;
    std::optional<double> courseTrue;
    std::optional<double> courseMagnetic;
};

// RMC or ZDA: the time of day in UTC, and the day when it is given (days since 1970-01-01);
// RMC also gives the magnetic variation, east positive, and the track over ground when it has
// one.
struct SLogTime
{
    double secondsOfDay = 0;
    std::optional<long> day;
    std::optional<double> variation;
    std::optional<SGroundTrack> track;
};

// XDR with a roll or heel transducer: the heel in degrees, to either side.
struct SHeel
{
    double degrees = 0;
};

using Reading = std::variant<SApparentWind, SInstrumentTrueWind, SWaterSpeed, SHeading, SLogTime,
    SGroundTrack, SHeel>;

// The accepted ranges; the speeds and the heading are the window's.
inline constexpr double kMaxApparentKnots = 60;
inline constexpr double kMaxWaterKnots = 40;
inline constexpr double kMaxHeading = 360;
inline constexpr double kMaxVariation = 180;
// Speed over ground, the window's largest speed and more: a boat in a current.
inline constexpr double kMaxGroundKnots = 60;
inline constexpr double kMaxHeel = 90;
