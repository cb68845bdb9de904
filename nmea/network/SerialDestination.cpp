/*
 * Queues whole lines in a backlog and writes them to a serial port no faster than it sends them.
 * Line() only stores; Flush() and OnPolled() both go through Send(), which tops up the system's
 * queue to one second of bytes. When that queue is full, a short timer replaces the wait for
 * POLLOUT. A failure or hang-up drops the backlog and leaves the port to be reopened from
 * OnPolled().
 */
#include "SerialDestination.h"

#include "SteadySeconds.h"
#include "SystemError.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sys/ioctl.h>
#include <unistd.h>

CSerialDestination::CSerialDestination(
    std::string name, const std::string& path, int baud, Messages messages)
    : m_name(std::move(name))
    , m_port(
          path, baud, [this, messages](const std::string& text) { messages(m_name + ": " + text); })
    , m_secondBytes(static_cast<std::size_t>(baud / 10))
{
    // Tried at once, so that lines given before the loop first runs can already be kept.
    m_port.OpenWhenDue(SteadySeconds());
}

void CSerialDestination::Line(std::string_view text, std::string_view)
{
    // The 2 is for CR LF. At 4800 baud the limit is 480 bytes: with 440 waiting, a line of 38
    // still fits and one of 39 is lost.
    if (!m_port.IsOpen() || m_backlog.size() + text.size() + 2 > m_secondBytes) {
        ++m_lost;
        return;
    }
    m_backlog.append(text);
    m_backlog.append("\r\n");
    m_lineEnds.push_back(m_backlog.size());
}

bool CSerialDestination::Flush()
{
    Send(SteadySeconds());
    return true;
}

void CSerialDestination::Send(double now)
{
    while (m_port.IsOpen() && !m_backlog.empty()) {
        int queued = 0;
        if (ioctl(m_port.Fd(), TIOCOUTQ, &queued) != 0)
            queued = 0;
        // With 100 of 480 bytes queued there is room for 380; with 480 or more there is none.
        const std::size_t room = m_secondBytes - std::min<std::size_t>(queued, m_secondBytes);
        if (room == 0) {
            m_queueFullUntil = now + kQueueLookSeconds;
            return;
        }
        const ssize_t written
            = write(m_port.Fd(), m_backlog.data(), std::min(room, m_backlog.size()));
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return;
        if (written < 0) {
            Lose(now, SystemErrorText(errno));
            return;
        }
        m_port.Worked();
        const auto done = static_cast<std::size_t>(written);
        m_backlog.erase(0, done);
        // A write may end inside a line. With ends at 40 and 80 and 50 bytes written, the first
        // line counts as sent and the second now ends at 30.
        for (; !m_lineEnds.empty() && m_lineEnds.front() <= done; m_lineEnds.pop_front())
            ++m_sent;
        for (std::size_t& end : m_lineEnds)
            end -= done;
    }
}

void CSerialDestination::Lose(double now, const std::string& why)
{
    // A line written only in part still has its end here, so it counts as lost.
    m_lost += m_lineEnds.size();
    m_lineEnds.clear();
    m_backlog.clear();
    m_queueFullUntil.reset();
    m_port.Lost(now, why);
}

void CSerialDestination::Watch(std::vector<pollfd>& fds) const
{
    // The port's hang-up is told whatever the events asked for.
    if (m_port.IsOpen())
        fds.push_back({m_port.Fd(),
            static_cast<short>(m_backlog.empty() || m_queueFullUntil ? 0 : POLLOUT), 0});
}

std::optional<double> CSerialDestination::WakeAt() const
{
    return m_port.IsOpen() ? m_queueFullUntil : m_port.WakeAt();
}

void CSerialDestination::OnPolled(const pollfd* fds, double now)
{
    // While closed, Watch() added no entry, so fds must not be read.
    if (!m_port.IsOpen()) {
        m_port.OpenWhenDue(now);
        return;
    }
    if (fds[0].revents & (POLLERR | POLLHUP | POLLNVAL)) {
        Lose(now, fds[0].revents & POLLHUP ? "hung up" : "error");
        return;
    }
    if (m_queueFullUntil && now >= *m_queueFullUntil)
        m_queueFullUntil.reset();
    if (!m_queueFullUntil)
        Send(now);
}

std::string CSerialDestination::Stats() const
{
    return "lines sent to " + m_name + ": " + std::to_string(m_sent) + "\nlines lost to " + m_name
        + ": " + std::to_string(m_lost) + "\n";
}
