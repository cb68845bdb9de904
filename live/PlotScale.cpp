/*
 * Finds round axes for a plot and makes series of directions continuous. RoundAxis widens a span
 * outward to multiples of a step from an ascending list, and Ticks walks the result. UnwrapBeside
 * carries the last known value along a series, and UnwrapDegrees is the same without a reference.
 */
#include "PlotScale.h"

#include <algorithm>
#include <cmath>

namespace {

// The whole turns that bring value within half a turn of near.
float TurnedNear(float value, float near)
{
    // For 5 near 350, round(345 / 360) is 1, which gives 365.
    return value + 360.0f * std::round((near - value) / 360.0f);
}

} // namespace

std::vector<double> SPlotAxis::Ticks() const
{
    std::vector<double> ticks;
    // The half step of slack keeps the last tick when adding 0.1 repeatedly overshoots high by a
    // rounding error.
    for (double tick = low; tick <= high + step / 2; tick += step)
        ticks.push_back(tick);
    return ticks;
}

SPlotAxis RoundAxis(double low, double high, int most, const std::vector<double>& steps)
{
    most = std::max(most, 1);
    SPlotAxis axis;
    // For 3 to 17 in at most 4 steps, 1 and 2 need 14 and 8, and 5 gives 0 to 20 in 4.
    for (const double step : steps) {
        axis = {std::floor(low / step) * step, std::ceil(high / step) * step, step};
        // An empty span would make Share divide by zero.
        if (axis.high == axis.low)
            axis.high += step;
        if ((axis.high - axis.low) / step <= most + 0.5)
            break;
    }
    return axis;
}

std::vector<double> DecimalSteps(double high)
{
    std::vector<double> steps;
    for (double power = 0.1; power <= std::max(high, 1.0); power *= 10)
        for (const double factor : {1, 2, 5})
            steps.push_back(factor * power);
    return steps;
}

const std::vector<double>& DegreeSteps()
{
    static const std::vector<double> steps = {1, 2, 5, 10, 15, 30, 45, 90};
    return steps;
}

const std::vector<double>& ClockSteps()
{
    static const std::vector<double> steps
        = {1, 2, 5, 10, 15, 30, 60, 120, 300, 600, 900, 1800, 3600, 7200, 10800, 21600};
    return steps;
}

void UnwrapDegrees(std::vector<float>& degrees)
{
    UnwrapBeside(degrees, {});
}

void UnwrapBeside(std::vector<float>& degrees, const std::vector<float>& reference)
{
    float previous = NAN;
    for (std::size_t i = 0; i < degrees.size(); ++i) {
        float& value = degrees[i];
        if (std::isnan(value))
            continue;
        const float near
            = i < reference.size() && !std::isnan(reference[i]) ? reference[i] : previous;
        if (!std::isnan(near))
            value = TurnedNear(value, near);
        previous = value;
    }
}
