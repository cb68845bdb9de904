#pragma once

#include "WindMean.h"

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>

// One apparent wind as it was read, at a time of the log.
struct SWindSample
{
    double seconds = 0;
    bool dated = false;
    // Before any correction, so that no correction changes which manoeuvres count.
    SApparentInput input;
    std::optional<double> heel;
    SGroundStandIns fromGround;
    // The true wind direction computed from it, in the reference of HeadingUsed; not a number
    // without a heading.
    double trueDirection = 0;
};

// What a tack or gybe is: where the apparent wind changes side, with steady sailing before
// and after it on stretches some way off the turn itself. A mark rounding is the same between
// upwind and downwind, where the apparent wind crosses the beam.
namespace ManoeuvreRules {
// An apparent wind within this many degrees of the bow or the stern keeps the side it had.
inline constexpr double kSideMargin = 10;
// The boat sails upwind while the apparent wind is closer to the bow than this, downwind while
// it is further aft than kDownwindApparent, and keeps its course in between.
inline constexpr double kUpwindApparent = 60;
inline constexpr double kDownwindApparent = 90;
// The stretch before ends this long before the change of side, the one after starts this
// long after it, and each lasts this long.
inline constexpr double kLeadSeconds = 20;
inline constexpr double kSettleSeconds = 20;
inline constexpr double kStretchSeconds = 30;
// So that no stretch holds another turn, no other change of side comes this close.
inline constexpr double kClearSeconds = kLeadSeconds + kStretchSeconds + kSettleSeconds;
// No more than this between readings, nor from the ends of a stretch to its first and last.
inline constexpr double kMaxGapSeconds = 5;
// A reading further than this from the stretch's median apparent angle, or further than
// kOutlierKnots plus kOutlierShare of the median from its median speed, is left out.
inline constexpr double kOutlierDegrees = 20;
inline constexpr double kOutlierKnots = 2;
inline constexpr double kOutlierShare = 0.2;
// Steady: the standard deviations over a stretch of the apparent angle, and of the heading
// when the log has one, are no more than these.
inline constexpr double kMaxAngleSpread = 10;
inline constexpr double kMaxHeadingSpread = 8;
// The heading turns at least this much between the stretches.
inline constexpr double kMinHeadingTurn = 20;
// A tack goes from close-hauled to close-hauled, a true wind angle of no more than this on
// both sides; a gybe from a run to a run, at least kMinRunAngle. Reaching has no mirror. The
// angles are those of the readings as they came, which the errors still in them widen or
// narrow: boats point lower in light air, and a vane 10 degrees off widens one tack by about
// 13. A tighter limit would drop the wider tack's manoeuvres alone and hide the very asymmetry
// that gives the offset.
inline constexpr double kMaxCloseHauledAngle = 70;
inline constexpr double kMinRunAngle = 115;
// A wind that turns through the stretches moves the direction across the turn by more than
// the corrections do: a manoeuvre whose direction turned by more than this is left out.
inline constexpr double kMaxTurn = 10;
} // namespace ManoeuvreRules

// A tack or gybe with the means of the steady stretches before and after it, of the readings
// as they came.
struct SManoeuvre
{
    // The first reading on the new side.
    double seconds = 0;
    bool dated = false;
    bool gybe = false;
    CWindMean before, after;
    // The first and the last third of each stretch: how far the wind turned through them.
    CWindMean beforeEarly, beforeLate, afterEarly, afterLate;
    // The standard deviation of the computed true wind direction over each stretch, degrees;
    // not a number without a heading.
    double beforeSpread = 0, afterSpread = 0;

    // Both stretches with a heading in the same reference.
    bool DirectionsComparable() const
    {
        return before.HasHeading() && after.HasHeading()
            && before.HeadingIsTrue() == after.HeadingIsTrue();
    }
    // How far the true wind direction of the readings as they came turned from the first
    // third to the last of each stretch, degrees clockwise, the two added; none without a
    // heading.
    std::optional<double> Turn() const;
};

// A turn from close-hauled to a run, or back, with the means of the steady stretches before and
// after it: the true wind speed is the same on both, whatever the course.
struct SRounding
{
    double seconds = 0;
    bool dated = false;
    // From upwind to downwind.
    bool bearAway = false;
    CWindMean before, after;
};

// Why a change of side was not taken as a manoeuvre.
enum class ManoeuvreRejection {
    kAnotherNear,
    kGap,
    kOnTheAxis,
    kUnsteady,
    kNoTurn,
    kModeChange,
    kTurningWind,
    kCutOff,
};
inline constexpr std::size_t kManoeuvreRejectionCount
    = static_cast<std::size_t>(ManoeuvreRejection::kCutOff) + 1;

// A short description of a rejection, for the report.
const char* RejectionName(ManoeuvreRejection rejection);

// Finds the tacks, gybes and mark roundings in the apparent winds of a log as they come, keeping
// only the readings that the stretches of a turn under way need.
class CManoeuvreDetector
{
public:
    using Handler = std::function<void(const SManoeuvre&)>;
    using RoundingHandler = std::function<void(const SRounding&)>;
    explicit CManoeuvreDetector(Handler handler, RoundingHandler roundingHandler = {})
        : m_handler(std::move(handler))
        , m_roundingHandler(std::move(roundingHandler))
    { }

    void Add(const SWindSample& sample);
    // The end of a log: a manoeuvre whose stretch after it is not complete is not taken.
    void EndOfLog() { Interrupt(); }

    const std::array<std::uint64_t, kManoeuvreRejectionCount>& Rejections() const
    {
        return m_rejections;
    }
    // The turns between upwind and downwind that were not taken as mark roundings.
    std::uint64_t RejectedRoundings() const { return m_rejectedRoundings; }
    // How many readings are kept now.
    std::size_t HeldReadings() const { return m_samples.size(); }

private:
    struct SCrossing
    {
        double seconds = 0;
        bool dated = false;
        // The side after it, +1 starboard, -1 port.
        int side = 0;
        bool anotherNear = false;
        // From upwind to downwind or back, on one side, rather than a change of side.
        bool rounding = false;
    };
    struct SStretch
    {
        CWindMean mean, early, late;
        double headingSpread = 0;
        double directionSpread = 0;
    };
    struct SStretches
    {
        SStretch before, after;
    };

    void Cross(const SWindSample& sample, bool rounding);
    void Judge(const SCrossing& crossing);
    void JudgeRounding(const SCrossing& crossing);
    // The steady stretches before and after a crossing, on the sides of its turn, the heading
    // turned between them.
    std::optional<SStretches> StretchesOf(
        const SCrossing& crossing, int sideBefore, std::optional<ManoeuvreRejection>& why) const;
    // The steady stretch of readings from one time to another, all on one side.
    std::optional<SStretch> Stretch(
        double from, double to, int side, std::optional<ManoeuvreRejection>& why) const;
    void Reject(ManoeuvreRejection why) { ++m_rejections[static_cast<std::size_t>(why)]; }
    // The time went back, or jumped ahead, or the log ended: start afresh.
    void Interrupt();

    Handler m_handler;
    RoundingHandler m_roundingHandler;
    std::deque<SWindSample> m_samples;
    std::deque<SCrossing> m_crossings;
    std::optional<double> m_lastCrossing;
    // +1 starboard, -1 port, 0 not known yet.
    int m_side = 0;
    // +1 upwind, -1 downwind, 0 not known yet.
    int m_course = 0;
    std::array<std::uint64_t, kManoeuvreRejectionCount> m_rejections {};
    std::uint64_t m_rejectedRoundings = 0;
};
