#include "TcpServerDestination.h"
#include "SystemError.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sys/resource.h>

namespace {

// Clients accepted in one turn, so that a crowd connecting at once holds nothing else back.
constexpr int kAcceptsPerTurn = 64;

// Descriptors left for the rest of the program, such as a TCP source that connects again, or
// the checks of a sanitizer: a crowd of clients never takes the last of them.
constexpr rlim_t kSpareDescriptors = 16;

// A connection that went before it was taken; the next one may be taken.
bool IsLostConnection(int error)
{
    return error == EINTR || error == ECONNABORTED || error == EPROTO || error == EPERM;
}

// Whether a descriptor just opened leaves too few for the rest of the program: it was the
// lowest free one, so all below it are taken.
bool LeavesTooFewDescriptors(int fd)
{
    rlimit limit {};
    return getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY
        && static_cast<rlim_t>(fd) + kSpareDescriptors >= limit.rlim_cur;
}

} // namespace

CTcpServerDestination::CTcpServerDestination(std::string name, CFd listener, Messages messages)
    : m_name(std::move(name))
    , m_listener(std::move(listener))
    , m_messages(std::move(messages))
{ }

void CTcpServerDestination::Line(std::string_view text, std::string_view)
{
    m_batch.append(text);
    m_batch.append("\r\n");
    m_lineEnds.push_back(m_batch.size());
}

bool CTcpServerDestination::Flush()
{
    for (SClient& client : m_clients) {
        std::size_t start = 0;
        for (const std::size_t end : m_lineEnds) {
            // A full backlog first goes to the socket, as far as it takes it now.
            if (client.backlog.size() + (end - start) > kClientBacklogBytes && client.writable)
                Send(client);
            if (client.backlog.size() + (end - start) <= kClientBacklogBytes) {
                client.backlog.append(m_batch, start, end - start);
                ++m_sent;
            } else {
                ++m_lost;
            }
            start = end;
        }
        Send(client);
    }
    RemoveGone();
    m_batch.clear();
    m_lineEnds.clear();
    return true;
}

void CTcpServerDestination::Send(SClient& client)
{
    while (!client.gone && !client.backlog.empty()) {
        const ssize_t sent
            = send(client.fd.Get(), client.backlog.data(), client.backlog.size(), MSG_NOSIGNAL);
        if (sent < 0) {
            if (errno == EINTR)
                continue;
            if (errno == EAGAIN || errno == EWOULDBLOCK)
                client.writable = false;
            else
                Drop(client, SystemErrorText(errno));
            return;
        }
        client.backlog.erase(0, static_cast<std::size_t>(sent));
    }
}

void CTcpServerDestination::Drop(SClient& client, const std::string& why)
{
    m_messages(m_name + ": client " + client.address + " gone (" + why + ")");
    client.gone = true;
}

void CTcpServerDestination::RemoveGone()
{
    m_clients.erase(std::remove_if(m_clients.begin(), m_clients.end(),
                        [](const SClient& client) { return client.gone; }),
        m_clients.end());
}

// Clients have nothing to say, so what they send is never read: the kernel's flow control
// stops one that sends, and one that closes its sending side is still sent every line. A
// client that has gone is found when a send fails or the connection is reset.
void CTcpServerDestination::Watch(std::vector<pollfd>& fds) const
{
    fds.push_back({m_acceptResumes ? -1 : m_listener.Get(), POLLIN, 0});
    for (const SClient& client : m_clients)
        fds.push_back(
            {client.fd.Get(), static_cast<short>(client.backlog.empty() ? 0 : POLLOUT), 0});
}

std::optional<double> CTcpServerDestination::WakeAt() const
{
    return m_acceptResumes;
}

void CTcpServerDestination::OnPolled(const pollfd* fds, double now)
{
    // The clients as they were watched; the listener's new ones come after.
    for (std::size_t i = 0; i < m_clients.size(); ++i) {
        SClient& client = m_clients[i];
        const short events = fds[i + 1].revents;
        if (events & (POLLERR | POLLHUP | POLLNVAL)) {
            int error = 0;
            socklen_t length = sizeof error;
            getsockopt(client.fd.Get(), SOL_SOCKET, SO_ERROR, &error, &length);
            Drop(client, error != 0 ? SystemErrorText(error) : "closed by the client");
            continue;
        }
        if (events & POLLOUT) {
            client.writable = true;
            Send(client);
        }
    }
    RemoveGone();
    if (m_acceptResumes && now >= *m_acceptResumes)
        m_acceptResumes.reset();
    if (fds[0].revents & POLLIN)
        Accept(now);
}

void CTcpServerDestination::Accept(double now)
{
    for (int i = 0; i < kAcceptsPerTurn; ++i) {
        SSocketAddress peer;
        peer.length = sizeof peer.storage;
        CFd fd(accept4(m_listener.Get(), reinterpret_cast<sockaddr*>(&peer.storage), &peer.length,
            SOCK_NONBLOCK | SOCK_CLOEXEC));
        if (!fd) {
            if (errno == EAGAIN || errno == EWOULDBLOCK)
                return;
            if (IsLostConnection(errno))
                continue;
            PauseAccepting(now, errno);
            return;
        }
        if (LeavesTooFewDescriptors(fd.Get())) {
            PauseAccepting(now, EMFILE);
            return;
        }
        m_acceptError = 0;
        ++m_accepted;
        SClient& client = m_clients.emplace_back();
        client.fd = std::move(fd);
        client.address = peer.Text();
        m_messages(m_name + ": client " + client.address + " connected");
    }
}

void CTcpServerDestination::PauseAccepting(double now, int error)
{
    // The listener stays readable while clients wait: watching it meanwhile would spin.
    m_acceptResumes = now + kAcceptPauseSeconds;
    if (error == m_acceptError)
        return;
    m_acceptError = error;
    m_messages(m_name + ": cannot accept clients: " + SystemErrorText(error)
        + "; they wait, and it tries again every second");
}

std::string CTcpServerDestination::Stats() const
{
    return "clients of " + m_name + ": " + std::to_string(m_accepted) + "\nlines sent to " + m_name
        + ": " + std::to_string(m_sent) + "\nlines lost to " + m_name + ": "
        + std::to_string(m_lost) + "\n";
}
