/*
 * Runs one network or serial source on a thread of its own. Start() builds the source for the
 * endpoint's kind, adds it to the poll loop and starts the thread, which runs the loop until the
 * destructor interrupts it. The callbacks given to the constructor are handed to the source, and
 * m_waited is called after each round.
 */
#include "LiveReader.h"

#include "PollLoop.h"
#include "SerialSource.h"
#include "TcpClientSource.h"
#include "UdpSource.h"

#include <thread>

class CLiveReader::CPrivate
{
public:
    CPrivate(SEndpoint source, Lines lines, Messages messages, Waited waited)
        : m_source(std::move(source))
        , m_name(m_source.Text())
        , m_lines(std::move(lines))
        , m_messages(std::move(messages))
        , m_waited(std::move(waited))
    { }

    ~CPrivate()
    {
        // Interrupt first, or the join would wait for a loop that does not end. The thread uses
        // the other members, so it must be gone before they are destroyed; it is not joinable when
        // Start() failed or was never called.
        m_loop.Interrupt();
        if (m_thread.joinable())
            m_thread.join();
    }

    bool Start(std::string& error)
    {
        if (m_source.kind == SEndpoint::Kind::kUdp) {
            std::string bound, warning;
            // The socket is opened on the caller's thread, so a failure is returned from Start();
            // a warning is passed to m_messages before the thread exists.
            CFd socket = OpenUdpListener(
                m_source.host, m_source.port, m_source.interface, bound, error, warning);
            if (!socket)
                return false;
            m_name = "udp://" + bound;
            if (!warning.empty())
                m_messages(m_name, warning);
            m_liveSource
                = std::make_unique<CUdpSource>(m_name, std::move(socket), m_lines, m_messages);
        } else if (m_source.kind == SEndpoint::Kind::kTcp) {
            m_liveSource = MakeTcpClientSource(m_source, m_lines, m_messages);
        } else if (m_source.kind == SEndpoint::Kind::kSerial) {
            m_liveSource = std::make_unique<CSerialSource>(
                m_source.path, m_source.baud, m_lines, m_messages);
        } else {
            error = "not a network source: " + m_name;
            return false;
        }
        // The source is added before the thread starts, so the two do not use the loop at the same
        // time here.
        m_loop.Add(*m_liveSource);
        m_thread = std::thread([this] {
            while (!m_loop.Interrupted()) {
                m_loop.RunOnce(std::nullopt);
                // Called on the reader's thread, and also after the round that an interrupt ends.
                m_waited();
            }
        });
        return true;
    }

    const std::string& Name() const { return m_name; }

private:
    SEndpoint m_source;
    std::string m_name;
    Lines m_lines;
    Messages m_messages;
    Waited m_waited;
    std::unique_ptr<CLiveSource> m_liveSource;
    CPollLoop m_loop;
    std::thread m_thread;
};

CLiveReader::CLiveReader(SEndpoint source, Lines lines, Messages messages, Waited waited)
    : m_private(std::make_unique<CPrivate>(
          std::move(source), std::move(lines), std::move(messages), std::move(waited)))
{ }

CLiveReader::~CLiveReader() = default;

bool CLiveReader::Start(std::string& error)
{
    return m_private->Start(error);
}

const std::string& CLiveReader::Name() const
{
    return m_private->Name();
}
