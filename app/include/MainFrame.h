#pragma once

#include <QMainWindow>

// The main window: the menu and the form view, no status bar or toolbar.
class CMainFrame : public QMainWindow
{
    Q_OBJECT

public:
    explicit CMainFrame(QWidget* parent = nullptr);

signals:
    void AboutRequested();

private:
    void CreateMenu();
};
