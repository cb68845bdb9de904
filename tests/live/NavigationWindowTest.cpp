// The real window on a log and on instruments over UDP with every correction of a boat, against
// quorvane-nmea's CSV of the same lines: the triangle, the navigation panel beside the form, the
// mark of the true wind direction and the instrument view, in the units chosen; and the boat file
// and the units that the window remembers.
#include "TestMain.h"
#include "TestWindow.h"

#include "ControlIds.h"
#include "FieldText.h"
#include "InstrumentDisplay.h"
#include "InstrumentPresenter.h"
#include "InstrumentView.h"
#include "LogPanel.h"
#include "MainFrame.h"
#include "NavigationPanel.h"
#include "NmeaCsv.h"
#include "NmeaTestSupport.h"
#include "QuorvaneApp.h"
#include "QuorvaneView.h"
#include "VectorDiagram.h"

#include <QDir>
#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QSlider>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QUdpSocket>

#include <cmath>
#include <functional>
#include <memory>

namespace {

using NmeaCsv::CsvOf;
using NmeaCsv::Degrees;
using NmeaCsv::Fixed;

// The macros must expand to string literals, since the file name is joined to the folder by the
// compiler's joining of adjacent literals inside QStringLiteral.
const QString kReach = QStringLiteral(QUORVANE_LIVE_DATA "/reach.log");
const QString kBoat = QStringLiteral(QUORVANE_LIVE_DATA "/reach.toml");
const QString kIrene = QStringLiteral(QUORVANE_NMEA_DATA "/irene-2008-08-20.log");
// The tests read and write this key in the settings file directly, so it has to stay the one the
// window itself uses for the boat file.
const QString kSettingsKey = QStringLiteral("Instruments/BoatFile");

// Built afresh from the environment on each call. cleanup() empties the file at this path, so
// XDG_CONFIG_HOME has to name a folder that the tests may write over.
QString SettingsPath()
{
    return QDir(qEnvironmentVariable("XDG_CONFIG_HOME"))
        .filePath(QStringLiteral("Harbrook Quorvane/HarbrookQuorvane.conf"));
}

// The number a field shows, without its padding and degree sign.
double FieldNumber(const QLineEdit* field)
{
    // The degree sign goes first, so that padding before it is trimmed too: " 6.0" gives 6 and
    // "250°" gives 250. Text that is no number, such as "---", gives 0.
    return field->text().remove(QChar(0x00B0)).trimmed().toDouble();
}

} // namespace

// Drives one real window through a test: Start() launches it, the lookups below find its widgets,
// and cleanup() stops it after each test function and each data row. The lookups search the
// current main frame at every call instead of keeping pointers, so they still hold after
// Restart(). None of them may be used before Start().
class NavigationWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void logShowsTheCsvOfTheBoat_data();
    void logShowsTheCsvOfTheBoat();
    void udpLinesShowTheCsvOfTheBoat();
    void panelGivesEachValueWithItsUnit();
    void panelSaysWhyAValueIsUnknown_data();
    void panelSaysWhyAValueIsUnknown();
    void instrumentViewGivesEachValueWithItsUnit();
    void valuesFollowTheUnitsChosen_data();
    void valuesFollowTheUnitsChosen();
    void directionIsMarkedTrueOrMagnetic();
    void draggedTriangleShowsItsOwnValues();
    void boatFileIsRememberedBetweenRuns();
    void unreadableBoatFileIsTold_data();
    void unreadableBoatFileIsTold();
    void choosingABoatFileReadsTheLogAgain();

private:
    using Mode = CInstrumentPresenter::Mode;

    // The window as the program starts it, with the command line's options and boat file.
    void Start(const QStringList& options = {}, const QString& boatFile = {});
    void Restart(const QStringList& options = {}, const QString& boatFile = {});
    CQuorvaneView* View() const { return m_window.View(); }
    CInstrumentPresenter* Instruments() const { return m_window.App().Instruments(); }
    QLineEdit* Field(int id) const { return m_window.Field(id); }
    CNavigationPanel* Panel() const
    {
        return m_window.App().MainFrame()->findChild<CNavigationPanel*>();
    }
    // Found by its object name, so renaming the dock in the window makes this null.
    QDockWidget* PanelDock() const
    {
        return m_window.App().MainFrame()->findChild<QDockWidget*>(QStringLiteral("navigation"));
    }
    QLineEdit* PanelField(const QString& name) const;
    QLabel* BoatFileLabel() const;
    // The mark beside the true wind direction, when one shows.
    QString ReferenceMark() const;
    // Takes the first label that findChild meets in the status bar, which has to be the one with
    // the connection's text: the UDP test reads its port from here.
    QString Status() const
    {
        return m_window.App().MainFrame()->statusBar()->findChild<QLabel*>()->text();
    }
    void OpenLog(const QString& path);
    void ShowRow(int row);
    CInstrumentDisplay* Display() const { return m_window.App().MainFrame()->InstrumentDisplay(); }
    // Triggers the entry of the View menu's submenu, by their texts without the ampersands.
    void ChooseInView(const QString& submenu, const QString& entry);
    // Whether the form, its triangle and the panel show the row of the CSV.
    bool ShowsRow(const NmeaCsv::Row& row, bool table, QString& why) const;

    CTestWindow m_window;
};

