/*
 * Drives one non-blocking TCP connection as a state machine. The loop asks Watch() and WakeAt()
 * what to wait for, then hands the result to OnPolled(), which moves the state on. An attempt
 * passes through Attempt(), OnLookupDone(), Connect() and OnConnectDone(); received bytes then go
 * from Read() to Feed(). Failures end in Retry(), which goes by the state it finds to choose
 * between the host's next address and a later attempt.
 */
#include "TcpClientSource.h"
#include "SystemError.h"

#include "DeltaReader.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <netinet/in.h>
#include <netinet/tcp.h>

namespace {

// Reads in one turn, so that other sources get theirs too.
constexpr int kReadsPerTurn = 16;

// Keep-alive probes after 10 s of silence, every 5 s, three of them: a link that has gone
// away is given up after about 25 s.
void KeepAlive(int fd)
{
    const int on = 1, idle = 10, interval = 5, count = 3;
    // The results are not checked: a connection whose options were refused goes on without them,
    // and the idle time still ends it when silent.
    setsockopt(fd, SOL_SOCKET, SO_KEEPALIVE, &on, sizeof on);
    setsockopt(fd, IPPROTO_TCP, TCP_KEEPIDLE, &idle, sizeof idle);
    setsockopt(fd, IPPROTO_TCP, TCP_KEEPINTVL, &interval, sizeof interval);
    setsockopt(fd, IPPROTO_TCP, TCP_KEEPCNT, &count, sizeof count);
}

std::string TcpName(const std::string& host, const std::string& port)
{
    SEndpoint endpoint;
    endpoint.kind = SEndpoint::Kind::kTcp;
    endpoint.host = host;
    endpoint.port = port;
    return endpoint.Text();
}

} // namespace

// The host and port are copied here, not moved: arguments are evaluated in no fixed order, and
// TcpName() must see both whole.
CTcpClientSource::CTcpClientSource(
    std::string host, std::string port, LineHandler lines, Messages messages, double idleSeconds)
    : CTcpClientSource(
          TcpName(host, port), host, port, {}, std::move(lines), std::move(messages), idleSeconds)
{ }

CTcpClientSource::CTcpClientSource(std::string name, std::string host, std::string port,
    std::string subscription, LineHandler lines, Messages messages, double idleSeconds)
    : CLiveSource(std::move(name), std::move(lines), std::move(messages))
    , m_host(std::move(host))
    , m_port(std::move(port))
    , m_subscription(std::move(subscription))
    , m_idleSeconds(idleSeconds)
    , m_buffer(1 << 16, '\0')
{ }

std::unique_ptr<CTcpClientSource> MakeTcpClientSource(const SEndpoint& source,
    CLiveSource::LineHandler lines, CLiveSource::Messages messages, double idleSeconds)
{
    if (!source.signalK)
        return std::make_unique<CTcpClientSource>(
            source.host, source.port, std::move(lines), std::move(messages), idleSeconds);
    return std::make_unique<CTcpClientSource>(source.Text(), source.host, source.port,
        SubscriptionMessage() + "\r\n", std::move(lines), std::move(messages), idleSeconds);
}

// Adds one entry, or none while waiting, so OnPolled() may look at fds[0] only in the other
// states.
void CTcpClientSource::Watch(std::vector<pollfd>& fds) const
{
    if (m_state == State::kLookingUp)
        fds.push_back({m_lookup->Fd(), POLLIN, 0});
    else if (m_state == State::kConnecting)
        fds.push_back({m_socket.Get(), POLLOUT, 0});
    else if (m_state == State::kConnected)
        fds.push_back({m_socket.Get(), POLLIN, 0});
}

std::optional<double> CTcpClientSource::WakeAt() const
{
    switch (m_state) {
    case State::kWaiting:
        return m_nextAttempt;
    case State::kConnecting:
        return m_connectDeadline;
    case State::kConnected:
        return m_lastHeard + m_idleSeconds;
    // A lookup has no deadline here; its descriptor alone wakes the loop.
    case State::kLookingUp:
        break;
    }
    return std::nullopt;
}

void CTcpClientSource::OnPolled(const pollfd* fds, double now)
{
    switch (m_state) {
    case State::kWaiting:
        if (now >= m_nextAttempt)
            Attempt(now);
        break;
    case State::kLookingUp:
        if (fds[0].revents != 0)
            OnLookupDone(now);
        break;
    case State::kConnecting:
        if (fds[0].revents != 0)
            OnConnectDone(now);
        else if (now >= m_connectDeadline)
            Retry(now, "no answer in " + SecondsText(kConnectSeconds));
        break;
    case State::kConnected:
        if (fds[0].revents != 0)
            Read(now);
        // Read() may have dropped the connection or moved m_lastHeard, so both are looked at
        // afterwards. Last heard at 100 with 30 idle seconds, the connection is given up from 130
        // on.
        if (m_state == State::kConnected && now >= m_lastHeard + m_idleSeconds)
            Retry(now, "nothing received in " + SecondsText(m_idleSeconds));
        break;
    }
}

