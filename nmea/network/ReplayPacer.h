#pragma once

#include <cstdint>
#include <optional>

// When each line of a log is due when it is replayed at a speed, 1 being as recorded: by the
// log's own clock (RMC, ZDA). Between two times, and in a stretch without any, the lines go at
// the rate they went between the last two times; before that rate is known, at once. A gap of
// the log's clock longer than kMaxGap seconds, a recording paused or a clock set anew, is
// replayed as one of kMaxGap, and leaves the rate as it was.
class CReplayPacer
{
public:
    static constexpr double kMaxGap = 60;

    explicit CReplayPacer(double speed)
        : m_speed(speed)
    { }

    // After each line, with the log's clock as it stands then and the time now: when the line
    // is due. The times never go back.
    double Due(std::optional<double> logSeconds, double now);
    // The seconds of log time the clock jumped by at the line just paced, if it did.
    std::optional<double> Jump() const { return m_jump; }

private:
    double m_speed;
    bool m_started = false;
    // The last time the log gave, when it is due, and the lines since.
    std::optional<double> m_anchorLog;
    double m_anchorDue = 0;
    std::uint64_t m_linesSinceAnchor = 0;
    // Lines per second of log time; 0 until known.
    double m_rate = 0;
    double m_lastDue = 0;
    std::optional<double> m_jump;
};
