/*
 * Reads a log file to its end through a CLogReader on a poll loop of its own, which Stop()
 * interrupts to end the reading.
 */
#include "LogFileReader.h"

#include "LogReader.h"
#include "PollLoop.h"

class CLogFileReader::CPrivate
{
public:
    CPollLoop loop;
};

CLogFileReader::CLogFileReader()
    : m_private(std::make_unique<CPrivate>())
{ }

CLogFileReader::~CLogFileReader() = default;

CLogFileReader::Result CLogFileReader::Read(
    int fd, CStreamProcessor& processor, const Progress& progress, std::string& error)
{
    // Nothing is sent from here, so the flush just reports success.
    CLogReader reader(m_private->loop, processor, [] { return true; });
    reader.SetProgress(progress);
    switch (reader.Read(fd, {}, error)) {
    case CLogReader::Result::kEnd:
        return Result::kEnd;
    case CLogReader::Result::kInterrupted:
        return Result::kStopped;
    case CLogReader::Result::kReadFailed:
    case CLogReader::Result::kWriteFailed:
        break;
    }
    return Result::kFailed;
}

void CLogFileReader::Stop()
{
    // The interruption is not cleared afterwards: a later Read() returns kStopped at once.
    m_private->loop.Interrupt();
}
