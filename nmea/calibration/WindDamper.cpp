/*
 * Keeps a mean of the apparent wind over a sliding window: slots join the back of a queue, old
 * ones leave the front, and the sums of those left are merged when a mean is asked for.
 */
#include "WindDamper.h"

#include <cmath>

SWindSlot SWindSlot::Of(double seconds, const SApparentInput& input)
{
    SWindSlot slot {seconds, input, {}};
    slot.sum.Add(input);
    return slot;
}

bool SWindSlot::Same(double a, double b)
{
    return std::floor(a / kSeconds) == std::floor(b / kSeconds);
}

void SWindSlot::Merge(const SWindSlot& later)
{
    last = later.last;
    input = later.input;
    sum.Merge(later.sum);
}

void CWindDamper::SetSeconds(double seconds)
{
    m_seconds = seconds;
    Clear();
}

void CWindDamper::Add(const SWindSlot& slot)
{
    // The trimming below needs times that never fall from front to back, so an earlier slot starts
    // the window afresh.
    if (!m_slots.empty() && slot.last < m_slots.back().last)
        Clear();
    AppendSlot(m_slots, slot);
    // With m_seconds 10 and a newest slot at 100, one at 90 goes and one at 90.5 stays.
    while (m_slots.size() > 1 && slot.last - m_slots.front().last >= m_seconds)
        m_slots.pop_front();
}

bool CWindDamper::MeanIsNewest() const
{
    // Without damping, the newest input is the mean even when others arrived in its hundredth.
    return m_seconds <= 0 || (m_slots.size() == 1 && m_slots.front().sum.Count() == 1);
}

SApparentInput CWindDamper::Mean() const
{
    if (m_slots.empty())
        return {};
    if (MeanIsNewest())
        return m_slots.back().input;
    CWindMean mean;
    for (const SWindSlot& slot : m_slots)
        mean.Merge(slot.sum);
    // The inputs were corrected as they were read.
    return mean.Input(SInstrumentCorrections {});
}
