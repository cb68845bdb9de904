/*
 * Keeps the latest arrival times and a running sentence count; old batches are dropped only when
 * the rate is asked for.
 */
#include "ActivityMonitor.h"

void CActivityMonitor::Add(
    double seconds, std::uint64_t sentences, std::uint64_t apparentWinds, std::uint64_t trueWinds)
{
    if (sentences == 0)
        return;
    m_activity.sentence = seconds;
    if (apparentWinds > 0)
        m_activity.apparentWind = seconds;
    if (trueWinds > 0)
        m_activity.trueWind = seconds;
    m_recent.emplace_back(seconds, sentences);
    m_recentSentences += sentences;
}

double CActivityMonitor::SentencesPerSecond(double now)
{
    // Batches are dropped from the front, which relies on Add getting times in ascending order.
    while (!m_recent.empty() && now - m_recent.front().first > kRateSeconds) {
        m_recentSentences -= m_recent.front().second;
        m_recent.pop_front();
    }
    return static_cast<double>(m_recentSentences) / kRateSeconds;
}
