#include "LogFile.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>

CLogFile::CLogFile(const QString& path)
{
    // A regular file reads the same with O_NONBLOCK as without.
    CFd fd(open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat info {};
    if (!fd || fstat(fd.Get(), &info) != 0) {
        m_error = QString::fromLocal8Bit(std::strerror(errno));
        return;
    }
    if (S_ISDIR(info.st_mode))
        m_error = tr("It is a folder.");
    else if (S_ISFIFO(info.st_mode))
        m_error = tr("It is a named pipe, not a file.");
    else if (!S_ISREG(info.st_mode))
        m_error = tr("It is a device, not a file.");
    else {
        m_fd = std::move(fd);
        m_size = info.st_size;
    }
}
