#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

// Percentiles of any number of values in bounded memory: the values are counted on a grid of
// one step from 0 to a maximum, so each percentile lies within half a step of the one over the
// values themselves. Bins are made in blocks, only where values fall.
class CQuantileHistogram
{
public:
    CQuantileHistogram(double step, double maximum);

    // A value from 0 to the maximum; one outside is counted at the nearer end.
    void Add(double value);
    std::uint64_t Count() const { return m_count; }
    // The p-th percentile (0 to 100) with linear interpolation between the nearest ranks; not a
    // number when there are no values.
    double Percentile(double p) const;

private:
    static constexpr std::size_t kBlockBins = 1024;
    using Block = std::array<std::uint64_t, kBlockBins>;

    // The grid value of the value of this rank, counted from 0.
    double ValueOfRank(std::uint64_t rank) const;

    double m_step;
    std::size_t m_lastBin;
    std::vector<std::unique_ptr<Block>> m_blocks;
    std::vector<std::uint64_t> m_blockCounts;
    std::uint64_t m_count = 0;
};
