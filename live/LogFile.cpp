/*
 * Opens a path once, accepts only a regular file, and estimates from a sample of its start how
 * much memory its rows take. The constructor ends with either a descriptor and its size or an
 * error text, and RowMemory needs the former.
 */
#include "LogFile.h"

#include "LineSplitter.h"
#include "LogData.h"
#include "StreamProcessor.h"

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr qint64 kSampleBytes = 256 * 1024;

class CTrueWindCount : public CWindOutput
{
public:
    void OnTrueWind(const SComputedWind&) override { ++m_count; }
    qint64 Count() const { return m_count; }

private:
    qint64 m_count = 0;
};

} // namespace

// O_NONBLOCK matters for a named pipe: without it, open would wait for a writer and the refusal
// below would not be reached.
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

qint64 CLogFile::RowMemory(const SReadingRules& rules) const
{
    std::string sample(static_cast<std::size_t>(std::min(m_size, kSampleBytes)), '\0');
    // pread leaves the file offset alone, so the sampling takes nothing from a later reading of
    // the same descriptor.
    const ssize_t got = pread(m_fd.Get(), sample.data(), sample.size(), 0);
    if (got <= 0)
        return 0;
    sample.resize(static_cast<std::size_t>(got));
    CTrueWindCount trueWinds;
    CStreamProcessor processor(rules, {&trueWinds});
    CLineSplitter splitter;
    const auto onPiece
        = [&processor](const SLinePiece& piece) { processor.ProcessPiece(piece, 0); };
    splitter.Feed(sample, onPiece);
    splitter.Finish(onPiece);
    processor.EndOfLog();
    // Scales the sample's count to the whole file: 500 true winds in 262144 of 2621440 bytes give
    // 5000 rows.
    const double rows = static_cast<double>(trueWinds.Count()) * m_size / got;
    return static_cast<qint64>(rows * CLogData::BytesPerRow());
}
