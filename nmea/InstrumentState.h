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

// The latest speed through water, headings and variation, each with when it came, and the log
// clock that the RMC and ZDA times keep.
class CInstrumentState
{
public:
    explicit CInstrumentState(double maxAgeSeconds)
        : m_maxAge(maxAgeSeconds)
    { }

    // The stamp of a sentence arriving now.
    SStamp Stamp(double arrivalSeconds) const { return {m_logSeconds, arrivalSeconds}; }

    void Apply(const Reading& reading, const SStamp& now);

    // The values that are not older than the limit at now.
    std::optional<double> WaterSpeed(const SStamp& now) const;
    std::optional<double> HeadingTrue(const SStamp& now) const;
    std::optional<double> HeadingMagnetic(const SStamp& now) const;

    // Whether the log time carries a date, not the time of day alone.
    bool LogDated() const { return m_logDated; }

    // Forgets everything, as at the start of another log.
    void Reset() { *this = CInstrumentState(m_maxAge); }

private:
    struct SStamped
    {
        double value = 0;
        SStamp stamp;
        bool known = false;
    };
    std::optional<double> FreshValue(const SStamped& stamped, const SStamp& now) const;
    // The heading when fresh, else the other reference's corrected by the variation, true
    // being magnetic plus variation.
    std::optional<double> HeadingOr(const SStamped& heading, const SStamped& other,
        double variationSign, const SStamp& now) const;
    static void Store(SStamped& slot, const std::optional<double>& value, const SStamp& now);
    void SetLogTime(const SLogTime& time);

    double m_maxAge;
    std::optional<double> m_logSeconds;
    long m_logDay = 0;
    bool m_logDated = false;
    SStamped m_waterSpeed, m_headingTrue, m_headingMagnetic, m_variation;
};