// The options are names and values in turn, as on the command line. They go through the same
// builder as the boat file, so that LaunchWith() can combine the two.
void NavigationWindowTest::Start(const QStringList& options, const QString& boatFile)
{
    CReadingRulesBuilder builder;
    for (int i = 0; i + 1 < options.size(); i += 2) {
        const SReadingOption* option = FindReadingOption(options[i].toStdString());
        QVERIFY(option);
        // Take() gives back something that counts as true when it refuses a value, hence the
        // negation.
        QVERIFY(!builder.Take(*option, options[i + 1].toStdString()));
    }
    QVERIFY(m_window.LaunchWith(builder, boatFile));
    // A message over it may keep it from being active.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.App().MainFrame()));
}

// Unlike cleanup(), this leaves the settings file alone, so the new run starts with whatever the
// last one remembered. The tests of remembered units and boat files rest on that.
void NavigationWindowTest::Restart(const QStringList& options, const QString& boatFile)
{
    m_window.Exit();
    Start(options, boatFile);
}

// Runs after every test and data row. A message box left over fails the test, so a test that
// expects one calls CatchBoxes() after checking it. The settings are emptied only once the window
// has stopped, so that nothing written on closing, a unit or a boat file, reaches the next test.
void NavigationWindowTest::cleanup()
{
    m_window.Stop();
    QCOMPARE(m_window.Boxes().Count(), 0);
    QSettings settings(SettingsPath(), QSettings::IniFormat);
    settings.clear();
    settings.sync();
}

// Finds a field by its accessible name, which has to match to the letter. A missing one ends the
// whole program through qFatal, so callers need no check for null.
QLineEdit* NavigationWindowTest::PanelField(const QString& name) const
{
    for (QLineEdit* field : Panel()->findChildren<QLineEdit*>())
        if (field->accessibleName() == name)
            return field;
    qFatal("no field %s in the panel", qPrintable(name));
}

// The status bar holds several labels, so this one is told apart by its accessible name. It is
// found while hidden too, and tests that care about that ask isVisible() themselves.
QLabel* NavigationWindowTest::BoatFileLabel() const
{
    for (QLabel* label : m_window.App().MainFrame()->statusBar()->findChildren<QLabel*>())
        if (label->accessibleName() == QStringLiteral("Boat file"))
            return label;
    qFatal("no boat file in the status bar");
}

// The mark has no name to search for, so it is known by its place: a visible label with the same
// top as the field and to the right of it. Both geometries are relative to their parent, so the
// two have to be siblings. A layout that shifts the label by one pixel in height makes this return
// an empty string.
QString NavigationWindowTest::ReferenceMark() const
{
    const QRect field = Field(IDC_TRUE_DIR)->geometry();
    for (QLabel* label : View()->findChildren<QLabel*>())
        if (label->isVisible() && label->geometry().top() == field.top()
            && label->geometry().left() > field.right())
            return label->text();
    return {};
}

// The log is read while the event loop runs, so the mode is polled until it turns to kLog instead
// of being checked once.
void NavigationWindowTest::OpenLog(const QString& path)
{
    QVERIFY(m_window.App().OpenLog(path));
    QTRY_COMPARE(Instruments()->GetMode(), Mode::kLog);
}

// Moves the slider as a user would, and the window follows its signal. Rows count from 0, as in
// the list that CsvOf() returns.
void NavigationWindowTest::ShowRow(int row)
{
    m_window.App().MainFrame()->findChild<CLogPanel*>()->Slider()->setValue(row);
}

void NavigationWindowTest::ChooseInView(const QString& submenu, const QString& entry)
{
    // A menu text such as "&View" marks its shortcut letter with an ampersand, which is dropped
    // here so that tests can name entries as they read.
    const auto plain = [](const QAction* action) { return action->text().remove('&'); };
    for (const QAction* menu : m_window.App().MainFrame()->menuBar()->actions()) {
        if (plain(menu) != "View")
            continue;
        for (const QAction* sub : menu->menu()->actions()) {
            // Plain entries and separators of the View menu have no submenu and are passed over.
            if (!sub->menu() || plain(sub) != submenu)
                continue;
            for (QAction* action : sub->menu()->actions())
                if (plain(action) == entry) {
                    action->trigger();
                    // Leaves at once, as reaching the end of the loops means that no entry matched
                    // and fails the test.
                    return;
                }
        }
    }
    QFAIL(qPrintable(QStringLiteral("no View, %1, %2").arg(submenu, entry)));
}

