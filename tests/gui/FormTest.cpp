// The form in its main window: start-up, the exchange with its fields, the commands of its
// button, radios and fields, the numeric fields, the tab order and the colours.
#include "FieldTyping.h"
#include "TestMain.h"
#include "TestWindow.h"

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <algorithm>

namespace {

// The controls that startUp looks up by id. It checks that each one exists, lies inside the view
// and is not the same widget as an earlier one, so an id added here also raises the count of 29
// expected there.
constexpr int kAllControls[] = {IDC_VESSEL_SPEED, IDC_HEADING, IDC_APP_SPEED, IDC_APP_ANGLE,
    IDC_PORT, IDC_STARBOARD, IDC_COMPUTE, IDC_SCALE_10, IDC_SCALE_20, IDC_SCALE_30, IDC_SCALE_40,
    IDC_TRUE_SPEED, IDC_TRUE_ANGLE, IDC_SCALE_LABEL, IDC_TRUE_SPEED_LABEL, IDC_TRUE_ANGLE_LABEL,
    IDC_VESSEL_PANEL, IDC_VESSEL_SPEED_LABEL, IDC_HEADING_LABEL, IDC_WIND_PANEL,
    IDC_APP_SPEED_LABEL, IDC_APP_ANGLE_LABEL, IDC_OUTPUT_PANEL, IDC_DIAGRAM_BOX, IDC_DRAG_HINT,
    IDC_TRUE_DIR_LABEL, IDC_TRUE_DIR, IDC_LOGO, IDC_FIT_NOTE};

// Compared with the title of the main window and with that of the warning boxes, so both must
// carry the same text.
const QString kTitle = QStringLiteral("Harbrook Quorvane");
const QString kNotANumber = QStringLiteral("Please enter a number.");

// What the form shows after start-up, in the order of kFields.
const QStringList kStartTexts
    = {" 9.0", "000", " 9.2", " 49", " 7.6", QString::fromUtf8("113°"), QString::fromUtf8("113°")};

const QString kLargerThanBox = QStringLiteral("The triangle is larger than the box.");

// The warning for a number outside its limits: Range(0, 180) gives "Please enter a number between
// 0 and 180." Input that is no number at all gets kNotANumber instead.
QString Range(int minimum, int maximum)
{
    return QStringLiteral("Please enter a number between %1 and %2.").arg(minimum).arg(maximum);
}

// Turns a corner of the model into a QPoint, so that tests can subtract corners and compare them
// as a whole.
QPoint Pt(const SCornerPoint& corner)
{
    return {corner.x, corner.y};
}

// Everything the model holds that a read or a build could change.
QStringList ModelValues(const CWindTriangle& t)
{
    // Texts rather than numbers, so that one comparison of two lists covers the whole state and a
    // failure shows the first entry that differs.
    QStringList values;
    // Seventeen significant digits are enough to tell any two different doubles apart, so equal
    // texts here mean that the values were not touched, not merely that they round alike.
    for (double value : {t.m_appAngle, t.m_appSpeed, t.m_trueAngle, t.m_trueSpeed, t.m_trueDir,
             t.m_boatSpeed, t.m_heading, t.m_trueLen, t.m_appLen, t.m_speedLen})
        values << QString::number(value, 'g', 17);
    for (int value : {t.m_side, t.m_scale, t.m_extent, t.m_ptBoat.x, t.m_ptBoat.y, t.m_ptSpeed.x,
             t.m_ptSpeed.y, t.m_ptWind.x, t.m_ptWind.y})
        values << QString::number(value);
    return values;
}

// How much one colour channel of the strongest pixel in rect leads the other two.
int ChannelLead(const QImage& image, const QRect& rect, int channel)
{
    // The lowest lead possible, 0 against 255, so the first pixel replaces it. An empty rect
    // returns it unchanged.
    int best = -255;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            const int rgb[] = {c.red(), c.green(), c.blue()};
            // The remainder wraps round to the other two channels: for blue, channel 2, these are
            // 0 and 1. A pixel of (250, 0, 0) leads by 250 in red. A grey, white or black one
            // leads by 0, so plain panels and field backgrounds do not raise the result.
            const int others = std::max(rgb[(channel + 1) % 3], rgb[(channel + 2) % 3]);
            best = std::max(best, rgb[channel] - others);
        }
    }
    return best;
}

} // namespace

// Drives the form as a user would, with mouse, keyboard and clipboard, and then compares four
// things: the field texts, the marked radios, the model and the pixels of the grabbed main window.
// Qt Test calls init and cleanup around each test function and each of its data rows, so every row
// starts from a new window showing kStartTexts, with Starboard and 20 Knots marked, and no row
// depends on another. The functions ending in _data fill the table for the test of the same name,
// which fetches the columns by name and type.
class FormTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startUp();
    void accessibleNames_data();
    void accessibleNames();
    void tabOrder();

    void compute_data();
    void compute();
    void rejectedInput_data();
    void rejectedInput();
    void rejectedRadioClick_data();
    void rejectedRadioClick();

    void inputChanged_data();
    void inputChanged();
    void numEditFilter_data();
    void numEditFilter();
    void pasteIsNotFiltered();
    void fieldTakesOnlyWhatFits();

    void scaleClick_data();
    void scaleClick();
    void sideClick_data();
    void sideClick();

    void computeKeepsWhatWasTyped_data();
    void computeKeepsWhatWasTyped();
    void editedFormKeepsDiagramBlank_data();
    void editedFormKeepsDiagramBlank();
    void triangleLargerThanBox_data();
    void triangleLargerThanBox();

    void formBackground();
    void solidColours_data();
    void solidColours();
    void textColours_data();
    void textColours();
    void diagramBoxFrame();

private:
    // A reference to the view's own triangle, not a snapshot. Tests that compare before and after
    // a click copy what they need first, with ModelValues or Pt.
    const CWindTriangle& Model() const { return m_window.View()->Triangle(); }
    int LeftmostCorner() const;
    // A control's rectangle in the pixels of the grabbed main window.
    QRect InWindow(const QWidget* control, const QRect& rect) const;
    // The whole control, given in its own coordinates, where its top left corner is (0, 0).
    QRect InWindow(const QWidget* control) const { return InWindow(control, control->rect()); }
    QRect DiagramBox() const;
    // Pixels of the shown diagram box inside its frame that are not white.
    int MarkedBoxPixels() const;
    // Pixels of the shown diagram box in the handles' yellow.
    int YellowBoxPixels() const;
    // The note shown beside a control, a label of the form that is none of its controls: the
    // label, or nullptr, and its text.
    QString ShownNote() const;
    // The focus once the main window is active again, as the window system leaves it after a
    // message box.
    QWidget* FocusAfterBox() const;

    void Click(int id);
    // Clicks into the field, deletes its text with the keyboard and types the new one.
    void Retype(int id, const QString& text);

    CTestWindow m_window;
};

