#pragma once

#include <optional>

// When the instruments last sent something, all on one clock: any sentence, an apparent wind, and
// an apparent wind that gave a true wind because a recent speed through water was known.
struct SActivity
{
    std::optional<double> sentence;
    std::optional<double> apparentWind;
    std::optional<double> trueWind;
};

// Whether the shown true wind is fresh, and if not, what is missing.
enum class Freshness { kFresh, kNoSpeed, kNoWind, kNoData };

// Fresh while the last true wind is at most maxAge old at now. Otherwise kNoSpeed while apparent
// winds still arrive, kNoWind while only other sentences arrive, and kNoData when nothing does.
Freshness Assess(const SActivity& activity, double now, double maxAge);
