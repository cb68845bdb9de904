#include "ReplayPacer.h"

#include <algorithm>

double CReplayPacer::Due(std::optional<double> logSeconds, double now)
{
    if (!m_started) {
        m_started = true;
        m_anchorDue = m_lastDue = now;
    }
    ++m_linesSinceAnchor;
    m_jump.reset();
    if (logSeconds && m_anchorLog && *logSeconds > *m_anchorLog) {
        const double elapsed = *logSeconds - *m_anchorLog;
        if (elapsed > kMaxGap) {
            // The lines around so long a gap tell no rate.
            m_jump = elapsed;
            m_anchorDue += kMaxGap / m_speed;
        } else {
            m_rate = static_cast<double>(m_linesSinceAnchor) / elapsed;
            m_anchorDue += elapsed / m_speed;
        }
        m_anchorLog = logSeconds;
        m_linesSinceAnchor = 0;
    } else if (logSeconds && (!m_anchorLog || *logSeconds < *m_anchorLog)) {
        // The log's first time, or its clock went back: paced from here by this time.
        m_anchorLog = logSeconds;
        m_anchorDue = m_lastDue;
        m_linesSinceAnchor = 0;
    }
    double due = m_anchorDue;
    if (m_rate > 0)
        due += static_cast<double>(m_linesSinceAnchor) / m_rate / m_speed;
    m_lastDue = std::max(m_lastDue, due);
    return m_lastDue;
}