void FormTest::init()
{
    m_window.Start();
}

void FormTest::cleanup()
{
    m_window.Stop();
}

// In the model's units. The tests expect it at 140 times the scale's index plus one: 140 for 10
// knots, 280 for 20, 420 for 30 and 560 for 40.
int FormTest::LeftmostCorner() const
{
    return std::min({Model().m_ptBoat.x, Model().m_ptSpeed.x, Model().m_ptWind.x});
}

// The rectangle comes in the control's own coordinates and is moved by the control's offset within
// the main window. The result is used directly as pixel positions in the grabbed image, which
// holds at a device pixel ratio of 1.
QRect FormTest::InWindow(const QWidget* control, const QRect& rect) const
{
    return rect.translated(control->mapTo(m_window.App().MainFrame(), QPoint(0, 0)));
}

QRect FormTest::DiagramBox() const
{
    return InWindow(m_window.Control(IDC_DIAGRAM_BOX));
}

// Zero means a blank diagram, which is how the tests tell that the triangle is not drawn.
int FormTest::MarkedBoxPixels() const
{
    const QImage window = m_window.App().MainFrame()->grab().toImage();
    const QRect box = DiagramBox();
    int marked = 0;
    // QRect's bottom and right are the last row and column inside the rectangle, so starting one
    // in and stopping before them leaves out exactly the one-pixel frame. A box with rows 0 to 9
    // is counted from 1 to 8.
    for (int y = box.top() + 1; y < box.bottom(); ++y)
        for (int x = box.left() + 1; x < box.right(); ++x)
            marked += window.pixelColor(x, y) != QColor(Qt::white);
    return marked;
}

// Counts only exact yellow, so blended edge pixels of a handle are left out. A result above zero
// shows that at least part of a handle was drawn.
int FormTest::YellowBoxPixels() const
{
    const QImage window = m_window.App().MainFrame()->grab().toImage();
    const QRect box = DiagramBox();
    int yellow = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            yellow += window.pixelColor(x, y) == QColor(255, 255, 0);
    return yellow;
}

QString FormTest::ShownNote() const
{
    const QLabel* note = m_window.ShownHint();
    // Without a note this is a null string, which compares equal to the empty text that the rows
    // of scaleClick use for "none".
    return note ? note->text() : QString();
}

// Qt reports no focus widget while none of the application's windows is active, so the window is
// activated and waited for before the focus is read. If it does not become active, the nullptr
// makes the caller's comparison fail.
QWidget* FormTest::FocusAfterBox() const
{
    m_window.App().MainFrame()->activateWindow();
    if (!QTest::qWaitForWindowActive(m_window.App().MainFrame()))
        return nullptr;
    return QApplication::focusWidget();
}

// With no position given, Qt Test clicks the centre of the control.
void FormTest::Click(int id)
{
    QTest::mouseClick(m_window.Control(id), Qt::LeftButton);
}

// An empty text just leaves the field empty, which several tests use to start from nothing.
void FormTest::Retype(int id, const QString& text)
{
    RetypeField(m_window.Field(id), text);
}

// Covers the state that the other tests take for granted: the seven start texts, Starboard and 20
// Knots as the marked radios, and no message box on the way up.
void FormTest::startUp()
{
    QCOMPARE(m_window.App().MainFrame()->windowTitle(), kTitle);
    QCOMPARE(m_window.Boxes().Count(), 0);
    QCOMPARE(m_window.FieldTexts(), kStartTexts);
    QVERIFY(m_window.Button(IDC_STARBOARD)->isChecked());
    QVERIFY(!m_window.Button(IDC_PORT)->isChecked());
    QCOMPARE(m_window.MarkedScale(), int(IDC_SCALE_20));
    // MarkedScale names one radio. This makes sure that the other three are not marked as well.
    for (int id : kScaleRadios)
        QCOMPARE(m_window.Button(id)->isChecked(), id == IDC_SCALE_20);

    QList<QWidget*> controls;
    for (int id : kAllControls) {
        QWidget* control = m_window.Control(id);
        QVERIFY2(control, qPrintable(QString("control %1").arg(id)));
        QVERIFY(m_window.View()->isAncestorOf(control));
        // Two ids that led to the same widget would otherwise pass unnoticed.
        QVERIFY(!controls.contains(control));
        controls << control;
    }
    QCOMPARE(controls.size(), 29);
    // The note exists from the start but stays hidden, because the start triangle fits its box.
    QVERIFY(m_window.Control(IDC_FIT_NOTE)->isHidden());
}

void FormTest::accessibleNames_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("name");

    const std::pair<int, const char*> names[]
        = {{IDC_VESSEL_SPEED, "Vessel Speed"}, {IDC_HEADING, "Vessel Heading"},
            {IDC_APP_SPEED, "Apparent Wind Speed"}, {IDC_APP_ANGLE, "Apparent Wind Angle"},
            {IDC_TRUE_SPEED, "True Wind Speed"}, {IDC_TRUE_ANGLE, "True Wind Angle"},
            {IDC_TRUE_DIR, "True Wind Direction"}, {IDC_COMPUTE, "Compute True Wind"},
            {IDC_PORT, "Port"}, {IDC_STARBOARD, "Starboard"}, {IDC_SCALE_10, "10 Knots"},
            {IDC_SCALE_20, "20 Knots"}, {IDC_SCALE_30, "30 Knots"}, {IDC_SCALE_40, "40 Knots"}};
    // The expected name also serves as the row's tag, so a failure says which control lost its
    // name.
    for (const auto& [id, name] : names)
        QTest::newRow(name) << id << QString::fromUtf8(name);
}

void FormTest::accessibleNames()
{
    QFETCH(int, id);
    QFETCH(QString, name);

    // Asks through Qt's accessibility interface, as a screen reader would, and not through the
    // widget's property. The name therefore counts no matter how the control gets it, from its own
    // caption or from a name set on it.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(m_window.Control(id));
    QVERIFY(accessible);
    QCOMPARE(accessible->text(QAccessible::Name), name);
}

