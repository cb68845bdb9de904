#pragma once

#include "InstrumentSession.h"
#include "LogLoader.h"
#include "LogPlayback.h"
#include "ScaleHysteresis.h"
#include "WindDamper.h"

#include <QString>
#include <QTimer>
#include <memory>
#include <optional>

class CClock;

// A session on a recorded log: read on a worker thread, then shown row by row as the user scrubs,
// or played at a speed on the clock. Damping and the scale follow the log's own time.
class CLogSession : public CInstrumentSession
{
    Q_OBJECT

public:
    CLogSession(const QString& path, const SReadingRules& rules, double dampingSeconds,
        const CClock& clock, QObject* parent = nullptr);

    // Starts reading the log; false, with error set, when it cannot be opened.
    bool Start(QString& error);
    const QString& Path() const { return m_path; }
    // Nothing until the log has been read.
    const std::shared_ptr<const CLogData>& Log() const { return m_log; }

    std::size_t Row() const { return m_row; }
    void SetRow(std::size_t row);
    // From the shown row on; at the end of the log, from its start.
    void Play(double speed);
    void Pause();
    bool Playing() const { return m_frames.isActive(); }

    // Fresh unless playing has gone into a gap of the log longer than the max age; nothing to
    // show, and nothing missing, while the log is read.
    SInstrumentReading Reading(double now) override;
    // Grows with every change of the row shown or of its damping.
    quint64 Version() const override { return m_version; }
    void SetDamping(double seconds) override;
    // The log's file name, and how many true winds it gave; while it is read, that it is.
    QStringList StatusParts(double now) override;

signals:
    void Progress(qint64 bytes, qint64 size);
    // Read, with rows to show.
    void Loaded();
    // The messages say which log and why, for the user. The session may be deleted on either,
    // so nothing follows them.
    void Failed(const QString& message);
    void NothingToShow(const QString& note);
    // The row moved, by playing or by SetRow.
    void RowChanged(std::size_t row);
    void PlayingChanged(bool playing);

private:
    void OnLoaded(std::shared_ptr<const CLogData> log);
    void OnFailed(const QString& error);
    // Moves the playing on to the row due now.
    void OnTick();
    void ShowRow(std::size_t row);
    // Solves the shown row's wind, damped over the rows of the span before it.
    void SolveRow();
    SApparentInput DampedInput(std::size_t row);
    // The time the damping and the scale follow: the log's, or a row a second without one.
    double RowTime(std::size_t row) const;

    QString m_path;
    SReadingRules m_rules;
    const CClock& m_clock;
    CLogLoader m_loader;
    std::shared_ptr<const CLogData> m_log;
    std::optional<CLogPlayback> m_playback;
    // While playing, moves the row on more often than the clock ticks, for a smooth playing.
    QTimer m_frames;
    QMetaObject::Connection m_ticks;
    std::size_t m_row = 0;
    CWindDamper m_damper;
    CScaleHysteresis m_scale;
    std::optional<SShownWind> m_wind;
    quint64 m_version = 0;
};
