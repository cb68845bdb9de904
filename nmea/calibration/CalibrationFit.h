#pragma once

#include "Corrections.h"
#include "Estimate.h"
#include "ManoeuvreDetector.h"

#include <vector>

// The search for the corrections of the wind.
namespace CalibrationRules {
inline constexpr double kMaxOffset = 30;
inline constexpr double kMinFactor = 0.6;
inline constexpr double kMaxFactor = 1.4;
inline constexpr double kMaxWiden = 15;
// The true wind angle table found has a column for upwind and one for downwind, at these
// angles, so that every tack and gybe takes its own column's value.
inline constexpr double kUpwindColumn = 60;
inline constexpr double kDownwindColumn = 120;
} // namespace CalibrationRules

// What the fit of the wind may change: always the vane offset; the log's factor, when no GPS
// gave it; else the widening of the true wind angle, upwind from the tacks and downwind from the
// gybes, in bands of true wind speed. The other corrections stay as base has them.
struct SWindFitPlan
{
    SInstrumentCorrections base;
    bool factor = false;
    bool upwind = false;
    bool downwind = false;
    // The true wind speeds between the bands, rising; none for one band.
    std::vector<double> bandEdges;
};

struct SWindFitBand
{
    // The median true wind speed of its manoeuvres, the row of the table.
    double knots = 0;
    std::size_t tacks = 0, gybes = 0;
    // Degrees added to the size of the true wind angle; infinite errors where not fitted.
    SEstimate upwind, downwind;
};

struct SWindFit
{
    // The base with the values fitted.
    SInstrumentCorrections corrections;
    SEstimate offset;
    // When the plan fits the factor.
    SEstimate factor;
    // When the plan fits the table.
    std::vector<SWindFitBand> bands;
    // Of each manoeuvre, the size of the change of the true wind direction across it (where
    // it can be told) and of the difference of the sizes of its true wind angles, with the
    // corrections fitted to the others.
    std::vector<double> heldOutJumps, heldOutMirrors;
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

// The mean true wind speed of a manoeuvre's stretches with some corrections.
double TrueKnots(const SManoeuvre& manoeuvre, const SInstrumentCorrections& corrections);

// The band of each manoeuvre by its true wind speed with some corrections.
std::vector<std::size_t> BandsOf(const std::vector<SManoeuvre>& manoeuvres,
    const SInstrumentCorrections& corrections, const std::vector<double>& bandEdges);

// A robust fit to make each manoeuvre's true wind angle after it the mirror of the one before,
// and its true wind direction the same before and after: a start that no wind shift can drag,
// the least medians over a grid, then a Huber M-estimate over every manoeuvre, each with its
// weight, on the triangle without the window's rounding, so that it is smooth in the
// corrections. The errors are the larger of the sandwich estimate and the jackknife of the fits
// without each manoeuvre, which also give the held-out changes.
SWindFit FitWind(const std::vector<SManoeuvre>& manoeuvres, const std::vector<double>& weights,
    const SWindFitPlan& plan);
