#pragma once

#include <optional>

// When the instruments last gave something, on one clock: any sentence, an apparent wind, and
// an apparent wind with a recent speed through water, which gives a true wind.
struct SActivity
{
    std::optional<double> sentence;
    std::optional<double> apparentWind;
    std::optional<double> trueWind;
};

// Whether the shown true wind is fresh, and if not, what is missing.
enum class Freshness { kFresh, kNoSpeed, kNoWind, kNoData };

// Fresh while the last true wind is not older than maxAge at now; otherwise no speed while
// apparent winds still come, no wind while other sentences still come, and no data without
// any.
Freshness Assess(const SActivity& activity, double now, double maxAge);
