/*
 * Picks tacks, gybes and mark roundings out of apparent winds arriving in order of time. Add keeps
 * recent readings and notes a crossing when the wind changes side or the course changes between
 * upwind and downwind. A crossing waits in a queue until the readings after it are in; then Judge
 * or JudgeRounding takes the means of a steady stretch on either side of it and calls a handler or
 * counts a rejection. The binary search in Stretch needs times that do not go back, so Add starts
 * afresh when they do.
 */
#include "ManoeuvreDetector.h"

#include "Angles.h"
#include "Percentile.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

using namespace ManoeuvreRules;

namespace {

// Beyond any rate of readings the stretches need; a flood of them cannot take more memory.
constexpr std::size_t kMaxSamples = 1 << 15;

// +1 starboard, -1 port, 0 near the bow or the stern.
int SideOf(double angle)
{
    // Angles run clockwise from the bow, so 11 to 169 is starboard and 191 to 349 port; 10 and 170
    // themselves still give 0.
    if (angle > kSideMargin && angle < 180 - kSideMargin)
        return 1;
    if (angle > 180 + kSideMargin && angle < 360 - kSideMargin)
        return -1;
    return 0;
}

// +1 upwind, -1 downwind, 0 reaching.
int CourseOf(double angle)
{
    // Both sides fold together, so 310 is 50 off the bow and upwind. From 60 to 90, both included,
    // the answer is 0.
    const double offTheBow = std::fabs(SignedFromClockwise(angle));
    if (offTheBow < kUpwindApparent)
        return 1;
    if (offTheBow > kDownwindApparent)
        return -1;
    return 0;
}

// The mean direction of some directions in degrees; their standard deviation about it.
struct SDirections
{
    // Sums of unit vectors, so that 350 and 10 average to 0 and not to 180.
    double x = 0, y = 0;
    std::vector<double> values;

    void Add(double degrees)
    {
        x += std::cos(DegreesToRadians(degrees));
        y += std::sin(DegreesToRadians(degrees));
        values.push_back(degrees);
    }
    double Mean() const { return WrapDegrees(RadiansToDegrees(std::atan2(y, x))); }
    double Spread() const
    {
        if (values.empty())
            return std::numeric_limits<double>::quiet_NaN();
        const double mean = Mean();
        double sum = 0;
        for (const double value : values)
            sum += DirectionChange(mean, value) * DirectionChange(mean, value);
        return std::sqrt(sum / static_cast<double>(values.size()));
    }
};

} // namespace

const char* RejectionName(ManoeuvreRejection rejection)
{
    switch (rejection) {
    case ManoeuvreRejection::kAnotherNear:
        return "another change of side too near";
    case ManoeuvreRejection::kGap:
        return "readings missing";
    case ManoeuvreRejection::kOnTheAxis:
        return "the apparent wind near the bow or stern";
    case ManoeuvreRejection::kUnsteady:
        return "not steady before or after";
    case ManoeuvreRejection::kNoTurn:
        return "the heading hardly turned";
    case ManoeuvreRejection::kModeChange:
        return "not close-hauled or running on both sides";
    case ManoeuvreRejection::kTurningWind:
        return "the wind turned through the stretches";
    case ManoeuvreRejection::kCutOff:
        return "cut off by the end of the log";
    }
    // Reached only by a value that is none of the enumerators; without a default, compilers can
    // warn of a case left out.
    return "";
}

std::optional<double> SManoeuvre::Turn() const
{
    if (!DirectionsComparable())
        return std::nullopt;
    // A turn of 4 degrees before and 8 after gives 12, which Judge rejects as above kMaxTurn,
    // while 8 and -8 cancel out.
    const auto turn = [](const CWindMean& early, const CWindMean& late) -> std::optional<double> {
        const std::optional<double> from = DirectionOf(early.Solve({}));
        const std::optional<double> to = DirectionOf(late.Solve({}));
        if (!from || !to || !early.HasHeading() || !late.HasHeading())
            return std::nullopt;
        return DirectionChange(*from, *to);
    };
    const std::optional<double> before = turn(beforeEarly, beforeLate);
    const std::optional<double> after = turn(afterEarly, afterLate);
    if (!before || !after || std::isnan(*before) || std::isnan(*after))
        return std::nullopt;
    return *before + *after;
}

