#pragma once

#include "ComputedWind.h"

#include <optional>

// Why a value beside the triangle is not known.
enum class Missing {
    kNothing,
    kNoHeelSensor,
    kNoLeewayCoefficient,
    kTooSlowForLeeway,
    kNoGps,
    kNoHeading,
    kNoTrueHeading,
    kCalm,
    // Nothing fresh has come from the instruments.
    kNotFresh,
};

// A value beside the triangle, or why it is not known.
template <typename Value> struct SKnown
{
    std::optional<Value> value;
    Missing missing = Missing::kNothing;
};

// The values that the navigation panel shows beside the triangle.
struct SNavigation
{
    SKnown<double> leeway;
    SKnown<double> heel;
    SKnown<SFlow> groundWind;
    SKnown<SFlow> current;
    SKnown<double> vmg;
};

// Every value unknown for the one reason.
SNavigation UnknownNavigation(Missing missing);
