/*
 * Gathers lines into datagrams, sending one when the next line would not fit and at Flush(). Lines
 * are counted as sent or lost by the datagram that carried them.
 */
#include "UdpDestination.h"
#include "SystemError.h"

#include <cerrno>
#include <cstring>

CUdpDestination::CUdpDestination(std::string name, CFd socket, const SSocketAddress& to,
    Messages messages, std::size_t datagramBytes)
    : m_name(std::move(name))
    , m_socket(std::move(socket))
    , m_to(to)
    , m_messages(std::move(messages))
    , m_datagramBytes(datagramBytes)
{ }

void CUdpDestination::Line(std::string_view text, std::string_view)
{
    // The 2 is for CR LF: with a limit of 100, 90 bytes held and 9 more make 101, so the 90 go
    // first. A line too long for the limit goes whole, in its own datagram.
    if (!m_datagram.empty() && m_datagram.size() + text.size() + 2 > m_datagramBytes)
        Send();
    m_datagram.append(text);
    m_datagram.append("\r\n");
    ++m_datagramLines;
}

bool CUdpDestination::Flush()
{
    if (!m_datagram.empty())
        Send();
    return true;
}

void CUdpDestination::Send()
{
    ssize_t sent = -1;
    do
        sent = sendto(
            m_socket.Get(), m_datagram.data(), m_datagram.size(), 0, m_to.Get(), m_to.length);
    while (sent < 0 && errno == EINTR);
    const int error = sent < 0 ? errno : 0;
    (sent < 0 ? m_lost : m_sent) += m_datagramLines;
    if (error != 0 && error != m_lastError && error != EAGAIN)
        m_messages(m_name + ": cannot send: " + SystemErrorText(error)
            + "; its lines are counted as lost");
    // Success stores 0, so the same failure is told again if it returns later.
    m_lastError = error;
    m_datagram.clear();
    m_datagramLines = 0;
}

std::string CUdpDestination::Stats() const
{
    return "lines sent to " + m_name + ": " + std::to_string(m_sent) + "\nlines lost to " + m_name
        + ": " + std::to_string(m_lost) + "\n";
}