void CManoeuvreDetector::Add(const SWindSample& sample)
{
    // Equal times are let through; only a step back drops what is held.
    if (!m_samples.empty() && sample.seconds < m_samples.back().seconds)
        Interrupt();
    m_samples.push_back(sample);
    // Judged before this sample can add a crossing of its own, so that Cross marks only those less
    // than kClearSeconds old. A crossing at 100 s is judged by the first reading at 170 s or
    // later, when its stretch after, 120 to 150 s, is complete.
    while (!m_crossings.empty() && sample.seconds >= m_crossings.front().seconds + kClearSeconds) {
        const SCrossing crossing = m_crossings.front();
        m_crossings.pop_front();
        if (crossing.rounding)
            JudgeRounding(crossing);
        else
            Judge(crossing);
    }
    const int side = SideOf(sample.input.angle);
    // Near the bow or stern the last side stands, so a wind wavering about the axis makes one
    // crossing at most until it is clear on the other side. The first side known is no crossing.
    if (side != 0 && side != m_side) {
        const bool crossed = m_side != 0;
        m_side = side;
        if (crossed)
            Cross(sample, false);
    }
    const int course = CourseOf(sample.input.angle);
    if (course != 0 && course != m_course) {
        // A rounding needs a known side, since both its stretches are held to it. The side is
        // updated above first, so Cross records the current one.
        const bool crossed = m_course != 0 && m_side != 0;
        m_course = course;
        if (crossed)
            Cross(sample, true);
    }
    // What the stretches of a turn, now or still to be judged, need.
    const double keepFrom = (m_crossings.empty() ? sample.seconds : m_crossings.front().seconds)
        - kLeadSeconds - kStretchSeconds;
    // With a crossing waiting at 100 s, readings from 50 s on stay; with none, the last 50 s stay
    // for a crossing that the next sample may bring. The newest reading passes both tests, so the
    // queue does not run empty.
    while (m_samples.front().seconds < keepFrom || m_samples.size() > kMaxSamples)
        m_samples.pop_front();
}

void CManoeuvreDetector::Cross(const SWindSample& sample, bool rounding)
{
    const double seconds = sample.seconds;
    // The ones still waiting are less than kClearSeconds before this one.
    for (SCrossing& waiting : m_crossings)
        waiting.anotherNear = true;
    // Changes of side and of course count alike here. Crossings at 100, 150 and 200 s are all
    // marked: each has a neighbour within 70 s, though the first and last are further apart.
    const bool near = m_lastCrossing && seconds - *m_lastCrossing < kClearSeconds;
    m_crossings.push_back({seconds, sample.dated, m_side, near, rounding});
    m_lastCrossing = seconds;
}

std::optional<CManoeuvreDetector::SStretches> CManoeuvreDetector::StretchesOf(
    const SCrossing& crossing, int sideBefore, std::optional<ManoeuvreRejection>& why) const
{
    const double at = crossing.seconds;
    // For a crossing at 100 s this is 50 to 80 s. The stretch after is tried only when this one
    // holds, so the reason given is that of the first failure.
    std::optional<SStretch> before
        = Stretch(at - kLeadSeconds - kStretchSeconds, at - kLeadSeconds, sideBefore, why);
    std::optional<SStretch> after = before
        ? Stretch(at + kSettleSeconds, at + kSettleSeconds + kStretchSeconds, crossing.side, why)
        : std::nullopt;
    if (!after)
        return std::nullopt;
    const std::optional<double> headingWas = HeadingUsed(before->mean.Input({}));
    const std::optional<double> headingIs = HeadingUsed(after->mean.Input({}));
    // Without a heading on both sides this test is passed over, and the apparent wind alone
    // decides.
    if (headingWas && headingIs
        && std::fabs(DirectionChange(*headingWas, *headingIs)) < kMinHeadingTurn) {
        why = ManoeuvreRejection::kNoTurn;
        return std::nullopt;
    }
    return SStretches {std::move(*before), std::move(*after)};
}

