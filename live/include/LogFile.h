#pragma once

#include "FileDescriptor.h"
#include "ReadingRules.h"

#include <QCoreApplication>
#include <QString>

// A recorded log opened for reading. Only a regular file is accepted, and opening never blocks: a
// named pipe without a writer would block the window for good, and a device may never end.
class CLogFile
{
    Q_DECLARE_TR_FUNCTIONS(CLogFile)

public:
    // Not open, with Error() saying why, when the path names no regular file that can be read.
    explicit CLogFile(const QString& path);

    bool IsOpen() const { return bool(m_fd); }
    const QString& Error() const { return m_error; }
    qint64 Size() const { return m_size; }
    // About the memory that the window takes to hold the log's rows, judged before reading it by
    // the true winds of its first quarter of a megabyte.
    qint64 RowMemory(const SReadingRules& rules) const;
    // The descriptor, for the reader to close.
    CFd Take() { return std::move(m_fd); }

private:
    CFd m_fd;
    qint64 m_size = 0;
    QString m_error;
};
