#pragma once

#include "Freshness.h"

#include <cstdint>
#include <deque>
#include <utility>

// What a live source has sent recently: the times of its last sentence, last apparent wind and
// last true wind, and the number of sentences in the last second.
class CActivityMonitor
{
public:
    static constexpr double kRateSeconds = 1;

    // Sentences read at a time, among them apparent winds, some of which gave true winds.
    void Add(double seconds, std::uint64_t sentences, std::uint64_t apparentWinds,
        std::uint64_t trueWinds);

    const SActivity& Activity() const { return m_activity; }
    // Sentences a second over the last second before now.
    double SentencesPerSecond(double now);

private:
    SActivity m_activity;
    // Sentences by the time they came, over the last second.
    std::deque<std::pair<double, std::uint64_t>> m_recent;
    std::uint64_t m_recentSentences = 0;
};
