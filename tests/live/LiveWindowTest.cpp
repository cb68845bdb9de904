// The real window driven by instruments over UDP and TCP on 127.0.0.1, and by a recorded log,
// against quorvane-nmea's CSV of the same lines.
#include "FieldTyping.h"
#include "HeapInUse.h"
#include "TestMain.h"
#include "TestWindow.h"

#include "ElidedLabel.h"

#include "FieldFormat.h"
#include "FieldText.h"
#include "InstrumentPresenter.h"
#include "LogPanel.h"
#include "NmeaCsv.h"
#include "NmeaTestSupport.h"
#include "ReaderText.h"
#include "StripPlot.h"
#include "WindHistoryPanel.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QSettings>
#include <QSlider>
#include <QSpinBox>
#include <QStatusBar>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QUdpSocket>

#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using NmeaTest::Checked;

// The build defines the folder as a string literal, which the compiler joins with the file name.
const QString kLog = QStringLiteral(QUORVANE_NMEA_DATA "/irene-2008-08-20.log");

using CsvRow = NmeaCsv::Row;
using NmeaCsv::CsvOf;
using NmeaCsv::Degrees;
using NmeaCsv::Fixed;
using NmeaCsv::LogLines;

// The settings file of the run, in the folder the test's main() chose.
QString SettingsFile()
{
    // The folder and the file name have to be those under which the program keeps its settings;
    // otherwise the tests would prepare and clear a file that the window does not read.
    return QDir(qEnvironmentVariable("XDG_CONFIG_HOME"))
        .filePath(QStringLiteral("Harbrook Quorvane/HarbrookQuorvane.conf"));
}

// Uses the program's own formatting, so that a field's text can be compared as it stands, padding
// included.
QString Shown(const char* format, double value)
{
    return QString::fromStdString(FormatField(format, value));
}

// The lines of one apparent wind with a speed through water and a true heading.
QString WindLines(int angle, double heading = 90)
{
    // The heading travels in the speed sentence, ahead of the wind, so that the wind is solved
    // with it: 350 is written as "350.0".
    return QString::fromStdString(
        Checked("VWVHW," + Fixed(heading, 1).toStdString() + ",T,,M,5.0,N,9.3,K") + "\r\n"
        + Checked("WIMWV," + std::to_string(angle) + ",R,10.0,N,A") + "\r\n");
}

} // namespace

// Qt Test runs each private slot as a test, with init before it and cleanup after it; a slot
// ending in _data gives the rows for the test of the same name. Helpers therefore stand under
// plain private, where they are not run as tests. The tests drive one window by UDP, by TCP or by
// a log, and step its clock by hand, so that ages, playing and history do not depend on real time.
class LiveWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void udpLinesMatchTheCsv();
    void tcpLinesMatchTheCsv();
    void correctionsAsQuorvaneNmea();
    void staleDataSaysWhatIsMissing();
    void statusCountsLinesAndTheSentencesUsed();
    void statusLineIsInTheSessionsLanguage();
    void readerTextIsTranslatedWhole_data();
    void readerTextIsTranslatedWhole();
    void holdFreezesAndDragWorks();
    void typingHoldsByItself();
    void dampingAveragesAsVectors();
    void floodKeepsTheDampedMeanInBoundedMemory();
    void logSliderToItsEnd();
    void logStepsOncePerWind();
    void logPlays();
    void holdPausesAPlayingLog_data();
    void holdPausesAPlayingLog();
    void largeLogOpensInTheBackground();
    void logTooLargeForTheMemoryIsAskedAbout();
    void unopenableRecentLogLeavesTheList_data();
    void unopenableRecentLogLeavesTheList();
    void impossibleSettingsAreIgnored_data();
    void impossibleSettingsAreIgnored();
    void connectDialogIsRemembered();
    void everyNewControlIsNamed();
    void logPanelByKeyboard();
    void titleNamesTheSource();
    void windowGivesBackWhatItTook();
    void windHistoryOverTheSpan();
    void windHistorySpanChosenAndKept();

private:
    using Mode = CInstrumentPresenter::Mode;

    // Asked of the application at each call, not kept, as Restart starts the window anew within a
    // test.
    CInstrumentPresenter* Instruments() const { return m_window.App().Instruments(); }
    // The frame's widgets for the instruments.
    template <typename Widget> Widget* Find(const QString& name = {}) const
    {
        // With no name given, this is the first child of that type, which is enough where the
        // frame has one such widget.
        return m_window.App().MainFrame()->findChild<Widget*>(name);
    }
    QLabel* StatusLine() const
    {
        return m_window.App().MainFrame()->statusBar()->findChild<QLabel*>();
    }
    QString Status() const { return StatusLine()->text(); }
    CLogPanel* LogPanel() const { return Find<CLogPanel>(); }
    // Starts the window again, as the next run of the program; the run before showed no box.
    void Restart();
    // Connects to UDP on a port of the system's choosing; the port, read from the status line.
    quint16 ConnectUdp();
    void SendDatagram(const QString& text);
    // The sentences of the last second that the status line counts.
    int SentencesCounted() const;
    // Sends the lines and waits until the window has taken them in: the status line counts them
    // as long as the clock stands still.
    void SendTaken(const QString& lines);
    // Sends the log's lines, waiting after each apparent wind until the window shows the
    // CSV's row for it.
    void SendAndCompare(const std::function<void(const QString&)>& send, const QList<CsvRow>& rows);
    // The window's triangle and fields against a row of the CSV.
    bool ShowsRow(const CsvRow& row, QString& why) const;
    QAction* DampingAction(int seconds) const;

    CTestWindow m_window;
    QUdpSocket m_sender;
    // Set by ConnectUdp and used by SendDatagram, so a test has to connect before it sends.
    quint16 m_port = 0;
};

void LiveWindowTest::init()
{
    m_window.Start();
}

void LiveWindowTest::Restart()
{
    // A failed check returns from this function before the window is started again.
    QCOMPARE(m_window.Boxes().Count(), 0);
    m_window.Start();
}

void LiveWindowTest::cleanup()
{
    // Stopped before the settings are cleared, so that whatever the window writes on closing is
    // cleared as well.
    m_window.Stop();
    QCOMPARE(m_window.Boxes().Count(), 0);
    QSettings settings(SettingsFile(), QSettings::IniFormat);
    settings.clear();
    // Writes the emptied settings to the file now, so that the next test's window starts from its
    // defaults.
    settings.sync();
}

quint16 LiveWindowTest::ConnectUdp()
{
    // Port 0 lets the system choose, so that tests do not compete for a fixed port. A return of 0
    // means that the connection failed.
    if (!Instruments()->Connect("udp://127.0.0.1:0"))
        return 0;
    const QString name = Status().section(QStringLiteral(" \u00B7 "), 0, 0);
    if (!name.startsWith("udp://127.0.0.1:"))
        qWarning("status line: %s", qPrintable(Status()));
    // A last part that is no number turns into 0, which the callers take for failure.
    m_port = quint16(name.section(':', -1).toUInt());
    return m_port;
}

void LiveWindowTest::SendDatagram(const QString& text)
{
    // One byte for each character, so the count that writeDatagram returns can be compared with
    // the size.
    const QByteArray bytes = text.toLatin1();
    QCOMPARE(m_sender.writeDatagram(bytes, QHostAddress::LocalHost, m_port), bytes.size());
}

int LiveWindowTest::SentencesCounted() const
{
    static const QRegularExpression counted(QStringLiteral("\\d+ lines a second, (\\d+) used"));
    // Without a match the captured text is empty and becomes 0, so a status line that shows no
    // count yet reads as no sentences.
    return counted.match(Status()).captured(1).toInt();
}

void LiveWindowTest::SendTaken(const QString& lines)
{
    // Read before the lines go out, as the base of the count to wait for.
    const int before = SentencesCounted();
    SendDatagram(lines);
    // Each CR LF stands for one sentence that must be used: with 2 counted before, one WindLines
    // makes it 4. A line that the reader refuses would make this wait in vain, and so would a step
    // of the clock during it.
    QTRY_COMPARE(SentencesCounted(), before + int(lines.count(QStringLiteral("\r\n"))));
}

