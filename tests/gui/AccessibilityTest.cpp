// The window for screen readers: names, groups and descriptions with units, the diagram box as
// an object that states the triangle in words, and no focusable object without a name. That the
// diagram tells a screen reader of every change is seen on the real desktop bus, by tests/e2e:
// the offscreen platform delivers no accessibility events.
#include "FieldTyping.h"
#include "TestMain.h"
#include "TestWindow.h"

#include "AboutDlg.h"

#include <QAccessible>
#include <QLineEdit>
#include <QTest>

namespace {

// Gives the field's number as the diagram's words print it: the degree sign (U+00B0) goes first,
// so that a space before it is at the end when the trim runs. text() returns a copy, so the field
// keeps its text.
QString Trimmed(const QLineEdit* field)
{
    return field->text().remove(QChar(0x00B0)).trimmed();
}

// Every object below root that takes the focus and has no name, by role and path; counts the
// focusable ones.
void FindUnnamedFocusable(
    QAccessibleInterface* root, const QString& path, QStringList& unnamed, int& focusable)
{
    // Goes depth first and only adds to unnamed and focusable, so the caller sets the start values
    // and can collect several trees in one list.
    for (int i = 0; i < root->childCount(); ++i) {
        QAccessibleInterface* child = root->child(i);
        // Qt may return null for a child it cannot supply; such an index is passed over.
        if (!child)
            continue;
        // The path grows by child index and role number at each level, as in "frame/0:R/2:R",
        // which leads to the object when the test fails.
        const QString here = QStringLiteral("%1/%2:%3").arg(path).arg(i).arg(int(child->role()));
        const QAccessible::State state = child->state();
        if (state.focusable && !state.invisible) {
            ++focusable;
            if (child->text(QAccessible::Name).isEmpty())
                unnamed << here;
        }
        // The descent does not depend on the test above: a container that takes no focus, or is
        // invisible, is still searched.
        FindUnnamedFocusable(child, here, unnamed, focusable);
    }
}

} // namespace

// QTest calls init and cleanup around each data row as well as each plain test, so every row
// begins with a newly started window and no typed values carry over.
class AccessibilityTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void names_data();
    void names();
    void groups_data();
    void groups();
    void descriptions_data();
    void descriptions();
    void diagramInWords_data();
    void diagramInWords();
    void diagramAfterDrag();
    void noUnnamedFocusable();

private:
    // The interface belongs to Qt's accessibility cache, so callers must not delete it.
    QAccessibleInterface* Accessible(int id) const
    {
        return QAccessible::queryAccessibleInterface(m_window.Control(id));
    }
    void Enter(const QStringList& typed, bool port);
    // Drags the wind handle, found by its yellow, by the offset.
    void DragWind(const QPoint& offset);

    CTestWindow m_window;
};

void AccessibilityTest::init()
{
    m_window.Start();
}

void AccessibilityTest::cleanup()
{
    m_window.Stop();
}

// Needs at least four texts, in the order of kInputs. Compute is not clicked here; the rows that
// come through here expect computed results after the click on the side. The last check makes sure
// that no box was counted on the way.
void AccessibilityTest::Enter(const QStringList& typed, bool port)
{
    for (int i = 0; i < 4; ++i)
        RetypeField(m_window.Field(kInputs[i]), typed[i]);
    QTest::mouseClick(m_window.Control(port ? IDC_PORT : IDC_STARBOARD), Qt::LeftButton);
    QCOMPARE(m_window.Boxes().Count(), 0);
}

// Finds the handle in a picture of the diagram, then plays the drag with mouse events. Image
// pixels are used directly as widget positions, which holds at a device pixel ratio of 1.
void AccessibilityTest::DragWind(const QPoint& offset)
{
    QWidget* diagram = m_window.Control(IDC_DIAGRAM_BOX);
    const QImage image = diagram->grab().toImage();
    // The wind handle lies right of the boat's and the speed point's on the starboard side.
    QPoint wind(-1, -1);
    // Keeps the rightmost pure yellow pixel, and the topmost of those in the same column because
    // the comparison is strict. Without any yellow pixel x stays at -1, which the check below
    // reports.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == QColor(255, 255, 0) && x > wind.x())
                wind = {x, y};
    QVERIFY(wind.x() >= 0);
    // One pixel in from the right edge, so that the press lands on the handle and not on its rim.
    wind.rx() -= 1;
    QTest::mousePress(diagram, Qt::LeftButton, {}, wind);
    // A move halfway gives the drag an intermediate step before the end position, as a real mouse
    // would.
    QTest::mouseMove(diagram, wind + offset / 2);
    QTest::mouseMove(diagram, wind + offset);
    QTest::mouseRelease(diagram, Qt::LeftButton, {}, wind + offset);
}

