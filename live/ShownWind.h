#pragma once

#include "Freshness.h"
#include "TrueWind.h"

#include <optional>

// A triangle of the instruments as the form shows it.
struct SShownWind
{
    CWindTriangle triangle;
    bool headingKnown = false;
};

// The input solved as Compute solves it, on the smallest scale that the triangle fits.
SShownWind SolveShownWind(const SApparentInput& input);

// What the instruments give at a moment: the wind to show, when there is one, and whether it is
// fresh.
struct SInstrumentReading
{
    std::optional<SShownWind> wind;
    Freshness freshness = Freshness::kNoData;
};
