#pragma once

#include "LineSink.h"
#include "PollLoop.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

// Where the output goes. Lines written to it are held until Flush() sends them together.
class CDestination : public CLineSink, public CPollable
{
public:
    // Sends the lines written since the last flush; false, with Error() set, when the output
    // has failed for good.
    virtual bool Flush() = 0;
    virtual std::string Error() const { return {}; }
    // The lines of --stats about it.
    virtual std::string Stats() const = 0;
    // Whether the caller is to wait, running the loop, before it writes more lines.
    virtual bool Backlogged() const { return false; }

    void Watch(std::vector<pollfd>&) const override { }
    void OnPolled(const pollfd*, double) override { }
};

// Standard output, or any descriptor, written without ever blocking the thread: what the
// descriptor does not take at once waits in a backlog, and goes out as poll says it can. The
// policy says what a reader that does not keep up gets:
// - kComplete: every line, the backlog growing as it must; while Backlogged(), the caller is to
//   wait (running the loop) before it gives more. Lines too long to be held pass piece by
//   piece.
// - kBounded: as a client of the TCP server, a backlog of kBacklogBytes; a line that does not
//   fit is lost and counted. Lines too long to be held are not written.
// A line counts as written once the descriptor has taken its end (the end of its first piece
// for one too long to be held).
class CStreamDestination : public CDestination
{
public:
    enum class Policy { kComplete, kBounded };

    static constexpr std::size_t kBacklogBytes = 64 * 1024;

    CStreamDestination(int fd, Policy policy);

    void Line(std::string_view text, std::string_view ending) override;
    void OverlongPiece(const SLinePiece& piece, std::string_view ending) override;
    // Writes what the descriptor takes now.
    bool Flush() override;
    std::string Error() const override { return m_error; }
    std::string Stats() const override;
    bool Backlogged() const override;
    // Whether bytes are still waiting to be written, the descriptor not having failed.
    bool Pending() const { return m_error.empty() && m_sent < m_backlog.size(); }
    // What is still waiting is given up, and its lines counted as lost.
    void LoseBacklog();

    void Watch(std::vector<pollfd>& fds) const override;
    void OnPolled(const pollfd* fds, double now) override;

private:
    // How the descriptor is written without waiting for its reader: a disk all at once, a
    // socket without waiting, anything else (a pipe, a terminal) a piece at a time when poll
    // finds room for it.
    enum class Kind { kDisk, kSocket, kPipe };

    void Append(std::string_view bytes);
    // The line appended last ends here.
    void EndLine();
    void Send();

    int m_fd;
    Policy m_policy;
    Kind m_kind;
    std::string m_backlog;
    // The bytes of the backlog already written.
    std::size_t m_sent = 0;
    // In bytes appended since the start: all of them, those written, and the ends of the lines
    // that are not written yet.
    std::uint64_t m_appended = 0;
    std::uint64_t m_written = 0;
    std::deque<std::uint64_t> m_lineEnds;
    std::uint64_t m_lines = 0;
    std::uint64_t m_lost = 0;
    std::string m_error;
};

// The destinations of one run, each given every line.
class CDestinationSet : public CLineSink
{
public:
    void Add(std::unique_ptr<CDestination> destination);

    void Line(std::string_view text, std::string_view ending) override;
    void OverlongPiece(const SLinePiece& piece, std::string_view ending) override;
    // Flushes them all; false, with the error of the first that failed, when one did.
    bool Flush(std::string& error);
    bool Backlogged() const;
    std::string Stats() const;

private:
    std::vector<std::unique_ptr<CDestination>> m_destinations;
};