bool LiveWindowTest::ShowsRow(const CsvRow& row, QString& why) const
{
    const CWindTriangle& t = m_window.View()->Triangle();
    // The triangle keeps the angle and the side apart, while the CSV writes port as negative: 45
    // degrees to port is -45.0.
    const double sign = t.m_side == CWindTriangle::kPort ? -1 : 1;
    // Compared as text, with as many decimals as the CSV has, so that both sides are rounded
    // alike.
    const QList<std::pair<QString, QString>> checks = {
        {"awa", Fixed(sign * t.m_appAngle, 1)},
        {"twa", Fixed(sign * t.m_trueAngle, 1)},
        {"tws", Fixed(t.m_trueSpeed, 2)},
        {"twd", Degrees(t.m_trueDir)},
        {"heading", Degrees(t.m_heading)},
    };
    for (const auto& [column, window] : checks) {
        // The first difference ends the check and is named in why, for the message of the failing
        // test.
        if (window != row[column]) {
            why = QStringLiteral("%1: window %2, CSV %3").arg(column, window, row[column]);
            return false;
        }
    }
    // The fields show that triangle, and the inputs as the instruments gave them.
    const QList<std::pair<int, QString>> fields = {
        {IDC_APP_ANGLE, Shown(kAngleInputFormat, std::fabs(row["awa"].toDouble()))},
        {IDC_APP_SPEED, Shown(kSpeedFormat, row["aws"].toDouble())},
        {IDC_VESSEL_SPEED, Shown(kSpeedFormat, row["stw"].toDouble())},
        {IDC_HEADING, Shown(kHeadingFormat, row["heading"].toDouble())},
        {IDC_TRUE_SPEED, Shown(kSpeedFormat, t.m_trueSpeed)},
        {IDC_TRUE_ANGLE, Shown(kAngleFormat, t.m_trueAngle)},
        {IDC_TRUE_DIR, QString::fromStdString(FormatDirection(t.m_trueDir))},
    };
    for (const auto& [id, text] : fields) {
        // The input fields are held against the CSV's own columns, the angle without its sign as
        // the field shows none. The results are held against the triangle, which has just been
        // found equal to the row.
        if (m_window.Field(id)->text() != text) {
            why = QStringLiteral("field %1: %2, not %3")
                      .arg(id)
                      .arg(m_window.Field(id)->text(), text);
            return false;
        }
    }
    // Right numbers are not enough: the window must also show them as current.
    return !m_window.View()->IsStale() && !m_window.Diagram()->IsGreyed();
}

void LiveWindowTest::SendAndCompare(
    const std::function<void(const QString&)>& send, const QList<CsvRow>& rows)
{
    const QStringList lines = LogLines(kLog);
    int row = 0;
    // Tells, apart from the program, which lines complete a true wind. Those are the lines for
    // which the CSV has a row.
    NmeaTest::CWindScan scan;
    for (const QString& line : lines) {
        send(line + "\r\n");
        // Other lines, such as headings or a wind given again, are sent but have no row to wait
        // for.
        if (scan.Next(line.toStdString()) != NmeaTest::CWindScan::Kind::kTrueWind)
            continue;
        // Checked before the row is used, in case the scan finds more winds than the CSV has rows.
        QVERIFY(row < rows.size());
        QString why;
        // Each row is waited for before the next line goes out. The window shows the newest wind,
        // so a later one could otherwise replace this one before it was compared.
        QTRY_VERIFY2_WITH_TIMEOUT(ShowsRow(rows[row], why), qPrintable(why), 10000);
        ++row;
    }
    // The other way round: the CSV may have no row that the window was not asked to show.
    QCOMPARE(row, rows.size());
}

void LiveWindowTest::udpLinesMatchTheCsv()
{
    QVERIFY(ConnectUdp() > 0);
    QCOMPARE(Instruments()->GetMode(), Mode::kLive);
    QVERIFY(Find<QToolBar>("instruments")->isVisible());
    QVERIFY(StatusLine()->isVisible());
    // Nothing yet.
    QVERIFY(m_window.View()->IsStale());
    QVERIFY2(Status().endsWith("no data"), qPrintable(Status()));
    // Each line goes as a datagram of its own.
    SendAndCompare([this](const QString& line) { SendDatagram(line); }, CsvOf(kLog));
    QVERIFY2(Status().contains(" used \u00B7 apparent wind "), qPrintable(Status()));

    // Disconnecting leads back to typed use: the toolbar and the status line go, and there is
    // nothing left to hold.
    Instruments()->Disconnect();
    QCOMPARE(Instruments()->GetMode(), Mode::kTyped);
    QVERIFY(!Find<QToolBar>("instruments")->isVisible());
    QVERIFY(!StatusLine()->isVisible());
    QVERIFY(!Instruments()->HoldAction()->isEnabled());
}

void LiveWindowTest::tcpLinesMatchTheCsv()
{
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    const QString source = QStringLiteral("tcp://127.0.0.1:%1").arg(server.serverPort());
    QVERIFY(Instruments()->Connect(source));
    QVERIFY(server.waitForNewConnection(10000));
    // The socket belongs to the server, which deletes it, so the test does not.
    QTcpSocket* client = server.nextPendingConnection();
    QVERIFY(client);
    QVERIFY2(Status().startsWith(source + " \u00B7 "), qPrintable(Status()));
    SendAndCompare(
        [client](const QString& line) {
            // Written and flushed line by line, so that a line is on its way before the wait for
            // its row begins.
            client->write(line.toLatin1());
            client->flush();
        },
        CsvOf(kLog));

    // A drop is told, and the client connects again.
    client->disconnectFromHost();
    QTRY_VERIFY_WITH_TIMEOUT(Status().contains("connection lost"), 10000);
    // A second connection on the same server shows that the client came back without being told
    // to.
    QVERIFY(server.waitForNewConnection(10000));
}

void LiveWindowTest::correctionsAsQuorvaneNmea()
{
    const QStringList options = {"--awa-offset", "3.5", "--stw-factor", "1.08"};
    const QList<CsvRow> rows = CsvOf(kLog, options);
    // Corrections change the values of the winds, not their number.
    QCOMPARE(rows.size(), CsvOf(kLog).size());
    // Makes sure that the options do something; otherwise the comparison below would hold for a
    // window that ignored the corrections.
    QVERIFY(rows.last()["awa"] != CsvOf(kLog).last()["awa"]);
    SReadingRules rules;
    rules.corrections = SInstrumentCorrections::VaneAndLog(3.5, 1.08);
    // Set once for both parts of the test: the lines that come live and the log opened afterwards
    // have to be corrected alike.
    Instruments()->SetReadingRules(rules);

    QVERIFY(ConnectUdp() > 0);
    SendAndCompare([this](const QString& line) { SendDatagram(line); }, rows);

    QVERIFY(m_window.App().OpenLog(kLog));
    CLogPanel* panel = LogPanel();
    QTRY_VERIFY(panel->Slider()->isEnabled());
    QTest::keyClick(panel->Slider(), Qt::Key_End);
    QString why;
    QVERIFY2(ShowsRow(rows.last(), why), qPrintable(why));
}

