#pragma once

#include "InstrumentPresenter.h"

#include <QMainWindow>

class CInstrumentDisplay;
class CLogPanel;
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

signals:
    void AboutRequested();
    // The user chose a log to open, in Open Log or among the recent ones.
    void LogChosen(const QString& path);
    // The user chose a boat file to read the instruments by, or to read them without one.
    void BoatFileChosen(const QString& path);
    void BoatFileForgotten();

private:
    void CreateMenu();
    void CreateInstrumentBars();
    void ConnectInstruments();
    void OnConnectCommand();
    void OnOpenLogCommand();
    void OnBoatFileCommand();
    void ShowMode(CInstrumentPresenter::Mode mode);
    void ShowStatusBar();
    // The log open or the live source, before the program's name.
    void ShowTitle();
    // The window grows to show what the mode added, unless it fills the screen, and stays on the
    // screen; back in typed use it takes the size it had before.
    void FitToContents(CInstrumentPresenter::Mode mode);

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
    QProgressBar* m_progress = nullptr;
    CLogPanel* m_logPanel = nullptr;
    QDockWidget* m_logDock = nullptr;
    CNavigationPanel* m_navigationPanel = nullptr;
    QDockWidget* m_navigationDock = nullptr;
    CInstrumentDisplay* m_instrumentDisplay = nullptr;
    // The size in typed use, while instruments or a log have the window.
    QSize m_typedSize;
};
