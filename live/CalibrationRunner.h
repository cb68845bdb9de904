#pragma once

#include "LogFileReader.h"
#include "ReadingRules.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <atomic>
#include <thread>

// Calibrates from recorded logs on a worker thread, as --calibrate does, and reports its
// progress, so that the window stays responsive. Destroying the runner stops the reading.
class CCalibrationRunner : public QObject
{
    Q_OBJECT

public:
    explicit CCalibrationRunner(QObject* parent = nullptr);
    ~CCalibrationRunner() override;

    // Starts reading the logs in turn. False, with error set, when one cannot be opened; then
    // nothing is read.
    bool Start(const QStringList& paths, const SReadingRules& rules, QString& error);

signals:
    // Bytes read of all the logs' size; told at most a hundred times.
    void Progress(qint64 bytes, qint64 size);
    void Finished(const QString& report, const QString& boatFile, const QByteArray& plotSvg);
    void Failed(const QString& error);

private:
    std::thread m_thread;
    CLogFileReader m_reader;
    std::atomic<bool> m_stopped {false};
};
