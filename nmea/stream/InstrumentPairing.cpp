/*
 * Holds one computed wind until the nearer instrument wind is known, then passes the pair to the
 * handler. Line numbers must rise, as they serve as the distances.
 */
#include "InstrumentPairing.h"

void CInstrumentPairing::OnApparentWind(long line, const std::optional<SComputedWind>& computed)
{
    ReleasePending();
    // An instrument wind from before the previous apparent wind belongs to that one and is not
    // offered here.
    std::optional<SLineWind> before;
    if (m_lastInstrumentWind
        && (!m_lastApparentLine || m_lastInstrumentWind->line > *m_lastApparentLine))
        before = m_lastInstrumentWind;
    m_lastApparentLine = line;
    if (computed)
        m_pending = SPending {line, *computed, before};
}

void CInstrumentPairing::OnInstrumentTrueWind(long line, const SInstrumentTrueWind& wind)
{
    m_lastInstrumentWind = SLineWind {line, wind};
    if (!m_pending)
        return;
    const std::optional<SLineWind>& before = m_pending->before;
    const bool afterIsNearer = !before || line - m_pending->line <= m_pending->line - before->line;
    Release(afterIsNearer ? wind : before->wind);
}

void CInstrumentPairing::OnOtherLine(long line)
{
    // Once this line is as far as the one before, a later one can only be farther.
    if (m_pending && m_pending->before
        && line - m_pending->line >= m_pending->line - m_pending->before->line)
        Release(m_pending->before->wind);
}

void CInstrumentPairing::Finish()
{
    ReleasePending();
    m_lastInstrumentWind.reset();
    m_lastApparentLine.reset();
}

void CInstrumentPairing::ReleasePending()
{
    if (!m_pending)
        return;
    if (m_pending->before)
        Release(m_pending->before->wind);
    else
        Release(std::nullopt);
}

void CInstrumentPairing::Release(const std::optional<SInstrumentTrueWind>& instruments)
{
    // The row is copied out before the reset destroys its source.
    const SComparedWind row {m_pending->computed, instruments};
    m_pending.reset();
    m_handler(row);
}