// Compares what is on screen with one CSV row and stops at the first difference, which it puts in
// why. It returns a result instead of verifying, so that the UDP test can poll it until the row
// arrives and both callers can name the row in their message. On success why is left as it was.
bool NavigationWindowTest::ShowsRow(const NmeaCsv::Row& row, bool table, QString& why) const
{
    const auto fail = [&why](const QString& text) {
        why = text;
        return false;
    };
    if (View()->IsStale())
        return fail("stale");
    // The fields, in their formats, give the CSV's heading and angles off the bow, rounded once
    // more: within half their step and half the CSV's.
    const struct
    {
        int id;
        // The CSV gives the angles off the bow a sign, negative to port, while the form shows them
        // without one. The table therefore takes their size: -32.4 becomes 32.4, and a field of 32
        // is 0.4 off.
        double csv;
        // Half a step of the field plus half a step of the CSV. Whole degrees against tenths allow
        // 0.5 + 0.05 = 0.55; tenths of a knot against hundredths allow 0.05 + 0.005 = 0.055.
        double tolerance;
    } fields[] = {
        {IDC_APP_ANGLE, std::fabs(row["awa"].toDouble()), 0.55},
        {IDC_APP_SPEED, row["aws"].toDouble(), 0.055},
        {IDC_VESSEL_SPEED, row["stw"].toDouble(), 0.055},
        {IDC_HEADING, row["heading"].toDouble(), 0.55},
        {IDC_TRUE_SPEED, row["tws"].toDouble(), 0.055},
        {IDC_TRUE_ANGLE, std::fabs(row["twa"].toDouble()), 0.55},
        {IDC_TRUE_DIR, row["twd"].toDouble(), 0.55},
    };
    for (const auto& field : fields) {
        const double shown = FieldNumber(Field(field.id));
        // The remainder lies between -180 and 180, so directions on both sides of north compare as
        // neighbours: 0 shown for 359.6 is 0.4 off, not 359.6. Speeds are far too small for it to
        // change them.
        const double off = std::fabs(std::remainder(shown - field.csv, 360));
        // Written as a negated <= so that a NaN, which compares false with everything, fails as
        // well.
        if (!(off <= field.tolerance))
            return fail(QStringLiteral("field %1: %2, CSV %3")
                    .arg(field.id)
                    .arg(Field(field.id)->text())
                    .arg(field.csv));
    }
    // The triangle's true wind is the CSV's: to the last bit, or with the table, as near as the
    // triangle's hundredths of a knot hold the apparent wind that gives it.
    const CWindTriangle& t = View()->Triangle();
    // With the table the limits are the 0.01 knots and 0.1 degrees that the triangle may differ
    // by, plus half the CSV's last digit: 0.015 and 0.15. Without it the triangle's values are
    // formatted as the CSV does and have to give the same text, so a speed matches only as
    // "11.98", for example.
    if (table) {
        if (std::fabs(t.m_trueSpeed - row["tws"].toDouble()) > 0.015
            || std::fabs(std::remainder(t.m_trueDir - row["twd"].toDouble(), 360)) > 0.15)
            return fail(
                QStringLiteral("triangle %1 kn from %2").arg(t.m_trueSpeed).arg(t.m_trueDir));
    } else if (Fixed(t.m_trueSpeed, 2) != row["tws"] || Degrees(t.m_trueDir) != row["twd"]) {
        return fail(QStringLiteral("triangle %1 kn from %2").arg(t.m_trueSpeed).arg(t.m_trueDir));
    }
    // This makes the check fit only logs that give a true heading, as every wind of the reach
    // does.
    if (View()->GetDirectionReference() != DirectionReference::kTrue)
        return fail("not marked true");
    // The panel's values as the CSV writes them, empty when unknown.
    const SNavigation& shown = Panel()->Shown();
    // An unknown value becomes an empty string, which equals an empty cell. So a value that the
    // panel knows and the CSV does not, or the other way round, is a difference too.
    const auto fixed = [](const SKnown<double>& value, int decimals) {
        return value.value ? Fixed(*value.value, decimals) : QString();
    };
    // A flow fills two columns, its speed in hundredths of a knot and its direction. Both come
    // from one optional, so they are empty together.
    const auto flow = [](const SKnown<SFlow>& value, bool direction) {
        if (!value.value)
            return QString();
        return direction ? Degrees(value.value->directionTrue) : Fixed(value.value->knots, 2);
    };
    const QList<std::pair<QString, QString>> columns = {
        {"leeway", fixed(shown.leeway, 1)},
        {"heel", fixed(shown.heel, 1)},
        {"gws", flow(shown.groundWind, false)},
        {"gwd", flow(shown.groundWind, true)},
        {"set", flow(shown.current, true)},
        {"drift", flow(shown.current, false)},
        {"vmg", fixed(shown.vmg, 2)},
    };
    // Compared as text with no tolerance, since the panel's unrounded values are formatted here
    // just like the CSV's.
    for (const auto& [column, value] : columns)
        if (value != row[column])
            return fail(QStringLiteral("%1: panel %2, CSV %3").arg(column, value, row[column]));
    return true;
}

// The first row corrects for leeway alone, through an option and without a boat file; the second
// takes everything from the boat file. The last column tells ShowsRow() whether the true wind
// table is in use, and so which limits hold for the triangle.
void NavigationWindowTest::logShowsTheCsvOfTheBoat_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("boatFile");
    QTest::addColumn<bool>("table");
    QTest::newRow("leeway") << QStringList {"--leeway-coefficient", "10"} << QString() << false;
    QTest::newRow("leeway and table") << QStringList {} << kBoat << true;
}

