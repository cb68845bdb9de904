#pragma once

#include "TrueWind.h"
#include "WindMean.h"

#include <deque>

// The inputs that arrived within one hundredth of a second, summed. Damping keeps these slots
// instead of the inputs, so that its memory does not grow with the rate of the inputs; the mean
// over a span is then off by at most a hundredth of a second of inputs at the span's start.
struct SWindSlot
{
    static constexpr double kSeconds = 0.01;

    // A slot of one input.
    static SWindSlot Of(double seconds, const SApparentInput& input);
    // Whether two times fall in the same hundredth.
    static bool Same(double a, double b);

    // Adds the inputs of a later slot of the same hundredth.
    void Merge(const SWindSlot& later);

    // The time of the last input, and that input to the last bit.
    double last = 0;
    SApparentInput input;
    CWindMean sum;
};

// Puts a slot after the others, into the last one when it is of the same hundredth.
template <typename Container> void AppendSlot(Container& to, const SWindSlot& slot)
{
    if (!to.empty() && SWindSlot::Same(to.back().last, slot.last))
        to.back().Merge(slot);
    else
        to.push_back(slot);
}

// Damps what the instruments send: the mean (CWindMean) of the apparent winds, speeds through
// water and headings of the last seconds. Winds are averaged as vectors off the bow and headings
// as unit vectors, so that 359 and 1 degree average to 0. Without damping, the mean is the last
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

    // Keeps the inputs and forgets the slots whose last input is the span or more before the
    // newest; a time before the last one starts afresh.
    void Add(double seconds, const SApparentInput& input) { Add(SWindSlot::Of(seconds, input)); }
    void Add(const SWindSlot& slot);
    void Clear() { m_slots.clear(); }
    bool Empty() const { return m_slots.empty(); }

    // The mean of what is kept, with a heading when every input kept had one of the same kind;
    // nothing kept gives a calm.
    SApparentInput Mean() const;
    // Whether the mean is exactly the newest input: without damping, or with only one input kept.
    bool MeanIsNewest() const;

private:
    double m_seconds;
    // Oldest first, a hundredth of a second each at most: a 10 s span keeps 1,001 at most.
    std::deque<SWindSlot> m_slots;
};
