/*
 * Takes datagrams off a socket when poll finds it readable, and passes the text of each to Feed()
 * and then EndLine() of CLiveSource. Watch() adds one entry to the poll list, and OnPolled() must
 * be given the pointer to that entry. The kernel's count of lost datagrams arrives beside the
 * data, and Stats() shows it.
 */
#include "UdpSource.h"
#include "SystemError.h"

#include <cerrno>
#include <cstring>

namespace {

// Datagrams read in one turn, so that other sources get theirs too.
constexpr int kDatagramsPerTurn = 64;

} // namespace

CUdpSource::CUdpSource(std::string name, CFd socket, LineHandler lines, Messages messages)
    : CLiveSource(std::move(name), std::move(lines), std::move(messages))
    , m_socket(std::move(socket))
    , m_datagram(1 << 16, '\0')
{ }

void CUdpSource::Watch(std::vector<pollfd>& fds) const
{
    fds.push_back({m_socket.Get(), POLLIN, 0});
}

void CUdpSource::OnPolled(const pollfd* fds, double now)
{
    if (!(fds[0].revents & POLLIN))
        return;
    for (int i = 0; i < kDatagramsPerTurn; ++i) {
        iovec data {m_datagram.data(), m_datagram.size()};
        alignas(cmsghdr) char control[CMSG_SPACE(sizeof(std::uint32_t))];
        msghdr message {};
        message.msg_iov = &data;
        message.msg_iovlen = 1;
        message.msg_control = control;
        message.msg_controllen = sizeof control;
        const ssize_t got = recvmsg(m_socket.Get(), &message, 0);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            if (errno != EAGAIN && errno != EWOULDBLOCK)
                Say(std::string("cannot receive: ") + SystemErrorText(errno));
            return;
        }
        // The kernel attaches its total for the socket so far, so the value replaces m_dropped
        // rather than being added to it.
        for (cmsghdr* c = CMSG_FIRSTHDR(&message); c; c = CMSG_NXTHDR(&message, c)) {
            if (c->cmsg_level == SOL_SOCKET && c->cmsg_type == SO_RXQ_OVFL)
                std::memcpy(&m_dropped, CMSG_DATA(c), sizeof m_dropped);
        }
        // A got of 0 is an empty datagram, not the end of a stream, so it is handled like the
        // rest.
        Feed(std::string_view(m_datagram.data(), static_cast<std::size_t>(got)), now);
        EndLine(now);
    }
}

std::string CUdpSource::Stats() const
{
    return "datagrams dropped by the system on " + Name() + ": " + std::to_string(m_dropped) + "\n";
}
