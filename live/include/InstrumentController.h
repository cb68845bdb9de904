#pragma once

#include "StreamProcessor.h"

#include <QObject>
#include <QString>
#include <memory>

class CConnectDialog;
class CLiveSession;
class CLogPanel;
class CLogSession;
class CQuorvaneView;
struct SInstrumentReading;
class QAction;
class QActionGroup;
class QDockWidget;
class QLabel;
class QMainWindow;
class QProgressBar;
class QSettings;
class QTimer;
class QToolBar;

// The window on the boat: live instruments or a recorded log drive the form and its diagram,
// through quorvane-nmea's reader. It owns the commands for them, the Hold toolbar, the status
// line and the log's panel; the frame places its actions in the menus.
class CInstrumentController : public QObject
{
    Q_OBJECT

public:
    enum class Mode { kTyped, kLive, kLog };
    // The damping the View menu offers, in seconds.
    static constexpr int kDampings[] = {0, 2, 5, 10};

    CInstrumentController(QMainWindow* frame, CQuorvaneView* view);
    ~CInstrumentController() override;

    QAction* ConnectAction() const { return m_connect; }
    QAction* DisconnectAction() const { return m_disconnect; }
    QAction* OpenLogAction() const { return m_openLog; }
    QAction* CloseLogAction() const { return m_closeLog; }
    QAction* HoldAction() const { return m_hold; }
    QActionGroup* DampingActions() const { return m_damping; }

    // The sentences' checks and the max age, as quorvane-nmea's options give them.
    void SetReadingRules(const SReadingRules& rules) { m_rules = rules; }
    const SReadingRules& ReadingRules() const { return m_rules; }

    // Reads the instruments from udp://[ADDRESS:]PORT or tcp://HOST:PORT; false, with the reason
    // told in a message, when that is no such source or cannot be opened.
    bool Connect(const QString& source);
    void Disconnect();
    // Reads a recorded log on a worker thread and then shows it; false, told, when it cannot be
    // opened.
    bool OpenLog(const QString& path);
    void CloseLog();

    Mode GetMode() const;
    // In seconds, one of kDampings.
    int Damping() const { return m_dampingSeconds; }
    void SetDamping(int seconds);
    bool Held() const;
    void SetHold(bool held);

    // The remembered source of the Connect dialog and the damping.
    void ReadSettings(QSettings& settings);
    void WriteSettings(QSettings& settings) const;

    QLabel* StatusLine() const { return m_status; }
    QProgressBar* ProgressBar() const { return m_progress; }
    QToolBar* ToolBar() const { return m_toolBar; }
    CLogPanel* LogPanel() const { return m_panel; }

protected:
    // Space in an input of the form holds while the instruments drive it: the inputs take no
    // blank anyway.
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    // The user picked a log in File > Open Log...; the shell opens it as its document.
    void OpenLogRequested(const QString& path);

private:
    void CreateActions();
    void CreateWidgets();
    void OnConnectCommand();
    void OnOpenLogCommand();
    void OnLogLoaded();
    void OnLogFailed(const QString& error);
    void OnFormUsed();
    // Shows what the instruments give now, unless held, and says it in the status line.
    void Refresh();
    // A log is being read; the form stays as it was meanwhile.
    bool Loading() const;
    void ShowReading(const SInstrumentReading& reading, quint64 version);
    QString StatusText(const SInstrumentReading& reading, double now) const;
    // The commands, toolbar, status line and panel of the mode.
    void ShowMode();
    // The window grows to show what the mode added, unless it fills the screen.
    void FitFrame();
    // Ends the live or log session; what it left on the form stays as a computed triangle.
    void EndSessions();
    // The form shows the new session's instruments at once.
    void StartMode();
    void Warn(const QString& message) const;

    QMainWindow* m_frame;
    CQuorvaneView* m_view;
    SReadingRules m_rules;
    int m_dampingSeconds = 0;
    // What the Connect dialog offers, as ParseSource reads it.
    QString m_lastSource;
    std::unique_ptr<CLiveSession> m_live;
    std::unique_ptr<CLogSession> m_log;
    // The version of the session's data last shown on the form, while the form shows it.
    quint64 m_shownVersion = 0;
    bool m_formShowsReading = false;

    QAction* m_connect;
    QAction* m_disconnect;
    QAction* m_openLog;
    QAction* m_closeLog;
    QAction* m_hold;
    QActionGroup* m_damping;
    QToolBar* m_toolBar;
    QLabel* m_status;
    QProgressBar* m_progress;
    QDockWidget* m_dock;
    CLogPanel* m_panel;
    QTimer* m_statusTimer;
};