void NavigationWindowTest::logShowsTheCsvOfTheBoat()
{
    QFETCH(QStringList, options);
    QFETCH(QString, boatFile);
    QFETCH(bool, table);
    // The CSV is made with the same corrections as the window gets below: the options, or the boat
    // file when there is one.
    const QList<NmeaCsv::Row> rows
        = CsvOf(kReach, boatFile.isEmpty() ? options : QStringList {"--boat", boatFile});
    // Without this count an empty or shortened CSV would pass, as the loop below runs over its
    // rows.
    QCOMPARE(rows.size(), 60);
    Start(options, boatFile);
    OpenLog(kReach);
    for (int row = 0; row < rows.size(); ++row) {
        ShowRow(row);
        QString why;
        QVERIFY2(ShowsRow(rows[row], table, why),
            qPrintable(QStringLiteral("row %1: %2").arg(row).arg(why)));
    }
}

void NavigationWindowTest::udpLinesShowTheCsvOfTheBoat()
{
    const QList<NmeaCsv::Row> rows = CsvOf(kReach, {"--boat", kBoat});
    Start({}, kBoat);
    QVERIFY(Instruments()->Connect("udp://127.0.0.1:0"));
    // Port 0 lets the system pick a free one, so the test has to learn it from the status text.
    // The part before the first middle dot is taken, and of that what follows its last colon: a
    // part ending in ":40123" gives 40123.
    const quint16 port
        = quint16(Status().section(QStringLiteral(" \u00B7 "), 0, 0).section(':', -1).toUInt());
    QVERIFY(port > 0);
    QVERIFY(PanelDock()->isVisible());
    QUdpSocket sender;
    // Tells which lines complete a true wind. Only those have a row in the CSV; the lines between
    // just update the instruments.
    NmeaTest::CWindScan scan;
    int row = 0;
    for (const QString& line : NmeaCsv::LogLines(kReach)) {
        const QByteArray datagram = (line + "\r\n").toLatin1();
        QCOMPARE(sender.writeDatagram(datagram, QHostAddress::LocalHost, port), datagram.size());
        if (scan.Next(line.toStdString()) != NmeaTest::CWindScan::Kind::kTrueWind)
            continue;
        // Checked before rows[row] is read, in case the scan finds more winds than the CSV has
        // rows.
        QVERIFY(row < rows.size());
        QString why;
        // The datagram arrives through the event loop, so the row is polled for up to 10 s. The
        // next line is not sent before this row shows, or the window could pass over a row unseen.
        QTRY_VERIFY2_WITH_TIMEOUT(ShowsRow(rows[row], true, why),
            qPrintable(QStringLiteral("row %1: %2").arg(row).arg(why)), 10000);
        ++row;
    }
    // Every row of the CSV was reached, not just the first ones.
    QCOMPARE(row, rows.size());
}

void NavigationWindowTest::panelGivesEachValueWithItsUnit()
{
    Start({}, kBoat);
    OpenLog(kReach);
    // Worked out from the CSV's rows at 12:00:00, on port tack, and at 12:00:40, on starboard.
    const struct
    {
        // The log has one wind a second, so row 40 is the one at 12:00:40. The texts are the CSV's
        // values rounded once more: a drift of 0.83 shows as 0.8 kn, a ground wind from 200.9 as
        // 201. Leeway goes away from the wind, so its side changes with the tack.
        int row;
        QString name, text, description;
    } cases[] = {
        {0, "Leeway", "4.7\u00B0 to starboard", "Degrees off the heading"},
        {0, "Heel", "17.0\u00B0", "Degrees"},
        {0, "Ground wind speed", "12.3 kn", "Knots"},
        {0, "Ground wind direction", "201\u00B0 T", "Degrees true, where it comes from"},
        {0, "Current set", "089\u00B0 T", "Degrees true, where it flows to"},
        {0, "Current drift", "0.8 kn", "Knots"},
        {0, "VMG", "3.2 kn", "Knots towards the true wind"},
        {40, "Leeway", "3.4\u00B0 to port", "Degrees off the heading"},
        {40, "Heel", "13.3\u00B0", "Degrees"},
    };
    for (const auto& c : cases) {
        ShowRow(c.row);
        const QLineEdit* field = PanelField(c.name);
        QCOMPARE(field->text(), c.text);
        QCOMPARE(field->accessibleDescription(), c.description);
        // The tooltip is kept for the reason why a value is unknown, so a known one has none.
        QVERIFY(field->toolTip().isEmpty());
        // Read-only, and reached by the keyboard.
        QVERIFY(field->isReadOnly());
        // A focus policy is a set of bits, and the field may accept clicks as well; only the Tab
        // bit matters here.
        QCOMPARE(field->focusPolicy() & Qt::TabFocus, Qt::TabFocus);
    }
    // The cases above name seven different fields, so a field added to the panel fails here until
    // it gets a case.
    QCOMPARE(Panel()->findChildren<QLineEdit*>().size(), 7);
}