void LiveWindowTest::staleDataSaysWhatIsMissing()
{
    SReadingRules rules;
    // Set here so that the steps of the clock below can be reckoned from it.
    rules.maxAgeSeconds = 5;
    Instruments()->SetReadingRules(rules);
    QVERIFY(ConnectUdp() > 0);
    // Fresh means all three at once: the view not stale, the diagram not grey, and a number where
    // dashes stand for an unknown true wind.
    const auto fresh = [this] {
        return !m_window.View()->IsStale() && !m_window.Diagram()->IsGreyed()
            && m_window.Field(IDC_TRUE_SPEED)->text() != "---";
    };
    // Nothing yet.
    QVERIFY2(Status().endsWith(" \u00B7 no data"), qPrintable(Status()));
    QVERIFY(m_window.View()->IsStale());
    // Sentences, but no wind.
    SendDatagram(QString::fromStdString(Checked("HCHDT,90.0,T")) + "\r\n");
    // The last part of the status line names what is missing first: any data, then the wind, then
    // the speed through water.
    QTRY_VERIFY2(Status().endsWith(" \u00B7 no apparent wind"), qPrintable(Status()));
    // Wind, but never a speed through water.
    SendDatagram(QString::fromStdString(Checked("WIMWV,050,R,10.0,N,A")) + "\r\n");
    QTRY_VERIFY2(Status().endsWith(" \u00B7 no speed through water"), qPrintable(Status()));
    // An apparent wind without a speed through water gives no triangle, so the window is still
    // stale.
    QVERIFY(m_window.View()->IsStale());

    SendDatagram(WindLines(45));
    QTRY_VERIFY(fresh());
    QCOMPARE(m_window.Field(IDC_APP_ANGLE)->text(), QStringLiteral(" 45"));
    QVERIFY2(!Status().contains("no "), qPrintable(Status()));
    // 5 - 0.1 = 4.9 s after the wind, just within the max age; the next step makes it 5.1 s.
    m_window.Clock().Step(rules.maxAgeSeconds - 0.1);
    QVERIFY(fresh());

    // Nothing at all for longer than the max age: the true wind is unknown, the box grey.
    m_window.Clock().Step(0.2);
    QVERIFY2(Status().endsWith(" \u00B7 no data"), qPrintable(Status()));
    for (int id : {IDC_TRUE_SPEED, IDC_TRUE_ANGLE, IDC_TRUE_DIR})
        QCOMPARE(m_window.Field(id)->text(), QStringLiteral("---"));
    QVERIFY(m_window.Diagram()->IsGreyed());
    // The inputs keep the last values.
    QCOMPARE(m_window.Field(IDC_APP_ANGLE)->text(), QStringLiteral(" 45"));

    // And back by itself.
    SendDatagram(WindLines(60));
    QTRY_VERIFY(fresh());
    QCOMPARE(m_window.Field(IDC_APP_ANGLE)->text(), QStringLiteral(" 60"));
    QVERIFY2(!Status().contains("no "), qPrintable(Status()));

    // Apparent winds alone, from a source that gives no speed through water: what the form shows
    // is old, and looks it, inputs and box alike.
    QHash<int, QColor> current;
    // The colours of fresh inputs, to compare with those of stale ones and to find again at the
    // end.
    for (int id : kInputs)
        current[id] = m_window.Field(id)->palette().color(QPalette::Text);
    // A new connection starts without the speed through water of the last one, so the wind sent
    // next cannot be solved.
    Instruments()->Disconnect();
    QVERIFY(ConnectUdp() > 0);
    SendDatagram(QString::fromStdString(Checked("WIMWV,070,R,14.0,N,A")) + "\r\n");
    QTRY_VERIFY2(Status().endsWith(" \u00B7 no speed through water"), qPrintable(Status()));
    QVERIFY(m_window.Diagram()->IsGreyed());
    for (int id : kInputs)
        QVERIFY2(m_window.Field(id)->palette().color(QPalette::Text) != current[id],
            qPrintable(m_window.Field(id)->accessibleName()));
    SendDatagram(WindLines(80));
    QTRY_VERIFY(fresh());
    for (int id : kInputs)
        QCOMPARE(m_window.Field(id)->palette().color(QPalette::Text), current[id]);
}

void LiveWindowTest::statusCountsLinesAndTheSentencesUsed()
{
    QVERIFY(ConnectUdp() > 0);
    const QString speed = QString::fromStdString(Checked("VWVHW,90.0,T,,M,5.0,N,9.3,K")) + "\r\n";
    // A checksum that does not match, and a line that is no sentence.
    const QString refused = QStringLiteral("$WIMWV,45,R,10.0,N,A*00\r\nnot a sentence\r\n");
    // All three lines in one datagram, so that they are counted together: 3 lines, of which the
    // speed alone is used.
    SendDatagram(speed + refused);
    QTRY_VERIFY2(Status().contains(QStringLiteral(" \u00B7 3 lines a second, 1 used")),
        qPrintable(Status()));
    QVERIFY2(Status().endsWith(QStringLiteral(" \u00B7 no apparent wind")), qPrintable(Status()));

    // Lines that all are refused are no silence.
    m_window.Clock().Step(Instruments()->ReadingRules().maxAgeSeconds + 1);
    QVERIFY2(Status().endsWith(QStringLiteral(" \u00B7 no data")), qPrintable(Status()));
    SendDatagram(refused);
    // Lines that come but are refused get words of their own, apart from the "no data" of a silent
    // source.
    QTRY_VERIFY2(
        Status().endsWith(QStringLiteral(" \u00B7 2 lines a second, 0 used \u00B7 no line used")),
        qPrintable(Status()));
}

void LiveWindowTest::statusLineIsInTheSessionsLanguage()
{
    const QLocale system;
    // Puts the locale back however the test ends, as a failed check returns early and the locale
    // is shared by the whole process.
    const auto restore = qScopeGuard([&] { QLocale::setDefault(system); });
    QLocale::setDefault(QLocale(QStringLiteral("de")));
    // Started again after the change of locale, so that the window comes up in German with the
    // translations of the build.
    m_window.Start(QString(), {QStringLiteral(QUORVANE_TRANSLATIONS_DIR)});
    // A port that nobody listens on.
    QTcpServer closed;
    // Listening for a moment finds a free port; once it is closed again, a connection to it is
    // refused.
    QVERIFY(closed.listen(QHostAddress::LocalHost));
    const quint16 port = closed.serverPort();
    closed.close();

    QVERIFY(Instruments()->Connect(QStringLiteral("tcp://127.0.0.1:%1").arg(port)));
    // The system's words come in the window's language with the reader's around them.
    QTRY_VERIFY2(Status().contains(QStringLiteral("keine Verbindung: Verbindungsaufbau abgelehnt; "
                                                  "neuer Versuch in ")),
        qPrintable(Status()));
    QVERIFY2(Status().contains(QStringLiteral(" \u00B7 0 Zeilen je Sekunde, 0 verwendet \u00B7 ")),
        qPrintable(Status()));
    // Too long for the window, the line is cut with an ellipsis, and whole in its tooltip.
    auto* line = qobject_cast<CElidedLabel*>(StatusLine());
    QVERIFY(line);
    QCOMPARE(line->toolTip(), Status());
    // Makes sure that the text is too wide for the label, without which the ellipsis below would
    // not be tested.
    QVERIFY(line->fontMetrics().horizontalAdvance(Status()) > line->width());
    QVERIFY2(line->ShownText().endsWith(QStringLiteral("\u2026")), qPrintable(line->ShownText()));
    // Without its last character, the ellipsis, the shown text has to be the beginning of the
    // whole one.
    QVERIFY(Status().startsWith(line->ShownText().chopped(1)));
}

void LiveWindowTest::readerTextIsTranslatedWhole_data()
{
    QTest::addColumn<QString>("message"); // as the reader writes it
    QTest::addColumn<QString>("shown"); // in a German session
    // Three texts, one within the other, each with a translation of its own, and the seconds
    // carried over as they are.
    QTest::newRow("a reason within a reason")
        << "connection lost: cannot send the subscription: Broken pipe; trying again in 4 s"
        << "Verbindung verloren: das Abonnement kann nicht gesendet werden: Verbindung "
           "unterbrochen (broken pipe); neuer Versuch in 4 s";
    // The host has colons itself, so the message cannot simply be split at its first colon.
    QTest::newRow("a host with colons")
        << "cannot look up fe80::1: Name or service not known"
        << "fe80::1 kann nicht aufgelöst werden: Name oder Dienst nicht bekannt";
    // A chain of arg calls would take the %2 in the host for a place of its own and fill it with
    // another part.
    QTest::newRow("a part that looks like a place for a part")
        << "connecting to %2.example:10110" << "verbinde mit %2.example:10110";
    // Unknown here, the system's text leaves the whole message in English.
    QTest::newRow("unknown reason") << "cannot receive: Out of memory"
                                    << "cannot receive: Out of memory";
    // A message without a translation comes back unchanged, colons and numbers included.
    QTest::newRow("unknown message") << "udp://:10110: 3 datagrams dropped"
                                     << "udp://:10110: 3 datagrams dropped";
}

void LiveWindowTest::readerTextIsTranslatedWhole()
{
    QFETCH(QString, message);
    QFETCH(QString, shown);
    const QLocale system;
    const auto restore = qScopeGuard([&] { QLocale::setDefault(system); });
    QLocale::setDefault(QLocale(QStringLiteral("de")));
    // Started in the German locale to bring in the translations. The translation is then called
    // directly, with no source connected.
    m_window.Start(QString(), {QStringLiteral(QUORVANE_TRANSLATIONS_DIR)});
    QCOMPARE(CReaderText::Translated(message.toStdString()), shown);
}

