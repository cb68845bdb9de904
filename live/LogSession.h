#pragma once

#include "LogLoader.h"
#include "LogPlayback.h"
#include "ShownWind.h"
#include "WindDamper.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <memory>
#include <optional>

// A recorded log: read on a worker thread, then scrubbed row by row or played at a speed.
class CLogSession : public QObject
{
    Q_OBJECT

public:
    CLogSession(const QString& path, const SReadingRules& rules, double dampingSeconds,
        QObject* parent = nullptr);

    // Starts reading the log; false, with error set, when it cannot be opened.
    bool Start(QString& error);
    const QString& Path() const { return m_path; }
    // Nothing until the log has been read.
    const std::shared_ptr<const CLogData>& Log() const { return m_log; }

    std::size_t Row() const { return m_row; }
    void SetRow(std::size_t row);
    void SetDamping(double seconds);
    // From the shown row on; at the end of the log, from its start.
    void Play(double speed);
    void Pause();
    bool Playing() const { return m_timer.isActive(); }

    SInstrumentReading Reading(double now);
    // Grows with every change of the row shown.
    quint64 Version() const { return m_version; }

signals:
    void Progress(qint64 bytes, qint64 size);
    void Loaded();
    void Failed(const QString& error);
    // The row moved, by playing or by SetRow.
    void RowChanged(std::size_t row);
    void PlayingChanged(bool playing);
    // The row or the playing time moved on.
    void Updated();

private:
    void OnLoaded(std::shared_ptr<const CLogData> log);
    void OnTick();
    // The damped input of the row: the rows of the span before it, on the log's clock.
    SApparentInput DampedInput(std::size_t row);
    // The time the scale follows: the log's, or a row a second without one.
    double RowTime(std::size_t row) const;

    QString m_path;
    SReadingRules m_rules;
    CLogLoader m_loader;
    std::shared_ptr<const CLogData> m_log;
    std::optional<CLogPlayback> m_playback;
    QTimer m_timer;
    std::size_t m_row = 0;
    CWindDamper m_damper;
    CScaleHysteresis m_scale;
    quint64 m_version = 0;
};