void FormTest::tabOrder()
{
    // Gives the walk a known starting point. The focus is waited for, since it may arrive only
    // after the click has been handled.
    QTest::mouseClick(m_window.Field(IDC_VESSEL_SPEED), Qt::LeftButton);
    QTRY_COMPARE(QApplication::focusWidget(), m_window.Control(IDC_VESSEL_SPEED));

    // Once round: each radio group on its marked button, the outputs after the scale.
    const int cycle[] = {IDC_HEADING, IDC_APP_SPEED, IDC_APP_ANGLE, IDC_STARBOARD, IDC_COMPUTE,
        IDC_SCALE_20, IDC_TRUE_SPEED, IDC_TRUE_ANGLE, IDC_TRUE_DIR, IDC_VESSEL_SPEED, IDC_HEADING};
    // Ten stops make the full round, and Heading at the end repeats the first one to show that the
    // order closes. The key goes to whatever holds the focus, so one wrong stop fails at once.
    for (int id : cycle) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), m_window.Control(id));
    }
    // And back across the wrap.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    // The first step back goes from Heading to Vessel Speed, the second over the wrap to the last
    // output.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), m_window.Control(IDC_TRUE_DIR));
}

void FormTest::compute_data()
{
    QTest::addColumn<bool>("port");
    QTest::addColumn<bool>("byEnter");
    QTest::addColumn<QStringList>("typed"); // vessel speed, heading, apparent speed and angle
    QTest::addColumn<QStringList>("shown"); // the seven fields afterwards
    QTest::addColumn<int>("scale");

    const QString deg = QString::fromUtf8("°");
    // Along the boat the apparent wind has 12 * cos 45 = 8.49 knots, less the boat's own 6 gives
    // 2.49; across it has 8.49. The true wind is then 8.8 knots at 74 degrees, and on port its
    // direction is 90 - 74 = 16.
    QTest::newRow("port, heading minus angle")
        << true << false << QStringList {"6.0", "90", "12.0", "45"}
        << QStringList {" 6.0", "090", "12.0", " 45", " 8.8", " 74" + deg, "016" + deg}
        << int(IDC_SCALE_20);
    // The same triangle as on port; only the sign of the angle changes, so the direction becomes
    // 90 + 74 = 164.
    QTest::newRow("starboard, heading plus angle, by Enter")
        << false << true << QStringList {"6.0", "90", "12.0", "45"}
        << QStringList {" 6.0", "090", "12.0", " 45", " 8.8", " 74" + deg, "164" + deg}
        << int(IDC_SCALE_20);
    // The true angle is 53.8 degrees, and 10 - 53.8 = -43.8 has to come out as 316.
    QTest::newRow("port, below north wraps round")
        << true << false << QStringList {"5", "10", "10", "30"}
        << QStringList {" 5.0", "010", "10.0", " 30", " 6.2", " 54" + deg, "316" + deg}
        << int(IDC_SCALE_20);
    // 350 + 53.8 = 403.8 goes past the full circle and has to come out as 044.
    QTest::newRow("starboard, past north wraps round")
        << false << true << QStringList {"5", "350", "10", "30"}
        << QStringList {" 5.0", "350", "10.0", " 30", " 6.2", " 54" + deg, "044" + deg}
        << int(IDC_SCALE_20);
    // "  0" would read back as another angle: what was typed stays.
    QTest::newRow("direction of 359.7 shows 000")
        << true << false << QStringList {"5", "0", "15", "0.2"}
        << QStringList {" 5.0", "000", "15.0", "0.2", "10.0", "  0" + deg, "000" + deg}
        << int(IDC_SCALE_20);
    // With both speeds zero the true wind has no length and so no angle or direction. The two
    // fields show dashes, and the smallest scale is enough.
    QTest::newRow("no speed at all gives no angle")
        << false << false << QStringList {"0", "0", "0", "49"}
        << QStringList {" 0.0", "000", " 0.0", " 49", " 0.0", "---", "---"} << int(IDC_SCALE_10);
    // Wind from astern at the largest values: fits no scale, so the largest is taken.
    QTest::newRow("upper bounds accepted")
        << false << true << QStringList {"40", "360", "60", "180"}
        << QStringList {"40.0", "360", "60.0", "180", "100.0", "180" + deg, "180" + deg}
        << int(IDC_SCALE_40);
}

void FormTest::compute()
{
    QFETCH(bool, port);
    QFETCH(bool, byEnter);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, shown);
    QFETCH(int, scale);

    const CMessageBoxCatcher& boxes = m_window.Boxes();
    // Starboard is marked from the start, so only the port rows click. The click comes before the
    // typing because it reads the form as well, and at this point the fields still hold their
    // valid start values.
    if (port)
        Click(IDC_PORT);
    for (int i = 0; i < 4; ++i)
        Retype(kInputs[i], typed[i]);
    // The apparent angle was typed last. Enter there must do the same as the button.
    if (byEnter)
        QTest::keyClick(m_window.Field(IDC_APP_ANGLE), Qt::Key_Return);
    else
        Click(IDC_COMPUTE);

    QCOMPARE(boxes.Count(), 0);
    QCOMPARE(m_window.FieldTexts(), shown);
    QCOMPARE(m_window.Button(IDC_PORT)->isChecked(), port);
    QCOMPARE(m_window.Button(IDC_STARBOARD)->isChecked(), !port);
    QCOMPARE(m_window.MarkedScale(), scale);
}

// Limits hold for the number as typed, before any rounding: 60.1 and 40.1 would round to the
// allowed 60 and 40 and are still refused. Text that is no number, such as a lone point, gets the
// other message.
void FormTest::rejectedInput_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");

    QTest::newRow("apparent angle above range") << int(IDC_APP_ANGLE) << "200" << Range(0, 180);
    QTest::newRow("apparent angle just above") << int(IDC_APP_ANGLE) << "180.5" << Range(0, 180);
    QTest::newRow("apparent angle empty") << int(IDC_APP_ANGLE) << "" << kNotANumber;
    QTest::newRow("apparent speed above range") << int(IDC_APP_SPEED) << "60.1" << Range(0, 60);
    QTest::newRow("apparent speed a lone point") << int(IDC_APP_SPEED) << "." << kNotANumber;
    QTest::newRow("vessel speed above range") << int(IDC_VESSEL_SPEED) << "40.1" << Range(0, 40);
    QTest::newRow("vessel speed two points") << int(IDC_VESSEL_SPEED) << "1.2.3" << kNotANumber;
    QTest::newRow("heading above range") << int(IDC_HEADING) << "361" << Range(0, 360);
    QTest::newRow("heading 500") << int(IDC_HEADING) << "500" << Range(0, 360);
    // The typing filter discards the letter, but pasted in full this is a number, so it has to
    // fail on the range and not as text.
    QTest::newRow("heading 1e300") << int(IDC_HEADING) << "1e300" << Range(0, 360);
    QTest::newRow("heading empty") << int(IDC_HEADING) << "" << kNotANumber;
}

