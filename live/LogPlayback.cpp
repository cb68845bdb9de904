/*
 * Turns a clock passed in by the caller into a row number: Start fixes a row and its due time, and
 * Advance walks on from there as far as now allows.
 */
#include "LogPlayback.h"

#include "LogData.h"

void CLogPlayback::Start(std::size_t row, double now, double speed)
{
    m_row = row;
    m_rowDue = now;
    m_speed = speed;
}

std::size_t CLogPlayback::Advance(double now)
{
    while (!AtEnd()) {
        const double due = m_rowDue + Interval(m_row) / m_speed;
        if (now < due)
            break;
        // Counted from the due time, not from now, so late calls add no lag: 2 s of log at speed
        // 10 take 0.2 s.
        m_rowDue = due;
        ++m_row;
    }
    return m_row;
}

bool CLogPlayback::AtEnd() const
{
    return m_row + 1 >= m_log.Rows();
}

std::optional<double> CLogPlayback::LogSeconds(double now) const
{
    const std::optional<double> seconds = m_log.RowSeconds(m_row);
    if (!seconds)
        return std::nullopt;
    return *seconds + (now - m_rowDue) * m_speed;
}

double CLogPlayback::Interval(std::size_t row) const
{
    const std::optional<double> from = m_log.RowSeconds(row);
    const std::optional<double> to = m_log.RowSeconds(row + 1);
    if (from && to && *to >= *from)
        return *to - *from;
    return 1;
}
