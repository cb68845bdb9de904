#pragma once

#include <QDialog>

class QLineEdit;
class QRadioButton;
class QSpinBox;

// File > Connect to Instruments: the UDP port the boat's network sends to, or the host and port
// of a TCP multiplexer or of a Signal K server's stream.
class CConnectDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kDefaultPort = 10110;
    static constexpr int kSignalKPort = 8375;

    // What the dialog offers first: UDP on every network of the computer, on the default port.
    static QString DefaultSource();
    // Whether the text is a source the dialog can show: udp://[ADDRESS:]PORT, tcp://HOST:PORT or
    // signalk+tcp://HOST:PORT.
    static bool CanShow(const QString& source);

    explicit CConnectDialog(QWidget* parent = nullptr);

    // A text it cannot show leaves the dialog as it was.
    void SetSource(const QString& source);
    // As udp://0.0.0.0:PORT, since UDP is listened for on every network, tcp://HOST:PORT or
    // signalk+tcp://HOST:PORT.
    QString Source() const;

    QRadioButton* UdpButton() const { return m_udp; }
    QRadioButton* TcpButton() const { return m_tcp; }
    QRadioButton* SignalKButton() const { return m_signalK; }
    QSpinBox* UdpPort() const { return m_udpPort; }
    QLineEdit* TcpHost() const { return m_tcpHost; }
    QSpinBox* TcpPort() const { return m_tcpPort; }

private:
    void UpdateControls();

    QRadioButton* m_udp;
    QRadioButton* m_tcp;
    // Over TCP too, to the host and port of the multiplexer's fields.
    QRadioButton* m_signalK;
    QSpinBox* m_udpPort;
    QLineEdit* m_tcpHost;
    QSpinBox* m_tcpPort;
    QPushButton* m_connect;
};
