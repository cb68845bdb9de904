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
