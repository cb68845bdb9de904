// What the window keeps between runs in its real settings file: the last computed inputs, the
// side, the scale and the window's geometry. A file with damaged or impossible values starts
// the window with the good ones, and is left as it was.
#include "FieldTyping.h"
#include "TestMain.h"
#include "TestWindow.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMainWindow>
#include <QScreen>
#include <QSettings>
#include <QTest>

namespace {

const QString kDeg = QString::fromUtf8("°");
const QStringList kStartTexts = {" 9.0", "000", " 9.2", " 49", " 7.6", "113" + kDeg, "113" + kDeg};

QString SettingsFile()
{
    return QDir(qEnvironmentVariable("XDG_CONFIG_HOME"))
        .filePath(QStringLiteral("Harbrook Quorvane/HarbrookQuorvane.conf"));
}

QByteArray ReadSettingsFile()
{
    QFile file(SettingsFile());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteSettingsFile(const QByteArray& contents)
{
    QDir().mkpath(QFileInfo(SettingsFile()).path());
    QFile file(SettingsFile());
    return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size();
}

} // namespace

class SettingsTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void withoutSettingsStartsAsNow();
    void computedKept_data();
    void computedKept();
    void draggedKept();
    void geometryKept();
    void unusableGeometryIgnored_data();
    void unusableGeometryIgnored();
    void damagedValues_data();
    void damagedValues();
    void longValueShownQuietly();
    void unreadableFileLeftAlone();

private:
    // Ends the run as File, Exit does and starts the program again.
    void Restart();
    bool Checked(int id) const { return m_window.Button(id)->isChecked(); }

    CTestWindow m_window;
};

void SettingsTest::cleanup()
{
    m_window.Stop();
    QFile::remove(SettingsFile());
}

void SettingsTest::Restart()
{
    m_window.Exit();
    m_window.Start();
}

void SettingsTest::withoutSettingsStartsAsNow()
{
    QVERIFY(!QFile::exists(SettingsFile()));
    m_window.Start();
    QCOMPARE(m_window.FieldTexts(), kStartTexts);
    QVERIFY(Checked(IDC_STARBOARD));
    QCOMPARE(m_window.MarkedScale(), int(IDC_SCALE_20));

    // Nothing computed, nothing of the form kept; the framework's own and the window's are.
    Restart();
    QCOMPARE(m_window.FieldTexts(), kStartTexts);
    const QSettings settings(SettingsFile(), QSettings::IniFormat);
    QVERIFY(!settings.childGroups().contains(QStringLiteral("Form")));
    QVERIFY(settings.contains(QStringLiteral("Window/Geometry")));
    QVERIFY(settings.contains(QStringLiteral("Settings/PreviewPages")));
}

void SettingsTest::computedKept_data()
{
    QTest::addColumn<QStringList>("typed"); // vessel speed, heading, apparent speed and angle
    QTest::addColumn<bool>("port");
    QTest::addColumn<int>("scale"); // clicked after computing; 0 for none
    QTest::addColumn<QStringList>("shown"); // the seven fields after the restart

    QTest::newRow("port on 40 knots")
        << QStringList {"6", "90", "12", "45"} << true << int(IDC_SCALE_40)
        << QStringList {" 6.0", "090", "12.0", " 45", " 8.8", " 74" + kDeg, "016" + kDeg};
    QTest::newRow("starboard on the smallest scale")
        << QStringList {"5", "350", "10", "30"} << false << 0
        << QStringList {" 5.0", "350", "10.0", " 30", " 6.2", " 54" + kDeg, "044" + kDeg};
    // " 50" would compute another true wind.
    QTest::newRow("typed decimals stay")
        << QStringList {"6", "0", "9.2", "49.7"} << false << 0
        << QStringList {" 6.0", "000", " 9.2", "49.7", " 7.0", " 90" + kDeg, "090" + kDeg};
}

void SettingsTest::computedKept()
{
    QFETCH(QStringList, typed);
    QFETCH(bool, port);
    QFETCH(int, scale);
    QFETCH(QStringList, shown);

    m_window.Start();
    for (int i = 0; i < 4; ++i)
        RetypeField(m_window.Field(kFields[i]), typed[i]);
    QTest::mouseClick(m_window.Control(port ? IDC_PORT : IDC_STARBOARD), Qt::LeftButton);
    if (scale)
        QTest::mouseClick(m_window.Control(scale), Qt::LeftButton);
    const int marked = m_window.MarkedScale();
    QVERIFY(!scale || marked == scale);
    // An edit after the computation is no computed input.
    RetypeField(m_window.Field(IDC_HEADING), QStringLiteral("123"));

    Restart();
    QCOMPARE(m_window.Boxes().Count(), 0);
    QCOMPARE(m_window.FieldTexts(), shown);
    QCOMPARE(Checked(IDC_PORT), port);
    QCOMPARE(Checked(IDC_STARBOARD), !port);
    QCOMPARE(m_window.MarkedScale(), marked);
    // As computed anew from them.
    QTest::mouseClick(m_window.Control(IDC_COMPUTE), Qt::LeftButton);
    QCOMPARE(m_window.FieldTexts(), shown);
}

