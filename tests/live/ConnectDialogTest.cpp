// The Connect dialog alone: each source it can show reads back as the same text, and a serial
// port chosen in it gives the address quorvane-nmea takes.
#include "TestMain.h"

#include "ConnectDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

// Each test drives a dialog of its own that is never shown, and reads the result from Source() and
// from which controls are enabled.
class ConnectDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void showsASource_data();
    void showsASource();
    void choosesASerialPort();
};

// "shown" is what Source() gives back after SetSource, and "checked" the accessible name of the
// radio that must then be marked.
void ConnectDialogTest::showsASource_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("checked");
    QTest::newRow("UDP") << "udp://0.0.0.0:2000"
                         << "udp://0.0.0.0:2000"
                         << "UDP";
    QTest::newRow("TCP") << "tcp://192.168.1.1:10110"
                         << "tcp://192.168.1.1:10110"
                         << "TCP";
    QTest::newRow("Signal K") << "signalk+tcp://10.0.0.1:3858"
                              << "signalk+tcp://10.0.0.1:3858"
                              << "Signal K";
    QTest::newRow("serial") << "serial:///dev/ttyUSB1?baud=38400"
                            << "serial:///dev/ttyUSB1?baud=38400"
                            << "Serial port";
    // An address without a speed is taken as 4800 baud, and reads back with the speed written out.
    QTest::newRow("serial at its default speed") << "serial:///dev/ttyS0"
                                                 << "serial:///dev/ttyS0?baud=4800"
                                                 << "Serial port";
    // Not a live source, or not one of the speeds offered: the dialog stays as it was.
    QTest::newRow("a file") << "race.log"
                            << "udp://0.0.0.0:10110"
                            << "UDP";
    QTest::newRow("a speed not offered") << "serial:///dev/ttyUSB0?baud=2400"
                                         << "udp://0.0.0.0:10110"
                                         << "UDP";
}

void ConnectDialogTest::showsASource()
{
    QFETCH(QString, source);
    QFETCH(QString, shown);
    QFETCH(QString, checked);
    CConnectDialog dialog;
    dialog.SetSource(source);
    QCOMPARE(dialog.Source(), shown);
    // Compares both ways, so the named radio must be on and the others off.
    for (QRadioButton* button : dialog.findChildren<QRadioButton*>())
        QCOMPARE(button->isChecked(), button->accessibleName() == checked);
    const bool serial = checked == QStringLiteral("Serial port");
    // The controls of a source can be used only while its radio is marked.
    QCOMPARE(dialog.SerialDevice()->isEnabled(), serial);
    QCOMPARE(dialog.SerialSpeed()->isEnabled(), serial);
    QCOMPARE(dialog.UdpPort()->isEnabled(), checked == QStringLiteral("UDP"));
    QCOMPARE(CConnectDialog::CanShow(source), shown == source || serial);
}

void ConnectDialogTest::choosesASerialPort()
{
    CConnectDialog dialog;
    QPushButton* connectButton
        = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    QTest::mouseClick(dialog.SerialButton(), Qt::LeftButton);
    QVERIFY(dialog.SerialButton()->isChecked());
    QVERIFY(!dialog.TcpHost()->isEnabled());
    // Selected first, so that the typing replaces any device already filled in.
    dialog.SerialDevice()->selectAll();
    QTest::keyClicks(dialog.SerialDevice(), QStringLiteral("/dev/serial/by-id/usb-FTDI-if00"));
    // A speed that is not offered gives index -1 and clears the choice, which the comparison of
    // the address then catches.
    dialog.SerialSpeed()->setCurrentIndex(dialog.SerialSpeed()->findText(QStringLiteral("115200")));
    // The device path begins with a slash of its own, hence three after "serial:".
    QCOMPARE(
        dialog.Source(), QStringLiteral("serial:///dev/serial/by-id/usb-FTDI-if00?baud=115200"));
    QVERIFY(connectButton->isEnabled());
    // A port is named before it can be opened.
    dialog.SerialDevice()->clear();
    // An empty device name disables the button again, although the speed is still chosen.
    QVERIFY(!connectButton->isEnabled());
    // The speeds offered include 4800, 38400 and 115200, but not the 2400 that showsASource
    // expects to be refused.
    QCOMPARE(dialog.SerialSpeed()->count(), 6);
}

QUORVANE_TEST_MAIN(ConnectDialogTest)
#include "ConnectDialogTest.moc"
