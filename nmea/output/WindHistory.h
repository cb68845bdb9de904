#pragma once

#include "WindMean.h"
#include "WindOutput.h"

#include <cstddef>
#include <map>

// The true winds of the logs over time for a picture: the readings as they came, and the
// instruments' own true wind, gathered in spans of time that widen as the logs grow, so that
// there are never more than kMaxSpans of them.
class CWindHistory : public CWindOutput
{
public:
    static constexpr std::size_t kMaxSpans = 1500;

    struct SSpan
    {
        // The readings before any correction.
        CWindMean measured;
        // The instruments' own true winds: their directions, from the heading, as a vector of
        // their speeds, and the sum of the speeds.
        double instrumentX = 0, instrumentY = 0;
        std::size_t instrumentDirections = 0;
        double instrumentKnots = 0;
        std::size_t instrumentSpeeds = 0;
    };

    void OnComparedWind(const SComparedWind& row) override;

    // The spans, keyed by their start over their length.
    const std::map<long long, SSpan>& Spans() const { return m_spans; }
    double SpanSeconds() const { return m_spanSeconds; }
    // Whether every true wind's time had a date.
    bool Dated() const { return m_dated; }

private:
    void Widen();

    std::map<long long, SSpan> m_spans;
    double m_spanSeconds = 1;
    bool m_dated = true;
};
