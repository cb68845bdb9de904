#pragma once

#include "ComputedWind.h"

#include <deque>

// The vector mean of the current over the last seconds of a span, summed by the whole second so
// that what it keeps does not grow with the rate of the winds.
class CCurrentMean
{
public:
    explicit CCurrentMean(double spanSeconds)
        : m_span(spanSeconds)
    { }

    // A time before the last one starts afresh.
    void Add(double seconds, const SFlow& current);
    // Nothing before the first.
    std::optional<SFlow> Mean() const;
    void Clear() { m_seconds.clear(); }

private:
    struct SSecond
    {
        double second = 0;
        double north = 0;
        double east = 0;
        double count = 0;
    };
    double m_span;
    std::deque<SSecond> m_seconds;
};