void LiveWindowTest::holdFreezesAndDragWorks()
{
    QVERIFY(ConnectUdp() > 0);
    SendDatagram(WindLines(45));
    QTRY_COMPARE(m_window.Field(IDC_APP_ANGLE)->text(), QStringLiteral(" 45"));

    QTest::keyClick(m_window.App().MainFrame(), Qt::Key_Space);
    QVERIFY(Instruments()->Held());
    QVERIFY2(Status().startsWith("Held \u00B7 "), qPrintable(Status()));
    // A held form gives no sign that the lines have arrived, so SendTaken waits for the status
    // line, which goes on counting during a Hold.
    SendTaken(WindLines(90));
    QCOMPARE(m_window.Field(IDC_APP_ANGLE)->text(), QStringLiteral(" 45"));

    // The drag works as in typed use, and the instruments leave its result alone.
    const CWindTriangle before = m_window.View()->Triangle();
    const double e = before.m_extent;
    // From the triangle's units to pixels: the extent spans the diagram, and y runs up in the
    // triangle but down in the widget. With an extent of 20 and 400 pixels each way, the point (5,
    // 5) lies at (100, 300).
    const QPoint wind(qRound(before.m_ptWind.x * m_window.Diagram()->width() / e),
        m_window.Diagram()->height()
            - qRound(before.m_ptWind.y * m_window.Diagram()->height() / e));
    // Pressed right on the wind's corner, which the drag then takes 20 pixels to the left and 15
    // up.
    QTest::mousePress(m_window.Diagram(), Qt::LeftButton, {}, wind);
    QTest::mouseMove(m_window.Diagram(), wind + QPoint(-20, -15));
    QTest::mouseRelease(m_window.Diagram(), Qt::LeftButton, {}, wind + QPoint(-20, -15));
    const QString dragged = m_window.Field(IDC_APP_ANGLE)->text();
    QVERIFY(dragged != " 45");
    QVERIFY(m_window.View()->Triangle().m_ptWind != before.m_ptWind);
    // New wind from the instruments must not replace what was dragged while the Hold lasts.
    SendTaken(WindLines(120));
    QCOMPARE(m_window.Field(IDC_APP_ANGLE)->text(), dragged);

    // Released, the instruments show again at once.
    QTest::keyClick(m_window.App().MainFrame(), Qt::Key_Space);
    QVERIFY(!Instruments()->Held());
    // The wind sent last, though it arrived during the Hold: the readings were taken in all along,
    // and just not shown.
    QCOMPARE(m_window.Field(IDC_APP_ANGLE)->text(), QStringLiteral("120"));
}

void LiveWindowTest::typingHoldsByItself()
{
    QVERIFY(ConnectUdp() > 0);
    SendDatagram(WindLines(45));
    QTRY_COMPARE(m_window.Field(IDC_APP_ANGLE)->text(), QStringLiteral(" 45"));
    QVERIFY(!Instruments()->Held());
    // No key for Hold is pressed here: the typing itself has to set it, or the next wind would
    // overwrite the field.
    RetypeField(m_window.Field(IDC_APP_ANGLE), "30");
    QVERIFY(Instruments()->Held());
    // Space in the field releases the Hold, and the instruments show again.
    QTest::keyClick(m_window.Field(IDC_APP_ANGLE), Qt::Key_Space);
    QVERIFY(!Instruments()->Held());
    // The instruments' 45 comes back without a new datagram.
    QCOMPARE(m_window.Field(IDC_APP_ANGLE)->text(), QStringLiteral(" 45"));
    RetypeField(m_window.Field(IDC_APP_ANGLE), "30");
    QVERIFY(Instruments()->Held());
    SendTaken(WindLines(90));
    QCOMPARE(m_window.Field(IDC_APP_ANGLE)->text(), QStringLiteral("30"));
    // Compute works as today on what was typed.
    QTest::mouseClick(m_window.View()->GetDlgItem(IDC_COMPUTE), Qt::LeftButton);
    // Computed from the typed 30, not from the 90 that arrived meanwhile.
    QCOMPARE(m_window.View()->Triangle().m_appAngle, 30);
    QVERIFY(!m_window.Field(IDC_TRUE_SPEED)->text().isEmpty());
    QVERIFY(m_window.Field(IDC_TRUE_SPEED)->text() != "---");
}

QAction* LiveWindowTest::DampingAction(int seconds) const
{
    for (QAction* action : Instruments()->DampingChoice()->actions())
        if (action->data().toInt() == seconds)
            return action;
    // Null for a time that is not offered; the tests ask for 0, 2 and 10 seconds.
    return nullptr;
}

void LiveWindowTest::dampingAveragesAsVectors()
{
    QVERIFY(ConnectUdp() > 0);
    QVERIFY(DampingAction(0)->isChecked());
    // Both winds travel in one datagram. Without damping the later one is shown: 1 degree on a
    // heading of 010.
    SendDatagram(WindLines(359, 350) + WindLines(1, 10));
    QTRY_COMPARE(m_window.Field(IDC_APP_ANGLE)->text(), QStringLiteral("  1"));
    QCOMPARE(m_window.Field(IDC_HEADING)->text(), QStringLiteral("010"));

    DampingAction(2)->trigger();
    QCOMPARE(Instruments()->Damping(), 2);
    SendDatagram(WindLines(359, 350) + WindLines(1, 10));
    // 359 and 1 average to 0, and the headings 350 and 10 to 000, when taken as vectors. A plain
    // mean of the numbers would point the other way, to 180.
    QTRY_COMPARE(m_window.Field(IDC_HEADING)->text(), QStringLiteral("000"));
    QCOMPARE(m_window.Field(IDC_APP_ANGLE)->text(), QStringLiteral("  0"));
    // The field shows whole degrees; the triangle itself must be on the bow too.
    QVERIFY(std::fabs(m_window.View()->Triangle().m_appAngle) < 1e-6);

    // Remembered between runs.
    m_window.Exit();
    Restart();
    QCOMPARE(Instruments()->Damping(), 2);
    QVERIFY(DampingAction(2)->isChecked());
}

void LiveWindowTest::floodKeepsTheDampedMeanInBoundedMemory()
{
    // 200,000 apparent winds of 10 knots, 30 and 60 degrees in turn, as fast as they are read:
    // damped, a wind of 9.66 knots 45 degrees off the bow.
    QByteArray flood;
    // Two winds in each pass, built beforehand so that the sending is not slowed by making the
    // text.
    for (int i = 0; i < 100000; ++i)
        flood += (WindLines(30) + WindLines(60)).toLatin1();
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    DampingAction(10)->trigger();
    // Measured with the flood already in memory, so that building it does not count as growth.
    const std::optional<std::size_t> heapBefore = HeapInUse();
    QVERIFY(Instruments()->Connect(QStringLiteral("tcp://127.0.0.1:%1").arg(server.serverPort())));
    QVERIFY(server.waitForNewConnection(10000));
    QTcpSocket* client = server.nextPendingConnection();
    client->write(flood);
    // The socket closes after it has sent what is still waiting, so the whole flood goes out
    // first.
    client->disconnectFromHost();
    // The loss of the connection is told after the last line has been read, which makes it the
    // sign that the flood is over.
    QTRY_VERIFY_WITH_TIMEOUT(Status().contains("connection lost"), 60000);
    // Compared when both readings exist, as HeapInUse may be unable to tell. The growth allowed is
    // 4 << 20 bytes, about 4.2 MB.
    const std::optional<std::size_t> heapAfter = HeapInUse();

    QCOMPARE(m_window.Field(IDC_APP_ANGLE)->text(), QStringLiteral(" 45"));
    QCOMPARE(m_window.Field(IDC_APP_SPEED)->text(), QStringLiteral(" 9.7"));
    // 30 and 60 came equally often, so their mean is 45 exactly but for rounding. The narrow limit
    // shows that errors do not pile up over 200,000 winds.
    QVERIFY(std::fabs(m_window.View()->Triangle().m_appAngle - 45) < 1e-6);
    // Not the 13 MB of every input.
    if (heapBefore && heapAfter)
        QVERIFY2(*heapAfter < *heapBefore + (4 << 20),
            qPrintable(QStringLiteral("%1 MB more").arg((*heapAfter - *heapBefore) / 1e6)));
}

