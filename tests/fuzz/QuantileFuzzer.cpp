// Any doubles, the bytes read as they are (not a number, infinities, huge and tiny values among
// them), counted by the quantile histogram: its percentiles against the values sorted.
#include "FuzzCheck.h"
#include "NmeaTestSupport.h"
#include "QuantileHistogram.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

// The grid of the summary's angle differences, and a small maximum so that blocks fill.
constexpr double kStep = 0.0001;
constexpr double kMaximum = 0.5;

// Where a value is counted: on the grid, a value outside [0, maximum] or not a number at the
// nearer end (not a number at 0).
double OnGrid(double value)
{
    if (!(value > 0))
        return 0;
    if (value >= kMaximum)
        return kMaximum;
    return std::round(value / kStep) * kStep;
}

} // namespace

// Input layout: the percentile asked for in the first byte (0 to 255 read as 0 to 100), then
// eight bytes a value.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const double p = data[0] * 100.0 / 255;
    CQuantileHistogram histogram(kStep, kMaximum);
    std::vector<double> placed;
    for (std::size_t at = 1; at + 8 <= size; at += 8) {
        double value = 0;
        std::memcpy(&value, data + at, 8);
        histogram.Add(value);
        placed.push_back(OnGrid(value));
    }
    Require(histogram.Count() == placed.size(), "every value counted");
    const double percentile = histogram.Percentile(p);
    if (placed.empty()) {
        Require(std::isnan(percentile), "no values, no percentile");
        return 0;
    }
    Require(percentile >= 0 && percentile <= kMaximum + kStep, "a percentile in the range");
    Require(std::fabs(percentile - NmeaTest::SortedPercentile(placed, p)) <= 1e-9,
        "the percentile of the values on the grid");
    return 0;
}
