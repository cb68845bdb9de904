#pragma once

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// main() of a widget test: the settings of the run go to a folder of its own, set before the
// application exists and removed at the end, so that nothing is written to the user's home.
#define QUORVANE_TEST_MAIN(TestClass)                                                              \
    int main(int argc, char* argv[])                                                               \
    {                                                                                              \
        QTemporaryDir configHome;                                                                  \
        if (!configHome.isValid())                                                                 \
            return 1;                                                                              \
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome.path()));                          \
        QApplication application(argc, argv);                                                      \
        application.setAttribute(Qt::AA_Use96Dpi, true);                                           \
        TestClass test;                                                                            \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