// Checks that a refused Compute changes nothing: neither the model, nor any field, nor the radios,
// nor the blank diagram. It also checks that the user is taken to the field to correct.
void FormTest::rejectedInput()
{
    QFETCH(int, field);
    QFETCH(QString, text);
    QFETCH(QString, message);

    // New, valid values in the other fields: what the user typed must stay. A text the filter
    // keeps out is pasted.
    const QHash<int, QString> valid = {{IDC_VESSEL_SPEED, "7.5"}, {IDC_HEADING, "123"},
        {IDC_APP_SPEED, "15.5"}, {IDC_APP_ANGLE, "60"}};
    // The field under test is only emptied here, since its text is pasted below. The others get
    // values that differ from the start texts, so a form reset to its old values would be noticed.
    for (int id : kInputs)
        Retype(id, id == field ? QString() : valid.value(id));
    m_window.Field(field)->setFocus();
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(m_window.Field(field), Qt::Key_Insert, Qt::ShiftModifier);
    // Makes sure the whole text arrived. If the paste had been cut short, the test would be
    // checking a different input.
    QCOMPARE(m_window.Field(field)->text(), text);
    // Both snapshots are taken after the edits and before Compute, so any later difference comes
    // from the refused read.
    const QStringList typed = m_window.FieldTexts();
    const QStringList model = ModelValues(Model());

    const CMessageBoxCatcher& boxes = m_window.Boxes();
    Click(IDC_COMPUTE);

    // A single box, for the one bad field.
    QCOMPARE(boxes.Count(), 1);
    QCOMPARE(boxes.Last().text, message);
    QCOMPARE(boxes.Last().title, kTitle);
    QCOMPARE(boxes.Last().icon, QMessageBox::Warning);
    QCOMPARE(boxes.Last().buttonCount, 1);
    QCOMPARE(boxes.Last().buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY(boxes.Last().closedByOk);

    // Nothing was read, built or written: the model keeps the values of the last good read,
    // the fields stay as the edits left them, the diagram blank.
    QCOMPARE(ModelValues(Model()), model);
    QCOMPARE(m_window.FieldTexts(), typed);
    QVERIFY(m_window.Diagram()->IsBlank());
    QVERIFY(m_window.Button(IDC_STARBOARD)->isChecked());
    QCOMPARE(m_window.MarkedScale(), int(IDC_SCALE_20));

    QCOMPARE(FocusAfterBox(), m_window.Control(field));
    // The whole text is selected, so the next key typed replaces it.
    QCOMPARE(m_window.Field(field)->selectedText(), text);
    // QLineEdit gives -1 as the start when nothing is selected, which is the case for an empty
    // field.
    QCOMPARE(m_window.Field(field)->selectionStart(), text.isEmpty() ? -1 : 0);

    // A scale click reads nothing and writes nothing: the refused value is nowhere used.
    Click(IDC_SCALE_40);
    // Still the heading from start-up. Neither the 123 typed in most rows nor a refused heading
    // such as 361 has reached the model.
    QCOMPARE(Model().m_heading, 0.0);
    QCOMPARE(m_window.FieldTexts(), typed);
    QCOMPARE(MarkedBoxPixels(), 0);
}

void FormTest::rejectedRadioClick_data()
{
    QTest::addColumn<int>("radio");
    QTest::newRow("Port") << int(IDC_PORT);
    // The start triangle does not fit 10 knots, so the click rebuilds from the form.
    QTest::newRow("10 Knots") << int(IDC_SCALE_10);
}

// A click on a radio can also read the form. When that read is refused, the new mark must not
// stay, or the form would show a side or scale that the model does not have.
void FormTest::rejectedRadioClick()
{
    QFETCH(int, radio);

    // Above the limit of 40, so the read that follows the click fails.
    Retype(IDC_VESSEL_SPEED, "45");
    // Copied now, because the model is looked at again after the click.
    const QPoint boat = Pt(Model().m_ptBoat);
    const QPoint wind = Pt(Model().m_ptWind);

    const CMessageBoxCatcher& boxes = m_window.Boxes();
    Click(radio);

    QCOMPARE(boxes.Count(), 1);
    QCOMPARE(boxes.Last().text, Range(0, 40));
    // The click is undone on the form.
    QVERIFY(m_window.Button(IDC_STARBOARD)->isChecked());
    QVERIFY(!m_window.Button(IDC_PORT)->isChecked());
    QCOMPARE(m_window.MarkedScale(), int(IDC_SCALE_20));
    QCOMPARE(Model().m_side, int(CWindTriangle::kStarboard));
    // The scale is held as an index into kScaleRadios, so 1 stands for 20 knots.
    QCOMPARE(Model().m_scale, 1);
    QCOMPARE(Pt(Model().m_ptBoat), boat);
    QCOMPARE(Pt(Model().m_ptWind), wind);
    QCOMPARE(m_window.Field(IDC_VESSEL_SPEED)->text(), QStringLiteral("45"));
    QCOMPARE(FocusAfterBox(), m_window.Control(IDC_VESSEL_SPEED));
    QCOMPARE(m_window.Field(IDC_VESSEL_SPEED)->selectedText(), QStringLiteral("45"));
}

void FormTest::inputChanged_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<bool>("paste");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<bool>("edited");

    QTest::newRow("vessel speed typed") << int(IDC_VESSEL_SPEED) << false << "5" << true;
    QTest::newRow("heading typed") << int(IDC_HEADING) << false << "5" << true;
    QTest::newRow("apparent speed typed") << int(IDC_APP_SPEED) << false << "5" << true;
    QTest::newRow("apparent angle typed") << int(IDC_APP_ANGLE) << false << "5" << true;
    QTest::newRow("heading pasted") << int(IDC_HEADING) << true << "7" << true;
    // A key that the filter drops must leave the outputs and the diagram as they are. Only a real
    // change of the text makes them out of date.
    QTest::newRow("discarded letter is no edit") << int(IDC_APP_SPEED) << false << "a" << false;
}

void FormTest::inputChanged()
{
    QFETCH(int, field);
    QFETCH(bool, paste);
    QFETCH(QString, keys);
    QFETCH(bool, edited);

    QLineEdit* edit = m_window.Field(field);
    QTest::mouseClick(edit, Qt::LeftButton);
    // Puts the cursor behind the text, wherever the click left it, so that the new keys are
    // appended and the expected text is simply the old one plus the keys.
    QTest::keyClick(edit, Qt::Key_End);
    if (paste) {
        QGuiApplication::clipboard()->setText(keys);
        QTest::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier);
    } else {
        QTest::keyClicks(edit, keys);
    }

    // The field's place in kFields is also its place in kStartTexts. Heading is at 1, so typing 5
    // there turns "000" into "0005".
    const int input = int(std::find(std::begin(kFields), std::end(kFields), field) - kFields);
    QStringList expected = kStartTexts;
    if (edited) {
        expected[input] += keys;
        expected[4] = expected[5] = expected[6] = QString(); // the three true wind outputs
    }
    QCOMPARE(m_window.FieldTexts(), expected);

    // Blank: white inside a thin black frame.
    QCOMPARE(MarkedBoxPixels() == 0, edited);
}

