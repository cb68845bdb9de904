/*
 * Loads a log, then keeps one shown row with its solved wind, which Reading returns. Scrubbing and
 * playing both end in ShowRow, which solves the row afresh and announces it. While playing, the
 * frame timer and the clock's ticks both call OnTick, which asks the playback for the row due now
 * and pauses at the end. Until a log is loaded, SetRow and Play do nothing.
 */
#include "LogSession.h"

#include "Clock.h"

#include <QFileInfo>

namespace {

// Often enough for a smooth playing at 60 times.
constexpr int kFrameMilliseconds = 40;

} // namespace

CLogSession::CLogSession(const QString& path, const SReadingRules& rules, double dampingSeconds,
    const CClock& clock, QObject* parent)
    : CInstrumentSession(parent)
    , m_path(path)
    , m_rules(rules)
    , m_clock(clock)
    , m_damper(dampingSeconds)
{
    m_frames.setInterval(kFrameMilliseconds);
    connect(&m_frames, &QTimer::timeout, this, &CLogSession::OnTick);
    connect(&m_loader, &CLogLoader::Progress, this, &CLogSession::Progress);
    connect(&m_loader, &CLogLoader::Loaded, this, &CLogSession::OnLoaded);
    connect(&m_loader, &CLogLoader::Failed, this, &CLogSession::OnFailed);
}

bool CLogSession::Start(QString& error)
{
    return m_loader.Start(m_path, m_rules, error);
}

void CLogSession::OnLoaded(std::shared_ptr<const CLogData> log)
{
    if (log->Rows() == 0) {
        emit NothingToShow(
            tr("%1 has no apparent wind with a speed through water: there is nothing to show.")
                .arg(QFileInfo(m_path).fileName()));
        return;
    }
    m_log = std::move(log);
    // The playback keeps a reference to the log, so m_log must be set first and outlive it.
    m_playback.emplace(*m_log);
    m_row = 0;
    SolveRow();
    emit Loaded();
}

void CLogSession::OnFailed(const QString& error)
{
    emit Failed(tr("Cannot read \"%1\".\n%2").arg(m_path, error));
}

void CLogSession::SetRow(std::size_t row)
{
    if (!m_log || row >= m_log->Rows() || row == m_row)
        return;
    // Playing goes on from the chosen row; without the restart, the next tick would return to the
    // old course.
    if (Playing())
        m_playback->Start(row, m_clock.Now(), m_playback->Speed());
    ShowRow(row);
    emit Updated();
}

void CLogSession::SetDamping(double seconds)
{
    m_damper.SetSeconds(seconds);
    if (m_log)
        SolveRow();
    emit Updated();
}

void CLogSession::Play(double speed)
{
    if (!m_log)
        return;
    if (m_row + 1 >= m_log->Rows())
        SetRow(0);
    m_playback->Start(m_row, m_clock.Now(), speed);
    // When already playing, the restart above has set the speed, and a second connection would
    // call OnTick twice per tick.
    if (Playing())
        return;
    m_frames.start();
    m_ticks = connect(&m_clock, &CClock::Ticked, this, &CLogSession::OnTick);
    emit PlayingChanged(true);
}

void CLogSession::Pause()
{
    if (!Playing())
        return;
    m_frames.stop();
    disconnect(m_ticks);
    emit PlayingChanged(false);
    emit Updated();
}

void CLogSession::OnTick()
{
    const std::size_t row = m_playback->Advance(m_clock.Now());
    if (row != m_row)
        ShowRow(row);
    emit Updated();
    if (m_playback->AtEnd())
        Pause();
}

void CLogSession::ShowRow(std::size_t row)
{
    m_row = row;
    SolveRow();
    emit RowChanged(m_row);
}

void CLogSession::SolveRow()
{
    const SReadingContext context {m_log->Heel(m_row), m_log->Track(m_row),
        m_log->CurrentAt(m_row, m_rules.currentWindowSeconds)};
    m_wind = SolveShownWind(DampedInput(m_row), context, m_rules.corrections);
    m_scale.Rescale(m_wind->triangle, RowTime(m_row));
    ++m_version;
}

double CLogSession::RowTime(std::size_t row) const
{
    return m_log->RowSeconds(row).value_or(static_cast<double>(row));
}

SApparentInput CLogSession::DampedInput(std::size_t row)
{
    // Starts empty, so the mean depends on this row and the damping, not on the rows shown before.
    m_damper.Clear();
    std::size_t first = row;
    const std::optional<double> seconds = m_log->RowSeconds(row);
    if (seconds) {
        // Takes in rows less than the damping span older: with 3 seconds and rows at 10, 11, 12
        // and 13, the row at 13 takes in 11, 12 and 13. A row without a time, or later than this
        // one, ends the span.
        while (first > 0) {
            const std::optional<double> before = m_log->RowSeconds(first - 1);
            if (!before || *before > *seconds || *seconds - *before >= m_damper.Seconds())
                break;
            --first;
        }
    }
    // Without a time for the row, first is still row, and only its own input is added.
    for (std::size_t i = first; i <= row; ++i)
        m_damper.Add(RowTime(i), m_log->Input(i));
    return m_damper.Mean();
}

SInstrumentReading CLogSession::Reading(double now)
{
    SInstrumentReading reading {m_wind, Freshness::kFresh};
    // Playing needs a log, so before one is loaded m_log is not touched here.
    const std::optional<double> played = Playing() ? m_playback->LogSeconds(now) : std::nullopt;
    if (played)
        reading.freshness
            = Assess(m_log->ActivityAt(m_row, *played), *played, m_rules.maxAgeSeconds);
    return reading;
}

QStringList CLogSession::StatusParts(double)
{
    const QString name = QFileInfo(m_path).fileName();
    if (!m_log)
        return {tr("Opening %1").arg(name)};
    return {name, tr("%1 true winds from %2 lines").arg(m_log->Rows()).arg(m_log->Lines())};
}
