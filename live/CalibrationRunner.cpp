/*
 * Opens all the logs on the calling thread, then reads them one after another into a single
 * calibration on a worker thread. What the worker has to tell goes back as queued calls on the
 * runner, so the signals are emitted in the runner's own thread. The worker ends with Finished,
 * with Failed at the first log that fails, or silently when stopped.
 */
#include "CalibrationRunner.h"

#include "LogFile.h"
#include "LogsCalibration.h"

#include <QDir>
#include <QFileInfo>
#include <vector>

CCalibrationRunner::CCalibrationRunner(QObject* parent)
    : QObject(parent)
{ }

CCalibrationRunner::~CCalibrationRunner()
{
    // The flag ends the loop between logs, and Stop is for the read in progress. The join must
    // come before the members are destroyed, since the worker uses m_reader and m_stopped. Calls
    // still queued are dropped along with the runner.
    m_stopped = true;
    m_reader.Stop();
    if (m_thread.joinable())
        m_thread.join();
}

// Must not be called again once it has succeeded: assigning over a joinable std::thread terminates
// the program.
bool CCalibrationRunner::Start(const QStringList& paths, const SReadingRules& rules, QString& error)
{
    // All opened first, so that a log that cannot be read is told before any is read.
    std::vector<CFd> logs;
    std::vector<std::string> names;
    std::vector<qint64> sizes;
    qint64 size = 0;
    for (const QString& path : paths) {
        CLogFile file(path);
        if (!file.IsOpen()) {
            error = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), file.Error());
            return false;
        }
        sizes.push_back(file.Size());
        size += file.Size();
        logs.push_back(file.Take());
        names.push_back(QFileInfo(path).fileName().toStdString());
    }
    // The worker owns the opened logs and has copies of the rest, since Start returns while it is
    // still reading.
    m_thread = std::thread([this, logs = std::move(logs), names, sizes, size, rules] {
        CLogsCalibration calibration(rules);
        qint64 before = 0;
        int toldAt = -1;
        for (std::size_t i = 0; i < logs.size() && !m_stopped; ++i) {
            const auto progress = [&](std::uint64_t bytes) {
                const qint64 read = before + qint64(bytes);
                const int step = size > 0 ? int(read * 100 / size) : 100;
                // Told only when the whole percentage changes, so that the event queue is not
                // flooded: with 2,000,000 bytes in all, once every 20,000 at most.
                if (step == toldAt)
                    return;
                toldAt = step;
                QMetaObject::invokeMethod(
                    this, [this, read, size] { emit Progress(read, size); }, Qt::QueuedConnection);
            };
            std::string reason;
            const CLogFileReader::Result result
                = calibration.Read(logs[i].Get(), names[i], m_reader, progress, reason);
            if (result == CLogFileReader::Result::kStopped)
                return;
            if (result == CLogFileReader::Result::kFailed) {
                QMetaObject::invokeMethod(
                    this,
                    [this, reason = QString::fromStdString(names[i] + ": " + reason)] {
                        emit Failed(reason);
                    },
                    Qt::QueuedConnection);
                return;
            }
            // The next log's bytes count on from here: with logs of 300 and 100 bytes, the second
            // starts at 75 percent.
            before += sizes[i];
        }
        if (m_stopped)
            return;
        const CLogsCalibration::SResult found = calibration.Finish();
        QMetaObject::invokeMethod(
            this,
            [this, report = QString::fromStdString(found.report),
                boat = QString::fromStdString(found.boatFile),
                plot = QByteArray::fromStdString(found.plotSvg)] {
                emit Finished(report, boat, plot);
            },
            Qt::QueuedConnection);
    });
    return true;
}
