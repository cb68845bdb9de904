/*
 * Keeps the time of the latest arrival of each kind, and a queue of recent arrivals with running
 * totals. Add extends the queue and the totals; Rates drops what has aged out, then divides by the
 * window's length. Both must be given times of one clock.
 */
#include "ActivityMonitor.h"

void CActivityMonitor::Add(double seconds, std::uint64_t lines, std::uint64_t sentences,
    std::uint64_t apparentWinds, std::uint64_t trueWinds)
{
    if (lines == 0)
        return;
    m_activity.line = seconds;
    if (sentences > 0)
        m_activity.sentence = seconds;
    if (apparentWinds > 0)
        m_activity.apparentWind = seconds;
    if (trueWinds > 0)
        m_activity.trueWind = seconds;
    m_recent.push_back({seconds, lines, sentences});
    m_recentLines += lines;
    m_recentSentences += sentences;
}

CActivityMonitor::SRates CActivityMonitor::Rates(double now)
{
    // Arrivals are queued in the order they are added, so dropping stops at the first one young
    // enough. Taking off its counts before the pop keeps the totals equal to the queue's sum.
    while (!m_recent.empty() && now - m_recent.front().seconds > kRateSeconds) {
        m_recentLines -= m_recent.front().lines;
        m_recentSentences -= m_recent.front().sentences;
        m_recent.pop_front();
    }
    return {static_cast<double>(m_recentLines) / kRateSeconds,
        static_cast<double>(m_recentSentences) / kRateSeconds};
}
