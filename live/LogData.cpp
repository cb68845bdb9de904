/*
 * Stores a log's computed winds compactly and works the corrected inputs, track and current out
 * again when asked. AddRow and AddSentence build it in log order, and Finish then sums up the plot
 * points, so the highest speed and the mean direction are not ready before it. One row index ties
 * together the rows, the plot points, the heel and track columns and the exact inputs. Events
 * point back to the row they follow by the number of rows before them.
 */
#include "LogData.h"

#include "Angles.h"
#include "CurrentMean.h"
#include "Readings.h"
#include "TrueWindChain.h"
#include "WindMean.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

namespace {

constexpr double kUnknown = std::numeric_limits<double>::quiet_NaN();

// Turns the stored not-a-number back into an empty optional; ToFloat goes the other way for the
// plot.
std::optional<double> Known(double value)
{
    return std::isnan(value) ? std::nullopt : std::optional<double>(value);
}

float ToFloat(const std::optional<double>& value)
{
    return value ? static_cast<float>(*value) : std::numeric_limits<float>::quiet_NaN();
}

} // namespace

std::optional<double> CLogData::RowSeconds(std::size_t index) const
{
    return Known(m_rows[index].logSeconds);
}

SApparentInput CLogData::Measured(std::size_t index) const
{
    const SRow& row = m_rows[index];
    if (row.flags & kExact) {
        // AddRow appends to m_exact with growing row numbers, so it is sorted for this search. The
        // flag is set together with the entry, so a row that has the flag finds its own.
        const auto exact = std::lower_bound(m_exact.begin(), m_exact.end(), index,
            [](const auto& entry, std::size_t row) { return entry.first < row; });
        return exact->second;
    }
    // A stored 1234 reads as 12.34. The first three fields always hold a number; the two headings
    // may hold the mark for none, which has to be tested before dividing.
    const auto value = [&row](int field) { return row.hundredths[field] / 100.0; };
    const auto heading = [&](int field) {
        return row.hundredths[field] == kNoHeading ? std::nullopt : std::optional(value(field));
    };
    return {value(0), value(1), value(2), heading(3), heading(4)};
}

std::optional<SGroundTrack> CLogData::Track(std::size_t index) const
{
    // The speed decides whether there is a track at all; the course may be missing from one that
    // exists.
    const std::optional<double> knots = m_groundKnots.At(index);
    if (!knots)
        return std::nullopt;
    return SGroundTrack {*knots, m_courseTrue.At(index), std::nullopt};
}

std::optional<SFlow> CLogData::CurrentAt(std::size_t index, double spanSeconds) const
{
    const auto currentOf = [this](std::size_t row) {
        // The current is not stored, so it is solved again from the row's corrected input, heel
        // and track; each row looked at below costs one such solve.
        return SolveCorrected(Input(row), Heel(row), Track(row), m_corrections).currentNow;
    };
    // The reader's clock for the current: the log's, else the start of the file.
    const auto secondOf
        = [this](std::size_t row) { return std::floor(RowSeconds(row).value_or(0)); };
    // Rows without a log time all come at its start, so that the reader's mean takes in every
    // one before; the rows taken stop at what the longest span holds at ten winds a second.
    constexpr std::size_t kMostRows = 36000;
    // No current at the row itself means none is given, even if earlier rows have one.
    const std::optional<SFlow> now = currentOf(index);
    if (!now)
        return std::nullopt;
    const double second = secondOf(index);
    // Back to where the span began or the reader's mean started afresh, newest first. The mean
    // forgets what lies before either by itself; stopping there keeps the rows taken few.
    std::vector<std::pair<double, SFlow>> taken {{RowSeconds(index).value_or(0), *now}};
    double later = second;
    for (std::size_t row = index; row > 0 && taken.size() < kMostRows;) {
        --row;
        // Whole seconds are compared: with a span of 60 and the row at 100.7, a row at 40.9 ends
        // the walk, since 100 - 40 = 60, while one at 41.0 is still taken.
        if (second - secondOf(row) >= spanSeconds)
            break;
        const std::optional<SFlow> current = currentOf(row);
        // A row without a current is passed over and leaves the time in later as it was.
        if (!current)
            continue;
        // Going back, the seconds must not grow. Where an earlier row has a later second, the
        // log's clock was set back in between, and the rows before that belong to another stretch
        // of time.
        if (secondOf(row) > later)
            break;
        later = secondOf(row);
        taken.emplace_back(RowSeconds(row).value_or(0), *current);
    }
    // The rows were gathered newest first, but the mean is fed in the order of the log, hence the
    // reverse walk.
    CCurrentMean mean(spanSeconds);
    for (auto at = taken.rbegin(); at != taken.rend(); ++at)
        mean.Add(at->first, at->second);
    return mean.Mean();
}

SApparentInput CLogData::Input(std::size_t index) const
{
    const std::uint8_t flags = m_rows[index].flags;
    // Which values came from the GPS was kept as flags, because the correction has to know where a
    // value came from as well as the value.
    const SGroundStandIns fromGround {
        (flags & kSpeedFromGround) != 0, (flags & kHeadingFromGround) != 0};
    // As the reader corrects what it reads.
    return CorrectInput(Measured(index), Heel(index), m_corrections, fromGround);
}

