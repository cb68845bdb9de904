/*
 * Lets the user choose between UDP, TCP, Signal K and a serial port, and converts the choice to
 * and from the text of a source. SetSource parses a text and fills the controls of its kind;
 * Source builds an endpoint from the checked button and returns its text. UpdateControls follows
 * changes of the buttons, the host and the device, enabling the fields of the chosen kind and the
 * Connect button. TCP and Signal K share one host field and one port field.
 */
#include "ConnectDialog.h"

#include "NetworkSource.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Every network of the computer, as a boat's network sends to it.
constexpr const char* kEveryNetwork = "0.0.0.0";

QSpinBox* PortBox(QWidget* parent, const QString& name)
{
    auto* box = new QSpinBox(parent);
    // Port 0 is left out, as it names no port one can connect to; 65535 is the highest that 16
    // bits hold.
    box->setRange(1, 65535);
    box->setValue(CConnectDialog::kDefaultPort);
    box->setAccessibleName(name);
    return box;
}

QComboBox* SpeedBox(QWidget* parent)
{
    auto* box = new QComboBox(parent);
    // The number is stored as item data beside its text. Source reads that data and SetSource
    // searches it, so neither depends on how the speed is shown.
    for (int baud : SEndpoint::kBauds)
        box->addItem(QString::number(baud), baud);
    box->setAccessibleName(CConnectDialog::tr("Serial speed"));
    return box;
}

// Indented under its radio button.
QFormLayout* IndentedForm(QWidget* parent)
{
    auto* form = new QFormLayout;
    // Measured in letters, so the indent grows with the font.
    form->setContentsMargins(
        parent->fontMetrics().horizontalAdvance(QLatin1Char('M')) * 2, 0, 0, 0);
    return form;
}

} // namespace

