#pragma once

#include <cstddef>
#include <optional>

class CLogData;

// Plays the rows of a log at a speed, where 1 is as recorded: a row is due when the log time since
// the previous row, divided by the speed, has passed. A row without a time, or whose time goes
// back, is due one second after the previous row.
class CLogPlayback
{
public:
    explicit CLogPlayback(const CLogData& log)
        : m_log(log)
    { }

    // Plays from a row on, from now.
    void Start(std::size_t row, double now, double speed);
    // The row due at now; the last one stays.
    std::size_t Advance(double now);
    std::size_t Row() const { return m_row; }
    double Speed() const { return m_speed; }
    bool AtEnd() const;
    // The log's time the playing has reached at now, when the row has one.
    std::optional<double> LogSeconds(double now) const;

private:
    // Seconds of log time from a row to the next.
    double Interval(std::size_t row) const;

    const CLogData& m_log;
    std::size_t m_row = 0;
    // When the row became due.
    double m_rowDue = 0;
    double m_speed = 1;
};
