#include "ConnectDialog.h"

#include "NetworkSource.h"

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
    box->setRange(1, 65535);
    box->setValue(CConnectDialog::kDefaultPort);
    box->setAccessibleName(name);
    return box;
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
{
    setWindowTitle(tr("Connect to Instruments"));
    m_udp->setAccessibleName(tr("UDP"));
    m_tcp->setAccessibleName(tr("TCP"));
    m_signalK->setAccessibleName(QStringLiteral("Signal K"));
    m_tcpHost->setAccessibleName(tr("TCP host"));
    m_tcpHost->setPlaceholderText(QStringLiteral("192.168.1.1"));

    auto* udpForm = new QFormLayout;
    auto* udpPortLabel = new QLabel(tr("P&ort:"), this);
    udpPortLabel->setBuddy(m_udpPort);
    udpForm->addRow(udpPortLabel, m_udpPort);
    auto* tcpForm = new QFormLayout;
    auto* hostLabel = new QLabel(tr("&Host:"), this);
    hostLabel->setBuddy(m_tcpHost);
    auto* tcpPortLabel = new QLabel(tr("Po&rt:"), this);
    tcpPortLabel->setBuddy(m_tcpPort);
    tcpForm->addRow(hostLabel, m_tcpHost);
    tcpForm->addRow(tcpPortLabel, m_tcpPort);
    for (QFormLayout* form : {udpForm, tcpForm})
        form->setContentsMargins(fontMetrics().horizontalAdvance(QLatin1Char('M')) * 2, 0, 0, 0);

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
    layout->addWidget(buttons);

    m_udp->setChecked(true);
    connect(m_udp, &QRadioButton::toggled, this, &CConnectDialog::UpdateControls);
    connect(m_tcp, &QRadioButton::toggled, this, &CConnectDialog::UpdateControls);
    // A server's stream is on its own port, which the multiplexer's default would hide.
    connect(m_signalK, &QRadioButton::toggled, this, [this](bool on) {
        if (on && m_tcpPort->value() == kDefaultPort)
            m_tcpPort->setValue(kSignalKPort);
        UpdateControls();
    });
    connect(m_tcpHost, &QLineEdit::textChanged, this, &CConnectDialog::UpdateControls);
    UpdateControls();
}

QString CConnectDialog::DefaultSource()
{
    return QStringLiteral("udp://%1:%2").arg(QLatin1String(kEveryNetwork)).arg(kDefaultPort);
}

bool CConnectDialog::CanShow(const QString& source)
{
    std::string error;
    return ParseNetworkSource(source, error).has_value();
}

void CConnectDialog::SetSource(const QString& text)
{
    std::string error;
    const std::optional<SEndpoint> source = ParseNetworkSource(text, error);
    if (!source)
        return;
    const bool tcp = source->kind == SEndpoint::Kind::kTcp;
    (source->signalK ? m_signalK : tcp ? m_tcp : m_udp)->setChecked(true);
    QSpinBox* port = tcp ? m_tcpPort : m_udpPort;
    port->setValue(QString::fromStdString(source->port).toInt());
    if (tcp)
        m_tcpHost->setText(QString::fromStdString(source->host));
    UpdateControls();
}

QString CConnectDialog::Source() const
{
    const bool overTcp = !m_udp->isChecked();
    const SEndpoint source = overTcp
        ? SEndpoint {SEndpoint::Kind::kTcp, {}, m_tcpHost->text().trimmed().toStdString(),
              std::to_string(m_tcpPort->value()), m_signalK->isChecked()}
        : SEndpoint {SEndpoint::Kind::kUdp, {}, kEveryNetwork, std::to_string(m_udpPort->value())};
    return QString::fromStdString(source.Text());
}

void CConnectDialog::UpdateControls()
{
    const bool tcp = !m_udp->isChecked();
    m_udpPort->setEnabled(!tcp);
    m_tcpHost->setEnabled(tcp);
    m_tcpPort->setEnabled(tcp);
    m_connect->setEnabled(!tcp || !m_tcpHost->text().trimmed().isEmpty());
}
