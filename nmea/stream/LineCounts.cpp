/*
 * Adds up the line verdicts and writes the counts as text, one count to a line, in a fixed order.
 */
#include "LineCounts.h"

#include <numeric>

std::uint64_t SLineCounts::Lines() const
{
    // The 64-bit zero sets the type of the sum; a plain 0 would add up in int.
    return std::accumulate(byVerdict.begin(), byVerdict.end(), std::uint64_t {0});
}

std::string SLineCounts::Report() const
{
    std::string report = "lines read: " + std::to_string(Lines()) + "\n";
    report += "sentences used: " + std::to_string((*this)[LineVerdict::kUsed]) + "\n";
    report += "true winds computed: " + std::to_string(trueWinds) + "\n";
    report += "apparent winds without a recent speed through water: "
        + std::to_string(withoutWaterSpeed) + "\n";
    report += "dropouts: " + std::to_string(dropouts) + "\n";
    // The counts above are written even at zero, those from here on only when there is something
    // to tell.
    if (repeatedWinds != 0)
        report += "apparent winds given again as VWR or MWV in the same second: "
            + std::to_string(repeatedWinds) + "\n";
    if (groundWithoutTrueHeading != 0)
        report += "true winds without a ground wind, the heading magnetic and no variation known: "
            + std::to_string(groundWithoutTrueHeading) + "\n";
    if (correctedOutOfRange != 0)
        report += "apparent winds with a corrected speed through water out of range: "
            + std::to_string(correctedOutOfRange) + "\n";
    // Goes by the numeric order of LineVerdict; kUsed already has its own line above.
    for (std::size_t i = 0; i < kLineVerdictCount; ++i) {
        const auto verdict = static_cast<LineVerdict>(i);
        if (verdict != LineVerdict::kUsed && byVerdict[i] != 0)
            report += std::string("skipped, ") + VerdictName(verdict) + ": "
                + std::to_string(byVerdict[i]) + "\n";
    }
    return report;
}