void NavigationWindowTest::panelSaysWhyAValueIsUnknown_data()
{
    QTest::addColumn<QString>("log");
    QTest::addColumn<QString>("boatFile");
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("why");
    // These four need both a track over ground and a true direction to set it against, so they
    // become unknown together and for the same reason.
    const QStringList ground
        = {"Ground wind speed", "Ground wind direction", "Current set", "Current drift"};
    // The heel left out from 12:00:18 on is too old from 12:00:23.
    QTest::newRow("no heel") << kReach << kBoat << 24 << QStringList {"Leeway", "Heel"}
                             << "No heel sensor";
    QTest::newRow("no GPS fix") << kReach << kBoat << 46 << ground << "No GPS";
    // With no boat file the coefficient is 0. The heel itself is still known at this row, so only
    // the leeway is listed.
    QTest::newRow("no coefficient")
        << kReach << QString() << 0 << QStringList {"Leeway"} << "No leeway coefficient";
    QTest::newRow("magnetic heading")
        << kIrene << QString() << 0 << ground << "Magnetic heading and no variation";
    // The boat file gives a coefficient here, which leaves the missing heel as the reason for
    // both.
    QTest::newRow("no heel sensor")
        << kIrene << kBoat << 0 << QStringList {"Leeway", "Heel"} << "No heel sensor";
}

void NavigationWindowTest::panelSaysWhyAValueIsUnknown()
{
    QFETCH(QString, log);
    QFETCH(QString, boatFile);
    QFETCH(int, row);
    QFETCH(QStringList, names);
    QFETCH(QString, why);
    Start({}, boatFile);
    OpenLog(log);
    ShowRow(row);
    for (const QString& name : names) {
        const QLineEdit* field = PanelField(name);
        QCOMPARE(field->text(), QStringLiteral("---"));
        QCOMPARE(field->toolTip(), why);
        QCOMPARE(field->accessibleDescription(), why);
    }
    // What is known at that row shows.
    QVERIFY(PanelField("VMG")->text().endsWith(" kn"));
}

void NavigationWindowTest::instrumentViewGivesEachValueWithItsUnit()
{
    Start({}, kBoat);
    QAction* show = Display()->ShowAction();
    QCOMPARE(show->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_I));
    show->trigger();
    QVERIFY(QTest::qWaitForWindowExposed(Display()->Window()));
    // This pointer is used to the end of the test, also after the window has been closed.
    const CInstrumentView* view = Display()->View();
    // Nothing to show yet.
    QCOMPARE(view->Number(CInstrumentView::kTrueSpeed), QStringLiteral("---"));

    OpenLog(kReach);
    ShowRow(0);
    // The CSV's row at 12:00:00, on port tack: twa -52.8, tws 11.98, twd 197.2, awa -32.4,
    // aws 16.20, stw 6.00, vmg 3.23, gws 12.26, gwd 200.9.
    using V = CInstrumentView;
    // Number and unit are separate texts. The side of an angle goes with the unit, so a twa of
    // -52.8 becomes "53" and "° port".
    const struct
    {
        CInstrumentView::Value value;
        const char* number;
        const char* unit;
    } cases[] = {
        {V::kTrueSpeed, "12.0", "kn"},
        {V::kTrueAngle, "53", "° port"},
        {V::kTrueDirection, "197", "° T"},
        {V::kApparentSpeed, "16.2", "kn"},
        {V::kApparentAngle, "32", "° port"},
        {V::kBoatSpeed, "6.0", "kn"},
        {V::kVmg, "3.2", "kn"},
        {V::kGroundSpeed, "12.3", "kn"},
        {V::kGroundDirection, "201", "° T"},
    };
    for (const auto& c : cases) {
        // The literals hold a degree sign in UTF-8, so they are decoded as that.
        QCOMPARE(view->Number(c.value), QString::fromUtf8(c.number));
        QCOMPARE(view->Unit(c.value), QString::fromUtf8(c.unit));
    }
    // A magnetic heading marks the direction M, and the ground wind cannot be known.
    OpenLog(kIrene);
    QCOMPARE(view->Unit(V::kTrueDirection), QStringLiteral("° M"));
    QCOMPARE(view->Number(V::kGroundDirection), QStringLiteral("---"));

    // F11 fills the screen with the view and leaves it again; closing the window unchecks both,
    // and F11 shows it again full screen.
    QAction* fullScreen = Display()->FullScreenAction();
    QWidget* window = Display()->Window();
    QCOMPARE(fullScreen->shortcut(), QKeySequence(Qt::Key_F11));
    fullScreen->trigger();
    // The window system grants or ends full screen in its own time, so each change is polled for.
    QTRY_VERIFY(window->isFullScreen());
    fullScreen->trigger();
    QTRY_VERIFY(!window->isFullScreen());
    QVERIFY(window->isVisible());
    fullScreen->trigger();
    QTRY_VERIFY(window->isFullScreen());
    // Closing only hides the window: it is shown again below, and its view is still read once the
    // log is closed.
    window->close();
    QVERIFY(!window->isVisible());
    QVERIFY(!show->isChecked());
    QVERIFY(!fullScreen->isChecked());
    fullScreen->trigger();
    QTRY_VERIFY(window->isVisible() && window->isFullScreen());
    QVERIFY(show->isChecked());
    window->close();

    // The window is closed by now, yet its view still follows the instruments back to having
    // nothing to show.
    Instruments()->CloseLog();
    QCOMPARE(view->Number(V::kTrueSpeed), QStringLiteral("---"));
}

