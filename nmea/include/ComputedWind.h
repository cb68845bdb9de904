#pragma once

#include "Readings.h"
#include "TrueWind.h"

#include <optional>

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
};

// A computed true wind beside the instruments' own when the log has one next to it.
struct SComparedWind
{
    SComputedWind computed;
    std::optional<SInstrumentTrueWind> instruments;
};
