/*
 * Reads a descriptor in chunks of up to 64 KiB, passes them through a line splitter to the
 * processor and flushes what they gave. With a replay speed the chunk is cut at line ends, and a
 * pacer holds each flush until its line is due. Both waits run the poll loop, so an interruption
 * ends either.
 */
#include "LogReader.h"
#include "SystemError.h"

#include "FieldFormat.h"
#include "LogTime.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

// Called only after a jump, which the pacer finds only when the log has a time, so LogSeconds()
// holds a value here.
void CLogReader::TellJump(double seconds) const
{
    std::string message = "the log's clock jumps ";
    AppendFixed(message, seconds, 0);
    message += " s ahead at " + FormatLogTime(*m_processor.LogSeconds(), m_processor.LogDated())
        + "; replayed as a gap of ";
    AppendFixed(message, CReplayPacer::kMaxGap, 0);
    m_messages(message + " s");
}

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
        // Only a finished line is paced, because Due() counts its calls as lines to work out the
        // rate. A chunk that stops inside a line is flushed without waiting.
        if (pacer && lineEnded) {
            const double due = pacer->Due(m_processor.LogSeconds(), SteadySeconds());
            if (pacer->Jump() && m_messages)
                TellJump(*pacer->Jump());
            if (!m_loop.WaitUntil(due))
                return Result::kInterrupted;
        }
        lineEnded = false;
        return m_flush() ? Result::kEnd : Result::kWriteFailed;
    };

    std::string buffer(1 << 16, '\0');
    std::uint64_t bytesRead = 0;
    for (;;) {
        if (!m_loop.WaitReadable(fd))
            return Result::kInterrupted;
        const ssize_t got = read(fd, buffer.data(), buffer.size());
        // A named pipe or a serial port is read without blocking: no bytes yet is no end.
        if (got < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (got < 0) {
            error = SystemErrorText(errno);
            splitter.Finish(process);
            // What came before the failure still goes out. The result of send() is dropped, so
            // that the read error is what the caller learns.
            send();
            return Result::kReadFailed;
        }
        if (got == 0)
            break;
        std::string_view chunk(buffer.data(), static_cast<std::size_t>(got));
        // When replaying, one line at a time: each goes out when it is due.
        while (!chunk.empty()) {
            // For a chunk "ab\ncd" the first turn takes 3 bytes and the second the remaining 2.
            const std::size_t end = pacer ? chunk.find_first_of("\r\n") : std::string_view::npos;
            const std::size_t take = end == std::string_view::npos ? chunk.size() : end + 1;
            splitter.Feed(chunk.substr(0, take), process);
            chunk.remove_prefix(take);
            if (const Result sent = send(); sent != Result::kEnd)
                return sent;
        }
        bytesRead += static_cast<std::uint64_t>(got);
        if (m_progress)
            m_progress(bytesRead);
    }
    splitter.Finish(process);
    return send();
}