// The wind unit rules the wind speeds, the ground wind among them; the boat unit rules boat speed,
// drift and VMG. In metres per second 11.98 knots times 1852 / 3600 is 6.16, shown as 6.2, while
// the drift stays at 0.8 kn. In kilometres per hour 6.00 knots times 1.852 is 11.11, shown as
// 11.1. In Beaufort the three winds, about 12, 16 and 12 knots, all fall in force 4, from 11 to 16
// knots. The form pads its number to four characters and marks a unit other than knots.
void NavigationWindowTest::valuesFollowTheUnitsChosen_data()
{
    QTest::addColumn<QString>("windUnit");
    QTest::addColumn<QString>("boatUnit");
    // The instrument view's true and apparent wind speeds and boat speed, and the panel's ground
    // wind, drift and VMG, from the CSV's row: 11.98, 16.20 and 6.00 knots, 12.26, 0.83, 3.23.
    QTest::addColumn<QStringList>("view");
    QTest::addColumn<QStringList>("panel");
    // The form's true wind speed, the mark beside it and its description.
    QTest::addColumn<QStringList>("form");
    QTest::newRow("knots") << "Knots" << "Knots" << QStringList {"12.0 kn", "16.2 kn", "6.0 kn"}
                           << QStringList {"12.3 kn", "0.8 kn", "3.2 kn"}
                           << QStringList {"12.0", "", "Knots"};
    QTest::newRow("metres per second")
        << "Metres per Second" << "Knots" << QStringList {"6.2 m/s", "8.3 m/s", "6.0 kn"}
        << QStringList {"6.3 m/s", "0.8 kn", "3.2 kn"}
        << QStringList {" 6.2", "m/s", "Metres per second"};
    QTest::newRow("kilometres per hour") << "Kilometres per Hour" << "Kilometres per Hour"
                                         << QStringList {"22.2 km/h", "30.0 km/h", "11.1 km/h"}
                                         << QStringList {"22.7 km/h", "1.5 km/h", "6.0 km/h"}
                                         << QStringList {"22.2", "km/h", "Kilometres per hour"};
    QTest::newRow("Beaufort") << "Beaufort" << "Kilometres per Hour"
                              << QStringList {"4 Bft", "4 Bft", "11.1 km/h"}
                              << QStringList {"4 Bft", "1.5 km/h", "6.0 km/h"}
                              << QStringList {"   4", "Bft", "Beaufort"};
}

void NavigationWindowTest::valuesFollowTheUnitsChosen()
{
    QFETCH(QString, windUnit);
    QFETCH(QString, boatUnit);
    QFETCH(QStringList, view);
    QFETCH(QStringList, panel);
    QFETCH(QStringList, form);
    Start({}, kBoat);
    OpenLog(kReach);
    ShowRow(0);
    ChooseInView("Wind Speed Unit", windUnit);
    ChooseInView("Boat Speed Unit", boatUnit);
    // The three helpers look up their widgets at each call, so they serve the restarted window as
    // well as the first.
    const auto shown = [this] {
        const CInstrumentView* instruments = Display()->View();
        QStringList texts;
        for (const auto value : {CInstrumentView::kTrueSpeed, CInstrumentView::kApparentSpeed,
                 CInstrumentView::kBoatSpeed})
            texts << instruments->Number(value) + ' ' + instruments->Unit(value);
        return texts;
    };
    const auto panelShown = [this] {
        return QStringList {PanelField("Ground wind speed")->text(),
            PanelField("Current drift")->text(), PanelField("VMG")->text()};
    };
    const auto formShown = [this] {
        const QLineEdit* field = Field(IDC_TRUE_SPEED);
        QString mark;
        // The same search by place as in ReferenceMark(), beside the speed field. The mark stays
        // empty in knots, where no label shows.
        for (const QLabel* label : View()->findChildren<QLabel*>())
            if (label->isVisible() && label->geometry().top() == field->geometry().top()
                && label->geometry().left() > field->geometry().right())
                mark = label->text();
        return QStringList {field->text(), mark, field->accessibleDescription()};
    };
    QCOMPARE(shown(), view);
    QCOMPARE(panelShown(), panel);
    QCOMPARE(formShown(), form);
    // The form's entry stays in knots.
    QCOMPARE(Field(IDC_VESSEL_SPEED)->text(), QStringLiteral(" 6.0"));
    QCOMPARE(Field(IDC_APP_SPEED)->text(), QStringLiteral("16.2"));

    // Remembered, and shown so from the start.
    Restart({}, kBoat);
    OpenLog(kReach);
    ShowRow(0);
    // No unit was chosen in this run, so these texts can only come from the settings.
    QCOMPARE(shown(), view);
    QCOMPARE(panelShown(), panel);
    QCOMPARE(formShown(), form);
}

