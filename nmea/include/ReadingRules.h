#pragma once

#include "Corrections.h"

#include <optional>

// Whether a sentence must carry a checksum. Some old instruments send none; without one a cut
// line cannot be told from a whole one.
enum class ChecksumRule { kRequired, kOptional };

// How lines are read and values kept.
struct SReadingRules
{
    // A speed or heading older than this is not used.
    double maxAgeSeconds = 5;
    ChecksumRule checksum = ChecksumRule::kRequired;
    // East positive, to turn one heading into the other. The user's (--variation) is taken
    // before any that a sentence gives, since an instrument that knows none may send 0; the boat
    // file's only when no sentence gives one.
    std::optional<double> variation;
    std::optional<double> boatVariation;
    // Applied to every apparent wind, speed through water and heading, before the true wind or
    // after it, as the man page orders them.
    SInstrumentCorrections corrections;
    // The span of the vector mean of the current, in seconds.
    double currentWindowSeconds = 60;
    // The span of the vector mean of the apparent winds, in seconds; none at 0.
    double dampingSeconds = 0;
    // Without a speed through water the speed over ground stands in for it, and without a
    // heading the course over ground.
    bool gpsFallback = false;
};
