#pragma once

#include "LogData.h"
#include "LogFileReader.h"
#include "StreamProcessor.h"

#include <QObject>
#include <QString>
#include <memory>
#include <thread>

// Reads a recorded log into rows on a worker thread and reports its progress, so that the window
// stays responsive. Destroying the loader stops the reading.
class CLogLoader : public QObject
{
    Q_OBJECT

public:
    explicit CLogLoader(QObject* parent = nullptr);
    ~CLogLoader() override;

    // Starts reading the file; a reading under way ends first. False, with error set, when the
    // file cannot be opened.
    bool Start(const QString& path, const SReadingRules& rules, QString& error);
    void Cancel();

signals:
    // Bytes read of the file's size; told at most a hundred times.
    void Progress(qint64 bytes, qint64 size);
    void Loaded(std::shared_ptr<const CLogData> log);
    void Failed(const QString& error);

private:
    std::thread m_thread;
    std::unique_ptr<CLogFileReader> m_reader;
    // Counts the readings started and ended, so that what an ended one sent is ignored.
    quint64 m_reading = 0;
};
