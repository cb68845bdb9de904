/*
 * Sorts its own copy of the values and interpolates between neighbouring ranks.
 */
#include "Percentile.h"

#include <algorithm>
#include <limits>

double Percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return std::numeric_limits<double>::quiet_NaN();
    std::sort(values.begin(), values.end());
    const double rank = p / 100 * static_cast<double>(values.size() - 1);
    const auto below = static_cast<std::size_t>(rank);
    // Four values at 50 give rank 1.5, midway between the second and third; at 100 this stays on
    // the last.
    const std::size_t above = std::min(below + 1, values.size() - 1);
    return values[below] + (values[above] - values[below]) * (rank - static_cast<double>(below));
}
