#pragma once

#include "PollLoop.h"
#include "ReplayPacer.h"
#include "StreamProcessor.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

// Reads one log from a descriptor to its end: its lines go to the processor and, after each
// chunk (or each line when replaying), flush() sends what they gave. While it waits for the
// bytes or for a line to be due, the loop keeps serving its pollables (the destinations' clients),
// and an interruption of the loop ends the reading.
class CLogReader
{
public:
    enum class Result { kEnd, kInterrupted, kReadFailed, kWriteFailed };

    struct SPacing
    {
        // Times real time; nothing is as fast as it can be read.
        std::optional<double> replaySpeed;
        // A live device (a serial port) is timed by arrival; a file by the log alone, so that
        // the same file gives the same output however fast it is read.
        bool timedByArrival = false;
    };

    CLogReader(CPollLoop& loop, CStreamProcessor& processor, std::function<bool()> flush)
        : m_loop(loop)
        , m_processor(processor)
        , m_flush(std::move(flush))
    { }

    // Told after each chunk the bytes read so far, once their lines are processed.
    void SetProgress(std::function<void(std::uint64_t bytesRead)> progress)
    {
        m_progress = std::move(progress);
    }

    // Told what the reader does otherwise than asked: a jump of the log's clock, replayed shorter.
    void SetMessages(std::function<void(const std::string&)> messages)
    {
        m_messages = std::move(messages);
    }

    // error tells why the reading failed.
    Result Read(int fd, const SPacing& pacing, std::string& error);

private:
    void TellJump(double seconds) const;

    CPollLoop& m_loop;
    CStreamProcessor& m_processor;
    std::function<bool()> m_flush;
    std::function<void(std::uint64_t)> m_progress;
    std::function<void(const std::string&)> m_messages;
};
