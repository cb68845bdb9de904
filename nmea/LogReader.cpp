/*
 * Reads a descriptor to its end, splits the bytes into lines for the processor and flushes the
 * output after each portion fed. With a replay speed, a portion stops at the first line ending
 * character and a finished line waits until it is due; otherwise a portion is a whole read.
 */
#include "LogReader.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

CLogReader::Result CLogReader::Read(int fd, const SPacing& pacing, std::string& error)
{
    CLineSplitter splitter;
    std::optional<CReplayPacer> pacer;
    if (pacing.replaySpeed)
        pacer.emplace(*pacing.replaySpeed);
    bool lineEnded = false;
    const auto process = [&](const SLinePiece& piece) {
        m_processor.ProcessPiece(piece, pacing.timedByArrival ? SteadySeconds() : 0);
        lineEnded = lineEnded || piece.last;
    };
    // The output of the lines fed so far goes when they are due.
    const auto send = [&]() {
        if (pacer && lineEnded
            && !m_loop.WaitUntil(pacer->Due(m_processor.LogSeconds(), SteadySeconds())))
            return Result::kInterrupted;
        lineEnded = false;
        // kEnd means success here: the loop below carries on with it, and it becomes the result
        // only once the input has ended.
        return m_flush() ? Result::kEnd : Result::kWriteFailed;
    };

    std::string buffer(1 << 16, '\0');
    for (;;) {
        if (!m_loop.WaitReadable(fd))
            return Result::kInterrupted;
        const ssize_t got = read(fd, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            error = std::strerror(errno);
            // What was read before the error is still put out; the read failure is the result
            // whatever send returns.
            splitter.Finish(process);
            send();
            return Result::kReadFailed;
        }
        if (got == 0)
            break;
        std::string_view chunk(buffer.data(), static_cast<std::size_t>(got));
        // When replaying, one line at a time: each goes out when it is due.
        while (!chunk.empty()) {
            // In CR LF the cut falls after the CR. The splitter holds that line until the LF comes
            // as the next portion, so it ends once and is waited for once.
            const std::size_t end = pacer ? chunk.find_first_of("\r\n") : std::string_view::npos;
            const std::size_t take = end == std::string_view::npos ? chunk.size() : end + 1;
            splitter.Feed(chunk.substr(0, take), process);
            chunk.remove_prefix(take);
            if (const Result sent = send(); sent != Result::kEnd)
                return sent;
        }
    }
    splitter.Finish(process);
    return send();
}