// The filter looks at single characters and not at the number as a whole. It therefore lets
// several points through, and a text like "1.2.3" is refused only when Compute reads it.
void FormTest::numEditFilter_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("backspaces");
    QTest::addColumn<QString>("text");

    QTest::newRow("letter, sign and blank discarded") << "a- e+" << 0 << "";
    QTest::newRow("digits and point") << "1.5" << 0 << "1.5";
    QTest::newRow("comma enters the point") << "4,5" << 0 << "4.5";
    QTest::newRow("discarded between digits") << "1a-2 .5" << 0 << "12.5";
    QTest::newRow("backspace deletes") << "123" << 2 << "1";
    QTest::newRow("any number of points") << "1..2." << 0 << "1..2.";
}

void FormTest::numEditFilter()
{
    QFETCH(QString, keys);
    QFETCH(int, backspaces);
    QFETCH(QString, text);

    QLineEdit* field = m_window.Field(IDC_VESSEL_SPEED);
    Retype(IDC_VESSEL_SPEED, QString());
    QTest::keyClicks(field, keys);
    // Backspace arrives as a key press just as the digits do, so a filter that is too strict would
    // swallow it.
    for (int i = 0; i < backspaces; ++i)
        QTest::keyClick(field, Qt::Key_Backspace);
    QCOMPARE(field->text(), text);
}

// The counterpart to numEditFilter: pasted text goes in unchanged, with its minus sign, and its
// comma is not turned into a point. The check of the numbers therefore has to happen when the form
// is read.
void FormTest::pasteIsNotFiltered()
{
    QLineEdit* field = m_window.Field(IDC_VESSEL_SPEED);
    Retype(IDC_VESSEL_SPEED, QString());
    QGuiApplication::clipboard()->setText(QStringLiteral("-1,5"));
    QTest::keyClick(field, Qt::Key_Insert, Qt::ShiftModifier);
    QCOMPARE(field->text(), QStringLiteral("-1,5"));

    // The read rejects what the filter would have kept out.
    const CMessageBoxCatcher& boxes = m_window.Boxes();
    Click(IDC_COMPUTE);
    QCOMPARE(boxes.Count(), 1);
    QCOMPARE(boxes.Last().text, kNotANumber);
}

void FormTest::fieldTakesOnlyWhatFits()
{
    for (int id : kInputs) {
        QLineEdit* field = m_window.Field(id);
        Retype(id, QString());
        // More digits than any field has room for. The surplus must be dropped and not scrolled
        // out of sight.
        QTest::keyClicks(field, QString(30, u'8'));
        const QString text = field->text();
        // At least three digits must fit, as many as a heading of 360 needs.
        QVERIFY2(text.size() >= 3 && text.size() < 30, qPrintable(text));
        QCOMPARE(text, QString(text.size(), u'8'));
        QVERIFY(field->fontMetrics().horizontalAdvance(text) < field->width());
    }
}

// Scales are given by index, 0 for 10 knots to 3 for 40. The extent is 1100 times the index plus
// one and the leftmost corner 140 times the same, so index 2 gives 3300 and 420. A refused scale
// is replaced by the smallest one that fits, and that is when the triangle is rebuilt from the
// form.
void FormTest::scaleClick_data()
{
    QTest::addColumn<QString>("vessel"); // computed first; empty: the start triangle
    QTest::addColumn<int>("radio");
    QTest::addColumn<bool>("rebuilt");
    QTest::addColumn<int>("scale");
    QTest::addColumn<int>("extent");
    QTest::addColumn<int>("leftmost");
    QTest::addColumn<int>("smallest"); // the scale that a later Compute chooses
    QTest::addColumn<QString>("note"); // beside the radio; empty for none

    QTest::newRow("40 at start") << "" << int(IDC_SCALE_40) << false << 3 << 4400 << 560 << 1 << "";
    QTest::newRow("10 refused at start") << "" << int(IDC_SCALE_10) << true << 1 << 2200 << 280 << 1
                                         << "The triangle does not fit on 10 Knots";
    QTest::newRow("30 fits") << "9.0" << int(IDC_SCALE_30) << false << 2 << 3300 << 420 << 1 << "";
    QTest::newRow("20 fits") << "5.0" << int(IDC_SCALE_20) << false << 1 << 2200 << 280 << 0 << "";
    QTest::newRow("10 fits") << "5.0" << int(IDC_SCALE_10) << false << 0 << 1100 << 140 << 0 << "";
    QTest::newRow("40 small") << "5.0" << int(IDC_SCALE_40) << false << 3 << 4400 << 560 << 0 << "";
    QTest::newRow("10 refused") << "9.0" << int(IDC_SCALE_10) << true << 1 << 2200 << 280 << 1
                                << "The triangle does not fit on 10 Knots";
    QTest::newRow("20 refused") << "20" << int(IDC_SCALE_20) << true << 2 << 3300 << 420 << 2
                                << "The triangle does not fit on 20 Knots";
    QTest::newRow("30 refused") << "40" << int(IDC_SCALE_30) << true << 3 << 4400 << 560 << 3
                                << "The triangle does not fit on 30 Knots";
}

