#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

class CLogData;

// The true wind as the strip plot draws it, one entry a row in each column: the speed and the
// direction computed and as the instruments gave them, each not a number when unknown.
struct SPlotSeries
{
    std::vector<float> knots, direction, instrumentKnots, instrumentDirection;
    // Each row's time, a row without one at the time of the row before it (or of the first row
    // with one), when some row has one; else empty, and the rows follow each other.
    std::vector<double> seconds;
    // Each row's line of the log, for rows without a time.
    std::vector<std::uint32_t> lines;
    // The times that the plot spans, when not those of the first and last rows.
    std::optional<std::pair<double, double>> span;

    std::size_t Rows() const { return knots.size(); }
    // Appends a row, keeping the columns the same length.
    void Add(double time, float speed, float from, float instrumentSpeed, float instrumentFrom);
};

SPlotSeries SeriesOf(const CLogData& log);
