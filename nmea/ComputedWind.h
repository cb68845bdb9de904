#pragma once

#include "Readings.h"
#include "TrueWind.h"

#include <optional>

// A true wind computed from one apparent wind sentence, with the log time it came at.
struct SComputedWind
{
    STrueWind wind;
    std::optional<double> logSeconds;
    bool logDated = false;
};

// A computed true wind beside the instruments' own when the log has one next to it.
struct SComparedWind
{
    SComputedWind computed;
    std::optional<SInstrumentTrueWind> instruments;
};