CConnectDialog::CConnectDialog(QWidget* parent)
    : QDialog(parent)
    , m_udp(new QRadioButton(tr("&UDP: the instruments send to this computer"), this))
    , m_tcp(new QRadioButton(tr("&TCP: a multiplexer serves them"), this))
    , m_signalK(new QRadioButton(tr("&Signal K: a server's stream, over TCP"), this))
    , m_udpPort(PortBox(this, tr("UDP port")))
    , m_tcpHost(new QLineEdit(this))
    , m_tcpPort(PortBox(this, tr("TCP port")))
    , m_serial(new QRadioButton(tr("S&erial port: an adapter on this computer"), this))
    , m_serialDevice(new QLineEdit(this))
    , m_serialSpeed(SpeedBox(this))
{
    setWindowTitle(tr("Connect to Instruments"));
    m_udp->setAccessibleName(tr("UDP"));
    m_tcp->setAccessibleName(tr("TCP"));
    m_signalK->setAccessibleName(QStringLiteral("Signal K"));
    m_tcpHost->setAccessibleName(tr("TCP host"));
    m_tcpHost->setPlaceholderText(QStringLiteral("192.168.1.1"));
    m_serial->setAccessibleName(tr("Serial port"));
    m_serialDevice->setAccessibleName(tr("Serial device"));
    m_serialDevice->setText(QStringLiteral("/dev/ttyUSB0"));

    auto* udpForm = IndentedForm(this);
    auto* udpPortLabel = new QLabel(tr("P&ort:"), this);
    // The buddy gives the label's access key to the field, since a spin box has no caption of its
    // own to carry one.
    udpPortLabel->setBuddy(m_udpPort);
    udpForm->addRow(udpPortLabel, m_udpPort);
    auto* tcpForm = IndentedForm(this);
    auto* hostLabel = new QLabel(tr("&Host:"), this);
    hostLabel->setBuddy(m_tcpHost);
    auto* tcpPortLabel = new QLabel(tr("Po&rt:"), this);
    tcpPortLabel->setBuddy(m_tcpPort);
    tcpForm->addRow(hostLabel, m_tcpHost);
    tcpForm->addRow(tcpPortLabel, m_tcpPort);
    auto* serialForm = IndentedForm(this);
    auto* deviceLabel = new QLabel(tr("&Device:"), this);
    deviceLabel->setBuddy(m_serialDevice);
    auto* speedLabel = new QLabel(tr("S&peed:"), this);
    speedLabel->setBuddy(m_serialSpeed);
    serialForm->addRow(deviceLabel, m_serialDevice);
    serialForm->addRow(speedLabel, m_serialSpeed);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_connect = buttons->button(QDialogButtonBox::Ok);
    m_connect->setText(tr("&Connect"));
    m_connect->setAccessibleName(tr("Connect"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_udp);
    layout->addLayout(udpForm);
    layout->addWidget(m_tcp);
    layout->addWidget(m_signalK);
    layout->addLayout(tcpForm);
    layout->addWidget(m_serial);
    layout->addLayout(serialForm);
    layout->addWidget(buttons);

    // Checked before the toggled signals are connected; the call of UpdateControls at the end sets
    // the fields for it, when all of them exist.
    m_udp->setChecked(true);
    connect(m_udp, &QRadioButton::toggled, this, &CConnectDialog::UpdateControls);
    connect(m_tcp, &QRadioButton::toggled, this, &CConnectDialog::UpdateControls);
    connect(m_serial, &QRadioButton::toggled, this, &CConnectDialog::UpdateControls);
    // A server's stream is on its own port, which the multiplexer's default would hide.
    connect(m_signalK, &QRadioButton::toggled, this, [this](bool on) {
        // Only the default port is replaced; a port the user has chosen stays.
        if (on && m_tcpPort->value() == kDefaultPort)
            m_tcpPort->setValue(kSignalKPort);
        UpdateControls();
    });
    connect(m_tcpHost, &QLineEdit::textChanged, this, &CConnectDialog::UpdateControls);
    connect(m_serialDevice, &QLineEdit::textChanged, this, &CConnectDialog::UpdateControls);
    UpdateControls();
}

QString CConnectDialog::DefaultSource()
{
    return QStringLiteral("udp://%1:%2").arg(QLatin1String(kEveryNetwork)).arg(kDefaultPort);
}

// Asks the same parser as SetSource, so a source that passes here is one that SetSource takes
// rather than ignores.
bool CConnectDialog::CanShow(const QString& source)
{
    std::string error;
    return ParseNetworkSource(source, error).has_value();
}

void CConnectDialog::SetSource(const QString& text)
{
    std::string error;
    const std::optional<SEndpoint> source = ParseNetworkSource(text, error);
    // A text that does not parse leaves the dialog as it was.
    if (!source)
        return;
    if (source->kind == SEndpoint::Kind::kSerial) {
        m_serial->setChecked(true);
        m_serialDevice->setText(QString::fromStdString(source->path));
        m_serialSpeed->setCurrentIndex(m_serialSpeed->findData(source->baud));
        UpdateControls();
        return;
    }
    // Signal K is asked first: Source gives it the TCP kind as well, so by kind alone it would
    // pass for a multiplexer.
    const bool tcp = source->kind == SEndpoint::Kind::kTcp;
    (source->signalK ? m_signalK : tcp ? m_tcp : m_udp)->setChecked(true);
    QSpinBox* port = tcp ? m_tcpPort : m_udpPort;
    // Must follow the checking of the button. Turning Signal K on replaces the default port, so a
    // Signal K source that really uses 10110 would lose it if its port were set first.
    port->setValue(QString::fromStdString(source->port).toInt());
    // The host of a UDP source is not shown; Source puts the address for every network in its
    // place.
    if (tcp)
        m_tcpHost->setText(QString::fromStdString(source->host));
    // Needed even after the button was set, since checking a button that is already checked emits
    // no signal.
    UpdateControls();
}

QString CConnectDialog::Source() const
{
    SEndpoint source;
    if (m_serial->isChecked()) {
        source.kind = SEndpoint::Kind::kSerial;
        source.path = m_serialDevice->text().trimmed().toStdString();
        source.baud = m_serialSpeed->currentData().toInt();
    } else if (m_udp->isChecked()) {
        source.kind = SEndpoint::Kind::kUdp;
        source.host = kEveryNetwork;
        source.port = std::to_string(m_udpPort->value());
    } else {
        // Reached by both TCP and Signal K, which differ only in the flag set last.
        source.kind = SEndpoint::Kind::kTcp;
        source.host = m_tcpHost->text().trimmed().toStdString();
        source.port = std::to_string(m_tcpPort->value());
        source.signalK = m_signalK->isChecked();
    }
    return QString::fromStdString(source.Text());
}

void CConnectDialog::UpdateControls()
{
    const bool tcp = m_tcp->isChecked() || m_signalK->isChecked();
    const bool serial = m_serial->isChecked();
    m_udpPort->setEnabled(m_udp->isChecked());
    m_tcpHost->setEnabled(tcp);
    m_tcpPort->setEnabled(tcp);
    m_serialDevice->setEnabled(serial);
    m_serialSpeed->setEnabled(serial);
    // UDP needs no text, so nothing holds Connect back. For the other kinds a field of spaces
    // counts as empty, because Source trims it.
    const QLineEdit* needed = tcp ? m_tcpHost : serial ? m_serialDevice : nullptr;
    m_connect->setEnabled(!needed || !needed->text().trimmed().isEmpty());
}
