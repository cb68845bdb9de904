#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;
class QRadioButton;
class QSpinBox;

// File > Connect to Instruments: the UDP port the boat's network sends to, the host and port of
// a TCP multiplexer or of a Signal K server's stream, or a serial port and its speed.
class CConnectDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kDefaultPort = 10110;
    static constexpr int kSignalKPort = 8375;

    // What the dialog offers first: UDP on every network of the computer, on the default port.
    static QString DefaultSource();
    // Whether the text is a source the dialog can show: udp://[ADDRESS:]PORT, tcp://HOST:PORT,
    // signalk+tcp://HOST:PORT or serial://DEVICE[?baud=N].
    static bool CanShow(const QString& source);

    explicit CConnectDialog(QWidget* parent = nullptr);

    // A text it cannot show leaves the dialog as it was.
    void SetSource(const QString& source);
    // As udp://0.0.0.0:PORT, since UDP is listened for on every network, tcp://HOST:PORT,
    // signalk+tcp://HOST:PORT or serial://DEVICE?baud=N.
    QString Source() const;

    QRadioButton* UdpButton() const { return m_udp; }
    QRadioButton* TcpButton() const { return m_tcp; }
    QRadioButton* SignalKButton() const { return m_signalK; }
    QSpinBox* UdpPort() const { return m_udpPort; }
    QLineEdit* TcpHost() const { return m_tcpHost; }
    QSpinBox* TcpPort() const { return m_tcpPort; }
    QRadioButton* SerialButton() const { return m_serial; }
    QLineEdit* SerialDevice() const { return m_serialDevice; }
    QComboBox* SerialSpeed() const { return m_serialSpeed; }

private:
    void UpdateControls();

    QRadioButton* m_udp;
    QRadioButton* m_tcp;
    // Over TCP too, to the host and port of the multiplexer's fields.
    QRadioButton* m_signalK;
    QSpinBox* m_udpPort;
    QLineEdit* m_tcpHost;
    QSpinBox* m_tcpPort;
    QRadioButton* m_serial;
    QLineEdit* m_serialDevice;
    QComboBox* m_serialSpeed;
    QPushButton* m_connect;
};
