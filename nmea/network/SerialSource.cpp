/*
 * Reads an instrument's serial port when the loop finds it ready and feeds the bytes to the line
 * splitter of CLiveSource with their arrival time. While the port is closed it watches nothing,
 * and WakeAt() brings the loop back to OnPolled() for the next opening.
 */
#include "SerialSource.h"

#include "Endpoint.h"
#include "SystemError.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace {

// Reads in one turn, so that other sources get theirs too.
constexpr int kReadsPerTurn = 16;

std::string SerialName(const std::string& path, int baud)
{
    SEndpoint endpoint;
    endpoint.kind = SEndpoint::Kind::kSerial;
    endpoint.path = path;
    endpoint.baud = baud;
    return endpoint.Text();
}

} // namespace

// The base is built first and only reads path, which is then moved into the port.
CSerialSource::CSerialSource(std::string path, int baud, LineHandler lines, Messages messages)
    : CLiveSource(SerialName(path, baud), std::move(lines), std::move(messages))
    , m_port(std::move(path), baud, [this](const std::string& text) { Say(text); })
    , m_buffer(4096, '\0')
{ }

void CSerialSource::Watch(std::vector<pollfd>& fds) const
{
    if (m_port.IsOpen())
        fds.push_back({m_port.Fd(), POLLIN, 0});
}

void CSerialSource::OnPolled(const pollfd* fds, double now)
{
    // A closed port has no entry in fds, so this test comes first. Once opened, it is read from
    // the next poll on.
    if (!m_port.IsOpen())
        m_port.OpenWhenDue(now);
    else if (fds[0].revents != 0)
        Read(now);
}

void CSerialSource::Read(double now)
{
    // At most 16 reads of 4096 bytes, 64 KiB a turn; what is left makes the next poll return at
    // once.
    for (int i = 0; i < kReadsPerTurn; ++i) {
        const ssize_t got = read(m_port.Fd(), m_buffer.data(), m_buffer.size());
        if (got > 0) {
            // Data, not the opening, resets the wait, so a port that opens and fails without any
            // is retried ever more slowly, up to the longest wait.
            m_port.Worked();
            Feed(std::string_view(m_buffer.data(), static_cast<std::size_t>(got)), now);
            continue;
        }
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return;
        // A line the port broke off ends where it broke: an adapter pulled out, or the other
        // end of a pseudo-terminal closed.
        EndLine(now);
        m_port.Lost(now, got == 0 ? "closed" : SystemErrorText(errno));
        return;
    }
}

std::string CSerialSource::Stats() const
{
    return "openings of " + Name() + ": " + std::to_string(m_port.Openings()) + "\n";
}