void LiveWindowTest::logSliderToItsEnd()
{
    // The rows of the CSV are single winds, so they can be matched only without damping.
    QCOMPARE(Instruments()->Damping(), 0);
    const QList<CsvRow> rows = CsvOf(kLog);
    QVERIFY(m_window.App().OpenLog(kLog));
    CLogPanel* panel = LogPanel();
    // The slider is enabled once the log has been read, which happens in the background.
    QTRY_VERIFY(panel->Slider()->isEnabled());
    QVERIFY(panel->isVisible());
    // A position on the slider is the index of a row, from 0 to one less than the number of rows.
    QCOMPARE(panel->Slider()->maximum() + 1, rows.size());
    QCOMPARE(Instruments()->GetMode(), Mode::kLog);
    QVERIFY2(
        Status().contains(QStringLiteral("%1 true winds").arg(rows.size())), qPrintable(Status()));

    QString why;
    // The log opens on its first row, before the slider is touched.
    QVERIFY2(ShowsRow(rows.first(), why), qPrintable(why));
    panel->Slider()->setFocus();
    QTest::keyClick(panel->Slider(), Qt::Key_End);
    QCOMPARE(panel->Slider()->value(), panel->Slider()->maximum());
    QVERIFY2(ShowsRow(rows.last(), why), qPrintable(why));
    // The clock of the log: 2008-08-20T16:42:48Z as 2008-08-20 16:42:48 UTC.
    QString time = rows.last()["time"];
    time.replace('T', ' ').replace('Z', " UTC");
    QCOMPARE(panel->TimeLabel()->text(), time);

    // Jumps to rows in any order, forwards and not through the ones between, must show the same as
    // arriving there step by step.
    for (const int row : {1, 40, int(rows.size()) / 2}) {
        panel->Slider()->setValue(row);
        QVERIFY2(
            ShowsRow(rows[row], why), qPrintable(QStringLiteral("row %1: %2").arg(row).arg(why)));
    }

    // The log is the document, at the top of the recent files.
    m_window.Exit();
    const QSettings settings(SettingsFile(), QSettings::IniFormat);
    QCOMPARE(settings.value("Recent File List/File1").toString(), kLog);
}

void LiveWindowTest::logStepsOncePerWind()
{
    // Irene's whole race, whose instruments give each apparent wind as VWR and again as MWV.
    QTemporaryDir dir;
    const QString path = dir.filePath("irene-2008-08-20.log");
    // The whole race is kept compressed, so the test needs the xz program to unpack it.
    QProcess unpack;
    unpack.setStandardOutputFile(path);
    unpack.start("xz", {"-dc", QStringLiteral(QUORVANE_NMEA_DATA "/irene-2008-08-20.log.xz")});
    QVERIFY(unpack.waitForFinished(30000) && unpack.exitCode() == 0);
    // The winds as a plain reading of the lines gives them, each with the log's time of day:
    // the angle off the bow, port negative, and the speed.
    QStringList winds;
    int repeats = 0;
    QString time;
    NmeaTest::CWindScan scan;
    for (const QString& line : LogLines(path)) {
        const std::vector<std::string> f = NmeaTest::SplitFields(line.toStdString());
        // The sentence's name follows the "$" and two letters of the talker: "$GPRMC" gives "RMC".
        // Its first field is the time, which holds for the winds after it until the next one.
        if (f.size() > 1 && f[0].substr(3) == "RMC")
            time = QString::fromStdString(f[1]);
        const NmeaTest::CWindScan::Kind kind = scan.Next(line.toStdString());
        // Adds 1 for a wind that is given a second time.
        repeats += kind == NmeaTest::CWindScan::Kind::kRepeat;
        if (kind != NmeaTest::CWindScan::Kind::kTrueWind)
            continue;
        double angle = std::stod(f[1]);
        // VWR gives 0 to 180 degrees with L or R beside it, MWV gives 0 to 360. So VWR's 45 with L
        // and MWV's 315 both become -45.
        if (f[0].substr(3) == "VWR" ? f[2] == "L" : angle > 180)
            angle = f[0].substr(3) == "VWR" ? -angle : angle - 360;
        // Numbers are written from doubles, here and for the window's fields below, so that "10.0"
        // and " 10" both become "10". A time of 164248 becomes 16:42:48.
        winds << QStringLiteral("%1 %2 at %3:%4:%5")
                     .arg(angle)
                     .arg(std::stod(f[3]))
                     .arg(time.mid(0, 2), time.mid(2, 2), time.mid(4, 2));
    }
    // Makes sure that the log has the repeats which this test is about.
    QVERIFY(repeats > 1000);

    QVERIFY(m_window.App().OpenLog(path));
    CLogPanel* panel = LogPanel();
    QTRY_VERIFY_WITH_TIMEOUT(panel->Slider()->isEnabled(), 30000);
    // A repeat taken for a wind of its own would already show here, as too many rows.
    QCOMPARE(panel->Slider()->maximum() + 1, winds.size());
    // Each step of the slider shows the next of those winds.
    panel->Slider()->setFocus();
    for (int row = 0; row < winds.size(); ++row) {
        const double angle = m_window.Field(IDC_APP_ANGLE)->text().toDouble();
        // Put together in the same form as the list: port negative, and of the label "2008-08-20
        // 16:42:48 UTC" the middle part.
        const QString shown
            = QStringLiteral("%1 %2 at %3")
                  .arg(m_window.View()->Triangle().m_side == CWindTriangle::kPort ? -angle : angle)
                  .arg(m_window.Field(IDC_APP_SPEED)->text().toDouble())
                  .arg(panel->TimeLabel()->text().section(' ', 1, 1));
        QVERIFY2(shown == winds[row],
            qPrintable(QStringLiteral("row %1: %2, not %3").arg(row).arg(shown, winds[row])));
        // One key press is one row. The press after the last row leaves the slider at its end.
        QTest::keyClick(panel->Slider(), Qt::Key_Right);
    }
}

void LiveWindowTest::logPlays()
{
    const QList<CsvRow> rows = CsvOf(kLog);
    const QDateTime start = QDateTime::fromString(rows.first()["time"], Qt::ISODate);
    // The last row of the log's first half minute, well before its end.
    int halfMinute = 0;
    // Looks one row ahead and stops where the next lies more than 30 s after the first. This
    // relies on a log longer than that.
    while (start.secsTo(QDateTime::fromString(rows[halfMinute + 1]["time"], Qt::ISODate)) <= 30)
        ++halfMinute;
    // Leaves rows on both sides, so that the slider can be seen to move and still not reach the
    // end.
    QVERIFY(halfMinute > 0 && halfMinute + 10 < rows.size());

    QVERIFY(m_window.App().OpenLog(kLog));
    CLogPanel* panel = LogPanel();
    QTRY_VERIFY(panel->Slider()->isEnabled());
    panel->SpeedBox()->setCurrentIndex(panel->SpeedBox()->findText("60x"));
    QTest::mouseClick(panel->PlayButton(), Qt::LeftButton);
    QCOMPARE(panel->PlayButton()->text(), QStringLiteral("Pa&use"));
    // Half a second at 60 times is half a minute of the log.
    m_window.Clock().Step(0.5);
    QCOMPARE(panel->Slider()->value(), halfMinute);
    QTest::mouseClick(panel->PlayButton(), Qt::LeftButton);
    QCOMPARE(panel->PlayButton()->text(), QStringLiteral("Pla&y"));
    // Paused, even ten seconds, which would be ten minutes of the log, leave the slider where it
    // is.
    m_window.Clock().Step(10);
    QCOMPARE(panel->Slider()->value(), halfMinute);
    // What the slider shows is what the form shows.
    QString why;
    QVERIFY2(ShowsRow(rows[halfMinute], why), qPrintable(why));

    // Played to its end, it stops there.
    QTest::mouseClick(panel->PlayButton(), Qt::LeftButton);
    // Ten minutes of the log at this rate, which has to be more than is left of it.
    m_window.Clock().Step(10);
    QCOMPARE(panel->Slider()->value(), panel->Slider()->maximum());
    // At the end the button offers Play again, without a click to pause.
    QCOMPARE(panel->PlayButton()->text(), QStringLiteral("Pla&y"));
    QVERIFY2(ShowsRow(rows.last(), why), qPrintable(why));
}