void SettingsTest::draggedKept()
{
    m_window.Start();
    // The wind handle of the start triangle, at (1300, 1200) of 2200 units.
    QWidget* diagram = m_window.Control(IDC_DIAGRAM_BOX);
    const QPoint wind(diagram->width() * 1300 / 2200, diagram->height() * (2200 - 1200) / 2200);
    QTest::mousePress(diagram, Qt::LeftButton, {}, wind);
    QTest::mouseMove(diagram, wind + QPoint(20, 15));
    QTest::mouseRelease(diagram, Qt::LeftButton, {}, wind + QPoint(20, 15));
    const QStringList dragged = m_window.FieldTexts();
    QVERIFY(dragged[2] != kStartTexts[2]);

    Restart();
    QCOMPARE(m_window.FieldTexts().mid(0, 4), dragged.mid(0, 4));
    QVERIFY(!m_window.Field(IDC_TRUE_SPEED)->text().isEmpty());
}

void SettingsTest::geometryKept()
{
    m_window.Start();
    // Inside the offscreen platform's 800 x 600 screen: Qt keeps a restored window on it.
    const QRect place(60, 90, 700, 470);
    m_window.App().MainFrame()->setGeometry(place);
    QTRY_COMPARE(m_window.App().MainFrame()->geometry(), place);

    Restart();
    QCOMPARE(m_window.App().MainFrame()->geometry(), place);
}

void SettingsTest::unusableGeometryIgnored_data()
{
    QTest::addColumn<QRect>("place"); // the window's at the end of the run
    QTest::addColumn<bool>("damaged"); // the saved rectangles overwritten after it
    QTest::newRow("too small") << QRect(60, 90, 68, 105) << false;
    QTest::newRow("off every screen") << QRect(5000, 4000, 700, 470) << false;
    QTest::newRow("damaged") << QRect(60, 90, 700, 470) << true;
}

void SettingsTest::unusableGeometryIgnored()
{
    QFETCH(QRect, place);
    QFETCH(bool, damaged);

    m_window.Start();
    QMainWindow* frame = m_window.App().MainFrame();
    frame->setGeometry(place);
    QTRY_COMPARE(frame->geometry(), place);
    m_window.Exit();
    if (damaged) {
        QSettings settings(SettingsFile(), QSettings::IniFormat);
        QByteArray geometry = settings.value("Window/Geometry").toByteArray();
        // After the format's magic number and version: the frame's and the normal geometry.
        QVERIFY(geometry.size() > 40);
        geometry.replace(8, 32, QByteArray(32, '\x7f'));
        settings.setValue("Window/Geometry", geometry);
    }

    m_window.Start();
    frame = m_window.App().MainFrame();
    QCOMPARE(frame->size(), frame->sizeHint());
    QVERIFY(frame->screen()->availableGeometry().contains(frame->geometry()));
}

void SettingsTest::damagedValues_data()
{
    QTest::addColumn<QByteArray>("form"); // the lines of the section [Form]
    QTest::addColumn<QByteArray>("window"); // the lines of the section [Window]
    QTest::addColumn<QStringList>("inputs"); // the four inputs shown at the start
    QTest::addColumn<bool>("port");
    QTest::addColumn<int>("marked");

    const QByteArray good = "VesselHeading=90\nApparentWindSpeed=12\nApparentWindAngle=45\n"
                            "Side=Port\nScale=30\n";
    const QStringList goodShown = {" 9.0", "090", "12.0", " 45"};
    const auto row = [&](const char* name, const char* vesselSpeed) {
        QTest::newRow(name) << QByteArray("VesselSpeed=") + vesselSpeed + "\n" + good
                            << QByteArray() << goodShown << true << int(IDC_SCALE_30);
    };
    row("speed not a number", "abc");
    row("speed NaN", "nan");
    row("speed infinite", "1e999");
    row("speed negative", "-1");
    row("speed above its range", "40.5");
    row("speed a list", "1, 2");
    row("speed empty", "");
    QTest::newRow("heading above its range")
        << QByteArray("VesselSpeed=6\nVesselHeading=361\nApparentWindSpeed=12\n"
                      "ApparentWindAngle=45\nSide=Port\n")
        << QByteArray() << QStringList {" 6.0", "000", "12.0", " 45"} << true << int(IDC_SCALE_20);
    QTest::newRow("angle just above its range")
        << QByteArray("VesselSpeed=6\nVesselHeading=90\nApparentWindSpeed=12\n"
                      "ApparentWindAngle=180.5\nSide=Starboard\n")
        << QByteArray() << QStringList {" 6.0", "090", "12.0", " 49"} << false << int(IDC_SCALE_20);
    QTest::newRow("unknown side and scale")
        << QByteArray("VesselSpeed=6\nVesselHeading=90\nApparentWindSpeed=12\n"
                      "ApparentWindAngle=45\nSide=Amidships\nScale=25\n")
        << QByteArray() << QStringList {" 6.0", "090", "12.0", " 45"} << false << int(IDC_SCALE_20);
    QTest::newRow("scale the triangle does not fit")
        << QByteArray("VesselSpeed=6\nVesselHeading=90\nApparentWindSpeed=12\n"
                      "ApparentWindAngle=45\nSide=Port\nScale=10\n")
        << QByteArray() << QStringList {" 6.0", "090", "12.0", " 45"} << true << int(IDC_SCALE_20);
    QTest::newRow("geometry not one") << good << QByteArray("Geometry=@ByteArray(no geometry)\n")
                                      << goodShown << true << int(IDC_SCALE_30);
    QTest::newRow("geometry of another type")
        << good << QByteArray("Geometry=12\n") << goodShown << true << int(IDC_SCALE_30);
    QTest::newRow("nothing usable")
        << QByteArray("VesselSpeed=x\nVesselHeading=\nApparentWindSpeed=nan\n"
                      "ApparentWindAngle=-0\nSide=0\nScale=\n")
        << QByteArray() << kStartTexts.mid(0, 4) << false << int(IDC_SCALE_20);
}

