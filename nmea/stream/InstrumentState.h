#pragma once

#include "Readings.h"

#include <optional>

// When a value arrived: by the log's own clock once the log has given a time, and by the
// clock of this program's arrival always.
struct SStamp
{
    std::optional<double> logSeconds;
    double arrivalSeconds = 0;
};

// The age of a value stamped then, at now: by log time when both have it, else by arrival.
double AgeBetween(const SStamp& then, const SStamp& now);

// The headings at one moment, and the variation when one of them came from the other by it.
struct SHeadings
{
    std::optional<double> headingTrue;
    std::optional<double> headingMagnetic;
    std::optional<double> variationUsed;
};

// The latest speed through water, headings and variations, each with when it came, and the log
// clock that the RMC and ZDA times keep.
class CInstrumentState
{
public:
    // The user's variations, east positive, never age: fallbackVariation is the last resort
    // for turning one heading into the other, after HDG's variation and RMC's, and
    // givenVariation is taken before them.
    explicit CInstrumentState(double maxAgeSeconds, std::optional<double> fallbackVariation = {},
        std::optional<double> givenVariation = {})
        : m_maxAge(maxAgeSeconds)
        , m_fallbackVariation(fallbackVariation)
        , m_givenVariation(givenVariation)
    { }

    // The stamp of a sentence arriving now.
    SStamp Stamp(double arrivalSeconds) const { return {m_logSeconds, arrivalSeconds}; }
    // The log's clock, once it has given a time.
    std::optional<double> LogSeconds() const { return m_logSeconds; }

    void Apply(const Reading& reading, const SStamp& now);

    // The values that are not older than the limit at now. A heading that is not known itself
    // comes from the other one and the variation, true being magnetic plus variation.
    std::optional<double> WaterSpeed(const SStamp& now) const;
    SHeadings Headings(const SStamp& now) const;
    std::optional<double> HeadingTrue(const SStamp& now) const { return Headings(now).headingTrue; }
    std::optional<double> HeadingMagnetic(const SStamp& now) const
    {
        return Headings(now).headingMagnetic;
    }
    // The user's given variation, else HDG's, else RMC's, else the user's fallback.
    std::optional<double> Variation(const SStamp& now) const;
    // The size of the heel of XDR.
    std::optional<double> Heel(const SStamp& now) const;
    // The speed and course over ground of RMC or VTG, each course worked out from the other
    // when only one is given and a variation is known.
    std::optional<SGroundTrack> Track(const SStamp& now) const;

    // Whether the log time carries a date, not the time of day alone.
    bool LogDated() const { return m_logDated; }

    // Forgets everything, as at the start of another log.
    void Reset() { *this = CInstrumentState(m_maxAge, m_fallbackVariation, m_givenVariation); }

private:
    struct SStamped
    {
        double value = 0;
        SStamp stamp;
        bool known = false;
    };
    std::optional<double> FreshValue(const SStamped& stamped, const SStamp& now) const;
    static void Store(SStamped& slot, const std::optional<double>& value, const SStamp& now);
    void SetLogTime(const SLogTime& time);
    void StoreTrack(const SGroundTrack& track, const SStamp& now);

    double m_maxAge;
    std::optional<double> m_fallbackVariation;
    std::optional<double> m_givenVariation;
    std::optional<double> m_logSeconds;
    long m_logDay = 0;
    bool m_logDated = false;
    SStamped m_waterSpeed, m_headingTrue, m_headingMagnetic, m_headingVariation, m_timeVariation;
    SStamped m_heel, m_groundKnots, m_courseTrue, m_courseMagnetic;
};
