#pragma once

#include "Freshness.h"

#include <cstdint>
#include <deque>
#include <utility>

// What a live source has sent recently: the times of its last line, last sentence, last apparent
// wind and last true wind, and the lines and sentences of the last second.
class CActivityMonitor
{
public:
    static constexpr double kRateSeconds = 1;

    struct SRates
    {
        // Every line that arrived, and the sentences used of them.
        double lines = 0;
        double sentences = 0;
    };

    // Lines arrived at a time, the sentences used of them, among them apparent winds, some of
    // which gave true winds.
    void Add(double seconds, std::uint64_t lines, std::uint64_t sentences,
        std::uint64_t apparentWinds, std::uint64_t trueWinds);

    const SActivity& Activity() const { return m_activity; }
    // A second over the last second before now.
    SRates Rates(double now);

private:
    struct SArrival
    {
        double seconds;
        std::uint64_t lines;
        std::uint64_t sentences;
    };

    SActivity m_activity;
    // Over the last second.
    std::deque<SArrival> m_recent;
    std::uint64_t m_recentLines = 0;
    std::uint64_t m_recentSentences = 0;
};
