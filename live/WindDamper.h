#pragma once

#include "TrueWind.h"

#include <deque>
#include <utility>

// Damping of what the instruments send: the mean (CWindMean) of the apparent winds, speeds
// through water and headings of the last seconds, each wind as a vector off the bow and each
// heading as a unit vector, so that 359 and 1 degree average to 0. With no damping, the last
// input itself.
class CWindDamper
{
public:
    explicit CWindDamper(double seconds = 0)
        : m_seconds(seconds)
    { }

    double Seconds() const { return m_seconds; }
    // A new span forgets what was kept.
    void SetSeconds(double seconds);

    // Keeps the input of a time and forgets those older than the span before it; a time before
    // the last one starts afresh.
    void Add(double seconds, const SApparentInput& input);
    void Clear() { m_inputs.clear(); }
    bool Empty() const { return m_inputs.empty(); }

    // The mean of what is kept, with a heading when every input kept had one of the same kind;
    // nothing kept gives a calm.
    SApparentInput Mean() const;

private:
    double m_seconds;
    std::deque<std::pair<double, SApparentInput>> m_inputs;
};