void AccessibilityTest::names_data()
{
    // QTest requires each streamed value to have the type of its column, so ids and roles are cast
    // to int in the rows below.
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("role");

    const auto text = int(QAccessible::EditableText);
    const auto radio = int(QAccessible::RadioButton);
    QTest::newRow("vessel speed") << int(IDC_VESSEL_SPEED) << "Vessel Speed" << text;
    QTest::newRow("heading") << int(IDC_HEADING) << "Vessel Heading" << text;
    QTest::newRow("apparent speed") << int(IDC_APP_SPEED) << "Apparent Wind Speed" << text;
    QTest::newRow("apparent angle") << int(IDC_APP_ANGLE) << "Apparent Wind Angle" << text;
    QTest::newRow("true speed") << int(IDC_TRUE_SPEED) << "True Wind Speed" << text;
    QTest::newRow("true angle") << int(IDC_TRUE_ANGLE) << "True Wind Angle" << text;
    QTest::newRow("true direction") << int(IDC_TRUE_DIR) << "True Wind Direction" << text;
    QTest::newRow("compute") << int(IDC_COMPUTE) << "Compute True Wind" << int(QAccessible::Button);
    QTest::newRow("port") << int(IDC_PORT) << "Port" << radio;
    QTest::newRow("starboard") << int(IDC_STARBOARD) << "Starboard" << radio;
    QTest::newRow("10 knots") << int(IDC_SCALE_10) << "10 Knots" << radio;
    QTest::newRow("40 knots") << int(IDC_SCALE_40) << "40 Knots" << radio;
    // The diagram's name includes its scale, so this row also fixes the scale at the start: 20
    // knots.
    QTest::newRow("diagram") << int(IDC_DIAGRAM_BOX) << "Wind triangle, scale 20 knots"
                             << int(QAccessible::Graphic);
    QTest::newRow("logo") << int(IDC_LOGO) << "Quorvane" << int(QAccessible::Graphic);
}

void AccessibilityTest::names()
{
    QFETCH(int, id);
    QFETCH(QString, name);
    QFETCH(int, role);

    QAccessibleInterface* accessible = Accessible(id);
    QVERIFY(accessible);
    QCOMPARE(accessible->text(QAccessible::Name), name);
    QCOMPARE(int(accessible->role()), role);
}

void AccessibilityTest::groups_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("group");
    QTest::newRow("port") << int(IDC_PORT) << "Side";
    QTest::newRow("starboard") << int(IDC_STARBOARD) << "Side";
    // The row name is built from the id, since rows need distinct names to be told apart in the
    // output.
    for (int id : kScaleRadios)
        QTest::addRow("scale %d", id) << id << "Scale";
}

void AccessibilityTest::groups()
{
    QFETCH(int, id);
    QFETCH(QString, group);

    // Only the direct parent is looked at: an extra object between the radio button and its group
    // would fail the test.
    QAccessibleInterface* parent = Accessible(id)->parent();
    QVERIFY(parent);
    QCOMPARE(parent->role(), QAccessible::Grouping);
    QCOMPARE(parent->text(QAccessible::Name), group);
}

void AccessibilityTest::descriptions_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("description");
    // The four inputs state their range with the unit; the three results below them have a unit or
    // reference but no range.
    QTest::newRow("vessel speed") << int(IDC_VESSEL_SPEED) << "Knots, 0 to 40";
    QTest::newRow("heading") << int(IDC_HEADING) << "Degrees, compass, 0 to 360";
    QTest::newRow("apparent speed") << int(IDC_APP_SPEED) << "Knots, 0 to 60";
    QTest::newRow("apparent angle") << int(IDC_APP_ANGLE) << "Degrees off the bow, 0 to 180";
    QTest::newRow("true speed") << int(IDC_TRUE_SPEED) << "Knots";
    QTest::newRow("true angle") << int(IDC_TRUE_ANGLE) << "Degrees off the bow";
    QTest::newRow("true direction") << int(IDC_TRUE_DIR) << "Degrees, compass";
}

void AccessibilityTest::descriptions()
{
    QFETCH(int, id);
    QFETCH(QString, description);
    QCOMPARE(Accessible(id)->text(QAccessible::Description), description);
}

