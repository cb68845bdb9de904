/*
 * Judges the wind by testing the kinds of arrival from the most telling to the least, so the first
 * recent one decides. At 20 with a maxAge of 5, a true wind at 10 and an apparent wind at 18 give
 * kNoSpeed.
 */
#include "Freshness.h"

Freshness Assess(const SActivity& activity, double now, double maxAge)
{
    // A kind that has not arrived yet has no time and is not recent; one exactly maxAge old still
    // is.
    const auto recent
        = [&](const std::optional<double>& seconds) { return seconds && now - *seconds <= maxAge; };
    if (recent(activity.trueWind))
        return Freshness::kFresh;
    if (recent(activity.apparentWind))
        return Freshness::kNoSpeed;
    if (recent(activity.sentence))
        return Freshness::kNoWind;
    if (recent(activity.line))
        return Freshness::kNoneUsed;
    return Freshness::kNoData;
}
