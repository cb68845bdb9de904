#pragma once

#include "ActivityMonitor.h"
#include "InstrumentFeed.h"
#include "InstrumentSession.h"
#include "LiveWindHistory.h"
#include "ScaleHysteresis.h"
#include "WindDamper.h"

#include <QString>
#include <memory>
#include <optional>

class CClock;

// A session on live instruments from one network source, read on a thread of its own. It keeps
// the damped wind and judges by the clock whether it is fresh; damping and the scale follow the
// times at which the inputs arrived.
class CLiveSession : public CInstrumentSession
{
    Q_OBJECT

public:
    CLiveSession(const SEndpoint& source, const SReadingRules& rules, double dampingSeconds,
        const CClock& clock, QObject* parent = nullptr);
    ~CLiveSession() override;

    // Starts reading; false, with error set, when the source cannot be opened.
    bool Start(QString& error);
    QString Name() const;

    SInstrumentReading Reading(double now) override;
    // Grows with every true wind that came.
    quint64 Version() const override { return m_version; }
    // The wind shown stays until the next one comes.
    void SetDamping(double seconds) override { m_damper.SetSeconds(seconds); }
    // The source, the sentences of the last second, the age of the last apparent wind, and what
    // the source said last while no sentence has come since: a connection made or lost.
    QStringList StatusParts(double now) override;
    const CLiveWindHistory* WindHistory() const override { return &m_history; }

private:
    void TakeBatch();
    // The true wind as the form shows it, undamped.
    void AddToHistory(const SShownWind& wind);

    const CClock& m_clock;
    double m_maxAge;
    SInstrumentCorrections m_corrections;
    std::unique_ptr<CInstrumentFeed> m_feed;
    CActivityMonitor m_monitor;
    CWindDamper m_damper;
    CScaleHysteresis m_scale;
    std::optional<SShownWind> m_wind;
    CLiveWindHistory m_history;
    QString m_notice;
    quint64 m_version = 0;
};