void CManoeuvreDetector::Judge(const SCrossing& crossing)
{
    if (crossing.anotherNear)
        return Reject(ManoeuvreRejection::kAnotherNear);
    std::optional<ManoeuvreRejection> why;
    // A change of side goes only between +1 and -1, so the side before is the opposite one.
    const std::optional<SStretches> stretches = StretchesOf(crossing, -crossing.side, why);
    // Each path on which StretchesOf returns none has set the reason.
    if (!stretches)
        return Reject(*why);
    const SStretch &before = stretches->before, &after = stretches->after;
    const double angleWas = before.mean.Solve({}).angle, angleIs = after.mean.Solve({}).angle;
    // Not a number fails every comparison below and would be counted as kModeChange, so it is
    // sorted out first.
    if (std::isnan(angleWas) || std::isnan(angleIs))
        return Reject(ManoeuvreRejection::kUnsteady);
    // The limits themselves count: 60 and 70 make a tack, while 60 and 75 make neither.
    const bool tack = angleWas <= kMaxCloseHauledAngle && angleIs <= kMaxCloseHauledAngle;
    const bool gybe = angleWas >= kMinRunAngle && angleIs >= kMinRunAngle;
    if (!tack && !gybe)
        return Reject(ManoeuvreRejection::kModeChange);
    // Filled by position: the means and spreads share their types, so a changed order here or in
    // SManoeuvre would compile and swap them.
    const SManoeuvre manoeuvre {crossing.seconds, crossing.dated, gybe, before.mean, after.mean,
        before.early, before.late, after.early, after.late, before.directionSpread,
        after.directionSpread};
    // A manoeuvre whose turn cannot be told, as without a heading, is kept.
    if (const std::optional<double> turn = manoeuvre.Turn(); turn && std::fabs(*turn) > kMaxTurn)
        return Reject(ManoeuvreRejection::kTurningWind);
    m_handler(manoeuvre);
}

void CManoeuvreDetector::JudgeRounding(const SCrossing& crossing)
{
    // Filled by StretchesOf but not used: roundings have one counter for every reason.
    std::optional<ManoeuvreRejection> why;
    const std::optional<SStretches> stretches
        = crossing.anotherNear ? std::nullopt : StretchesOf(crossing, crossing.side, why);
    const auto closeHauled
        = [](const CWindMean& mean) { return mean.Solve({}).angle <= kMaxCloseHauledAngle; };
    const auto running = [](const CWindMean& mean) { return mean.Solve({}).angle >= kMinRunAngle; };
    if (stretches) {
        const CWindMean &before = stretches->before.mean, &after = stretches->after.mean;
        const bool bearAway = closeHauled(before) && running(after);
        if (bearAway || (running(before) && closeHauled(after))) {
            // A rounding found with no handler set is dropped without counting as rejected.
            if (m_roundingHandler)
                m_roundingHandler({crossing.seconds, crossing.dated, bearAway, before, after});
            return;
        }
    }
    ++m_rejectedRoundings;
}

