#pragma once

#include "ActivityMonitor.h"
#include "InstrumentFeed.h"
#include "ShownWind.h"
#include "WindDamper.h"

#include <QObject>
#include <QString>
#include <memory>
#include <optional>

// The instruments live from one source: what has come, damped, and how fresh it is, on the
// clock of SteadySeconds().
class CLiveSession : public QObject
{
    Q_OBJECT

public:
    CLiveSession(const SEndpoint& source, const SReadingRules& rules, double dampingSeconds,
        QObject* parent = nullptr);
    ~CLiveSession() override;

    // Starts reading; false, with error set, when the source cannot be opened.
    bool Start(QString& error);

    QString Name() const;
    // What the source said last, a connection made or lost, while no sentence has come since.
    QString Notice() const;
    void SetDamping(double seconds) { m_damper.SetSeconds(seconds); }

    SInstrumentReading Reading(double now);
    double SentencesPerSecond(double now) { return m_monitor.SentencesPerSecond(now); }
    std::optional<double> LastApparentWind() const { return m_monitor.Activity().apparentWind; }
    // Grows with every true wind that came.
    quint64 Version() const { return m_version; }

signals:
    // True winds, sentences or a message came.
    void Updated();

private:
    void TakeBatch();

    double m_maxAge;
    std::unique_ptr<CInstrumentFeed> m_feed;
    CActivityMonitor m_monitor;
    CWindDamper m_damper;
    CScaleHysteresis m_scale;
    std::optional<double> m_lastSample;
    QString m_lastMessage;
    double m_lastMessageSeconds = 0;
    quint64 m_version = 0;
};
