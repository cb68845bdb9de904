#include "WindDamper.h"

#include "WindMean.h"

void CWindDamper::SetSeconds(double seconds)
{
    m_seconds = seconds;
    Clear();
}

void CWindDamper::Add(double seconds, const SApparentInput& input)
{
    if (!m_inputs.empty() && seconds < m_inputs.back().first)
        Clear();
    m_inputs.emplace_back(seconds, input);
    while (m_inputs.size() > 1 && seconds - m_inputs.front().first >= m_seconds)
        m_inputs.pop_front();
}

SApparentInput CWindDamper::Mean() const
{
    // One input stays as it is, to the last bit.
    if (m_inputs.size() == 1)
        return m_inputs.front().second;
    CWindMean mean;
    for (const auto& [seconds, input] : m_inputs)
        mean.Add(input);
    // The inputs were corrected as they were read.
    return mean.Input(SInstrumentCorrections {});
}
