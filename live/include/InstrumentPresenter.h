#pragma once

#include "DampingChoice.h"
#include "InstrumentValues.h"
#include "Navigation.h"
#include "StreamProcessor.h"

#include <QAction>
#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class CClock;
class CLiveWindHistory;
class CInstrumentSession;
class CLogData;
class CLogSession;
class CQuorvaneView;
struct SInstrumentReading;

// The window on the boat: live instruments or a recorded log drive the form and its diagram
// until the user holds them. The presenter keeps the mode and its commands, and signals each
// change of the mode, the status line and a log's progress for the frame to show. It refreshes on
// the clock's ticks too, since data goes stale with time alone.
class CInstrumentPresenter : public QObject
{
    Q_OBJECT

public:
    enum class Mode { kTyped, kLive, kOpeningLog, kLog };
    Q_ENUM(Mode)

    CInstrumentPresenter(CQuorvaneView& view, CClock& clock, QObject* parent = nullptr);
    ~CInstrumentPresenter() override;

    QAction* DisconnectAction() const { return m_disconnect; }
    QAction* CloseLogAction() const { return m_closeLog; }
    QAction* HoldAction() const { return m_hold; }
    CDampingChoice* DampingChoice() const { return m_damping; }

    // The sentences' checks, the max age and the corrections, as quorvane-nmea's options give
    // them. The session shown starts again with them: a log from its start, the instruments from
    // the same source.
    void SetReadingRules(const SReadingRules& rules);
    const SReadingRules& ReadingRules() const { return m_rules; }

    // Reads the instruments from udp://[ADDRESS:]PORT or tcp://HOST:PORT; false, with Failed
    // told, when that is no such source or cannot be opened.
    bool Connect(const QString& source);
    void Disconnect();
    // Reads a recorded log on a worker thread and then shows it; false, with Failed told, when it
    // cannot be opened.
    bool OpenLog(const QString& path);
    void CloseLog();
    // Ends the session shown, if any, and shows this one in the mode; Connect and OpenLog start
    // theirs here.
    void Start(std::unique_ptr<CInstrumentSession> session, Mode mode);

    Mode GetMode() const { return m_mode; }
    // In seconds, one of CDampingChoice::kSeconds; any other number is no damping.
    int Damping() const { return m_damping->Seconds(); }
    void SetDamping(int seconds);
    bool Held() const { return m_hold->isChecked(); }
    // Only while instruments drive the form; a log that plays pauses.
    void SetHold(bool held);
    const QString& Status() const { return m_status; }

    // The log once it has been read, and the file of the log open or being opened; nothing
    // without a log.
    std::shared_ptr<const CLogData> Log() const;
    QString LogPath() const;
    // The source that the instruments are read from while live, else nothing.
    QString LiveSource() const;
    // The commands of the log's panel. Choosing a row and Play release a Hold.
    void ChooseRow(std::size_t row);
    void Play(double speed);
    void Pause();
    void ChooseSpeed(double speed);

signals:
    void ModeChanged(Mode mode);
    void StatusChanged(const QString& status);
    // Bytes read of the log's size.
    void LogProgress(qint64 bytes, qint64 size);
    // The log's row moved, by playing or by ChooseRow.
    void RowChanged(std::size_t row);
    void PlayingChanged(bool playing);
    // The log was read to its end: it shows its winds, or held none to show.
    void LogRead(const QString& path, bool usable);
    // A session could not start or go on: the message says which and why.
    void Failed(const QString& message);
    // Something for the status line for a while, as when a log has nothing to show.
    void Noted(const QString& note);
    // What goes beside the form with each wind shown, all unknown while nothing is fresh.
    void NavigationShown(const SNavigation& navigation);
    // The live session's true winds up to the clock's time, with each refresh.
    void WindHistoryShown(const CLiveWindHistory& history, double now);
    // The values of each wind shown, for the instrument view; nothing once no session is shown.
    void InstrumentsShown(const std::optional<SInstrumentValues>& values);
    // The values last shown are no longer fresh.
    void InstrumentsStale();

private:
    void CreateActions();
    void SetMode(Mode mode);
    // The session's wind at the clock's time, unless held, and the status line.
    void Refresh();
    void Show(const SInstrumentReading& reading);
    void SetStatus(const QStringList& parts);
    // Shows the session, the one before it having ended.
    void Begin(std::unique_ptr<CInstrumentSession> session, Mode mode);
    // Ends the session, if any; what it left on the form stays as a triangle computed there.
    void End();

    CQuorvaneView& m_view;
    CClock& m_clock;
    SReadingRules m_rules;
    Mode m_mode = Mode::kTyped;
    std::unique_ptr<CInstrumentSession> m_session;
    // The session while it is a log, for the log's own commands.
    CLogSession* m_log = nullptr;
    // The source of the live session, as it listens or connects.
    QString m_liveSource;
    // The session's version that the form shows, while it shows one.
    std::optional<quint64> m_shownVersion;
    QString m_status;
    QMetaObject::Connection m_ticks;

    QAction* m_disconnect;
    QAction* m_closeLog;
    QAction* m_hold;
    CDampingChoice* m_damping;
};