void LiveWindowTest::holdPausesAPlayingLog_data()
{
    // Each way of setting Hold must stop a playing log; the test picks the way by this word.
    QTest::addColumn<QString>("how");
    QTest::newRow("Space") << "space";
    QTest::newRow("Hold in the menu") << "action";
    QTest::newRow("typing into the form") << "typing";
}

void LiveWindowTest::holdPausesAPlayingLog()
{
    QFETCH(QString, how);
    const QList<CsvRow> rows = CsvOf(kLog);
    QVERIFY(m_window.App().OpenLog(kLog));
    CLogPanel* panel = LogPanel();
    QTRY_VERIFY(panel->Slider()->isEnabled());
    panel->SpeedBox()->setCurrentIndex(panel->SpeedBox()->findText("10x"));
    QTest::mouseClick(panel->PlayButton(), Qt::LeftButton);
    // One second at 10 times is ten seconds of the log, enough to leave the first row.
    m_window.Clock().Step(1);
    const int playing = panel->Slider()->value();
    QVERIFY(playing > 0);

    if (how == "space")
        QTest::keyClick(m_window.App().MainFrame(), Qt::Key_Space);
    else if (how == "action")
        Instruments()->HoldAction()->trigger();
    else
        RetypeField(m_window.Field(IDC_APP_ANGLE), "30");
    QVERIFY(Instruments()->Held());
    // The log stops where the form stopped, and says that it can play again.
    QCOMPARE(panel->PlayButton()->text(), QStringLiteral("Pla&y"));
    // Had the log gone on playing behind the Hold, this step would move the slider.
    m_window.Clock().Step(10);
    QCOMPARE(panel->Slider()->value(), playing);
    // After typing, the form shows the typed angle and not the row's, so it is not compared.
    if (how != "typing") {
        QString why;
        QVERIFY2(ShowsRow(rows[playing], why), qPrintable(why));
    }

    // Play goes on from there, and releases the Hold.
    QTest::mouseClick(panel->PlayButton(), Qt::LeftButton);
    QVERIFY(!Instruments()->Held());
    m_window.Clock().Step(1);
    // Playing goes on from the row where it paused, not from the start.
    QVERIFY(panel->Slider()->value() > playing);
}

void LiveWindowTest::largeLogOpensInTheBackground()
{
    // irene's excerpt a few hundred times over: some megabytes.
    QTemporaryDir dir;
    const QString path = dir.filePath("long.log");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    const QByteArray log = [] {
        QFile excerpt(kLog);
        excerpt.open(QIODevice::ReadOnly);
        return excerpt.readAll();
    }();
    for (int i = 0; i < 600; ++i)
        file.write(log);
    file.close();

    QProgressBar* progress = Find<QProgressBar>();
    QList<int> told;
    // Connected before the log is opened, so that the first values are caught too.
    connect(progress, &QProgressBar::valueChanged, this, [&told](int value) { told << value; });
    QVERIFY(m_window.App().OpenLog(path));
    // The window goes on while the log is read, the bar showing its way through it.
    CLogPanel* panel = LogPanel();
    // Checked straight after OpenLog, before the event loop runs again: the call must have
    // returned with the reading still to be done.
    QVERIFY(!panel->Slider()->isEnabled());
    QVERIFY(progress->isVisible());
    QVERIFY2(Status().startsWith("Opening long.log"), qPrintable(Status()));
    QTRY_VERIFY_WITH_TIMEOUT(panel->Slider()->isEnabled(), 60000);
    // At least 50 changes on the way to 100, so that the bar moves in small steps rather than a
    // few jumps.
    QVERIFY2(told.size() >= 50, qPrintable(QString::number(told.size())));
    // The bar may not go back.
    QVERIFY(std::is_sorted(told.begin(), told.end()));
    QCOMPARE(told.last(), 100);
    QVERIFY(!progress->isVisible());
    // Each copy gives as many rows as the excerpt alone, although the log's time jumps back
    // wherever two copies meet.
    QCOMPARE(panel->Slider()->maximum() + 1, 600 * CsvOf(kLog).size());
}

void LiveWindowTest::logTooLargeForTheMemoryIsAskedAbout()
{
    // Irene's race over its first 256 KiB, by which its rows are reckoned, and then nothing to
    // twice the computer's memory: a file with holes, which takes no room on the disk.
    QTemporaryDir dir;
    const QString path = dir.filePath("huge.log");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QFile race(kLog);
    QVERIFY(race.open(QIODevice::ReadOnly));
    const QByteArray lines = race.readAll();
    while (file.size() < 256 * 1024)
        file.write(lines);
    // The pages are widened to 64 bits before the multiplication, which could overflow a narrower
    // type.
    const qint64 memory = qint64(sysconf(_SC_PHYS_PAGES)) * sysconf(_SC_PAGESIZE);
    // Makes the file longer without writing to it, which leaves the hole. A file system that
    // refuses this size skips the test.
    if (!file.resize(2 * memory))
        QSKIP("the file system takes no file of twice the memory");
    file.close();

    // Not read unless the user says so.
    QVERIFY(!m_window.App().OpenLog(path));
    QCOMPARE(m_window.Boxes().Count(), 1);
    const CMessageBoxCatcher::SBox asked = m_window.Boxes().Last();
    // Adding half a million before dividing rounds to the nearest megabyte: 2,600,000 bytes become
    // 3 MB, not 2.
    QVERIFY2(asked.text.startsWith(QStringLiteral("huge.log is a log of %1 MB. Its rows would take "
                                                  "about ")
                     .arg((2 * memory + 500000) / 1000000)),
        qPrintable(asked.text));
    QVERIFY2(asked.text.contains(QStringLiteral(" MB of this computer's %1 MB of memory")
                     .arg((memory + 500000) / 1000000)),
        qPrintable(asked.text));
    QCOMPARE(asked.icon, QMessageBox::Question);
    QCOMPARE(asked.buttons, QMessageBox::Open | QMessageBox::Cancel);
    // Cancelled, the window is left in typed use.
    QCOMPARE(Instruments()->GetMode(), Mode::kTyped);

    // Enter goes on, and the log is read until it is closed.
    m_window.LeaveBoxes();
    QTimer answer;
    // OpenLog does not return while its box is open, so the answer has to come from a timer that
    // runs in the box's own event loop. It tries every 10 ms until the box is there.
    connect(&answer, &QTimer::timeout, this, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            QTest::keyClick(box, Qt::Key_Return);
    });
    answer.start(10);
    QVERIFY(m_window.App().OpenLog(path));
    answer.stop();
    // Catches boxes again and starts their count afresh, as cleanup expects none.
    m_window.CatchBoxes();
    QCOMPARE(Instruments()->GetMode(), Mode::kOpeningLog);
    QVERIFY2(Status().startsWith("Opening huge.log"), qPrintable(Status()));
    // Closed while it is still being read: the reading must end there and not run through the rest
    // of the file.
    Instruments()->CloseLog();
    QCOMPARE(Instruments()->GetMode(), Mode::kTyped);
}

void LiveWindowTest::unopenableRecentLogLeavesTheList_data()
{
    QTest::addColumn<bool>("pipe"); // a named pipe that no one writes to, or nothing at all
    QTest::newRow("gone") << false;
    QTest::newRow("named pipe") << true;
}

void LiveWindowTest::unopenableRecentLogLeavesTheList()
{
    QFETCH(bool, pipe);
    QTemporaryDir dir;
    const QString bad = dir.filePath("bad.log");
    // Opening a pipe for reading normally waits for a writer. None comes here, so an ordinary open
    // would hang the window.
    if (pipe)
        QCOMPARE(mkfifo(QFile::encodeName(bad).constData(), 0600), 0);
    {
        // In a block of its own, so that the settings are written when the object goes, before the
        // window reads them on its restart.
        QSettings settings(SettingsFile(), QSettings::IniFormat);
        settings.setValue("Recent File List/File1", bad);
        settings.setValue("Recent File List/File2", kLog);
    }
    Restart();
    const auto recent = [this] {
        QList<QAction*> actions;
        // The entries of the list are known by their text: a digit from 1 to 6 as the mnemonic,
        // then an absolute path.
        for (QAction* action : m_window.App().MainFrame()->findChildren<QAction*>())
            if (QRegularExpression("^&[1-6] /").match(action->text()).hasMatch())
                actions << action;
        // The order of findChildren need not be that of the menu, so the digits decide.
        std::sort(actions.begin(), actions.end(),
            [](QAction* a, QAction* b) { return a->text() < b->text(); });
        return actions;
    };
    const auto texts = [](const QList<QAction*>& actions) {
        QStringList texts;
        for (QAction* action : actions)
            texts << action->text();
        return texts;
    };
    QCOMPARE(texts(recent()), QStringList({"&1 " + bad, "&2 " + kLog}));
    // The list itself is checked along with the menu made from it.
    QCOMPARE(m_window.App().RecentFiles().Files(), QStringList({bad, kLog}));

    recent().first()->trigger();
    QCOMPARE(m_window.Boxes().Count(), 1);
    QVERIFY2(m_window.Boxes().Last().text.startsWith("Cannot open \"" + bad + "\"."),
        qPrintable(m_window.Boxes().Last().text));
    // The one box was expected; the count starts afresh so that cleanup finds none.
    m_window.CatchBoxes();
    // The remaining file moves up and takes the digit 1.
    QCOMPARE(texts(recent()), QStringList({"&1 " + kLog}));
    QCOMPARE(Instruments()->GetMode(), Mode::kTyped);
}

