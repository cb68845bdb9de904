/*
 * Keeps the latest value of each boat measurement with the time it came, and answers queries as of
 * a given moment. Apply sorts a reading into stamped slots, and the queries pass those slots
 * through FreshValue, so an old value reads as unknown. Time readings drive the log clock that
 * later stamps carry. A missing heading or course is worked out at query time from the other
 * reference and the variation, and is never stored.
 */
#include "InstrumentState.h"

#include "Angles.h"

#include <cmath>

namespace {

constexpr double kSecondsPerDay = 86400;

} // namespace

double AgeBetween(const SStamp& then, const SStamp& now)
{
    // A value stored before the log gave its first time has no log seconds, so its age goes by
    // arrival.
    if (then.logSeconds && now.logSeconds)
        return *now.logSeconds - *then.logSeconds;
    return now.arrivalSeconds - then.arrivalSeconds;
}

void CInstrumentState::Apply(const Reading& reading, const SStamp& now)
{
    if (const auto* water = std::get_if<SWaterSpeed>(&reading)) {
        Store(m_waterSpeed, water->knots, now);
        Store(m_headingTrue, water->headingTrue, now);
        Store(m_headingMagnetic, water->headingMagnetic, now);
    } else if (const auto* heading = std::get_if<SHeading>(&reading)) {
        Store(m_headingTrue, heading->headingTrue, now);
        Store(m_headingMagnetic, heading->headingMagnetic, now);
        Store(m_headingVariation, heading->variation, now);
    } else if (const auto* time = std::get_if<SLogTime>(&reading)) {
        // Comes before Stamp, so that the variation and track carry this sentence's time and not
        // that of the time reading before it.
        SetLogTime(*time);
        // Stamped by the time the sentence itself gives.
        const SStamp given = Stamp(now.arrivalSeconds);
        Store(m_timeVariation, time->variation, given);
        if (time->track)
            StoreTrack(*time->track, given);
    } else if (const auto* track = std::get_if<SGroundTrack>(&reading)) {
        StoreTrack(*track, now);
    } else if (const auto* heel = std::get_if<SHeel>(&reading)) {
        Store(m_heel, heel->degrees, now);
    }
}

void CInstrumentState::StoreTrack(const SGroundTrack& track, const SStamp& now)
{
    Store(m_groundKnots, track.knots, now);
    // A course of one reference alone makes the other one unknown, not old.
    m_courseTrue = {};
    // Store leaves a slot alone when there is no value, so without the clearing an old course
    // could stand beside a new one of the other reference.
    m_courseMagnetic = {};
    Store(m_courseTrue, track.courseTrue, now);
    Store(m_courseMagnetic, track.courseMagnetic, now);
}

void CInstrumentState::Store(SStamped& slot, const std::optional<double>& value, const SStamp& now)
{
    if (value)
        slot = {*value, now, true};
}

// Seconds count on across midnight. After 86390 on day 0, an undated 5 is below 86390 - 43200 =
// 43190, so the day becomes 1 and the clock 86405. An undated 86380 is a small step back and stays
// on day 0.
void CInstrumentState::SetLogTime(const SLogTime& time)
{
    if (time.day) {
        m_logDay = *time.day;
        m_logDated = true;
    } else if (m_logSeconds
        && time.secondsOfDay < *m_logSeconds - m_logDay * kSecondsPerDay - kSecondsPerDay / 2) {
        // Without a date, a time of day far behind the last one is past midnight.
        ++m_logDay;
    }
    m_logSeconds = m_logDay * kSecondsPerDay + time.secondsOfDay;
}

std::optional<double> CInstrumentState::FreshValue(const SStamped& stamped, const SStamp& now) const
{
    // The size of the age counts, not its sign: with a limit of 5, a value stamped 100 is unknown
    // at 110, and also at 90 after the log clock steps back.
    if (!stamped.known || std::fabs(AgeBetween(stamped.stamp, now)) > m_maxAge)
        return std::nullopt;
    return stamped.value;
}

std::optional<double> CInstrumentState::WaterSpeed(const SStamp& now) const
{
    return FreshValue(m_waterSpeed, now);
}

std::optional<double> CInstrumentState::Variation(const SStamp& now) const
{
    if (m_givenVariation)
        return m_givenVariation;
    // The first fresh one wins, even when the second is newer.
    for (const SStamped* variation : {&m_headingVariation, &m_timeVariation}) {
        if (const std::optional<double> fresh = FreshValue(*variation, now))
            return fresh;
    }
    return m_fallbackVariation;
}

std::optional<double> CInstrumentState::Heel(const SStamp& now) const
{
    return FreshValue(m_heel, now);
}

std::optional<SGroundTrack> CInstrumentState::Track(const SStamp& now) const
{
    const std::optional<double> knots = FreshValue(m_groundKnots, now);
    if (!knots)
        return std::nullopt;
    SGroundTrack track {*knots, FreshValue(m_courseTrue, now), FreshValue(m_courseMagnetic, now)};
    // Both or neither known leaves nothing to derive. With 358 magnetic and 5 east, the sum of 363
    // needs WrapDegrees.
    if (track.courseTrue.has_value() != track.courseMagnetic.has_value()) {
        if (const std::optional<double> variation = Variation(now)) {
            if (track.courseMagnetic)
                track.courseTrue = WrapDegrees(*track.courseMagnetic + *variation);
            else
                track.courseMagnetic = WrapDegrees(*track.courseTrue - *variation);
        }
    }
    if (!track.courseTrue && !track.courseMagnetic)
        return std::nullopt;
    return track;
}

SHeadings CInstrumentState::Headings(const SStamp& now) const
{
    SHeadings headings {FreshValue(m_headingTrue, now), FreshValue(m_headingMagnetic, now), {}};
    if (headings.headingTrue.has_value() == headings.headingMagnetic.has_value())
        return headings;
    // Looked up only when one heading is missing, so two measured headings leave variationUsed
    // empty.
    headings.variationUsed = Variation(now);
    if (!headings.variationUsed)
        return headings;
    if (headings.headingMagnetic)
        headings.headingTrue = WrapDegrees(*headings.headingMagnetic + *headings.variationUsed);
    else
        headings.headingMagnetic = WrapDegrees(*headings.headingTrue - *headings.variationUsed);
    return headings;
}
