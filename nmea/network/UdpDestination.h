#pragma once

#include "Destination.h"
#include "Socket.h"

#include <functional>

// Sends the lines as datagrams of whole lines, each ending in CR LF, to one address, unicast or
// broadcast. A datagram the system cannot send now loses its lines, which are counted; lines
// too long to be held are not sent.
class CUdpDestination : public CDestination
{
public:
    using Messages = std::function<void(const std::string&)>;

    // Lines are gathered into datagrams of at most this many bytes, which fit one Ethernet
    // frame; a longer line goes alone.
    static constexpr std::size_t kDatagramBytes = 1472;

    // Datagrams of at most datagramBytes; 0 sends each line alone, as a Signal K server reads
    // one message a datagram.
    CUdpDestination(std::string name, CFd socket, const SSocketAddress& to, Messages messages,
        std::size_t datagramBytes = kDatagramBytes);

    void Line(std::string_view text, std::string_view ending) override;
    void OverlongPiece(const SLinePiece&, std::string_view) override { }
    bool Flush() override;
    std::string Stats() const override;

private:
    void Send();

    std::string m_name;
    CFd m_socket;
    SSocketAddress m_to;
    Messages m_messages;
    std::size_t m_datagramBytes;
    std::string m_datagram;
    std::uint64_t m_datagramLines = 0;
    std::uint64_t m_sent = 0;
    std::uint64_t m_lost = 0;
    // The error last said, so that a lasting one is said once.
    int m_lastError = 0;
};
