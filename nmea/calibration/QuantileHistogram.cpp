/*
 * Counts values in bins one step wide and reads percentiles back by walking the counts to a rank.
 * Add keeps a total for each block beside its bins, so that ValueOfRank can skip whole blocks.
 */
#include "QuantileHistogram.h"

#include <algorithm>
#include <cmath>
#include <limits>

CQuantileHistogram::CQuantileHistogram(double step, double maximum)
    : m_step(step)
    , m_lastBin(static_cast<std::size_t>(std::ceil(maximum / step)))
    , m_blocks(m_lastBin / kBlockBins + 1)
    , m_blockCounts(m_blocks.size())
{ }

void CQuantileHistogram::Add(double value)
{
    const double bin = std::round(value / m_step);
    // Written as a negation so that not a number also lands in bin 0 and does not reach the cast.
    const std::size_t index = !(bin > 0)        ? 0
        : bin >= static_cast<double>(m_lastBin) ? m_lastBin
                                                : static_cast<std::size_t>(bin);
    std::unique_ptr<Block>& block = m_blocks[index / kBlockBins];
    if (!block)
        block = std::make_unique<Block>();
    ++(*block)[index % kBlockBins];
    ++m_blockCounts[index / kBlockBins];
    ++m_count;
}

double CQuantileHistogram::ValueOfRank(std::uint64_t rank) const
{
    std::size_t b = 0;
    // The rank must be below m_count, or the walk runs off the end. A block not made has count 0
    // and is passed over, so the one dereferenced exists.
    for (; rank >= m_blockCounts[b]; ++b)
        rank -= m_blockCounts[b];
    const Block& block = *m_blocks[b];
    std::size_t i = 0;
    for (; rank >= block[i]; ++i)
        rank -= block[i];
    return static_cast<double>(b * kBlockBins + i) * m_step;
}

double CQuantileHistogram::Percentile(double p) const
{
    if (m_count == 0)
        return std::numeric_limits<double>::quiet_NaN();
    const double rank = p / 100 * static_cast<double>(m_count - 1);
    const auto below = static_cast<std::uint64_t>(rank);
    const std::uint64_t above = std::min(below + 1, m_count - 1);
    const double low = ValueOfRank(below);
    return low + (ValueOfRank(above) - low) * (rank - static_cast<double>(below));
}