void NavigationWindowTest::directionIsMarkedTrueOrMagnetic()
{
    // One window goes through typed use, a log with true headings, one with magnetic headings,
    // typed use again and a live connection, so each step also shows that the mark and the panel
    // of the step before are gone.
    Start({}, kBoat);
    // Typed use: the compass, unmarked, and no panel.
    QCOMPARE(ReferenceMark(), QString());
    QCOMPARE(Field(IDC_TRUE_DIR)->accessibleDescription(), QStringLiteral("Degrees, compass"));
    QVERIFY(!PanelDock()->isVisible());

    OpenLog(kReach);
    QCOMPARE(ReferenceMark(), QStringLiteral("T"));
    QCOMPARE(Field(IDC_TRUE_DIR)->accessibleDescription(), QStringLiteral("Degrees true"));
    QVERIFY(PanelDock()->isVisible());

    OpenLog(kIrene);
    QCOMPARE(ReferenceMark(), QStringLiteral("M"));
    QCOMPARE(Field(IDC_TRUE_DIR)->accessibleDescription(), QStringLiteral("Degrees magnetic"));

    Instruments()->CloseLog();
    QCOMPARE(ReferenceMark(), QString());
    QCOMPARE(Field(IDC_TRUE_DIR)->accessibleDescription(), QStringLiteral("Degrees, compass"));
    QVERIFY(!PanelDock()->isVisible());

    // Live, before anything comes: nothing known yet, and why.
    QVERIFY(Instruments()->Connect("udp://127.0.0.1:0"));
    QVERIFY(PanelDock()->isVisible());
    QCOMPARE(PanelField("VMG")->text(), QStringLiteral("---"));
    QCOMPARE(PanelField("VMG")->toolTip(), QStringLiteral("No fresh data"));
}

void NavigationWindowTest::draggedTriangleShowsItsOwnValues()
{
    Start({}, kBoat);
    OpenLog(kReach);
    // The fields give the heading, and the triangle lies along the course 4.7 degrees to
    // starboard of it.
    QCOMPARE(Field(IDC_HEADING)->text(), QStringLiteral("250"));
    // A copy, since the drag changes the view's own triangle. Its heading is the course through
    // the water, 250 + 4.7 = 254.7, which the field's format rounds to 255.
    const CWindTriangle before = View()->Triangle();
    QCOMPARE(QString::fromStdString(FormatField(kHeadingFormat, before.m_heading)),
        QStringLiteral("255"));

    auto* diagram = static_cast<CVectorDiagram*>(View()->GetDlgItem(IDC_DIAGRAM_BOX));
    // The triangle's coordinates run from 0 to the extent with y upwards, and the widget's pixels
    // with y downwards. In a diagram 200 pixels square, a point at half the extent across and a
    // quarter up lies at pixel (100, 150).
    const double extent = before.m_extent;
    const QPoint wind(qRound(before.m_ptWind.x * diagram->width() / extent),
        diagram->height() - qRound(before.m_ptWind.y * diagram->height() / extent));
    // The press has to land on the tip of the wind for the triangle to be taken hold of there.
    QTest::mousePress(diagram, Qt::LeftButton, {}, wind);
    QTest::mouseMove(diagram, wind + QPoint(10, 10));
    QTest::mouseRelease(diagram, Qt::LeftButton, {}, wind + QPoint(10, 10));
    QVERIFY(Instruments()->Held());
    // Every field is the dragged triangle's, the heading among them.
    const CWindTriangle& dragged = View()->Triangle();
    QVERIFY(dragged.m_ptWind != before.m_ptWind);
    // The field showed the boat's heading of 250 before; now it shows the triangle's own, which is
    // the course.
    QCOMPARE(Field(IDC_HEADING)->text(), QStringLiteral("255"));
    QCOMPARE(Field(IDC_APP_ANGLE)->text(),
        QString::fromStdString(FormatField(kAngleInputFormat, dragged.m_appAngle)));
    QCOMPARE(Field(IDC_TRUE_ANGLE)->text(),
        QString::fromStdString(FormatField(kAngleFormat, dragged.m_trueAngle)));
}

