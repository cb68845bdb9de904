#pragma once

#include "Freshness.h"
#include "TrueWind.h"

#include <optional>

// A triangle from the instruments, as the form shows it.
struct SShownWind
{
    CWindTriangle triangle;
    bool headingKnown = false;
};

// The input solved as Compute solves it, on the smallest scale that the triangle fits.
SShownWind SolveShownWind(const SApparentInput& input);

// What a session gives at a moment: the wind to show, if there is one, and whether it is fresh.
struct SInstrumentReading
{
    std::optional<SShownWind> wind;
    Freshness freshness = Freshness::kNoData;
};
