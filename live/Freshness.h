#pragma once

#include <optional>

// When the instruments last sent something, all on one clock: any sentence, an apparent wind, an
// apparent wind that gave a true wind because a recent speed through water was known, and any
// line, used or refused.
struct SActivity
{
    std::optional<double> sentence;
    std::optional<double> apparentWind;
    std::optional<double> trueWind;
    std::optional<double> line;
};

// Whether the shown true wind is fresh, and if not, what is missing.
enum class Freshness { kFresh, kNoSpeed, kNoWind, kNoneUsed, kNoData };

// Fresh while the last true wind is at most maxAge old at now. Otherwise kNoSpeed while apparent
// winds still arrive, kNoWind while only other sentences arrive, kNoneUsed while lines arrive of
// which none is used, and kNoData when nothing does.
Freshness Assess(const SActivity& activity, double now, double maxAge);
