#pragma once

#include "Sentence.h"

#include <array>
#include <cstdint>
#include <string>

// How many lines there were of each verdict, and what came of the apparent winds.
struct SLineCounts
{
    std::array<std::uint64_t, kLineVerdictCount> byVerdict {};
    std::uint64_t trueWinds = 0;
    std::uint64_t withoutWaterSpeed = 0;
    // Speeds through water that the speed factor took above the accepted range.
    std::uint64_t correctedOutOfRange = 0;
    // Zero apparent winds while the boat moved, and winds given twice, as VWR and as MWV.
    std::uint64_t dropouts = 0;
    std::uint64_t repeatedWinds = 0;
    // True winds without a ground wind or current, since the course over ground was known but
    // the heading was magnetic with no variation.
    std::uint64_t groundWithoutTrueHeading = 0;

    std::uint64_t Lines() const;
    std::uint64_t& operator[](LineVerdict verdict)
    {
        return byVerdict[static_cast<std::size_t>(verdict)];
    }
    std::uint64_t operator[](LineVerdict verdict) const
    {
        return byVerdict[static_cast<std::size_t>(verdict)];
    }

    // The text that --stats writes.
    std::string Report() const;
};
