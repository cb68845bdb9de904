#include "LogSession.h"

#include "SteadyClock.h"

namespace {

// Often enough for a smooth playing at 60 times.
constexpr int kTickMilliseconds = 40;

} // namespace

CLogSession::CLogSession(
    const QString& path, const SReadingRules& rules, double dampingSeconds, QObject* parent)
    : QObject(parent)
    , m_path(path)
    , m_rules(rules)
    , m_damper(dampingSeconds)
{
    m_timer.setInterval(kTickMilliseconds);
    connect(&m_timer, &QTimer::timeout, this, &CLogSession::OnTick);
    connect(&m_loader, &CLogLoader::Progress, this, &CLogSession::Progress);
    connect(&m_loader, &CLogLoader::Loaded, this, &CLogSession::OnLoaded);
    connect(&m_loader, &CLogLoader::Failed, this, &CLogSession::Failed);
}

bool CLogSession::Start(QString& error)
{
    return m_loader.Start(m_path, m_rules, error);
}

void CLogSession::OnLoaded(std::shared_ptr<const CLogData> log)
{
    m_log = std::move(log);
    m_playback.emplace(*m_log);
    m_row = 0;
    ++m_version;
    emit Loaded();
}

void CLogSession::SetRow(std::size_t row)
{
    if (!m_log || row >= m_log->Rows() || row == m_row)
        return;
    m_row = row;
    if (Playing())
        m_playback->Start(m_row, SteadySeconds(), m_playback->Speed());
    ++m_version;
    emit RowChanged(m_row);
    emit Updated();
}

void CLogSession::SetDamping(double seconds)
{
    m_damper.SetSeconds(seconds);
    ++m_version;
    emit Updated();
}

void CLogSession::Play(double speed)
{
    if (!m_log || m_log->Rows() == 0)
        return;
    if (m_row + 1 >= m_log->Rows())
        SetRow(0);
    m_playback->Start(m_row, SteadySeconds(), speed);
    if (!m_timer.isActive()) {
        m_timer.start();
        emit PlayingChanged(true);
    }
}

void CLogSession::Pause()
{
    if (!m_timer.isActive())
        return;
    m_timer.stop();
    emit PlayingChanged(false);
    emit Updated();
}

void CLogSession::OnTick()
{
    const std::size_t row = m_playback->Advance(SteadySeconds());
    if (row != m_row) {
        m_row = row;
        ++m_version;
        emit RowChanged(m_row);
    }
    emit Updated();
    if (m_playback->AtEnd())
        Pause();
}

double CLogSession::RowTime(std::size_t row) const
{
    return m_log->RowSeconds(row).value_or(static_cast<double>(row));
}

SApparentInput CLogSession::DampedInput(std::size_t row)
{
    m_damper.Clear();
    std::size_t first = row;
    const std::optional<double> seconds = m_log->RowSeconds(row);
    if (seconds) {
        while (first > 0) {
            const std::optional<double> before = m_log->RowSeconds(first - 1);
            if (!before || *before > *seconds || *seconds - *before >= m_damper.Seconds())
                break;
            --first;
        }
    }
    for (std::size_t i = first; i <= row; ++i)
        m_damper.Add(RowTime(i), m_log->Input(i));
    return m_damper.Mean();
}

SInstrumentReading CLogSession::Reading(double now)
{
    SInstrumentReading reading;
    if (!m_log || m_log->Rows() == 0)
        return reading;
    reading.freshness = Freshness::kFresh;
    const std::optional<double> played = Playing() ? m_playback->LogSeconds(now) : std::nullopt;
    if (played)
        reading.freshness
            = Assess(m_log->ActivityAt(m_row, *played), *played, m_rules.maxAgeSeconds);
    reading.wind = ShowWind(DampedInput(m_row), RowTime(m_row), m_scale);
    return reading;
}
