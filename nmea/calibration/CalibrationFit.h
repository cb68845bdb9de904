#pragma once

#include "Corrections.h"
#include "ManoeuvreDetector.h"

#include <vector>

// The search for the corrections, relative to what the readings already had.
namespace CalibrationRules {
inline constexpr double kMaxOffset = 30;
inline constexpr double kMinFactor = 0.6;
inline constexpr double kMaxFactor = 1.4;
} // namespace CalibrationRules

// The corrections that best make each manoeuvre's true wind angle after it the mirror of the
// one before it, and its true wind direction the same before and after (where the log has a
// heading), with the errors of their standard error; infinite when it cannot be told.
struct SCalibrationEstimate
{
    SInstrumentCorrections corrections;
    double offsetError = 0;
    double factorError = 0;
    // Without a heading there is only the mirror, which hardly depends on the speed: the factor
    // is left at 1.
    bool factorFitted = false;
};

// Medians over manoeuvres, degrees, with some corrections: of the size of the change of the
// true wind direction across them, where it can be told, and of the difference of the sizes
// of the true wind angles before and after. Not a number when there is none.
struct SManoeuvreChanges
{
    double jump = 0;
    double mirror = 0;
};
SManoeuvreChanges MedianChanges(
    const std::vector<SManoeuvre>& manoeuvres, const SInstrumentCorrections& corrections);

// A robust fit: a manoeuvre whose wind shifted, or whose boat changed its mode of sailing, has
// little weight, and neither median of MedianChanges is larger with the corrections found
// than without. The refinement works on the triangle of the means without the model's rounding
// to whole hundredths of a knot, so that it is smooth in the corrections.
SCalibrationEstimate EstimateCorrections(const std::vector<SManoeuvre>& manoeuvres);
