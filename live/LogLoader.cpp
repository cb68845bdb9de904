/*
 * Reads a log file on a worker thread and hands the outcome back to the thread that owns the
 * object. Start opens and checks the file itself, so an unusable path is reported at once, then
 * passes the descriptor to the worker, which closes it. Progress and result come back as queued
 * calls that carry the number of their reading; m_reading is touched only by the owner's thread
 * and so needs no lock.
 */
#include "LogLoader.h"

#include "LogLoading.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

CLogLoader::CLogLoader(QObject* parent)
    : QObject(parent)
{ }

CLogLoader::~CLogLoader()
{
    Cancel();
}

void CLogLoader::Cancel()
{
    // Calls already queued by the old reading now carry a stale number and emit nothing.
    ++m_reading;
    if (m_loop)
        m_loop->Interrupt();
    if (m_thread.joinable())
        m_thread.join();
    // Only after the join, since the worker uses the loop through a plain pointer.
    m_loop.reset();
}

bool CLogLoader::Start(const QString& path, const SReadingRules& rules, QString& error)
{
    Cancel();
    const int fd = open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    struct stat info {};
    // Opening a folder read-only succeeds, so it has to be ruled out here.
    if (fd < 0 || fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
        error = fd < 0 ? QString::fromLocal8Bit(std::strerror(errno)) : tr("It is a folder.");
        if (fd >= 0)
            close(fd);
        return false;
    }
    m_loop = std::make_unique<CPollLoop>();
    const qint64 size = info.st_size;
    const quint64 reading = ++m_reading;
    m_thread = std::thread([this, fd, size, rules, reading, loop = m_loop.get()] {
        auto log = std::make_shared<CLogData>();
        qint64 toldAt = -1;
        const auto progress = [&](std::uint64_t bytes) {
            // Once per hundredth of the file.
            const qint64 step = size > 0 ? qint64(bytes) * 100 / size : 100;
            // Of 5000 bytes, 1200 and 1249 both give step 24, and the second is not told; an empty
            // file gives 100.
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
        const CLogReader::Result result = LoadLog(fd, rules, *loop, progress, *log, reason);
        close(fd);
        if (result == CLogReader::Result::kInterrupted)
            return;
        QMetaObject::invokeMethod(
            this,
            [this, result, log, reason, reading] {
                if (reading != m_reading)
                    return;
                if (result == CLogReader::Result::kEnd)
                    emit Loaded(log);
                else
                    emit Failed(QString::fromStdString(reason));
            },
            Qt::QueuedConnection);
    });
    return true;
}
