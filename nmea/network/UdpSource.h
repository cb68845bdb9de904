#pragma once

#include "LiveSource.h"
#include "Socket.h"

#include <cstdint>

// Datagrams received on a bound socket (see OpenUdpListener); each datagram ends its last
// line, so a line split over two datagrams is not joined. Counts the datagrams the kernel
// dropped because they came faster than they were read.
class CUdpSource : public CLiveSource
{
public:
    CUdpSource(std::string name, CFd socket, LineHandler lines, Messages messages);

    void Watch(std::vector<pollfd>& fds) const override;
    void OnPolled(const pollfd* fds, double now) override;
    std::string Stats() const override;

private:
    CFd m_socket;
    std::string m_datagram;
    std::uint32_t m_dropped = 0;
};
