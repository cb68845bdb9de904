#pragma once

#include "ColorScheme.h"
#include "InstrumentPresenter.h"

#include <QFileDialog>
#include <QMainWindow>

class CInstrumentDisplay;
class CLogPanel;
class CNumberChoice;
class CWindHistoryPanel;
class CNavigationPanel;
class QDockWidget;
class QLabel;
class QProgressBar;
class QToolBar;

// The main window: the menus and the form view. While instruments drive the form it adds the
// Hold toolbar, the status line and the navigation panel beside the form, and for a log its
// panel under the form.
class CMainFrame : public QMainWindow
{
    Q_OBJECT

public:
    explicit CMainFrame(QWidget* parent = nullptr);

    // The instruments' commands, in the File menu before Exit and in a View menu, and their bars.
    void AddInstruments(CInstrumentPresenter& instruments);
    // The recent logs after the File menu's log commands, newest first.
    void SetRecentLogs(const QStringList& paths);
    // What File, Connect to Instruments offers, as udp://… or tcp://…; a source it connects to
    // takes its place.
    const QString& InstrumentSource() const { return m_instrumentSource; }
    void SetInstrumentSource(const QString& source) { m_instrumentSource = source; }
    // The boat file whose corrections are in use, empty for none: its name in the status line.
    void ShowBoatFile(const QString& path);
    // The instrument view and the units of the values shown.
    CInstrumentDisplay* InstrumentDisplay() const { return m_instrumentDisplay; }
    // The window's geometry for the next run: laid out as in typed use, at the size it had before
    // instruments or a log made it grow.
    QByteArray TypedGeometry();
    // Checks View, Night by the mode, without telling ColorModeChosen.
    void ShowColorMode(SColorScheme::Mode mode);
    // View, Wind History: the span of the live wind history in minutes, 0 for none shown.
    int HistoryMinutes() const;
    void SetHistoryMinutes(int minutes);

signals:
    void AboutRequested();
    // The user chose a log to open, in Open Log or among the recent ones.
    void LogChosen(const QString& path);
    // The user chose a boat file to read the instruments by, or to read them without one.
    void BoatFileChosen(const QString& path);
    void BoatFileForgotten();
    // The user chose logs to calibrate the instruments from.
    void CalibrationChosen(const QStringList& logs);
    // The user turned View, Night on or off.
    void ColorModeChosen(SColorScheme::Mode mode);

private:
    void CreateMenu();
    void CreateInstrumentBars();
    void ConnectInstruments();
    void OnConnectCommand();
    QStringList ChooseLogs(const QString& title, QFileDialog::FileMode mode);
    void OnOpenLogCommand();
    void OnBoatFileCommand();
    void OnCalibrateCommand();
    void ShowMode(CInstrumentPresenter::Mode mode);
    void ShowStatusBar();
    void ShowHistorySpan(int minutes);
    // The log open or the live source, before the program's name.
    void ShowTitle();
    // The window grows to show what the mode added, unless it fills the screen, and stays on the
    // screen; back in typed use it takes the size it had before.
    void FitToContents(CInstrumentPresenter::Mode mode);
    // Shown, and neither maximized nor full screen: its size is the program's to choose.
    bool SizedByContents() const;

    QMenu* m_file = nullptr;
    QAction* m_exit = nullptr;
    QAction* m_help = nullptr;
    // The recent logs stand before it.
    QAction* m_recentEnd = nullptr;
    QList<QAction*> m_recentLogs;

    CInstrumentPresenter* m_instruments = nullptr;
    QString m_instrumentSource;
    QToolBar* m_instrumentBar = nullptr;
    QLabel* m_status = nullptr;
    QString m_boatFilePath;
    QLabel* m_boatFile = nullptr;
    QAction* m_forgetBoatFile = nullptr;
    QAction* m_night = nullptr;
    CNumberChoice* m_historySpan = nullptr;
    CWindHistoryPanel* m_historyPanel = nullptr;
    QDockWidget* m_historyDock = nullptr;
    QProgressBar* m_progress = nullptr;
    CLogPanel* m_logPanel = nullptr;
    QDockWidget* m_logDock = nullptr;
    CNavigationPanel* m_navigationPanel = nullptr;
    QDockWidget* m_navigationDock = nullptr;
    CInstrumentDisplay* m_instrumentDisplay = nullptr;
    // The size in typed use, while instruments or a log have the window.
    QSize m_typedSize;
};
