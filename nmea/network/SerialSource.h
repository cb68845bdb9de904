#pragma once

#include "LiveSource.h"
#include "SerialPort.h"

// The lines an instrument sends on a serial port, timed by their arrival. The port is opened at
// once, and again after it goes away or cannot be opened, as a TCP source connects again.
class CSerialSource : public CLiveSource
{
public:
    CSerialSource(std::string path, int baud, LineHandler lines, Messages messages);

    void Watch(std::vector<pollfd>& fds) const override;
    void OnPolled(const pollfd* fds, double now) override;
    std::optional<double> WakeAt() const override { return m_port.WakeAt(); }
    std::string Stats() const override;

private:
    void Read(double now);

    CSerialPort m_port;
    std::string m_buffer;
};
