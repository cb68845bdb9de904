/*
 * Stores optional values in two bytes a row without losing a bit. Add keeps a value as hundredths
 * where that is exact; otherwise it marks the cell and puts the double in a side list, where At
 * looks it up by row. Rows must be added in order, one call for each.
 */
#include "HundredthsColumn.h"

#include <algorithm>
#include <cmath>

std::optional<std::uint16_t> Hundredths(double value)
{
    // Written as a negated range so that NaN is refused too. Negative zero is refused because its
    // sign would be lost. Below 655 the result is at most 65,500, clear of the two marks kWhole
    // and kNone.
    if (!(value >= 0 && value < 655) || std::signbit(value))
        return std::nullopt;
    const auto hundredths = static_cast<std::uint16_t>(std::lround(value * 100));
    // Dividing back is the test: 7.31 gives 731, which returns the same double, while 7.315 has no
    // whole number of hundredths and is refused.
    if (hundredths / 100.0 != value)
        return std::nullopt;
    return hundredths;
}

void CHundredthsColumn::Add(std::size_t rowsBefore, const std::optional<double>& value)
{
    if (m_cells.empty()) {
        if (!value)
            return;
        // The rows passed over so far get empty cells, so that a cell's index is its row: a first
        // value after 3 rows lands in cell 3.
        m_cells.assign(rowsBefore, kNone);
    }
    if (!value) {
        m_cells.push_back(kNone);
    } else if (const std::optional<std::uint16_t> hundredths = Hundredths(*value)) {
        m_cells.push_back(*hundredths);
    } else {
        m_cells.push_back(kWhole);
        m_whole.emplace_back(rowsBefore, *value);
    }
}

std::optional<double> CHundredthsColumn::At(std::size_t row) const
{
    const std::uint16_t cell = row < m_cells.size() ? m_cells[row] : kNone;
    if (cell == kNone)
        return std::nullopt;
    if (cell != kWhole)
        return cell / 100.0;
    // Add appends in row order, so the list is sorted for this search, and each kWhole cell has
    // its entry, so the search finds one.
    const auto whole = std::lower_bound(m_whole.begin(), m_whole.end(), row,
        [](const auto& entry, std::size_t row) { return entry.first < row; });
    return whole->second;
}

void CHundredthsColumn::ShrinkToFit()
{
    m_cells.shrink_to_fit();
    m_whole.shrink_to_fit();
}
