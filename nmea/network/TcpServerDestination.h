#pragma once

#include "Destination.h"
#include "Socket.h"

#include <functional>
#include <optional>

// A server that sends every line, ending in CR LF, to every client connected. Each client has
// a backlog of its own; a line that does not fit in it is lost to that client alone and
// counted, so a client that cannot keep up never holds the others back. Lines too long to be
// held are not sent. When clients cannot be accepted, as when they would take the last
// descriptors of the program, it says so once and leaves them waiting for a second at a time.
class CTcpServerDestination : public CDestination
{
public:
    using Messages = std::function<void(const std::string&)>;

    static constexpr std::size_t kClientBacklogBytes = 64 * 1024;
    static constexpr double kAcceptPauseSeconds = 1;

    CTcpServerDestination(std::string name, CFd listener, Messages messages);

    void Line(std::string_view text, std::string_view ending) override;
    void OverlongPiece(const SLinePiece&, std::string_view) override { }
    bool Flush() override;
    std::string Stats() const override;

    void Watch(std::vector<pollfd>& fds) const override;
    void OnPolled(const pollfd* fds, double now) override;
    std::optional<double> WakeAt() const override;

private:
    struct SClient
    {
        CFd fd;
        std::string address;
        std::string backlog;
        // Until the socket has refused more; then until poll says it takes more again.
        bool writable = true;
        bool gone = false;
    };
    void Accept(double now);
    void PauseAccepting(double now, int error);
    // Writes what the socket takes now; marks the client gone when it has closed.
    void Send(SClient& client);
    void Drop(SClient& client, const std::string& why);
    void RemoveGone();

    std::string m_name;
    CFd m_listener;
    Messages m_messages;
    std::string m_batch;
    std::vector<std::size_t> m_lineEnds;
    std::vector<SClient> m_clients;
    // While accepting fails, the listener is left alone until then.
    std::optional<double> m_acceptResumes;
    // The failure last said, until a client is accepted again.
    int m_acceptError = 0;
    std::uint64_t m_accepted = 0;
    std::uint64_t m_sent = 0;
    std::uint64_t m_lost = 0;
};
