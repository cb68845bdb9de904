/*
 * Runs one reading at a time on a worker thread and hands progress and outcome back as queued
 * calls, so that the signals are emitted on the loader's own thread. Start and the destructor go
 * through Cancel, and each reading carries a number that its queued calls check on arrival.
 */
#include "LogLoader.h"

#include "LogFile.h"
#include "LogLoading.h"

CLogLoader::CLogLoader(QObject* parent)
    : QObject(parent)
{ }

CLogLoader::~CLogLoader()
{
    Cancel();
}

// Stops and joins before releasing the reader, because the worker holds a bare pointer to it.
void CLogLoader::Cancel()
{
    ++m_reading;
    if (m_reader)
        m_reader->Stop();
    if (m_thread.joinable())
        m_thread.join();
    m_reader.reset();
}

bool CLogLoader::Start(const QString& path, const SReadingRules& rules, QString& error)
{
    Cancel();
    CLogFile file(path);
    if (!file.IsOpen()) {
        error = file.Error();
        return false;
    }
    m_reader = std::make_unique<CLogFileReader>();
    const qint64 size = file.Size();
    // From 0, Cancel makes this 1 and the new reading is 2; the next Cancel makes it 3, so calls
    // still queued from reading 2 are dropped.
    const quint64 reading = ++m_reading;
    m_thread = std::thread([this, fd = file.Take(), size, rules, reading, reader = m_reader.get()] {
        auto log = std::make_shared<CLogData>();
        // No step is -1, so step 0 is told too.
        qint64 toldAt = -1;
        const auto progress = [&](std::uint64_t bytes) {
            // Once per hundredth of the file.
            const qint64 step = size > 0 ? qint64(bytes) * 100 / size : 100;
            if (step == toldAt)
                return;
            toldAt = step;
            QMetaObject::invokeMethod(
                this,
                [this, bytes, size, reading] {
                    if (reading == m_reading)
                        emit Progress(qint64(bytes), size);
                },
                Qt::QueuedConnection);
        };
        std::string reason;
        const CLogFileReader::Result result
            = LoadLog(fd.Get(), rules, *reader, progress, *log, reason);
        if (result == CLogFileReader::Result::kStopped)
            return;
        QMetaObject::invokeMethod(
            this,
            [this, result, log, reason, reading] {
                if (reading != m_reading)
                    return;
                if (result == CLogFileReader::Result::kEnd)
                    emit Loaded(log);
                else
                    emit Failed(QString::fromStdString(reason));
            },
            Qt::QueuedConnection);
    });
    return true;
}
