#pragma once

#include <vector>

// An axis of a plot at round numbers: the span from the first tick to the last, which holds the
// values, and the ticks between at one step.
struct SPlotAxis
{
    double low = 0, high = 1, step = 1;

    std::vector<double> Ticks() const;
    // Where a value lies from low (0) to high (1).
    double Share(double value) const { return (value - low) / (high - low); }
};

// The axis that holds low to high in at most `most` steps, the step the smallest of `steps`
// (ascending) that allows it, or the last.
SPlotAxis RoundAxis(double low, double high, int most, const std::vector<double>& steps);
// 1, 2 and 5 times the powers of ten that a span of up to high needs.
std::vector<double> DecimalSteps(double high);
// Steps of degrees for a compass axis, 1 to 90.
const std::vector<double>& DegreeSteps();
// Steps of seconds for a clock axis, a second to six hours.
const std::vector<double>& ClockSteps();

// The directions turned by whole turns so that each lies within half a turn of the one before:
// a wind veering through north goes on to 365 degrees rather than back to 5. Unknown ones (not a
// number) stay unknown and are skipped.
void UnwrapDegrees(std::vector<float>& degrees);
// The same for another series of the same rows, each turned to lie within half a turn of the
// first series' value in its row when that is known, else of its own before.
void UnwrapBeside(std::vector<float>& degrees, const std::vector<float>& reference);
