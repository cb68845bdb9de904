#pragma once

#include "StreamProcessor.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

// Reads a recorded log from a descriptor to its end on the calling thread, through a stream
// processor, timed by the log alone as quorvane-nmea reads a file. Stop(), from any thread, ends
// the reading.
class CLogFileReader
{
public:
    enum class Result { kEnd, kStopped, kFailed };
    // Told after each chunk the bytes read so far, once their lines are processed.
    using Progress = std::function<void(std::uint64_t bytesRead)>;

    CLogFileReader();
    ~CLogFileReader();

    // error tells why the reading failed.
    Result Read(int fd, CStreamProcessor& processor, const Progress& progress, std::string& error);
    void Stop();

private:
    class CPrivate;
    std::unique_ptr<CPrivate> m_private;
};
