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
    // East positive: turns one heading into the other when no sentence gives a variation.
    std::optional<double> variation;
    // Applied to every apparent wind angle and speed through water before the true wind.
    SInstrumentCorrections corrections;
};