void SettingsTest::damagedValues()
{
    QFETCH(QByteArray, form);
    QFETCH(QByteArray, window);
    QFETCH(QStringList, inputs);
    QFETCH(bool, port);
    QFETCH(int, marked);

    QVERIFY(WriteSettingsFile("[Form]\n" + form + "[Window]\n" + window));
    m_window.Start();
    QCOMPARE(m_window.Boxes().Count(), 0);
    QCOMPARE(m_window.FieldTexts().mid(0, 4), inputs);
    QCOMPARE(Checked(IDC_PORT), port);
    QCOMPARE(m_window.MarkedScale(), marked);
    // The window fitted to its form, unless the geometry restored.
    if (!window.isEmpty())
        QCOMPARE(m_window.App().MainFrame()->size(), m_window.App().MainFrame()->sizeHint());
    const QStringList started = m_window.FieldTexts();
    if (inputs == kStartTexts.mid(0, 4))
        QCOMPARE(started, kStartTexts);

    // Nothing computed: the damaged values stay as they were.
    m_window.Exit();
    const QByteArray after = ReadSettingsFile();
    for (const QByteArray& line : form.split('\n'))
        QVERIFY2(after.contains(line), line.constData());

    // The results shown are those of the inputs shown.
    m_window.Start();
    QCOMPARE(m_window.FieldTexts(), started);
    if (inputs != kStartTexts.mid(0, 4)) {
        QTest::mouseClick(m_window.Control(IDC_COMPUTE), Qt::LeftButton);
        QCOMPARE(m_window.FieldTexts(), started);
    }
}

void SettingsTest::longValueShownQuietly()
{
    // Good, but longer than its field: shown from its first digit, without the hint of a
    // refused edit, and computed as it is.
    const QString speed = QStringLiteral("6.12345678901234");
    QVERIFY(WriteSettingsFile("[Form]\nVesselSpeed=" + speed.toLatin1()
        + "\nVesselHeading=90\nApparentWindSpeed=12\nApparentWindAngle=45\nSide=Port\n"));
    m_window.Start();
    QLineEdit* field = m_window.Field(IDC_VESSEL_SPEED);
    QVERIFY(!m_window.ShownHint());
    QCOMPARE(field->text(), speed);
    QCOMPARE(field->cursorPosition(), 0);
    const QStringList started = m_window.FieldTexts();

    // Its edits are no refusals: the key goes in and no hint claims otherwise.
    field->setFocus();
    QTest::keyClick(field, Qt::Key_End);
    QTest::keyClick(field, Qt::Key_9);
    QVERIFY(!m_window.ShownHint());
    QCOMPARE(field->text(), speed + "9");
    QTest::keyClick(field, Qt::Key_Backspace);
    QCOMPARE(field->text(), speed);

    QTest::mouseClick(m_window.Control(IDC_COMPUTE), Qt::LeftButton);
    QCOMPARE(m_window.Boxes().Count(), 0);
    QCOMPARE(m_window.FieldTexts(), started);
    QVERIFY(!m_window.ShownHint());
}

void SettingsTest::unreadableFileLeftAlone()
{
    // A section that never ends: not a settings file, though its one value is read.
    const QByteArray junk("\x7f"
                          "ELF\x02\x01\xff\n[Form\nVesselSpeed=7\n\x80\x81 junk\n");
    QVERIFY(WriteSettingsFile(junk));
    m_window.Start();
    QCOMPARE(m_window.Boxes().Count(), 0);
    QCOMPARE(m_window.FieldTexts().mid(0, 4), QStringList({" 7.0", "000", " 9.2", " 49"}));
    RetypeField(m_window.Field(IDC_APP_SPEED), QStringLiteral("12"));
    QTest::mouseClick(m_window.Control(IDC_COMPUTE), Qt::LeftButton);
    m_window.Exit();
    QCOMPARE(ReadSettingsFile(), junk);
}

QUORVANE_TEST_MAIN(SettingsTest)
#include "SettingsTest.moc"
