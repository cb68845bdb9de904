#pragma once

#include "Endpoint.h"
#include "HostLookup.h"
#include "LiveSource.h"
#include "ReconnectWait.h"
#include "Socket.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

// A TCP client of a multiplexer, reading the lines it serves. It connects at once, and after a
// refused connection or a drop connects again, 1 s later, then 2, 4 and so on up to 30 s, until
// it is destroyed; each attempt is told. The wait is 1 s again once data has come. A host name
// is looked up off the loop that runs it. A connection that has gone away without closing is
// found by TCP keep-alive; one that sends nothing for the idle time, as from a multiplexer that
// hangs, is told and made again.
class CTcpClientSource : public CLiveSource
{
public:
    // An attempt that has not connected by then has failed.
    static constexpr double kConnectSeconds = 10;
    // Instruments send several sentences a second.
    static constexpr double kDefaultIdleSeconds = 30;

    CTcpClientSource(std::string host, std::string port, LineHandler lines, Messages messages,
        double idleSeconds = kDefaultIdleSeconds);
    // The same under another name, sending subscription each time it connects, as a Signal K
    // server is sent the message that starts its stream.
    CTcpClientSource(std::string name, std::string host, std::string port, std::string subscription,
        LineHandler lines, Messages messages, double idleSeconds = kDefaultIdleSeconds);

    void Watch(std::vector<pollfd>& fds) const override;
    void OnPolled(const pollfd* fds, double now) override;
    std::optional<double> WakeAt() const override;
    std::string Stats() const override;

    bool Connected() const { return m_state == State::kConnected; }

private:
    enum class State { kWaiting, kLookingUp, kConnecting, kConnected };

    // Looks the host up, then tries its addresses in turn.
    void Attempt(double now);
    void OnLookupDone(double now);
    // Tries the next address of the host.
    void Connect(double now);
    void OnConnectDone(double now);
    void Read(double now);
    void Retry(double now, const std::string& why);

    std::string m_host;
    std::string m_port;
    std::string m_subscription;
    double m_idleSeconds;
    State m_state = State::kWaiting;
    CFd m_socket;
    std::unique_ptr<CHostLookup> m_lookup;
    std::vector<SSocketAddress> m_addresses;
    std::size_t m_nextAddress = 0;
    double m_nextAttempt = 0;
    double m_connectDeadline = 0;
    // When the connection was made or last gave data.
    double m_lastHeard = 0;
    CReconnectWait m_retry;
    std::uint64_t m_connections = 0;
    std::string m_buffer;
};

// The client of a network source over TCP: a multiplexer's lines, or a Signal K server's stream
// subscribed to.
std::unique_ptr<CTcpClientSource> MakeTcpClientSource(const SEndpoint& source,
    CLiveSource::LineHandler lines, CLiveSource::Messages messages,
    double idleSeconds = CTcpClientSource::kDefaultIdleSeconds);