void CTcpClientSource::Attempt(double now)
{
    m_lookup = std::make_unique<CHostLookup>(m_host, m_port);
    // A lookup that is already done is used in this same turn, without a pass through the loop.
    if (m_lookup->Done()) {
        OnLookupDone(now);
        return;
    }
    Say("looking up " + m_host);
    m_state = State::kLookingUp;
}

void CTcpClientSource::OnLookupDone(double now)
{
    std::string error;
    m_addresses = m_lookup->Take(error);
    m_lookup.reset();
    m_nextAddress = 0;
    // Retry() must not find a connected state here. With no addresses it has no next one to try
    // and sets a later attempt.
    m_state = State::kWaiting;
    if (m_addresses.empty())
        Retry(now, error);
    else
        Connect(now);
}

void CTcpClientSource::Connect(double now)
{
    // The index moves on before the attempt, so a failure below makes Retry() go on to the
    // following address. Callers make sure that one is left.
    const SSocketAddress& address = m_addresses[m_nextAddress++];
    Say("connecting to " + address.Text());
    m_socket
        = CFd(socket(address.storage.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (!m_socket) {
        Retry(now, SystemErrorText(errno));
        return;
    }
    if (connect(m_socket.Get(), address.Get(), address.length) == 0) {
        // Connected at once: the state is set all the same, since Retry() reads it if the
        // subscription fails.
        m_state = State::kConnecting;
        OnConnectDone(now);
    } else if (errno == EINPROGRESS) {
        m_state = State::kConnecting;
        // Each address has its own deadline: three that stay silent take about 30 s in all.
        m_connectDeadline = now + kConnectSeconds;
    } else {
        Retry(now, SystemErrorText(errno));
    }
}

void CTcpClientSource::OnConnectDone(double now)
{
    // A writable socket means only that connecting has ended; SO_ERROR tells whether it succeeded.
    int error = 0;
    socklen_t length = sizeof error;
    if (getsockopt(m_socket.Get(), SOL_SOCKET, SO_ERROR, &error, &length) != 0)
        error = errno;
    if (error != 0) {
        Retry(now, SystemErrorText(error));
        return;
    }
    // A connection just made has room for a message of a few kilobytes.
    if (!m_subscription.empty()) {
        const ssize_t sent
            = send(m_socket.Get(), m_subscription.data(), m_subscription.size(), MSG_NOSIGNAL);
        // The unsent rest is not kept, so a partial send counts as a failure. The state is still
        // kConnecting, so the next address gets its turn.
        if (sent != static_cast<ssize_t>(m_subscription.size())) {
            Retry(now,
                "cannot send the subscription: "
                    + std::string(sent < 0 ? SystemErrorText(errno) : "sent in part"));
            return;
        }
    }
    KeepAlive(m_socket.Get());
    m_state = State::kConnected;
    m_lastHeard = now;
    // Attempt() looks the host up afresh, so a reconnection does not depend on old addresses.
    m_addresses.clear();
    ++m_connections;
    Say("connected");
}

void CTcpClientSource::Read(double now)
{
    // At most 16 reads of 65536 bytes, 1 MiB in a turn; what is left stays in the socket, and poll
    // reports it again.
    for (int i = 0; i < kReadsPerTurn; ++i) {
        const ssize_t got = recv(m_socket.Get(), m_buffer.data(), m_buffer.size(), 0);
        if (got > 0) {
            // A multiplexer that takes connections only to close them has not worked, and is
            // not tried again sooner.
            m_retry.Reset();
            m_lastHeard = now;
            Feed(std::string_view(m_buffer.data(), static_cast<std::size_t>(got)), now);
            continue;
        }
        if (got < 0 && (errno == EINTR))
            continue;
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return;
        // A line the connection broke off ends where it broke.
        EndLine(now);
        Retry(now, got == 0 ? "closed by the other end" : SystemErrorText(errno));
        return;
    }
}

void CTcpClientSource::Retry(double now, const std::string& why)
{
    m_socket.Reset();
    // The next address of the host is tried at once; when all have failed, later.
    if (m_state != State::kConnected && m_nextAddress < m_addresses.size()) {
        Say(why);
        m_state = State::kWaiting;
        Connect(now);
        return;
    }
    // Taken before the state is overwritten, since it chooses the wording of the message.
    const bool dropped = m_state == State::kConnected;
    m_state = State::kWaiting;
    // The wait grows once for each round of addresses, not for each address: with three, two
    // failures move on at once and the third brings the wait.
    const double wait = m_retry.Next();
    m_nextAttempt = now + wait;
    Say((dropped ? "connection lost: " : "cannot connect: ") + why + "; trying again in "
        + SecondsText(wait));
}

std::string CTcpClientSource::Stats() const
{
    return "connections to " + Name() + ": " + std::to_string(m_connections) + "\n";
}
