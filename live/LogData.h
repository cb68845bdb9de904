#pragma once

#include "ComputedWind.h"
#include "Freshness.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

// A recorded log as the window shows it: one row for each true wind the reader computed from it,
// in the order of the log, with what it was computed from, and for the strip plot the true wind
// computed and the instruments' own.
class CLogData
{
public:
    struct SRow
    {
        // The log's clock, not a number before the log gives one.
        double logSeconds;
        // SApparentInput, a heading not a number when unknown.
        double angle, knots, waterKnots, headingTrue, headingMagnetic;
        // The line of the apparent wind, counted from 1.
        std::uint32_t line;
        bool dated;
    };

    // The true wind speed and direction, computed and the instruments' own, for the plot; each not
    // a number when unknown.
    struct SPlotPoint
    {
        float knots, direction, instrumentKnots, instrumentDirection;
    };

    std::size_t Rows() const { return m_rows.size(); }
    const SRow& Row(std::size_t index) const { return m_rows[index]; }
    const std::vector<SPlotPoint>& Plot() const { return m_plot; }
    std::optional<double> RowSeconds(std::size_t index) const;
    SApparentInput Input(std::size_t index) const;
    // The lines of the log.
    std::uint64_t Lines() const { return m_lines; }
    // Over the whole log, computed and the instruments' own: the highest true wind speed, and
    // the mean of the computed directions, when there are any.
    float HighestKnots() const { return m_highestKnots; }
    std::optional<double> MeanDirection() const { return m_meanDirection; }

    // What the log gave up to a time between a row and the next: the row's true wind, and the
    // sentences and apparent winds after it that came by then.
    SActivity ActivityAt(std::size_t row, double seconds) const;

    // Building it, in the order of the log.
    void AddRow(const SComparedWind& compared, std::uint32_t line);
    // A sentence, or an apparent wind that gave no true wind, at a time of the log after the
    // last row; told only where it matters, more than maxAge after that row.
    void AddSentence(double seconds, bool apparentWind, std::size_t rowsBefore);
    void SetLines(std::uint64_t lines) { m_lines = lines; }
    // The end of the building: the whole log summed up, and no room kept for more.
    void Finish();

private:
    struct SEvent
    {
        // The rows before it.
        std::size_t rowsBefore;
        double seconds;
        bool apparentWind;
    };

    std::vector<SRow> m_rows;
    std::vector<SPlotPoint> m_plot;
    std::vector<SEvent> m_events;
    std::uint64_t m_lines = 0;
    float m_highestKnots = 0;
    std::optional<double> m_meanDirection;
};