// Covers the two ways a scale click can go. If the triangle fits, only the scale changes and the
// form is not read. If it does not, the form is read again, the smallest fitting scale is marked
// and a note explains why.
void FormTest::scaleClick()
{
    QFETCH(QString, vessel);
    QFETCH(int, radio);
    QFETCH(bool, rebuilt);
    QFETCH(int, scale);
    QFETCH(int, extent);
    QFETCH(int, leftmost);
    QFETCH(int, smallest);
    QFETCH(QString, note);

    const CMessageBoxCatcher& boxes = m_window.Boxes();
    // The rows with an empty vessel speed test the triangle of start-up, which was not computed
    // from the fields.
    if (!vessel.isEmpty()) {
        Retype(IDC_VESSEL_SPEED, vessel);
        Click(IDC_COMPUTE);
    }
    // An edit that only a rebuild reads.
    Retype(IDC_HEADING, "45");
    const QPoint boat = Pt(Model().m_ptBoat);
    // Taken relative to the boat, so that the comparison below is not upset when the whole
    // triangle moves sideways with the scale.
    const QPoint speed = Pt(Model().m_ptSpeed) - boat;
    const QPoint wind = Pt(Model().m_ptWind) - boat;

    Click(radio);

    // A scale refused says why, beside its radio.
    QCOMPARE(ShownNote(), note);
    if (!note.isEmpty()) {
        const QRect place = m_window.ShownHint()->geometry();
        // Brought into the form's coordinates to be compared with the note's place: the note has
        // to begin to the right of the radio and share some of its height.
        const QRect button(m_window.Control(radio)->mapTo(m_window.View()->Form(), QPoint(0, 0)),
            m_window.Control(radio)->size());
        QVERIFY(place.left() > button.right());
        QVERIFY(place.top() < button.bottom() && place.bottom() > button.top());
    }
    QCOMPARE(Model().m_scale, scale);
    QCOMPARE(Model().m_extent, extent);
    QCOMPARE(m_window.MarkedScale(), kScaleRadios[scale]);
    QCOMPARE(LeftmostCorner(), leftmost);
    if (rebuilt) {
        // The rewritten "045" shows that the heading typed above was read. Left alone, the field
        // would still hold "45".
        QCOMPARE(m_window.Field(IDC_HEADING)->text(), QStringLiteral("045"));
        QVERIFY(!m_window.Field(IDC_TRUE_SPEED)->text().isEmpty());
        QVERIFY(MarkedBoxPixels() > 0);
    } else {
        // Not read and not rewritten. The true wind fields also stay empty, as the edit of the
        // heading left them.
        QCOMPARE(m_window.Field(IDC_HEADING)->text(), QStringLiteral("45"));
        QVERIFY(m_window.Field(IDC_TRUE_SPEED)->text().isEmpty());
        // A change of scale moves the triangle sideways only, from 280 to 560 when 20 knots
        // becomes 40. Its height and its shape stay.
        QCOMPARE(Model().m_ptBoat.y, boat.y());
        QCOMPARE(Pt(Model().m_ptSpeed) - Pt(Model().m_ptBoat), speed);
        QCOMPARE(Pt(Model().m_ptWind) - Pt(Model().m_ptBoat), wind);
        // Switched, but nothing is drawn from inputs not yet computed.
        QCOMPARE(MarkedBoxPixels(), 0);
    }

    // Compute picks the smallest scale that fits, whatever was clicked before: a triangle shown on
    // 40 knots goes back to 10 if that is enough.
    Click(IDC_COMPUTE);
    QCOMPARE(Model().m_scale, smallest);
    QCOMPARE(m_window.MarkedScale(), kScaleRadios[smallest]);
    QCOMPARE(LeftmostCorner(), 140 * (smallest + 1));
    QCOMPARE(boxes.Count(), 0);
}

// With heading 0 the direction is 113 on starboard and 360 - 113 = 247 on port. The corners swap
// sides about the same margin of 280: the apparent wind of 9.2 knots at 49 degrees reaches 9.2 *
// sin 49 = 6.94 knots across, or 694 units at a hundred to the knot, and 280 + 694 = 974.
void FormTest::sideClick_data()
{
    QTest::addColumn<int>("radio");
    QTest::addColumn<QString>("direction");
    QTest::addColumn<int>("boatX");
    QTest::addColumn<int>("windX");

    QTest::newRow("Port") << int(IDC_PORT) << QString::fromUtf8("247°") << 974 << 280;
    QTest::newRow("Starboard again")
        << int(IDC_STARBOARD) << QString::fromUtf8("113°") << 280 << 974;
}

void FormTest::sideClick()
{
    QFETCH(int, radio);
    QFETCH(QString, direction);
    QFETCH(int, boatX);
    QFETCH(int, windX);

    const CMessageBoxCatcher& boxes = m_window.Boxes();
    Click(radio);

    // Rebuilt from the form's values: 7.54 knots, where the start triangle reads 7.62.
    QCOMPARE(boxes.Count(), 0);
    QCOMPARE(m_window.Field(IDC_TRUE_SPEED)->text(), QStringLiteral(" 7.5"));
    QCOMPARE(m_window.Field(IDC_TRUE_ANGLE)->text(), QString::fromUtf8("113°"));
    QCOMPARE(m_window.Field(IDC_TRUE_DIR)->text(), direction);
    QCOMPARE(Model().m_ptBoat.x, boatX);
    QCOMPARE(Model().m_ptWind.x, windX);
    QVERIFY(m_window.Button(radio)->isChecked());
    QCOMPARE(m_window.Button(IDC_PORT)->isChecked(), radio == IDC_PORT);
    QCOMPARE(m_window.Button(IDC_STARBOARD)->isChecked(), radio == IDC_STARBOARD);
}

// Compute rewrites an input in its usual format only where that reads back as the same number.
// Otherwise the typed text stays, so that a second Compute works on the same values.
void FormTest::computeKeepsWhatWasTyped_data()
{
    QTest::addColumn<QStringList>("typed"); // vessel speed, heading, apparent speed and angle
    QTest::addColumn<QStringList>("shown"); // the four inputs after Compute
    QTest::addColumn<QStringList>("results"); // true wind speed and angle, when pinned

    const QString deg = QString::fromUtf8("°");
    // " 50" would compute 7.1 knots at 91 degrees the second time.
    QTest::newRow("49.7 stays") << QStringList {"6", "0", "9.2", "49.7"}
                                << QStringList {" 6.0", "000", " 9.2", "49.7"}
                                << QStringList {" 7.0", " 90" + deg};
    // Here the usual format loses nothing, so the field is rewritten.
    QTest::newRow("9 becomes 9.0") << QStringList {"9", "0", "9", "49"}
                                   << QStringList {" 9.0", "000", " 9.0", " 49"} << QStringList();
    // One decimal would make this 12.3, another speed.
    QTest::newRow("12.34 stays") << QStringList {"5", "0", "12.34", "30"}
                                 << QStringList {" 5.0", "000", "12.34", " 30"} << QStringList();
    // A heading is usually shown as three whole digits, which would drop the half degree.
    QTest::newRow("heading 45.5 stays")
        << QStringList {"5", "45.5", "10", "30"} << QStringList {" 5.0", "45.5", "10.0", " 30"}
        << QStringList();
    // Built 28 units long, which reads back as 0.3 knots.
    QTest::newRow("0.29 stays") << QStringList {"0.29", "0", "10", "30"}
                                << QStringList {"0.29", "000", "10.0", " 30"} << QStringList();
    // Zeros in front do not change the value, so all four fields take their usual format.
    QTest::newRow("leading zeros rewritten")
        << QStringList {"007", "090", "09.5", "045"} << QStringList {" 7.0", "090", " 9.5", " 45"}
        << QStringList();
}