void NavigationWindowTest::boatFileIsRememberedBetweenRuns()
{
    // Given by a name relative to the folder the program starts in, it is remembered whole.
    const QString started = QDir::currentPath();
    // The folder changes only for this start. Later starts run from another one, where the bare
    // name would not lead to the file.
    QDir::setCurrent(QStringLiteral(QUORVANE_LIVE_DATA));
    Start({}, QStringLiteral("reach.toml"));
    QDir::setCurrent(started);
    QCOMPARE(Instruments()->ReadingRules().corrections.leewayCoefficient, 10);
    QCOMPARE(BoatFileLabel()->text(), QStringLiteral("Boat: reach.toml"));
    // Shown while the instruments drive the form.
    QVERIFY(!BoatFileLabel()->isVisible());
    OpenLog(kReach);
    QVERIFY(BoatFileLabel()->isVisible());
    Restart();
    {
        // A QSettings of its own in a block, gone before the next start, so that it reads the file
        // as the run before left it.
        const QSettings settings(SettingsPath(), QSettings::IniFormat);
        QCOMPARE(settings.value(kSettingsKey).toString(), QFileInfo(kBoat).absoluteFilePath());
    }

    // Read again at the next start, under the options given then.
    Restart({"--leeway-coefficient", "5"});
    const SInstrumentCorrections& corrections = Instruments()->ReadingRules().corrections;
    // The option wins over the file's coefficient of 10, while the table, which no option gives,
    // still comes from the file.
    QCOMPARE(corrections.leewayCoefficient, 5);
    QVERIFY(!corrections.twaCorrection.Empty());
    QCOMPARE(BoatFileLabel()->text(), QStringLiteral("Boat: reach.toml"));

    // Forgotten, it is not read again.
    emit m_window.App().MainFrame()->BoatFileForgotten();
    // Forgetting the file takes away what came from it, the table, and keeps what the options
    // gave, the coefficient of 5.
    QCOMPARE(Instruments()->ReadingRules().corrections.leewayCoefficient, 5);
    QVERIFY(Instruments()->ReadingRules().corrections.twaCorrection.Empty());
    QCOMPARE(BoatFileLabel()->text(), QString());
    Restart();
    // Started with neither option nor boat file, so nothing is left to correct leeway.
    QCOMPARE(Instruments()->ReadingRules().corrections.leewayCoefficient, 0);
    const QSettings settings(SettingsPath(), QSettings::IniFormat);
    QVERIFY(!settings.contains(kSettingsKey));
}

void NavigationWindowTest::unreadableBoatFileIsTold_data()
{
    QTest::addColumn<QByteArray>("contents"); // empty for no file at all
    QTest::addColumn<QString>("reason");
    QTest::newRow("gone") << QByteArray() << "No such file or directory";
    QTest::newRow("not TOML") << QByteArray("[leeway\ncoefficient = 10\n")
                              << "boat.toml:1:8: Error while parsing table header";
    QTest::newRow("out of range")
        << QByteArray("[leeway]\ncoefficient = 1000\n")
        << "boat.toml:2: leeway.coefficient must be a number from 0 to 100";
}

void NavigationWindowTest::unreadableBoatFileIsTold()
{
    QFETCH(QByteArray, contents);
    QFETCH(QString, reason);
    QTemporaryDir folder;
    const QString path = folder.filePath("boat.toml");
    if (!contents.isEmpty()) {
        // The file is closed at the end of this block, and so written out before the window reads
        // it.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }
    {
        // The name is planted as if an earlier run had remembered it. The object's destructor
        // writes it to disk, which has to happen before Start().
        QSettings settings(SettingsPath(), QSettings::IniFormat);
        settings.setValue(kSettingsKey, path);
    }
    Start();
    // Told, and the window opens without it.
    QCOMPARE(m_window.Boxes().Count(), 1);
    const QString text = m_window.Boxes().Last().text;
    QVERIFY2(text.startsWith("Cannot use the boat file \"" + path + "\".\n"), qPrintable(text));
    QVERIFY2(text.contains(reason), qPrintable(text));
    // The expected message has been checked. From here on any box is unexpected again, for this
    // test and for cleanup().
    m_window.CatchBoxes();
    QVERIFY(m_window.App().MainFrame()->isVisible());
    QCOMPARE(Instruments()->ReadingRules().corrections.leewayCoefficient, 0);
    QCOMPARE(BoatFileLabel()->text(), QString());
    // The settings are not touched in between and the file is no better than before, yet the
    // second start has to come up without a message.
    Restart();
    QCOMPARE(m_window.Boxes().Count(), 0);
}

void NavigationWindowTest::choosingABoatFileReadsTheLogAgain()
{
    Start();
    OpenLog(kReach);
    // No boat file and no option, so there is no leeway coefficient yet.
    QCOMPARE(PanelField("Leeway")->text(), QStringLiteral("---"));
    // As File, Boat File... chooses it.
    emit m_window.App().MainFrame()->BoatFileChosen(kBoat);
    // The log is read again in the background, so the new value is polled for. It is the one of
    // the first row, at 12:00:00.
    QTRY_COMPARE(PanelField("Leeway")->text(), QStringLiteral("4.7\u00B0 to starboard"));
    QCOMPARE(Instruments()->GetMode(), Mode::kLog);
    QCOMPARE(BoatFileLabel()->text(), QStringLiteral("Boat: reach.toml"));
    QVERIFY(BoatFileLabel()->isVisible());
}

// The class is defined in this source file and has Q_OBJECT, so the code that moc makes for it is
// included below, after the class is complete.
QUORVANE_TEST_MAIN(NavigationWindowTest)
#include "NavigationWindowTest.moc"
