#pragma once

#include "Estimate.h"

#include <complex>
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Where the boat sails steadily, its velocity over the ground is the speed through water times
// the log's factor, along the heading turned by the compass's offset and the leeway, plus the
// current: SOG e^(i COG) = k STW e^(i (heading + offset + leeway)) + current. The leeway
// turns the course to leeward, one way on each tack: it is taken as L times the heel over the
// square of the speed through water where the heel is known, as the reader's leeway is, else
// as L upwind and none downwind, so that e^(i leeway) = e^(i L0 shape) (1 + i (L - L0) shape)
// about a leeway L0 found before. The fit is then linear in z = k e^(i offset), in z (L - L0),
// and in one current for each span of kCurrentSeconds, which may change at a steady rate
// through it; the factors of the tacks apart take a z each.
namespace SpeedFitRules {
// Readings are taken together over this long, a stretch of the fit when they are steady.
inline constexpr double kStretchSeconds = 10;
// Steady: readings over at least half the stretch, no gap longer than kMaxGapSeconds, the
// heading's standard deviation no more than kMaxHeadingSpread degrees, the speed through water's
// no more than kMaxSpeedSpread of its mean, and both speeds at least kMinKnots.
inline constexpr double kMaxGapSeconds = 5;
inline constexpr double kMaxHeadingSpread = 3;
inline constexpr double kMaxSpeedSpread = 0.1;
// A damped log lags the boat as it speeds up after a turn, which the GPS does not: the speed
// through water of the stretch's second half may differ from its first's by no more than this
// share of it.
inline constexpr double kMaxSpeedChange = 0.01;
inline constexpr double kMinKnots = 1.5;
inline constexpr double kCurrentSeconds = 1200;
// The stretches of a span share its current, its wind and its sea, so that their errors are
// not independent: the factor's error is the scatter of the fits without each block of spans in
// turn, which needs this many blocks. A log of fewer spans still fits a current for each, and
// the error is the scatter of the fit's scores over blocks of kShortBlockSeconds instead: with
// the current fitted, the blocks of a span share only its wandering about the fitted drift.
inline constexpr std::size_t kMinBlocks = 3;
inline constexpr double kShortBlockSeconds = 600;
// The fewest steady stretches a fit takes, and each tack of the fit of the tacks apart.
inline constexpr std::size_t kMinStretches = 30;
// A stretch whose residual is this many times their median is a glitch of the GPS, and the fit
// is made again without it.
inline constexpr double kGlitch = 5;
} // namespace SpeedFitRules

// One reading: the apparent wind's side, the speed through water and the heading as they came,
// the speed and course over ground, and whether heading and course are in the same reference.
struct SSpeedReading
{
    double seconds = 0;
    // The day the reading counts for.
    long day = 0;
    bool port = false;
    // The apparent wind forward of the beam.
    bool upwind = false;
    double waterKnots = 0;
    double heading = 0;
    double groundKnots = 0;
    double course = 0;
    bool sameReference = true;
    std::optional<double> heel;
};

// The mean velocities of a steady stretch, through the water and over the ground.
struct SSpeedStretch
{
    double seconds = 0;
    long day = 0;
    long long index = 0;
    // The span of its current.
    long long span = 0;
    bool port = false, upwind = false;
    bool sameReference = true;
    // Its readings.
    double weight = 0;
    std::complex<double> water, ground;
    // The mean heel over the square of the speed through water, when every reading had a heel.
    std::optional<double> heelShape;
};

struct SSpeedFit
{
    // Empty when the factor is fitted, else why not.
    std::string notFitted;
    SEstimate factor;
    // Each tack alone, when it has enough stretches; else why not.
    std::optional<SEstimate> port, starboard;
    std::string tacksNotFitted;
    // How far the compass reads clockwise of the course through the water, half way between
    // the tacks when their factors differ; none when the heading and the course are not in the
    // same reference.
    std::optional<SEstimate> headingOffset;
    std::size_t stretches = 0;

    bool Fitted() const { return notFitted.empty(); }
    // The factors of the tacks differ by more than twice the error of their difference.
    bool TacksDiffer() const;
};

// Gathers the steady stretches of the logs as the readings come, and fits them at the end.
class CSpeedFit
{
public:
    void Add(const SSpeedReading& reading);
    // The next readings are of another log.
    void EndOfLog();

    // Over the stretches of one day, or all of them.
    SSpeedFit Fit(std::optional<long> day = std::nullopt) const;
    // The days that have stretches, in order.
    std::vector<long> Days() const;
    // Stretches found again, as when a log is given twice.
    std::size_t Repeated() const { return m_repeated; }

private:
    struct SOpen
    {
        long long index = 0;
        double first = 0, last = 0;
        long day = 0;
        bool port = false, upwind = false;
        bool sameReference = true, mixed = false;
        std::size_t count = 0;
        std::complex<double> water, ground, heading;
        double knots = 0, knotsSquared = 0, groundKnots = 0;
        // The speed through water of the readings in the stretch's first half, and their count.
        double earlyKnots = 0;
        std::size_t early = 0;
        std::size_t heels = 0;
        double heelShape = 0;
    };

    void Close();

    std::optional<SOpen> m_open;
    // By day and time, so that a stretch found again is known.
    std::map<std::pair<long, long long>, SSpeedStretch> m_stretches;
    std::size_t m_repeated = 0;
};