SActivity CLogData::ActivityAt(std::size_t row, double seconds) const
{
    SActivity activity;
    // The row's own time starts all three; without a log time they start empty, and events can
    // then fill the sentence and apparent wind but not the true wind.
    activity.trueWind = activity.apparentWind = activity.sentence = RowSeconds(row);
    // Events are stored with rowsBefore never falling, as AddSentence is called in log order.
    // Those that follow row 4, the fifth, have 5 rows before them.
    const auto after = std::lower_bound(m_events.begin(), m_events.end(), row + 1,
        [](const SEvent& event, std::size_t rows) { return event.rowsBefore < rows; });
    for (auto event = after; event != m_events.end() && event->rowsBefore == row + 1; ++event) {
        // Skipped rather than ended here, so that the events of one row need not be in order of
        // time.
        if (event->seconds > seconds)
            continue;
        activity.sentence = std::max(activity.sentence.value_or(event->seconds), event->seconds);
        if (event->apparentWind)
            activity.apparentWind
                = std::max(activity.apparentWind.value_or(event->seconds), event->seconds);
    }
    return activity;
}

void CLogData::AddRow(const SComparedWind& compared, std::uint32_t line)
{
    const SComputedWind& computed = compared.computed;
    const STrueWind& wind = computed.wind;
    const SApparentInput& input = wind.input;
    const SApparentInput& measured = computed.measured;
    SRow row {computed.logSeconds.value_or(kUnknown), line, {},
        static_cast<std::uint8_t>((computed.logDated ? kDated : 0)
            | (computed.fromGround.speed ? kSpeedFromGround : 0)
            | (computed.fromGround.heading ? kHeadingFromGround : 0))};
    const std::optional<SGroundTrack>& track = computed.track;
    // The size of m_rows is the index of the row being built, so the columns and m_exact must be
    // filled before the push_back below.
    m_heel.Add(m_rows.size(), computed.heel);
    m_groundKnots.Add(m_rows.size(), track ? std::optional(track->knots) : std::nullopt);
    m_courseTrue.Add(m_rows.size(), track ? track->courseTrue : std::nullopt);
    const std::optional<double> values[] = {measured.angle, measured.knots, measured.waterKnots,
        measured.headingTrue, measured.headingMagnetic};
    for (std::size_t i = 0; i < std::size(values); ++i) {
        // Two kinds of absence are kept apart: a value that is not there gets the mark for none,
        // while one that Hundredths cannot give leaves the optional empty and sends the whole
        // input to m_exact.
        const std::optional<std::uint16_t> hundredths
            = values[i] ? Hundredths(*values[i]) : std::optional(kNoHeading);
        if (!hundredths) {
            row.flags |= kExact;
            m_exact.emplace_back(m_rows.size(), measured);
            // The fields left over stay zero, which does no harm, as Measured looks at the flag
            // before it reads them.
            break;
        }
        row.hundredths[i] = *hundredths;
    }
    m_rows.push_back(row);

    const std::optional<double> heading = HeadingUsed(input);
    const std::optional<double> direction
        = input.headingTrue ? wind.directionTrue : wind.directionMagnetic;
    SPlotPoint point {static_cast<float>(wind.knots), ToFloat(direction), ToFloat({}), ToFloat({})};
    if (compared.instruments) {
        point.instrumentKnots = static_cast<float>(compared.instruments->knots);
        // The instruments give an angle off the bow, so their direction needs the heading: 350
        // with an angle of 30 wraps to 20. Without a heading just their speed is plotted.
        if (heading)
            point.instrumentDirection
                = static_cast<float>(WrapDegrees(*heading + compared.instruments->angle));
    }
    m_plot.push_back(point);
}

void CLogData::AddSentence(double seconds, bool apparentWind, std::size_t rowsBefore)
{
    if (!m_events.empty()) {
        // Only the latest event is compared, which is enough for a run of sentences with the same
        // time and row.
        SEvent& last = m_events.back();
        // One a time of the log is enough, an apparent wind standing for any sentence.
        if (last.rowsBefore == rowsBefore && last.seconds == seconds) {
            last.apparentWind = last.apparentWind || apparentWind;
            return;
        }
    }
    m_events.push_back({seconds, static_cast<std::uint32_t>(rowsBefore), apparentWind});
}

void CLogData::Finish()
{
    double northward = 0, eastward = 0;
    for (const SPlotPoint& point : m_plot) {
        // The running highest must stand first: a comparison with not-a-number is false, so an
        // unknown speed never replaces it, but one in first place would stay.
        m_highestKnots = std::max({m_highestKnots, point.knots, point.instrumentKnots});
        if (!std::isnan(point.direction)) {
            northward += std::cos(DegreesToRadians(point.direction));
            eastward += std::sin(DegreesToRadians(point.direction));
        }
    }
    // Both sums stay exactly zero when no point has a direction, and the mean is then left empty.
    if (northward != 0 || eastward != 0)
        m_meanDirection = WrapDegrees(RadiansToDegrees(std::atan2(eastward, northward)));
    m_rows.shrink_to_fit();
    m_exact.shrink_to_fit();
    m_heel.ShrinkToFit();
    m_groundKnots.ShrinkToFit();
    m_courseTrue.ShrinkToFit();
    m_plot.shrink_to_fit();
    m_events.shrink_to_fit();
}