void AccessibilityTest::diagramInWords_data()
{
    QTest::addColumn<QStringList>("typed"); // empty: the start; one text: edited only
    QTest::addColumn<bool>("port");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");

    QTest::newRow("start") << QStringList() << false << "Wind triangle, scale 20 knots"
                           << "Boat speed 9.0 knots. Apparent wind 9.2 knots, 49 degrees off the "
                              "bow to starboard. True wind 7.6 knots, 113 degrees off the bow to "
                              "starboard.";
    // Along the bow 12 cos 45 - 6 = 2.49 and across it 12 sin 45 = 8.49, which gives 8.8 knots at
    // 74 degrees. The heading of 90 does not appear in the words.
    QTest::newRow("computed on the port side")
        << QStringList {"6", "90", "12", "45"} << true << "Wind triangle, scale 20 knots"
        << "Boat speed 6.0 knots. Apparent wind 12.0 knots, 45 degrees off the bow to port. True "
           "wind 8.8 knots, 74 degrees off the bow to port.";
    // Wind from astern adds to the boat speed: 60 + 40 = 100 knots. The row chooses no scale
    // itself, yet the name must have gone from 20 to 40 knots.
    QTest::newRow("large, on the 40-knot scale")
        << QStringList {"40", "0", "60", "180"} << false << "Wind triangle, scale 40 knots"
        << "Boat speed 40.0 knots. Apparent wind 60.0 knots, 180 degrees off the bow to "
           "starboard. True wind 100.0 knots, 180 degrees off the bow to starboard.";
    QTest::newRow("edited") << QStringList {"5"} << false << "Wind triangle, blank"
                            << "Blank until the edited values are computed.";
}

void AccessibilityTest::diagramInWords()
{
    QFETCH(QStringList, typed);
    QFETCH(bool, port);
    QFETCH(QString, name);
    QFETCH(QString, description);

    // The number of texts selects the path: none leaves the start values, one changes the vessel
    // speed and clicks no side, so the diagram stays blank, and four go through Enter.
    if (typed.size() == 1)
        RetypeField(m_window.Field(IDC_VESSEL_SPEED), typed[0]);
    else if (!typed.isEmpty())
        Enter(typed, port);
    QAccessibleInterface* diagram = Accessible(IDC_DIAGRAM_BOX);
    QCOMPARE(diagram->text(QAccessible::Name), name);
    QCOMPARE(diagram->text(QAccessible::Description), description);
    QVERIFY(diagram->valueInterface());
    // A blank diagram must report 0. Otherwise the field shows one decimal, so the value behind it
    // may differ by half a step, 0.05.
    const double trueSpeed
        = typed.size() == 1 ? 0 : m_window.Field(IDC_TRUE_SPEED)->text().toDouble();
    QVERIFY(qAbs(diagram->valueInterface()->currentValue().toDouble() - trueSpeed) <= 0.05);
}

void AccessibilityTest::diagramAfterDrag()
{
    // To the right and down, which keeps the wind on the starboard side that the expected sentence
    // names.
    DragWind(QPoint(25, 20));
    // Shows that the drag took hold. Otherwise the comparison below would also pass with the start
    // values, where the apparent speed reads " 9.2" with its padding.
    QVERIFY(!m_window.Field(IDC_TRUE_SPEED)->text().isEmpty());
    QVERIFY(m_window.Field(IDC_APP_SPEED)->text() != QStringLiteral(" 9.2"));
    // The words give what the fields show.
    const QString words = Accessible(IDC_DIAGRAM_BOX)->text(QAccessible::Description);
    // All five texts go into a single arg call, which fills the places in one pass.
    const QString expected = QStringLiteral(
        "Boat speed %1 knots. Apparent wind %2 knots, %3 degrees off the bow to starboard. True "
        "wind %4 knots, %5 degrees off the bow to starboard.")
                                 .arg(Trimmed(m_window.Field(IDC_VESSEL_SPEED)),
                                     Trimmed(m_window.Field(IDC_APP_SPEED)),
                                     Trimmed(m_window.Field(IDC_APP_ANGLE)),
                                     Trimmed(m_window.Field(IDC_TRUE_SPEED)),
                                     Trimmed(m_window.Field(IDC_TRUE_ANGLE)));
    QCOMPARE(words, expected);
}

void AccessibilityTest::noUnnamedFocusable()
{
    // Both walks add to this list and it is checked once at the end, so a failure names the
    // objects of the window and the dialog together.
    QStringList unnamed;
    int focusable = 0;
    FindUnnamedFocusable(QAccessible::queryAccessibleInterface(m_window.App().MainFrame()),
        QStringLiteral("frame"), unnamed, focusable);
    // Seven fields, Compute and six radio buttons at least.
    QVERIFY2(focusable >= 14, qPrintable(QString::number(focusable)));
    // The dialog has to be on screen before the walk, because invisible objects are not counted.
    CAboutDlg about;
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    // Only the count starts again; the names found in the main window stay in the list.
    focusable = 0;
    FindUnnamedFocusable(
        QAccessible::queryAccessibleInterface(&about), QStringLiteral("about"), unnamed, focusable);
    QCOMPARE(focusable, 2);
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));
}

QUORVANE_TEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