std::optional<CManoeuvreDetector::SStretch> CManoeuvreDetector::Stretch(
    double from, double to, int side, std::optional<ManoeuvreRejection>& why) const
{
    const auto first = std::lower_bound(m_samples.begin(), m_samples.end(), from,
        [](const SWindSample& sample, double seconds) { return sample.seconds < seconds; });
    std::vector<const SWindSample*> readings;
    // Starting at the beginning of the stretch puts the wait for the first reading under the same
    // limit as the gaps between readings.
    double last = from;
    for (auto it = first; it != m_samples.end() && it->seconds < to; ++it) {
        // Stopping at a gap leaves the last time more than kMaxGapSeconds before the end, so the
        // test after the loop rejects it.
        if (it->seconds - last > kMaxGapSeconds)
            break;
        last = it->seconds;
        readings.push_back(&*it);
    }
    if (readings.empty() || to - last > kMaxGapSeconds) {
        why = ManoeuvreRejection::kGap;
        return std::nullopt;
    }

    SDirections angles;
    std::vector<double> knots;
    for (const SWindSample* reading : readings) {
        angles.Add(reading->input.angle);
        knots.push_back(reading->input.knots);
    }
    const double meanAngle = angles.Mean();
    std::vector<double> offCentre;
    for (const double angle : angles.values)
        offCentre.push_back(DirectionChange(meanAngle, angle));
    // The median is taken of offsets from the mean, as angles wrap: 350, 0 and 20 have a mean near
    // 3, the middle offset is about -3, and the centre comes to 0, where a plain median would say
    // 20.
    const double centreAngle = meanAngle + Percentile(offCentre, 50);
    const double centreKnots = Percentile(knots, 50);

    SStretch stretch;
    SDirections kept, headings, directions;
    const double third = (to - from) / 3;
    for (const SWindSample* reading : readings) {
        const SApparentInput& input = reading->input;
        // Around a median of 15 knots the limit is 2 + 0.2 * 15 = 5, so 10 to 20 knots stay.
        if (std::fabs(DirectionChange(centreAngle, input.angle)) > kOutlierDegrees
            || std::fabs(input.knots - centreKnots) > kOutlierKnots + kOutlierShare * centreKnots)
            continue;
        stretch.mean.Add(input, reading->heel, reading->fromGround);
        // In a stretch from 50 to 80 s, early takes readings before 60 s and late those from 70 s;
        // the ones between go into the mean alone.
        if (reading->seconds < from + third)
            stretch.early.Add(input, reading->heel, reading->fromGround);
        else if (reading->seconds >= to - third)
            stretch.late.Add(input, reading->heel, reading->fromGround);
        kept.Add(input.angle);
        if (const std::optional<double> heading = HeadingUsed(input))
            headings.Add(*heading);
        // One value that is not a number would spoil the sums for the whole stretch.
        if (!std::isnan(reading->trueDirection))
            directions.Add(reading->trueDirection);
    }
    // A mean within kSideMargin of the axis has side 0 and so matches neither. With no reading
    // kept, the test below rejects the stretch instead.
    if (stretch.mean.Count() > 0 && SideOf(stretch.mean.Input({}).angle) != side) {
        why = ManoeuvreRejection::kOnTheAxis;
        return std::nullopt;
    }
    stretch.headingSpread = headings.Spread();
    stretch.directionSpread = directions.Spread();
    // At least half the readings must be left after the outliers. This also catches none left,
    // when the spread is not a number and compares false.
    if (2 * stretch.mean.Count() < readings.size() || kept.Spread() > kMaxAngleSpread
        || (stretch.mean.HasHeading() && stretch.headingSpread > kMaxHeadingSpread)) {
        why = ManoeuvreRejection::kUnsteady;
        return std::nullopt;
    }
    return stretch;
}

void CManoeuvreDetector::Interrupt()
{
    // Waiting crossings are counted as cut off even when already marked as near another. The
    // counters themselves are not reset, so they add up over several logs.
    for (const SCrossing& crossing : m_crossings) {
        if (crossing.rounding)
            ++m_rejectedRoundings;
        else
            Reject(ManoeuvreRejection::kCutOff);
    }
    m_crossings.clear();
    m_samples.clear();
    m_lastCrossing.reset();
    // Unknown again, so that the first side and course of the next log make no crossing.
    m_side = 0;
    m_course = 0;
}
