#pragma once

#include <QMainWindow>

class CInstrumentController;

// The main window: the menu and the form view. The instruments' commands add a toolbar, a status
// line and the log's panel while they are in use.
class CMainFrame : public QMainWindow
{
    Q_OBJECT

public:
    explicit CMainFrame(QWidget* parent = nullptr);

    // The instruments' commands: in the File menu before Exit, and in a View menu.
    void AddInstrumentCommands(const CInstrumentController& instruments);
    // The recent logs after the File menu's log commands, newest first.
    void SetRecentLogs(const QStringList& paths);

signals:
    void AboutRequested();
    void RecentLogChosen(const QString& path);

private:
    void CreateMenu();

    QMenu* m_file = nullptr;
    QAction* m_exit = nullptr;
    QAction* m_help = nullptr;
    // The recent logs stand before it.
    QAction* m_recentEnd = nullptr;
    QList<QAction*> m_recentLogs;
};
