#pragma once

#include "Estimate.h"
#include "ManoeuvreDetector.h"

#include <string>
#include <vector>

// The anemometer's error shows at a mark rounding: upwind the apparent wind is the true wind
// and the boat's own, downwind the true wind less it, so a factor off makes the true wind speed
// upwind and downwind differ. The fit finds the factor that makes them the same.
namespace WindSpeedFitRules {
inline constexpr std::size_t kMinRoundings = 4;
inline constexpr double kMinFactor = 0.6;
inline constexpr double kMaxFactor = 1.4;
// A factor known to no better than this is left out: its error would turn the true wind
// angle more than the table can take up.
inline constexpr double kMaxError = 0.02;
} // namespace WindSpeedFitRules

struct SWindSpeedFit
{
    // Empty when fitted, else why not.
    std::string notFitted;
    SEstimate factor;

    bool Fitted() const { return notFitted.empty(); }
};

// The wind speed factor of the corrections that, with the others as given, makes the true
// wind speed the same across the roundings: a Huber estimate, with the error of its jackknife
// over the roundings.
SWindSpeedFit FitWindSpeed(
    const std::vector<SRounding>& roundings, const SInstrumentCorrections& corrections);
