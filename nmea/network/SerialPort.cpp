#include "SerialPort.h"

#include "SystemError.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace {

speed_t SpeedOf(int baud)
{
    switch (baud) {
    case 9600:
        return B9600;
    case 19200:
        return B19200;
    case 38400:
        return B38400;
    case 57600:
        return B57600;
    case 115200:
        return B115200;
    default:
        return B4800;
    }
}

} // namespace

CFd OpenSerialPort(const std::string& path, int baud, std::string& error)
{
    // Without O_NONBLOCK the open would wait for a carrier that these adapters never raise.
    CFd fd(open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
    termios settings {};
    if (!fd || tcgetattr(fd.Get(), &settings) != 0) {
        error = errno == ENOTTY ? "not a serial port" : SystemErrorText(errno);
        return CFd();
    }
    cfmakeraw(&settings);
    settings.c_cflag &= ~(CSTOPB | PARENB | CRTSCTS | CSIZE);
    settings.c_cflag |= CS8 | CLOCAL | CREAD;
    settings.c_iflag &= ~(IXON | IXOFF | IXANY);
    // With O_NONBLOCK a read returns what there is, or EAGAIN when there is nothing, and 0 only
    // when the port has hung up: with VMIN 0 it would return 0 for nothing as well.
    settings.c_cc[VMIN] = 1;
    settings.c_cc[VTIME] = 0;
    if (cfsetispeed(&settings, SpeedOf(baud)) != 0 || cfsetospeed(&settings, SpeedOf(baud)) != 0
        || tcsetattr(fd.Get(), TCSANOW, &settings) != 0) {
        error = std::string("cannot set ") + std::to_string(baud)
            + " baud: " + SystemErrorText(errno);
        return CFd();
    }
    return fd;
}

CSerialPort::CSerialPort(std::string path, int baud, Messages messages)
    : m_path(std::move(path))
    , m_baud(baud)
    , m_messages(std::move(messages))
{ }

void CSerialPort::OpenWhenDue(double now)
{
    if (IsOpen() || now < m_nextOpening)
        return;
    std::string error;
    m_fd = OpenSerialPort(m_path, m_baud, error);
    if (!m_fd) {
        Closed(now, "cannot open: " + error);
        return;
    }
    ++m_openings;
    m_messages("opened at " + std::to_string(m_baud) + " baud");
}

std::optional<double> CSerialPort::WakeAt() const
{
    if (IsOpen())
        return std::nullopt;
    return m_nextOpening;
}

void CSerialPort::Lost(double now, const std::string& why)
{
    m_fd.Reset();
    Closed(now, "lost: " + why);
}

void CSerialPort::Closed(double now, const std::string& what)
{
    const double wait = m_wait.Next();
    m_nextOpening = now + wait;
    m_messages(what + "; opening again in " + SecondsText(wait));
}
