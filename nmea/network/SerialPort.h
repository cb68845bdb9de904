#pragma once

#include "FileDescriptor.h"
#include "ReconnectWait.h"

#include <functional>
#include <optional>
#include <string>

// A serial port, raw and 8N1 at one of SEndpoint::kBauds, without modem control or flow control
// (the USB and RS-422 adapters of boats have neither), opened without waiting. Nothing, with
// error set, when it is not there or is no serial port.
CFd OpenSerialPort(const std::string& path, int baud, std::string& error);

// A serial port that is opened again after it goes away, as a USB adapter pulled out and put
// back, with the waits of a TCP source; each opening and loss is told.
class CSerialPort
{
public:
    using Messages = std::function<void(const std::string&)>;

    CSerialPort(std::string path, int baud, Messages messages);

    bool IsOpen() const { return static_cast<bool>(m_fd); }
    int Fd() const { return m_fd.Get(); }
    std::uint64_t Openings() const { return m_openings; }

    // Opens it when it is closed and its wait is over.
    void OpenWhenDue(double now);
    // When to call OpenWhenDue while it is closed.
    std::optional<double> WakeAt() const;
    // It has gone: closed, and opened again after the wait.
    void Lost(double now, const std::string& why);
    // It has worked, so that the wait after its loss is the first one again.
    void Worked() { m_wait.Reset(); }

private:
    void Closed(double now, const std::string& what);

    std::string m_path;
    int m_baud;
    Messages m_messages;
    CFd m_fd;
    CReconnectWait m_wait;
    double m_nextOpening = 0;
    std::uint64_t m_openings = 0;
};
