/*
 * Queues output lines in one string and passes them to a descriptor as it takes them. Line() and
 * OverlongPiece() append; Flush(), a poll event or a full backlog runs Send(), which does the
 * writing. m_sent is an offset into the backlog, while m_appended, m_written and m_lineEnds count
 * bytes from the start, so trimming the sent part leaves the recorded line ends valid. The set at
 * the end passes each call on to its destinations in turn.
 */
#include "Destination.h"
#include "SystemError.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

CStreamDestination::CStreamDestination(int fd, Policy policy)
    : m_fd(fd)
    , m_policy(policy)
{
    struct stat status {};
    // When fstat fails the kind falls to kPipe, which asks poll before each write and so suits an
    // unknown descriptor.
    const bool known = fstat(fd, &status) == 0;
    if (known && (S_ISREG(status.st_mode) || S_ISBLK(status.st_mode)))
        m_kind = Kind::kDisk;
    else if (known && S_ISSOCK(status.st_mode))
        m_kind = Kind::kSocket;
    else
        m_kind = Kind::kPipe;
}

void CStreamDestination::Line(std::string_view text, std::string_view ending)
{
    // With 65,500 bytes waiting, a 40-byte text and a 2-byte ending make 65,542, over the 65,536
    // allowed, so kBounded drops the line whole rather than cutting it.
    const auto fits = [&] {
        return m_policy == Policy::kComplete
            || m_backlog.size() - m_sent + text.size() + ending.size() <= kBacklogBytes;
    };
    // A full backlog first goes to the descriptor, as far as it takes it now.
    if (!fits())
        Send();
    if (!fits()) {
        ++m_lost;
        return;
    }
    Append(text);
    Append(ending);
    EndLine();
}

void CStreamDestination::OverlongPiece(const SLinePiece& piece, std::string_view ending)
{
    if (m_policy == Policy::kBounded)
        return;
    Append(piece.text);
    // Only the first piece records an end, so a line of many pieces counts once.
    if (piece.first)
        EndLine();
    if (piece.last)
        Append(ending);
}

void CStreamDestination::Append(std::string_view bytes)
{
    m_backlog.append(bytes);
    m_appended += bytes.size();
}

void CStreamDestination::EndLine()
{
    m_lineEnds.push_back(m_appended);
}

bool CStreamDestination::Flush()
{
    Send();
    return m_error.empty();
}

bool CStreamDestination::Backlogged() const
{
    // After a failure Pending() is false, so the caller is not kept waiting for a descriptor that
    // takes no more.
    return m_policy == Policy::kComplete && Pending() && m_backlog.size() - m_sent > kBacklogBytes;
}

void CStreamDestination::Send()
{
    while (Pending()) {
        const char* const rest = m_backlog.data() + m_sent;
        const std::size_t size = m_backlog.size() - m_sent;
        ssize_t written = -1;
        if (m_kind == Kind::kDisk) {
            written = write(m_fd, rest, size);
        } else if (m_kind == Kind::kSocket) {
            written = send(m_fd, rest, size, MSG_DONTWAIT);
        } else {
            // A pipe that poll finds writable takes PIPE_BUF bytes without blocking. The
            // descriptor itself stays blocking: it is shared with the shell and other programs.
            pollfd ready {m_fd, POLLOUT, 0};
            // The timeout of 0 only asks; without room the rest stays for a later Send().
            if (poll(&ready, 1, 0) != 1)
                break;
            written = write(m_fd, rest, std::min<std::size_t>(size, PIPE_BUF));
        }
        if (written < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
            break;
        if (written < 0) {
            m_error = std::string("cannot write the output: ") + SystemErrorText(errno);
            break;
        }
        m_sent += static_cast<std::size_t>(written);
        m_written += static_cast<std::uint64_t>(written);
        // With ends at 10, 25 and 40 and 30 bytes written, two lines are counted and 40 stays
        // queued.
        for (; !m_lineEnds.empty() && m_lineEnds.front() <= m_written; m_lineEnds.pop_front())
            ++m_lines;
    }
    if (m_sent == m_backlog.size()) {
        m_backlog.clear();
        // The sent part is cut only when it outweighs the rest, so fewer bytes move than were
        // sent: of 200,000 with 120,000 sent, 80,000 move.
        m_sent = 0;
    } else if (m_sent > kBacklogBytes && 2 * m_sent > m_backlog.size()) {
        m_backlog.erase(0, m_sent);
        m_sent = 0;
    }
}

void CStreamDestination::LoseBacklog()
{
    // A line partly written counts as lost too, since its end is still queued.
    m_lost += m_lineEnds.size();
    m_lineEnds.clear();
    m_backlog.clear();
    m_sent = 0;
}

void CStreamDestination::Watch(std::vector<pollfd>& fds) const
{
    if (Pending())
        fds.push_back({m_fd, POLLOUT, 0});
}

void CStreamDestination::OnPolled(const pollfd*, double)
{
    // The lines of a source told before may have come since Watch(): Send() looks afresh.
    Send();
}

std::string CStreamDestination::Stats() const
{
    return "lines written to standard output: " + std::to_string(m_lines)
        + "\nlines lost to standard output: " + std::to_string(m_lost) + "\n";
}

void CDestinationSet::Add(std::unique_ptr<CDestination> destination)
{
    m_destinations.push_back(std::move(destination));
}

void CDestinationSet::Line(std::string_view text, std::string_view ending)
{
    for (const std::unique_ptr<CDestination>& destination : m_destinations)
        destination->Line(text, ending);
}

void CDestinationSet::OverlongPiece(const SLinePiece& piece, std::string_view ending)
{
    for (const std::unique_ptr<CDestination>& destination : m_destinations)
        destination->OverlongPiece(piece, ending);
}

bool CDestinationSet::Backlogged() const
{
    return std::any_of(m_destinations.begin(), m_destinations.end(),
        [](const std::unique_ptr<CDestination>& destination) { return destination->Backlogged(); });
}

bool CDestinationSet::Flush(std::string& error)
{
    bool flushed = true;
    for (const std::unique_ptr<CDestination>& destination : m_destinations) {
        // Flush() stands before the test of flushed so that a failed destination does not keep the
        // later ones from being flushed.
        if (!destination->Flush() && flushed) {
            error = destination->Error();
            flushed = false;
        }
    }
    return flushed;
}

std::string CDestinationSet::Stats() const
{
    std::string stats;
    for (const std::unique_ptr<CDestination>& destination : m_destinations)
        stats += destination->Stats();
    return stats;
}