void LiveWindowTest::impossibleSettingsAreIgnored_data()
{
    QTest::addColumn<QString>("damping");
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("dampingRead");
    QTest::addColumn<QString>("portShown");
    // Each row gives the two settings as stored, then the damping and the port that the window has
    // to make of them. This one is valid and comes through unchanged.
    QTest::newRow("remembered") << "5" << "udp://0.0.0.0:2000" << 5 << "2000";
    // A number, but not a time on offer, so it falls back to 0. The source is good and is kept:
    // one bad setting does not spoil the other.
    QTest::newRow("not one of the choices") << "7" << "udp://0.0.0.0:2000" << 0 << "2000";
    QTest::newRow("not a number") << "nan" << "udp://0.0.0.0:2000" << 0 << "2000";
    // A source that cannot be read leaves the dialog at its default port, 10110.
    QTest::newRow("no source") << "2" << "somewhere" << 2 << "10110";
    // A valid source, but a file, and the dialog is for the network.
    QTest::newRow("a file, no network") << "10" << "race.log" << 10 << "10110";
    // Ports end at 65535.
    QTest::newRow("port out of range") << "0" << "udp://0.0.0.0:99999" << 0 << "10110";
}

void LiveWindowTest::impossibleSettingsAreIgnored()
{
    QFETCH(QString, damping);
    QFETCH(QString, source);
    QFETCH(int, dampingRead);
    QFETCH(QString, portShown);
    {
        QSettings settings(SettingsFile(), QSettings::IniFormat);
        settings.setValue("View/Damping", damping);
        settings.setValue("Instruments/Source", source);
    }
    Restart();
    QCOMPARE(Instruments()->Damping(), dampingRead);
    QString shown;
    // Queued before the dialog is opened, because the trigger below does not return until it is
    // closed. The function then runs in the dialog's own event loop.
    QTimer::singleShot(0, this, [&] {
        QTRY_VERIFY(qobject_cast<QDialog*>(QApplication::activeModalWidget()));
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        for (QSpinBox* box : dialog->findChildren<QSpinBox*>())
            if (box->accessibleName() == "UDP port")
                shown = QString::number(box->value());
        // Closes the dialog, without which the trigger would not return.
        dialog->reject();
    });
    Find<QAction>("connect")->trigger();
    QCOMPARE(shown, portShown);
}

void LiveWindowTest::connectDialogIsRemembered()
{
    QUdpSocket probe;
    // Binding for a moment finds a port that is free, which is let go again for the window to
    // take.
    QVERIFY(probe.bind(QHostAddress::Any, 0));
    const int port = probe.localPort();
    probe.close();

    bool answered = false;
    // Runs inside the dialog, which holds up the trigger below until it is answered.
    QTimer::singleShot(0, this, [&] {
        QTRY_VERIFY(qobject_cast<QDialog*>(QApplication::activeModalWidget()));
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Connect to Instruments"));
        for (QSpinBox* box : dialog->findChildren<QSpinBox*>())
            if (box->accessibleName() == "UDP port")
                box->setValue(port);
        auto* connectButton = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
        QCOMPARE(connectButton->text(), QStringLiteral("&Connect"));
        QTest::mouseClick(connectButton, Qt::LeftButton);
        // A check that fails in here leaves this function but not the test, so the flag tells
        // whether the dialog was answered to the end.
        answered = true;
    });
    Find<QAction>("connect")->trigger();
    QVERIFY(answered);
    const QString source = QStringLiteral("udp://0.0.0.0:%1").arg(port);
    QVERIFY2(Status().startsWith(source), qPrintable(Status()));
    m_window.Exit();

    Restart();
    QString shown;
    QTimer::singleShot(0, this, [&] {
        QTRY_VERIFY(qobject_cast<QDialog*>(QApplication::activeModalWidget()));
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // The box counts if it is enabled, so the choice of UDP has to be remembered along with
        // its port.
        for (QSpinBox* box : dialog->findChildren<QSpinBox*>())
            if (box->accessibleName() == "UDP port" && box->isEnabled())
                shown = QString::number(box->value());
        dialog->reject();
    });
    Find<QAction>("connect")->trigger();
    QCOMPARE(shown, QString::number(port));
    // A remembered source fills in the dialog but is not connected to by itself, and rejecting the
    // dialog changes nothing.
    QCOMPARE(Instruments()->GetMode(), Mode::kTyped);
}

void LiveWindowTest::everyNewControlIsNamed()
{
    // A log is opened first, so that its panel is visible and its controls are checked too.
    QVERIFY(m_window.App().OpenLog(kLog));
    CLogPanel* panel = LogPanel();
    QTRY_VERIFY(panel->Slider()->isEnabled());
    QCOMPARE(panel->Slider()->accessibleName(), QStringLiteral("Log position"));
    QVERIFY(!panel->TimeLabel()->text().isEmpty());
    for (QWidget* widget : m_window.App().MainFrame()->findChildren<QWidget*>()) {
        // Everything that takes the focus needs a name or a text to be announced by. Line edits
        // are left out of this check.
        if (widget->isVisible() && widget->focusPolicy() != Qt::NoFocus
            && !qobject_cast<QLineEdit*>(widget))
            QVERIFY2(!widget->accessibleName().isEmpty()
                    || !widget->property("text").toString().isEmpty(),
                widget->metaObject()->className());
    }
    QVERIFY(!Instruments()->HoldAction()->shortcut().isEmpty());
}

void LiveWindowTest::logPanelByKeyboard()
{
    QVERIFY(m_window.App().OpenLog(kLog));
    CLogPanel* panel = LogPanel();
    QTRY_VERIFY(panel->Slider()->isEnabled());
    QMainWindow* frame = m_window.App().MainFrame();
    // The button that the toolbar made for Hold, which the Tab key has to reach.
    QWidget* hold = Find<QToolBar>()->widgetForAction(Instruments()->HoldAction());

    // Tab goes once round the window through Hold and each control of the log's panel.
    m_window.Field(IDC_VESSEL_SPEED)->setFocus();
    QList<QWidget*> reached;
    // Ends when the focus returns to a widget already visited. The limit of 40 stops a test in
    // which it does not.
    for (int i = 0; i < 40 && !reached.contains(QApplication::focusWidget()); ++i) {
        reached << QApplication::focusWidget();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    // The widget visited twice has to be the first one; otherwise the Tab key would go round a
    // smaller ring and leave some out.
    QCOMPARE(QApplication::focusWidget(), m_window.Field(IDC_VESSEL_SPEED));
    for (QWidget* control :
        {hold, static_cast<QWidget*>(panel->PlayButton()), static_cast<QWidget*>(panel->SpeedBox()),
            static_cast<QWidget*>(panel->Slider()), static_cast<QWidget*>(panel->Plot())})
        QVERIFY2(reached.contains(control), control->metaObject()->className());

    // The speed box has a caption, whose mnemonic takes the focus there.
    QLabel* label = nullptr;
    // The caption is found by its buddy, the link that lets a label's mnemonic move the focus.
    for (QLabel* each : panel->findChildren<QLabel*>())
        if (each->buddy() == panel->SpeedBox())
            label = each;
    QVERIFY(label);
    QCOMPARE(label->text(), QStringLiteral("&Rate:"));
    QTest::keyClick(frame, Qt::Key_R, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), panel->SpeedBox());

    // In the strip plot, keys choose the row as the slider would.
    QSlider* slider = panel->Slider();
    const int last = slider->maximum();
    panel->Plot()->setFocus();
    QTest::keyClick(panel->Plot(), Qt::Key_End);
    QCOMPARE(slider->value(), last);
    QTest::keyClick(panel->Plot(), Qt::Key_Right);
    // At either end the arrow keys stop and do not wrap round.
    QCOMPARE(slider->value(), last);
    QTest::keyClick(panel->Plot(), Qt::Key_Home);
    QCOMPARE(slider->value(), 0);
    QTest::keyClick(panel->Plot(), Qt::Key_Left);
    QCOMPARE(slider->value(), 0);
    QTest::keyClick(panel->Plot(), Qt::Key_PageDown);
    // A page is a tenth of the rows: 250 rows make it 25.
    QCOMPARE(slider->value(), (last + 1) / 10);
    QTest::keyClick(panel->Plot(), Qt::Key_Right);
    // How far an arrow key goes is left open, as long as it goes forward.
    QVERIFY(slider->value() > (last + 1) / 10);
    QTest::keyClick(panel->Plot(), Qt::Key_PageUp);
    // Back by a page from just past the first one: more than the start, less than a page.
    QVERIFY(slider->value() > 0 && slider->value() < (last + 1) / 10);
}

