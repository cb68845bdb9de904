#pragma once

#include "Destination.h"
#include "SerialPort.h"

#include <deque>

// Sends the lines, each ending in CR LF, to a serial port: a plotter or an autopilot on an
// RS-422 or USB adapter. A serial port is slow (480 bytes a second at 4800 baud), so that what
// waits is kept to about two seconds of the port's bytes, one here and one in the system's
// queue: a line that does not fit is lost and counted, as are the lines waiting when the port
// goes away. Lines too long to be held are not sent. The port is opened again as a source is.
class CSerialDestination : public CDestination
{
public:
    using Messages = std::function<void(const std::string&)>;

    // While the system's queue is full, how often it is looked at.
    static constexpr double kQueueLookSeconds = 0.05;

    CSerialDestination(std::string name, const std::string& path, int baud, Messages messages);

    void Line(std::string_view text, std::string_view ending) override;
    void OverlongPiece(const SLinePiece&, std::string_view) override { }
    bool Flush() override;
    std::string Stats() const override;

    void Watch(std::vector<pollfd>& fds) const override;
    void OnPolled(const pollfd* fds, double now) override;
    std::optional<double> WakeAt() const override;

private:
    // Writes what fits in the port's second now.
    void Send(double now);
    void Lose(double now, const std::string& why);

    std::string m_name;
    CSerialPort m_port;
    // A second of the port's bytes: 10 bits each, 8N1.
    std::size_t m_secondBytes;
    std::string m_backlog;
    // The ends of the lines in the backlog.
    std::deque<std::size_t> m_lineEnds;
    // While the system's queue holds a second of bytes, when to look at it again.
    std::optional<double> m_queueFullUntil;
    std::uint64_t m_sent = 0;
    std::uint64_t m_lost = 0;
};
