/*
 * Holds output lines in memory and writes them to a descriptor on Flush. A destination set passes
 * each line or piece to its destinations in the order they were added, and flushes them in that
 * order.
 */
#include "Destination.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

void CStreamDestination::Line(std::string_view text, std::string_view ending)
{
    m_pending.append(text);
    m_pending.append(ending);
    ++m_lines;
}

void CStreamDestination::OverlongPiece(const SLinePiece& piece, std::string_view ending)
{
    m_pending.append(piece.text);
    // The ending and the count wait for the last piece, so a line that comes in pieces is still
    // one line.
    if (piece.last) {
        m_pending.append(ending);
        ++m_lines;
    }
}

bool CStreamDestination::Flush()
{
    std::size_t done = 0;
    while (done < m_pending.size()) {
        // A write may take only part: after 60 of 100 bytes, the next call starts at byte 60 with
        // 40 left.
        const ssize_t written = write(m_fd, m_pending.data() + done, m_pending.size() - done);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            m_error = std::string("cannot write the output: ") + std::strerror(errno);
            // Drops everything held, including what was already sent, so a later Flush does not
            // repeat it.
            m_pending.clear();
            return false;
        }
        done += static_cast<std::size_t>(written);
    }
    m_pending.clear();
    return true;
}

std::string CStreamDestination::Stats() const
{
    return "lines written to standard output: " + std::to_string(m_lines) + "\n";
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

bool CDestinationSet::Flush(std::string& error)
{
    bool flushed = true;
    for (const std::unique_ptr<CDestination>& destination : m_destinations) {
        // Flush stands first in the condition so that a failure does not keep the later
        // destinations from being flushed.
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
