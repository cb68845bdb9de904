#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

// A value as a whole number of hundredths below 65,500 that gives it back to the last bit, when
// there is one: most instruments send their values so.
std::optional<std::uint16_t> Hundredths(double value);

// A value that not every log has, a row each: nothing until the first row that has one, since
// most logs have none, and then two bytes a row, a value kept whole beside them only where
// hundredths would not give it back to the last bit.
class CHundredthsColumn
{
public:
    static constexpr std::size_t kBytesPerRow = sizeof(std::uint16_t);

    // The value of the next row, after rowsBefore rows.
    void Add(std::size_t rowsBefore, const std::optional<double>& value);
    std::optional<double> At(std::size_t row) const;
    bool Empty() const { return m_cells.empty(); }
    void ShrinkToFit();

private:
    static constexpr std::uint16_t kNone = 0xffff, kWhole = 0xfffe;

    std::vector<std::uint16_t> m_cells;
    // The values kept whole, by row.
    std::vector<std::pair<std::size_t, double>> m_whole;
};