void FormTest::computeKeepsWhatWasTyped()
{
    QFETCH(QStringList, typed);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, results);

    for (int i = 0; i < 4; ++i)
        Retype(kInputs[i], typed[i]);
    Click(IDC_COMPUTE);
    const QStringList first = m_window.FieldTexts();
    QCOMPARE(first.mid(0, 4), shown);
    // Rows without results check the inputs only.
    if (!results.isEmpty())
        QCOMPARE(first.mid(4, 2), results);

    // Computing again without an edit must change none of the seven fields, the outputs included.
    Click(IDC_COMPUTE);
    QCOMPARE(m_window.FieldTexts(), first);
    QCOMPARE(m_window.Boxes().Count(), 0);
}

// Ways to make the diagram paint or react while the form holds an edit that is not yet computed.
// The text picks the branch in the test; one that matches no branch is handled as the left press.
void FormTest::editedFormKeepsDiagramBlank_data()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("scale click that fits") << "scale";
    QTest::newRow("right drag in the box") << "right drag";
    QTest::newRow("right click on the form") << "right click on form";
    QTest::newRow("right release in the box without a press") << "right release";
    QTest::newRow("left press where the wind handle was") << "left press";
}

void FormTest::editedFormKeepsDiagramBlank()
{
    QFETCH(QString, action);

    // This edit makes the last triangle out of date and blanks the diagram. The expected texts are
    // taken after it.
    Retype(IDC_HEADING, "45");
    const QStringList edited = m_window.FieldTexts();
    QCOMPARE(MarkedBoxPixels(), 0);

    // The wind handle as the last computed triangle places it in the box.
    const CWindTriangle& t = Model();
    // Scales model units to the diagram's pixels and turns y over, since the model counts upwards
    // and the widget downwards. Multiplying first matters in whole numbers: on a diagram 440
    // pixels wide with an extent of 2200, x 974 lands at 974 * 440 / 2200 = 194, while 974 / 2200
    // alone would be 0.
    const QPoint wind(t.m_ptWind.x * m_window.Diagram()->width() / t.m_extent,
        m_window.Diagram()->height() - t.m_ptWind.y * m_window.Diagram()->height() / t.m_extent);
    const QPoint centre = m_window.Diagram()->rect().center();
    if (action == "scale") {
        Click(IDC_SCALE_40);
        // The click does take effect on the radios, although nothing is drawn.
        QCOMPARE(m_window.MarkedScale(), int(IDC_SCALE_40));
    } else if (action == "right drag") {
        QTest::mousePress(m_window.Diagram(), Qt::RightButton, {}, centre);
        QTest::mouseMove(m_window.Diagram(), centre + QPoint(20, -15));
        QTest::mouseRelease(m_window.Diagram(), Qt::RightButton, {}, centre + QPoint(20, -15));
    } else if (action == "right click on form") {
        const QWidget* panel = m_window.Control(IDC_VESSEL_PANEL);
        // Half way between the vessel panel and the diagram, so the click meets the bare form and
        // no control.
        QTest::mouseClick(m_window.View()->Form(), Qt::RightButton, {},
            QPoint((panel->geometry().right() + m_window.Diagram()->geometry().left()) / 2,
                panel->geometry().center().y()));
    } else if (action == "right release") {
        QTest::mouseRelease(m_window.Diagram(), Qt::RightButton, {}, centre);
    } else {
        QTest::mousePress(m_window.Diagram(), Qt::LeftButton, {}, wind);
        // A hidden cursor would mean that a drag of the handle had begun. With no triangle shown
        // there is nothing to take hold of.
        QVERIFY(m_window.Diagram()->cursor().shape() != Qt::BlankCursor);
        QTest::mouseMove(m_window.Diagram(), wind + QPoint(10, 10));
        QTest::mouseRelease(m_window.Diagram(), Qt::LeftButton, {}, wind + QPoint(10, 10));
    }
    QCOMPARE(MarkedBoxPixels(), 0);
    QCOMPARE(m_window.FieldTexts(), edited);
    QVERIFY(m_window.Diagram()->cursor().shape() != Qt::BlankCursor);

    // The blank state has to end with the next Compute, which reads the edited heading and draws
    // again.
    Click(IDC_COMPUTE);
    QVERIFY(MarkedBoxPixels() > 0);
    QCOMPARE(m_window.Field(IDC_HEADING)->text(), QStringLiteral("045"));
    QVERIFY(!m_window.Field(IDC_TRUE_DIR)->text().isEmpty());
}

void FormTest::triangleLargerThanBox_data()
{
    QTest::addColumn<QStringList>("typed"); // vessel speed, apparent speed and angle
    QTest::addColumn<int>("scale");
    QTest::addColumn<bool>("larger");

    // Across the boat this is 56 * sin 49 = 42.3 knots, wider than the largest scale even without
    // a margin.
    QTest::newRow("56 at 49 fits no scale")
        << QStringList {"6", "56", "49"} << int(IDC_SCALE_40) << true;
    // 52 * sin 49 = 39.2 knots is less than 40, but its 3924 units start at the margin of 560 and
    // end at 4484, past the extent of 4400.
    QTest::newRow("52 at 49 reaches past the 40-knot box")
        << QStringList {"6", "52", "49"} << int(IDC_SCALE_40) << true;
    // Too long and not too wide: the wind from astern adds up with the boat's speed to 100 knots
    // in one line.
    QTest::newRow("60 from astern") << QStringList {"40", "60", "180"} << int(IDC_SCALE_40) << true;
    // On 30 knots it would end at 420 + 3190 = 3610, past 3300. On 40 it ends at 560 + 3190 =
    // 3750, inside 4400.
    QTest::newRow("31.9 abeam is too wide for 30 knots")
        << QStringList {"5", "31.9", "90"} << int(IDC_SCALE_40) << false;
    // The edge case: 420 + 2880 = 3300 ends exactly on the extent and still counts as fitting.
    QTest::newRow("28.8 abeam fits 30 knots")
        << QStringList {"5", "28.8", "90"} << int(IDC_SCALE_30) << false;
    QTest::newRow("worked example") << QStringList {"9", "9.2", "49"} << int(IDC_SCALE_20) << false;
}

