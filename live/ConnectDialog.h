#pragma once

#include "Endpoint.h"

#include <QDialog>

class QLineEdit;
class QRadioButton;
class QSpinBox;

// File > Connect to Instruments: the UDP port the boat's network sends to, or the host and port
// of a TCP multiplexer.
class CConnectDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kDefaultPort = 10110;

    explicit CConnectDialog(QWidget* parent = nullptr);

    // UDP is listened for on every network of the computer.
    void SetSource(const SEndpoint& source);
    SEndpoint Source() const;

    QRadioButton* UdpButton() const { return m_udp; }
    QRadioButton* TcpButton() const { return m_tcp; }
    QSpinBox* UdpPort() const { return m_udpPort; }
    QLineEdit* TcpHost() const { return m_tcpHost; }
    QSpinBox* TcpPort() const { return m_tcpPort; }

private:
    void UpdateControls();

    QRadioButton* m_udp;
    QRadioButton* m_tcp;
    QSpinBox* m_udpPort;
    QLineEdit* m_tcpHost;
    QSpinBox* m_tcpPort;
    QPushButton* m_connect;
};
