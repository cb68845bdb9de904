#pragma once

#include "QuorvaneApp.h"

#include <QApplication>
#include <QTemporaryDir>

// The real window on the offscreen platform, with a settings folder of its own that goes with
// it, for the benchmarks.
class COffscreenWindow
{
public:
    COffscreenWindow(int& argc, char** argv)
        : m_application(argc, argv)
    { }

    // Opens the window on a new document; false when it cannot.
    bool Start()
    {
        if (!m_quorvane.InitInstance(QString()))
            return false;
        QApplication::processEvents();
        return true;
    }
    CQuorvaneApp& Quorvane() { return m_quorvane; }

private:
    // Set before the application exists.
    struct SEnvironment
    {
        SEnvironment()
        {
            qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        QTemporaryDir settings;
    } m_environment;
    QApplication m_application;
    CQuorvaneApp m_quorvane;
};