void FormTest::triangleLargerThanBox()
{
    QFETCH(QStringList, typed);
    QFETCH(int, scale);
    QFETCH(bool, larger);

    const auto* note = qobject_cast<QLabel*>(m_window.Control(IDC_FIT_NOTE));
    QVERIFY(note);
    Retype(IDC_VESSEL_SPEED, typed[0]);
    Retype(IDC_APP_SPEED, typed[1]);
    Retype(IDC_APP_ANGLE, typed[2]);
    Click(IDC_COMPUTE);

    // A triangle that is too large is no input error. It is computed and drawn on the largest
    // scale, with the note and without a message box.
    QCOMPARE(m_window.Boxes().Count(), 0);
    QCOMPARE(m_window.MarkedScale(), scale);
    QCOMPARE(note->isVisible(), larger);
    // The text is set in both cases; only whether the note is visible changes.
    QCOMPARE(note->text(), kLargerThanBox);
    // Drawn, clipped to the box: the boat's handle at least lies inside it.
    QVERIFY(YellowBoxPixels() > 0);
    // The line under the box shows as text on the form's background, or not at all.
    const QImage window = m_window.App().MainFrame()->grab().toImage();
    // A hidden note keeps its place, so the same strip of the window can be checked when nothing
    // should be there.
    const QRect line = InWindow(note);
    int dark = 0;
    for (int y = line.top(); y <= line.bottom(); ++y)
        for (int x = line.left(); x <= line.right(); ++x)
            dark += window.pixelColor(x, y).lightness() < 100;
    // The form's background has a lightness of about 229, far above the limit of 100, so dark
    // pixels in the strip can only come from text.
    QCOMPARE(dark > 0, larger);

    // An edit blanks the box and takes the note away; computing brings both back.
    Retype(IDC_HEADING, "10");
    QVERIFY(note->isHidden());
    Click(IDC_COMPUTE);
    QCOMPARE(note->isVisible(), larger);
}

void FormTest::formBackground()
{
    // Between the vessel panel and the diagram box, below the logo.
    const QImage window = m_window.App().MainFrame()->grab().toImage();
    const QRect panel = InWindow(m_window.Control(IDC_VESSEL_PANEL));
    const QRect box = InWindow(m_window.Control(IDC_DIAGRAM_BOX));
    // Half way across the gap between the two controls, at the height of the panel's middle.
    const QPoint bare((panel.right() + box.left()) / 2, panel.center().y());
    QCOMPARE(window.pixelColor(bare), QColor(204, 255, 255));
}

void FormTest::solidColours_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QColor>("colour");

    // Sampled at a few pixels from the left edge of the control, half way down.
    QTest::newRow("vessel panel") << int(IDC_VESSEL_PANEL) << QColor(223, 223, 223);
    QTest::newRow("apparent wind panel") << int(IDC_WIND_PANEL) << QColor(223, 223, 223);
    QTest::newRow("output panel") << int(IDC_OUTPUT_PANEL) << QColor(223, 223, 223);
    // The field's id goes into the tag, which keeps the rows apart.
    for (int id : kInputs)
        QTest::addRow("input %d", id) << id << QColor(Qt::white);
    QTest::newRow("Compute button face") << int(IDC_COMPUTE) << QColor(173, 235, 255);
}

void FormTest::solidColours()
{
    QFETCH(int, id);
    QFETCH(QColor, colour);

    const QImage window = m_window.App().MainFrame()->grab().toImage();
    const QRect control = InWindow(m_window.Control(id));
    // Close to the left edge so that the sample meets the control's fill and not its caption.
    QCOMPARE(window.pixelColor(control.left() + 3, control.center().y()), colour);
}

// Groups the controls by colour: red for the vessel, green for the apparent wind and its side,
// blue for the true wind. Labels and their fields are expected to match.
void FormTest::textColours_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("channel"); // 0 red, 1 green, 2 blue
    QTest::addColumn<int>("lead"); // what the full text colour gives

    const std::pair<int, int> controls[] = {{IDC_VESSEL_SPEED_LABEL, 0}, {IDC_HEADING_LABEL, 0},
        {IDC_VESSEL_SPEED, 0}, {IDC_HEADING, 0}, {IDC_APP_SPEED_LABEL, 1}, {IDC_APP_ANGLE_LABEL, 1},
        {IDC_APP_SPEED, 1}, {IDC_APP_ANGLE, 1}, {IDC_PORT, 1}, {IDC_STARBOARD, 1},
        {IDC_TRUE_SPEED_LABEL, 2}, {IDC_TRUE_ANGLE_LABEL, 2}, {IDC_TRUE_DIR_LABEL, 2},
        {IDC_TRUE_SPEED, 2}, {IDC_TRUE_ANGLE, 2}, {IDC_TRUE_DIR, 2}};
    // Indexed by channel. The green is a darker one, so its lead is 128 where red and blue reach
    // 250.
    const int leads[] = {250, 128, 250};
    for (const auto& [id, channel] : controls)
        QTest::addRow("%d", id) << id << channel << leads[channel];
}

void FormTest::textColours()
{
    QFETCH(int, id);
    QFETCH(int, channel);
    QFETCH(int, lead);

    // Antialiased text reaches its colour only in part, at least 60 % of it, and never beyond.
    const QImage window = m_window.App().MainFrame()->grab().toImage();
    const int found = ChannelLead(window, InWindow(m_window.Control(id)), channel);
    // For green the range is 76 to 128, for red and blue 150 to 250. Less would mean that the text
    // is missing or in another colour, more that something stronger is painted there.
    QVERIFY2(found >= lead * 6 / 10 && found <= lead,
        qPrintable(QString("strongest lead %1 of %2").arg(found).arg(lead)));
}

void FormTest::diagramBoxFrame()
{
    const QImage window = m_window.App().MainFrame()->grab().toImage();
    const QRect box = DiagramBox();
    const QColor black(Qt::black);
    // The four corners and the middle of each side, so a frame that is cut off or shifted on one
    // side is noticed.
    const QPoint frame[] = {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight(),
        {box.center().x(), box.top()}, {box.center().x(), box.bottom()},
        {box.left(), box.center().y()}, {box.right(), box.center().y()}};
    for (const QPoint& p : frame)
        QCOMPARE(window.pixelColor(p), black);
    // Just inside the frame, next to each corner.
    const QPoint inside[] = {box.topLeft() + QPoint(1, 1), box.topRight() + QPoint(-1, 1),
        box.bottomLeft() + QPoint(1, -1), box.bottomRight() + QPoint(-1, -1)};
    // White straight after the black shows that the frame is one pixel thick.
    for (const QPoint& p : inside)
        QCOMPARE(window.pixelColor(p), QColor(Qt::white));
}

QUORVANE_TEST_MAIN(FormTest)
#include "FormTest.moc"
