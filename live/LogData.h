#pragma once

#include "ComputedWind.h"
#include "Corrections.h"
#include "Freshness.h"
#include "HundredthsColumn.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

// A recorded log as the window shows it: one row for each true wind that the reader computed, in
// the order of the log, with the inputs it was computed from; and for the strip plot, the true
// wind computed and the instruments' own.
class CLogData
{
public:
    // The true wind speed and direction, computed and the instruments' own, for the plot; each not
    // a number when unknown.
    struct SPlotPoint
    {
        float knots, direction, instrumentKnots, instrumentDirection;
    };

    // The rows give the inputs with these corrections, as the reader gave them.
    explicit CLogData(const SInstrumentCorrections& corrections = {})
        : m_corrections(corrections)
    { }

    // The most memory that a row takes with its plot point, what the log gave after it, and the
    // heel and the track over ground.
    static constexpr std::size_t BytesPerRow()
    {
        return sizeof(SRow) + sizeof(SPlotPoint) + sizeof(SEvent)
            + 3 * CHundredthsColumn::kBytesPerRow;
    }

    std::size_t Rows() const { return m_rows.size(); }
    const std::vector<SPlotPoint>& Plot() const { return m_plot; }
    // The log's clock at the row, when it had one.
    std::optional<double> RowSeconds(std::size_t index) const;
    bool RowDated(std::size_t index) const { return m_rows[index].flags & kDated; }
    // The line of the row's apparent wind, counted from 1.
    std::uint32_t RowLine(std::size_t index) const { return m_rows[index].line; }
    // What the row's true wind was computed from, to the last bit.
    SApparentInput Input(std::size_t index) const;
    // The size of the heel and the track over ground that it was computed with, when known.
    std::optional<double> Heel(std::size_t index) const { return m_heel.At(index); }
    std::optional<SGroundTrack> Track(std::size_t index) const;
    // The current at the row as the reader gives it: the mean over the span of seconds up to it,
    // of each row's motion over the ground less its motion through the water.
    std::optional<SFlow> CurrentAt(std::size_t index, double spanSeconds) const;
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
    // A row in 24 bytes: the measured values in hundredths, which hold those of most instruments
    // exactly; a row with any other value keeps them whole in m_exact.
    struct SRow
    {
        // The log's clock, not a number before the log gives one.
        double logSeconds;
        std::uint32_t line;
        // Angle, knots, water knots, heading true and magnetic; kNoHeading for one not known.
        std::uint16_t hundredths[5];
        std::uint8_t flags;
    };
    static_assert(sizeof(SRow) == 24);
    static constexpr std::uint8_t kDated = 1, kExact = 2;
    // The speed through water or the heading was the GPS's.
    static constexpr std::uint8_t kSpeedFromGround = 4, kHeadingFromGround = 8;
    static constexpr std::uint16_t kNoHeading = 0xffff;

    struct SEvent
    {
        double seconds;
        // The rows before it, counted in 32 bits as the lines are.
        std::uint32_t rowsBefore;
        bool apparentWind;
    };

    // The measured input of a row, before the corrections.
    SApparentInput Measured(std::size_t index) const;

    SInstrumentCorrections m_corrections;
    std::vector<SRow> m_rows;
    // The measured inputs of the rows with kExact, by row.
    std::vector<std::pair<std::size_t, SApparentInput>> m_exact;
    // Most boats have no heel sensor, and many logs no GPS.
    CHundredthsColumn m_heel;
    CHundredthsColumn m_groundKnots;
    CHundredthsColumn m_courseTrue;
    std::vector<SPlotPoint> m_plot;
    std::vector<SEvent> m_events;
    std::uint64_t m_lines = 0;
    float m_highestKnots = 0;
    std::optional<double> m_meanDirection;
};