void LiveWindowTest::titleNamesTheSource()
{
    QMainWindow* frame = m_window.App().MainFrame();
    QCOMPARE(frame->windowTitle(), QStringLiteral("Harbrook Quorvane"));
    const quint16 port = ConnectUdp();
    QVERIFY(port != 0);
    QCOMPARE(frame->windowTitle(),
        QStringLiteral("udp://127.0.0.1:%1 \u2014 Harbrook Quorvane").arg(port));
    // Without a source the title is the program's name alone again.
    Instruments()->Disconnect();
    QCOMPARE(frame->windowTitle(), QStringLiteral("Harbrook Quorvane"));
}

void LiveWindowTest::windowGivesBackWhatItTook()
{
    QMainWindow* frame = m_window.App().MainFrame();
    const QRect screen = frame->screen()->availableGeometry();
    // Low on the screen, with less room under it than a log's panel takes.
    frame->move(screen.left() + 20, screen.bottom() - frame->frameGeometry().height() - 20);
    // The size of typed use, to which the window has to return after each source below.
    const QSize typed = frame->size();

    QVERIFY(m_window.App().OpenLog(kLog));
    QTRY_COMPARE(Instruments()->GetMode(), Mode::kLog);
    QVERIFY(frame->height() > typed.height());
    // Grown, the window must still lie wholly on the screen; the message gives its place and size.
    QVERIFY2(screen.contains(frame->frameGeometry()),
        qPrintable(QStringLiteral("%1 %2 %3 %4")
                .arg(frame->x())
                .arg(frame->y())
                .arg(frame->width())
                .arg(frame->height())));
    Instruments()->CloseLog();
    QCOMPARE(frame->size(), typed);

    QVERIFY(ConnectUdp() != 0);
    QVERIFY(screen.contains(frame->frameGeometry()));
    Instruments()->Disconnect();
    QCOMPARE(frame->size(), typed);

    // A log with nothing to show.
    QTemporaryDir dir;
    const QString empty = dir.filePath(QStringLiteral("empty.log"));
    QFile file(empty);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QVERIFY(m_window.App().OpenLog(empty));
    // An empty log has no wind to step through, so the window goes back to typed use by itself and
    // keeps no room for the panel.
    QTRY_COMPARE(Instruments()->GetMode(), Mode::kTyped);
    QCOMPARE(frame->size(), typed);

    // The next run starts at the size of typed use, though the window ends with a log open.
    QVERIFY(m_window.App().OpenLog(kLog));
    QTRY_COMPARE(Instruments()->GetMode(), Mode::kLog);
    // Ended with the log still open and the window grown, as the larger size must not be the one
    // remembered.
    m_window.Exit();
    Restart();
    QCOMPARE(m_window.App().MainFrame()->size(), typed);
}

void LiveWindowTest::windHistoryOverTheSpan()
{
    auto* history = Find<CWindHistoryPanel>();
    QVERIFY(ConnectUdp() > 0);
    QTRY_VERIFY(history->isVisible());
    // Connected but without a wind, the panel says so instead of showing empty figures.
    QCOMPARE(history->Summary()->text(), QStringLiteral("No true wind in the span yet"));
    // Seventy seconds on a heading of 090 and seventy on 100, in the same apparent wind: the
    // true wind turns with the heading, 10 degrees to the right.
    QStringList directions;
    QString speed;
    for (const double heading : {90.0, 100.0}) {
        for (int second = 0; second < 70; ++second) {
            // Each wind is taken in before the clock goes on, so that it is recorded at its own
            // second.
            SendTaken(WindLines(45, heading));
            m_window.Clock().Step(1);
        }
        // The true direction at the end of each heading, as the form writes it, to be found again
        // in the summary.
        directions << m_window.Field(IDC_TRUE_DIR)->text();
        speed = m_window.Field(IDC_TRUE_SPEED)->text().trimmed();
    }
    // The summary's last part follows once the panel has caught up with the winds, so it is waited
    // for.
    QTRY_VERIFY(history->Summary()->text().contains(QStringLiteral("Veered")));
    const QString summary = history->Summary()->text();
    // Wind angle and speeds stay the same throughout, so mean, least and most are one number.
    QVERIFY2(summary.startsWith(QStringLiteral("Speed: mean %1 kn, least %1, most %1").arg(speed)),
        qPrintable(summary));
    QVERIFY2(summary.contains(QStringLiteral("from %1 to %2").arg(directions[0], directions[1])),
        qPrintable(summary));
    // The shift runs from the mean of the first minute to that of the last. Seventy seconds for
    // each heading keep either minute within one of them: 100 - 90 = 10.
    QVERIFY2(
        summary.endsWith(QStringLiteral("Veered 10\u00B0 since the start")), qPrintable(summary));
    QCOMPARE(history->Plot()->SpeedAxis().step > 0, true);
    QVERIFY(history->Plot()->TimeAxis());
}

void LiveWindowTest::windHistorySpanChosenAndKept()
{
    QVERIFY(ConnectUdp() > 0);
    auto* history = Find<CWindHistoryPanel>();
    QTRY_VERIFY(history->isVisible());
    // The default span, as nothing has been chosen in this run.
    QCOMPARE(history->Minutes(), 30);
    // View, Wind History, reached by Alt and a letter at each level.
    QMenu* spans = nullptr;
    // Looks for the submenu by its text in every menu of the bar.
    for (QAction* menu : m_window.App().MainFrame()->menuBar()->actions())
        for (QAction* item : menu->menu()->actions())
            if (item->menu() && item->text() == QStringLiteral("Wind Histor&y"))
                spans = item->menu();
    QVERIFY(spans);
    QCOMPARE(spans->actions().size(), 4);
    // Every entry starts with its mnemonic, so that one letter chooses it.
    for (QAction* span : spans->actions())
        QVERIFY2(span->text().startsWith(QLatin1Char('&')), qPrintable(span->text()));
    // The entries stand in order: the first turns the panel off, the second shows ten minutes.
    spans->actions()[1]->trigger();
    QCOMPARE(history->Minutes(), 10);
    QVERIFY(history->isVisible());
    spans->actions()[0]->trigger();
    QVERIFY(!history->isVisible());

    m_window.Exit();
    Restart();
    QVERIFY(ConnectUdp() > 0);
    QVERIFY(!Find<CWindHistoryPanel>()->isVisible());
    // Off is kept as 0 minutes and must not be taken for a missing setting, which would bring back
    // the default.
    QCOMPARE(m_window.App().MainFrame()->HistoryMinutes(), 0);
    // Any value but a span offered shows the default one.
    m_window.Exit();
    {
        QSettings settings(SettingsFile(), QSettings::IniFormat);
        // A number that could be a span but is not among those offered; the settings are changed
        // between two runs.
        settings.setValue(QStringLiteral("View/WindHistoryMinutes"), 45);
    }
    Restart();
    QCOMPARE(m_window.App().MainFrame()->HistoryMinutes(), 30);
}

QUORVANE_TEST_MAIN(LiveWindowTest)
#include "LiveWindowTest.moc"
