// Thousands of random but reproducible user actions on the real main window: presses, moves and
// releases of both mouse buttons in and around the diagram box, typing and pasting into the
// inputs, the radios and Compute. After each action the promises of the form and the diagram are
// checked against the test's own reading of them: the rules of the form and of the mouse stated
// afresh here, and the values checked against the geometry of the corners within the rounding
// that the fields show. QUORVANE_RANDOM_SEED and QUORVANE_RANDOM_STEPS choose the run; the seed is
// printed, and a failure names its step and the actions that led to it.
#include "TestMain.h"
#include "TestWindow.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

#include <array>
#include <cmath>
#include <deque>
#include <memory>
#include <optional>
#include <random>
#include <vector>

namespace {

constexpr unsigned long long kDefaultSeed = 20240611;
constexpr unsigned long long kDefaultSteps = 4000;
// How many of the last actions a failure shows.
constexpr std::size_t kShownActions = 16;

// Indices into kFields.
enum FieldIndex { kVesselSpeed, kHeading, kAppSpeed, kAppAngle, kTrueSpeed, kTrueAngle, kTrueDir };
constexpr int kScaleCount = 4;
// Below these B.x, C.x, B.y and C.y must stay, with the leftmost corner at x 80, for each scale.
constexpr int kFitLimits[kScaleCount] = {900, 1975, 3275, 4300};

struct InputField
{
    FieldIndex field;
    double maximum; // every input starts at 0
    // How the field shows a value it takes over: printf's format and its decimals.
    const char* format;
    int decimals;
};

// In the order in which the form reads them: the first that fails names the message.
constexpr InputField kReadOrder[] = {{kAppAngle, 180, "%3.0f", 0}, {kAppSpeed, 60, "%4.1f", 1},
    {kVesselSpeed, 40, "%4.1f", 1}, {kHeading, 360, "%03.0f", 0}};

// Pasted texts: what the typing filter would keep out, blanks and exponents included.
const char* const kPastes[] = {"-1.5", " 12 ", "\t7\t", "1e1", "+5", "+0", "-0", "1e999", "2E-1",
    "3,5", "0x10", "abc", "4.", ".", "", "  .5", "1 2", "007", "179.99999999999999999999999999"};

// The offscreen platform notes each message box it shows; thousands of notes would bury the
// report. Every other message goes on to the test log, where a warning fails the test.
QtMessageHandler g_testLogHandler = nullptr;

void DropSizeHintNotes(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!message.startsWith(QLatin1String("This plugin does not support propagateSizeHints")))
        g_testLogHandler(type, context, message);
}

QString Describe(const SCornerPoint& p)
{
    return QStringLiteral("(%1, %2)").arg(p.x).arg(p.y);
}

QString RangeMessage(double maximum)
{
    return QStringLiteral("Please enter a number between 0 and %1.").arg(maximum);
}

// The number an input reads as: of its first 31 characters, one decimal number between blanks
// and tabs, and a zero only when the text starts with '0'.
std::optional<double> ReadNumber(const QString& text)
{
    static const QRegularExpression number(
        QStringLiteral("^[ \\t]*([+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?)[ \\t]*$"));
    const QRegularExpressionMatch match = number.match(text.left(31));
    if (!match.hasMatch())
        return std::nullopt;
    const double value = match.captured(1).toDouble();
    if (value == 0 && !match.captured(1).startsWith(u'0'))
        return std::nullopt;
    return value;
}

// The degrees between straight up and the vector, 0 to 180; nothing for no vector.
std::optional<double> BowAngle(const SCornerPoint& from, const SCornerPoint& to)
{
    const double dx = double(to.x) - from.x, dy = double(to.y) - from.y;
    if (dx == 0 && dy == 0)
        return std::nullopt;
    return std::atan2(std::abs(dx), dy) * 180 / M_PI;
}

double Knots(const SCornerPoint& from, const SCornerPoint& to)
{
    return std::hypot(double(to.x) - from.x, double(to.y) - from.y) / 100;
}

// The value a field shows, its degree sign dropped; nothing for "---" or an empty field.
std::optional<double> Shown(QString text)
{
    text.remove(QChar(0x00B0));
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

// How far two compass directions lie apart, 0 to 180.
double CompassGap(double a, double b)
{
    const double gap = std::fmod(std::abs(a - b), 360);
    return std::min(gap, 360 - gap);
}

using Corners = std::array<SCornerPoint, 3>;

int Margin(int scale)
{
    return 140 * (scale + 1);
}

int Extent(int scale)
{
    return 1100 * (scale + 1);
}

// The scale's fit: B.x, C.x, B.y and C.y below its limit, the corners as they lie, and the
// triangle moved to the scale's margin within its box.
bool Fits(const Corners& c, int scale)
{
    const int limit = kFitLimits[scale];
    const int left = std::min({c[0].x, c[1].x, c[2].x});
    const int right = std::max({c[0].x, c[1].x, c[2].x});
    return c[1].x < limit && c[2].x < limit && c[1].y < limit && c[2].y < limit
        && right - left + Margin(scale) <= Extent(scale);
}

// The smallest scale that the built triangle fits with its leftmost corner at x 80, else the
// largest.
int ScaleOfBuilt(Corners c)
{
    const int left = std::min({c[0].x, c[1].x, c[2].x});
    for (SCornerPoint& corner : c)
        corner.x += 80 - left;
    for (int scale = 0; scale < kScaleCount; ++scale)
        if (Fits(c, scale))
            return scale;
    return kScaleCount - 1;
}

bool InBox(const SCornerPoint& p, int extent)
{
    return p.x >= 0 && p.x <= extent && p.y >= 0 && p.y <= extent;
}

enum class Effect {
    kNoValueChange, // a press or release: the corners and texts stay
    kMove, // a mouse move: a drag step, a move of the whole triangle, or nothing
    kEdit, // typing or pasting into an input
    kCompute, // the form is read and, when it passes, the triangle built afresh
    kScale, // a scale radio: switched, or rebuilt when the triangle does not fit
};

// What the test expects of the mouse: which corner a left drag holds, and whether a right-button
// move of the whole triangle runs.
enum class Drag { kNone, kBoat, kSpeed, kWind };

struct Expectation
{
    Effect effect = Effect::kNoValueChange;
    int field = -1; // kEdit: the index of the edited input
    int side = -1; // kCompute: what the read takes from the radios
    int scale = -1; // kScale: the clicked scale
    bool clearsOutputs = false; // kCompute: a side click empties the outputs first
    QStringList inputs; // kCompute, kScale: the fields as they stood at the click
};

struct Snapshot
{
    Corners corners;
    QStringList texts;
    QStringList model;
    int side, scale, extent, boxes;
    Drag drag;
    bool moving, edited;
};

} // namespace

class RandomUseTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void randomUse();

private:
    struct Action
    {
        int idleWeight; // when no mouse button is held and the inputs are computed
        int editedWeight; // when none is held and the inputs are edited
        int heldWeight; // while one is
        // False when the action cannot be done in the present state.
        bool (RandomUseTest::*run)();
    };
    static const Action kActions[];

    const CWindTriangle& Model() const { return m_window.View()->Triangle(); }
    QWidget* Form() const { return m_window.View()->Form(); }
    // The diagram box in the form's pixels.
    QRect Box() const { return m_window.Diagram()->geometry(); }
    QLineEdit* Field(int index) const { return m_window.Field(kFields[index]); }
    int Checked(const int* ids, int count) const;
    // A logical point in the form's pixels, and the logical point that a form pixel gives.
    QPoint FormPoint(const SCornerPoint& logical) const;
    SCornerPoint Landed(const QPoint& form) const;
    Corners CornersNow() const;
    QStringList ModelValues() const;
    Snapshot Capture() const;

    int Uniform(int low, int high) { return std::uniform_int_distribution(low, high)(m_random); }
    bool Chance(int percent) { return Uniform(0, 99) < percent; }
    QPoint InBoxPoint();
    QPoint OutsideBoxPoint();
    static double MaximumOf(int index);
    // A number within 0..maximum, or with odd true a text that the read refuses or takes oddly.
    QString RandomValue(double maximum, bool odd);
    void Log(const QString& action);
    void RunRandomAction();

    // Delivers the event as the window system would: to the widget under the pointer, or while
    // a button is held to the one that took its press.
    void SendMouse(QEvent::Type type, Qt::MouseButton button, const QPoint& at);
    bool Press(Qt::MouseButton button, const QPoint& at, const QString& what = QString());
    // What the diagram does with a press, by the test's own reading of the handles.
    void ExpectPress(Qt::MouseButton button, const QPoint& at);
    // The input that typing reaches: with a button held the focused one, else one clicked.
    int TypingField();
    // What a compute from the present fields will read.
    void ExpectCompute(Effect effect, int side);
    // An edit, a compute or a redrawn diagram ends the drag and the move.
    void ExpectDiagramReset();

    bool PressLeftOnHandle();
    bool PressLeftInBox();
    bool PressRightInBox();
    bool PressOutsideBox();
    bool MoveHeld();
    bool ReleaseHeld();
    bool ReleaseNotHeld();
    bool DoubleClickHandle();
    bool TypeCharacters();
    bool TypeLongText();
    // Types into a clicked field; false when no field could take the click.
    bool TypeKeys(const QString& keys, const QString& shown);
    bool RetypeValue();
    void Retype(int index, const QString& value);
    bool EnterValues();
    bool Paste();
    bool PressEnter();
    bool ClickCompute();
    bool ClickSide();
    bool ClickScale();

    // Each returns what is wrong, or an empty text.
    QString CheckAlways() const;
    QString CheckExpected(const Snapshot& before) const;
    QString CheckUnchanged(const Snapshot& before) const;
    QString CheckMove(const Snapshot& before) const;
    QString CheckEdit(const Snapshot& before) const;
    QString CheckCompute(const Snapshot& before) const;
    QString CheckBuilt(const std::array<double, 4>& entered, int side) const;
    QString CheckScale(const Snapshot& before) const;
    QString CheckFieldsFollowCorners() const;

    CTestWindow m_window;
    std::mt19937_64 m_random;
    Qt::MouseButtons m_held;
    // The widget that took the press of the buttons held.
    QPointer<QWidget> m_grabber;
    QPoint m_pointer; // in form pixels
    std::vector<QPoint> m_bareSpots;
    Expectation m_expected;
    // The test's reading of the diagram's state and of the form's.
    Drag m_drag = Drag::kNone;
    bool m_moving = false;
    bool m_edited = false;
    std::unique_ptr<QSignalSpy> m_reshaped;
    std::unique_ptr<QSignalSpy> m_moved;
    int m_edits = 0;
    std::deque<QString> m_log;
};

// Weighted so that real drags happen often: most presses land on a handle, while a button is
// held most actions move the mouse, and edited inputs, on which the diagram takes no drag, are
// soon computed.
const RandomUseTest::Action RandomUseTest::kActions[] = {
    {20, 4, 3, &RandomUseTest::PressLeftOnHandle},
    {5, 2, 2, &RandomUseTest::PressLeftInBox},
    {8, 3, 3, &RandomUseTest::PressRightInBox},
    {4, 2, 1, &RandomUseTest::PressOutsideBox},
    {0, 0, 60, &RandomUseTest::MoveHeld},
    {0, 0, 14, &RandomUseTest::ReleaseHeld},
    {3, 2, 2, &RandomUseTest::ReleaseNotHeld},
    {3, 1, 0, &RandomUseTest::DoubleClickHandle},
    {14, 6, 4, &RandomUseTest::TypeCharacters},
    {2, 1, 0, &RandomUseTest::TypeLongText},
    {14, 6, 2, &RandomUseTest::RetypeValue},
    {4, 14, 0, &RandomUseTest::EnterValues},
    {3, 2, 0, &RandomUseTest::Paste},
    {5, 5, 1, &RandomUseTest::PressEnter},
    {6, 8, 0, &RandomUseTest::ClickCompute},
    {5, 5, 0, &RandomUseTest::ClickSide},
    {6, 5, 0, &RandomUseTest::ClickScale},
};

void RandomUseTest::init()
{
    m_window.Start();
    m_held = Qt::NoButton;
    m_grabber = nullptr;
    m_pointer = Box().center();
    m_drag = Drag::kNone;
    m_moving = m_edited = false;
    m_log.clear();
    m_reshaped
        = std::make_unique<QSignalSpy>(m_window.Diagram(), &CVectorDiagram::TriangleReshaped);
    m_moved = std::make_unique<QSignalSpy>(m_window.Diagram(), &CVectorDiagram::TriangleMoved);
    m_edits = 0;
    for (int index = 0; index < 4; ++index)
        connect(Field(index), &QLineEdit::textEdited, this, [this] { ++m_edits; });

    // Spots of the form outside the box where a press reaches the form: bare, or on a label,
    // which passes it on.
    m_bareSpots.clear();
    for (int y = 0; y < Form()->height(); y += 5) {
        for (int x = 0; x < Form()->width(); x += 5) {
            const QWidget* child = Form()->childAt(x, y);
            if (!Box().contains(x, y) && (!child || qobject_cast<const QLabel*>(child)))
                m_bareSpots.push_back({x, y});
        }
    }
    QVERIFY(!m_bareSpots.empty());
}

void RandomUseTest::cleanup()
{
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton})
        if (m_held & button)
            SendMouse(QEvent::MouseButtonRelease, button, m_pointer);
    m_reshaped.reset();
    m_moved.reset();
    m_window.Stop();
}

int RandomUseTest::Checked(const int* ids, int count) const
{
    for (int index = 0; index < count; ++index)
        if (m_window.Button(ids[index])->isChecked())
            return index;
    return -1;
}

QPoint RandomUseTest::FormPoint(const SCornerPoint& logical) const
{
    const double e = Model().m_extent;
    const QRect box = Box();
    return box.topLeft()
        + QPoint(qRound(logical.x * box.width() / e),
            box.height() - qRound(logical.y * box.height() / e));
}

SCornerPoint RandomUseTest::Landed(const QPoint& form) const
{
    const double e = Model().m_extent;
    const QRect box = Box();
    const QPoint p = form - box.topLeft();
    return {qRound(p.x() * e / box.width()), qRound((box.height() - p.y()) * e / box.height())};
}

Corners RandomUseTest::CornersNow() const
{
    return {Model().m_ptBoat, Model().m_ptSpeed, Model().m_ptWind};
}

QStringList RandomUseTest::ModelValues() const
{
    const CWindTriangle& t = Model();
    QStringList values;
    for (double value : {t.m_appAngle, t.m_appSpeed, t.m_trueAngle, t.m_trueSpeed, t.m_trueDir,
             t.m_boatSpeed, t.m_heading, t.m_trueLen, t.m_appLen, t.m_speedLen})
        values << QString::number(value, 'g', 17);
    for (int value : {t.m_side, t.m_scale, t.m_extent})
        values << QString::number(value);
    for (const SCornerPoint& p : CornersNow())
        values << Describe(p);
    return values;
}

Snapshot RandomUseTest::Capture() const
{
    const CWindTriangle& t = Model();
    return {CornersNow(), m_window.FieldTexts(), ModelValues(), t.m_side, t.m_scale, t.m_extent,
        m_window.Boxes().Count(), m_drag, m_moving, m_edited};
}

QPoint RandomUseTest::InBoxPoint()
{
    const QRect box = Box();
    return {Uniform(box.left(), box.right()), Uniform(box.top(), box.bottom())};
}

QPoint RandomUseTest::OutsideBoxPoint()
{
    return m_bareSpots[Uniform(0, int(m_bareSpots.size()) - 1)];
}

double RandomUseTest::MaximumOf(int index)
{
    return std::find_if(std::begin(kReadOrder), std::end(kReadOrder),
        [index](const InputField& input) { return input.field == index; })
        ->maximum;
}

QString RandomUseTest::RandomValue(double maximum, bool odd)
{
    static const char* const kOdd[] = {"", ".", "0", "00", ".5", "0.", "1..2", "000.000"};
    if (odd && Chance(50))
        return QString::fromLatin1(kOdd[Uniform(0, int(std::size(kOdd)) - 1)]);
    if (odd)
        return QString::number(maximum + Uniform(1, 500) / 10.0);
    // Now and then the largest values, which fit no scale.
    const double value = Chance(10) ? maximum : Uniform(0, int(maximum) * 100) / 100.0;
    return QString::number(value, 'f', Uniform(0, 2));
}

void RandomUseTest::Log(const QString& action)
{
    m_log.push_back(action);
    if (m_log.size() > kShownActions)
        m_log.pop_front();
}

// Not through QTest's mouse functions: they keep one button state for the whole program, which
// the clicks of the message-box catcher clear while a button is held here.
void RandomUseTest::SendMouse(QEvent::Type type, Qt::MouseButton button, const QPoint& at)
{
    if (m_held == Qt::NoButton || !m_grabber) {
        QWidget* child = Form()->childAt(at);
        m_grabber = child ? child : Form();
    }
    if (type == QEvent::MouseButtonRelease)
        m_held &= ~button;
    else if (type != QEvent::MouseMove)
        m_held |= button;
    m_pointer = at;
    QWidget* target = m_grabber;
    const QPoint local = target->mapFrom(Form(), at);
    QMouseEvent event(type, local, target->mapToGlobal(local), button, m_held, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
    if (m_held == Qt::NoButton)
        m_grabber = nullptr;
}

void RandomUseTest::ExpectPress(Qt::MouseButton button, const QPoint& at)
{
    // The press reaches the diagram when the pointer is over it or the diagram holds the
    // other button; it acts inside the box only, and on a drawn triangle.
    QWidget* target = m_held ? m_grabber.data() : Form()->childAt(at);
    if (target != m_window.Diagram() || !Box().contains(at) || m_edited)
        return;
    if (button == Qt::RightButton) {
        m_moving = true;
        return;
    }
    // A handle within 50 units on both axes, or within the units of 8 pixels where they are
    // more, and lying in the box: the boat's, then the speed point's, then the wind point's.
    const SCornerPoint point = Landed(at);
    const double e = Model().m_extent;
    const int reachX = std::max(50, qRound(8 * e / Box().width()));
    const int reachY = std::max(50, qRound(8 * e / Box().height()));
    const Drag order[] = {Drag::kBoat, Drag::kSpeed, Drag::kWind};
    const Corners corners = CornersNow();
    for (int i = 0; i < 3; ++i) {
        const SCornerPoint& c = corners[i];
        if (InBox(c, Model().m_extent) && std::abs(c.x - point.x) < reachX
            && std::abs(c.y - point.y) < reachY) {
            m_drag = order[i];
            return;
        }
    }
}

bool RandomUseTest::Press(Qt::MouseButton button, const QPoint& at, const QString& what)
{
    if (m_held & button)
        return false;
    m_expected.effect = Effect::kNoValueChange;
    ExpectPress(button, at);
    Log(QStringLiteral("%1 press at (%2, %3)%4%5")
            .arg(button == Qt::LeftButton ? "left" : "right")
            .arg(at.x())
            .arg(at.y())
            .arg(Box().contains(at) ? "" : ", outside the box", what));
    SendMouse(QEvent::MouseButtonPress, button, at);
    return true;
}

bool RandomUseTest::PressLeftOnHandle()
{
    const int corner = Uniform(0, 2);
    const QPoint at = FormPoint(CornersNow()[corner]) + QPoint(Uniform(-3, 3), Uniform(-3, 3));
    return Press(Qt::LeftButton, at, QStringLiteral(", on handle %1").arg(corner));
}

bool RandomUseTest::PressLeftInBox()
{
    return Press(Qt::LeftButton, InBoxPoint());
}

bool RandomUseTest::PressRightInBox()
{
    return Press(Qt::RightButton, InBoxPoint());
}

bool RandomUseTest::PressOutsideBox()
{
    return Press(Chance(50) ? Qt::LeftButton : Qt::RightButton, OutsideBoxPoint());
}

bool RandomUseTest::MoveHeld()
{
    if (m_held == Qt::NoButton)
        return false;
    // Mostly small steps; now and then a jump in the box or far outside it, even off the window.
    QPoint to;
    switch (Uniform(0, 9)) {
    case 0:
    case 1:
    case 2:
        to = InBoxPoint();
        break;
    case 3:
        to = QPoint(Uniform(-300, Form()->width() + 300), Uniform(-300, Form()->height() + 300));
        break;
    default:
        to = m_pointer + QPoint(Uniform(-20, 20), Uniform(-20, 20));
    }
    m_expected.effect = Effect::kMove;
    Log(QStringLiteral("move to (%1, %2)").arg(to.x()).arg(to.y()));
    SendMouse(QEvent::MouseMove, Qt::NoButton, to);
    return true;
}

bool RandomUseTest::ReleaseHeld()
{
    if (m_held == Qt::NoButton)
        return false;
    Qt::MouseButton button = Qt::LeftButton;
    if (!(m_held & Qt::LeftButton) || ((m_held & Qt::RightButton) && Chance(50)))
        button = Qt::RightButton;
    m_expected.effect = Effect::kNoValueChange;
    if (button == Qt::LeftButton)
        m_drag = Drag::kNone;
    else
        m_moving = false;
    Log(QStringLiteral("%1 release").arg(button == Qt::LeftButton ? "left" : "right"));
    SendMouse(QEvent::MouseButtonRelease, button, m_pointer);
    return true;
}

bool RandomUseTest::ReleaseNotHeld()
{
    const Qt::MouseButton button = Chance(50) ? Qt::LeftButton : Qt::RightButton;
    if (m_held & button)
        return false;
    const QPoint at = Chance(50) ? InBoxPoint() : OutsideBoxPoint();
    m_expected.effect = Effect::kNoValueChange;
    Log(QStringLiteral("%1 release without press at (%2, %3)")
            .arg(button == Qt::LeftButton ? "left" : "right")
            .arg(at.x())
            .arg(at.y()));
    SendMouse(QEvent::MouseButtonRelease, button, at);
    return true;
}

bool RandomUseTest::DoubleClickHandle()
{
    if (m_held != Qt::NoButton)
        return false;
    const QPoint at = FormPoint(CornersNow()[Uniform(0, 2)]);
    m_expected.effect = Effect::kNoValueChange;
    Log(QStringLiteral("double click at (%1, %2)").arg(at.x()).arg(at.y()));
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
             QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease})
        SendMouse(type, Qt::LeftButton, at);
    return true;
}

int RandomUseTest::TypingField()
{
    if (m_held != Qt::NoButton) {
        for (int index = 0; index < 4; ++index)
            if (Field(index)->hasFocus())
                return index;
        return -1;
    }
    const int index = Uniform(0, 3);
    QTest::mouseClick(Field(index), Qt::LeftButton);
    return index;
}

bool RandomUseTest::TypeCharacters()
{
    static const QString kKeys
        = QStringLiteral("0123456789012345678901234567890123456789...-+ea Z\b\b\b\b\b");
    QString keys;
    for (int count = Uniform(1, 6); count > 0; --count)
        keys += kKeys[Uniform(0, int(kKeys.size()) - 1)];
    return TypeKeys(keys, QStringLiteral("\"%1\"").arg(QString(keys).replace(u'\b', "<bs>")));
}

bool RandomUseTest::TypeLongText()
{
    QString keys;
    for (int count = Uniform(40, 200); count > 0; --count)
        keys += Chance(90) ? QChar(u'0' + Uniform(0, 9)) : QChar(u'.');
    return TypeKeys(keys, QStringLiteral("%1 characters").arg(keys.size()));
}

bool RandomUseTest::TypeKeys(const QString& keys, const QString& shown)
{
    const int index = TypingField();
    if (index < 0)
        return false;
    m_expected.effect = Effect::kEdit;
    m_expected.field = index;
    Log(QStringLiteral("type %1 into field %2").arg(shown).arg(index));
    QTest::keyClicks(Field(index), keys);
    return true;
}

bool RandomUseTest::RetypeValue()
{
    const int index = TypingField();
    if (index < 0)
        return false;
    m_expected.effect = Effect::kEdit;
    m_expected.field = index;
    Retype(index, RandomValue(MaximumOf(index), Chance(20)));
    return true;
}

void RandomUseTest::Retype(int index, const QString& value)
{
    Log(QStringLiteral("retype \"%1\" into field %2").arg(value).arg(index));
    QLineEdit* field = Field(index);
    QTest::keyClick(field, Qt::Key_Home);
    QTest::keyClick(field, Qt::Key_End, Qt::ShiftModifier);
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, value);
}

bool RandomUseTest::EnterValues()
{
    if (m_held != Qt::NoButton)
        return false;
    for (int index = 0; index < 4; ++index) {
        QTest::mouseClick(Field(index), Qt::LeftButton);
        Retype(index, RandomValue(MaximumOf(index), Chance(5)));
    }
    return ClickCompute();
}

bool RandomUseTest::Paste()
{
    const int index = TypingField();
    if (index < 0)
        return false;
    const QString text = QString::fromLatin1(kPastes[Uniform(0, int(std::size(kPastes)) - 1)]);
    const bool replace = Chance(70);
    m_expected.effect = Effect::kEdit;
    m_expected.field = index;
    Log(QStringLiteral("paste \"%1\" into field %2%3")
            .arg(text)
            .arg(index)
            .arg(replace ? ", replacing" : ""));
    QLineEdit* field = Field(index);
    if (replace) {
        QTest::keyClick(field, Qt::Key_Home);
        QTest::keyClick(field, Qt::Key_End, Qt::ShiftModifier);
    }
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(field, Qt::Key_Insert, Qt::ShiftModifier);
    return true;
}

void RandomUseTest::ExpectCompute(Effect effect, int side)
{
    m_expected.effect = effect;
    m_expected.side = side;
    m_expected.inputs = m_window.FieldTexts();
}

void RandomUseTest::ExpectDiagramReset()
{
    m_drag = Drag::kNone;
    m_moving = false;
}

bool RandomUseTest::PressEnter()
{
    const int index = TypingField();
    if (index < 0)
        return false;
    ExpectCompute(Effect::kCompute, Checked(kSideRadios, 2));
    Log(QStringLiteral("Enter in field %1").arg(index));
    QTest::keyClick(Field(index), Qt::Key_Return);
    return true;
}

bool RandomUseTest::ClickCompute()
{
    if (m_held != Qt::NoButton)
        return false;
    ExpectCompute(Effect::kCompute, Checked(kSideRadios, 2));
    Log(QStringLiteral("click Compute"));
    QTest::mouseClick(m_window.Button(IDC_COMPUTE), Qt::LeftButton);
    return true;
}

bool RandomUseTest::ClickSide()
{
    if (m_held != Qt::NoButton)
        return false;
    const int side = Uniform(0, 1);
    ExpectCompute(Effect::kCompute, side);
    m_expected.clearsOutputs = true;
    Log(QStringLiteral("click %1").arg(side == 0 ? "Port" : "Starboard"));
    QTest::mouseClick(m_window.Button(kSideRadios[side]), Qt::LeftButton);
    return true;
}

bool RandomUseTest::ClickScale()
{
    if (m_held != Qt::NoButton)
        return false;
    const int scale = Uniform(0, kScaleCount - 1);
    ExpectCompute(Effect::kScale, Checked(kSideRadios, 2));
    m_expected.scale = scale;
    Log(QStringLiteral("click %1 Knots").arg(10 * (scale + 1)));
    QTest::mouseClick(m_window.Button(kScaleRadios[scale]), Qt::LeftButton);
    return true;
}

QString RandomUseTest::CheckAlways() const
{
    const CWindTriangle& t = Model();
    const SCornerPoint& a = t.m_ptBoat;
    const SCornerPoint& b = t.m_ptSpeed;
    if (a.x != b.x || b.y < a.y)
        return QStringLiteral("boat speed not straight up: A %1, B %2")
            .arg(Describe(a), Describe(b));

    for (int index = 0; index < 2; ++index)
        if (m_window.Button(kSideRadios[index])->isChecked() != (t.m_side == index))
            return QStringLiteral("side radio %1 marked %2 with the side %3")
                .arg(index)
                .arg(m_window.Button(kSideRadios[index])->isChecked())
                .arg(t.m_side);
    for (int index = 0; index < kScaleCount; ++index)
        if (m_window.Button(kScaleRadios[index])->isChecked() != (t.m_scale == index))
            return QStringLiteral("scale radio %1 marked %2 with the scale %3")
                .arg(index)
                .arg(m_window.Button(kScaleRadios[index])->isChecked())
                .arg(t.m_scale);

    // Edited inputs: the outputs empty and the diagram blank, until the next computation.
    const QStringList texts = m_window.FieldTexts();
    for (int index : {kTrueSpeed, kTrueAngle, kTrueDir})
        if (texts[index].isEmpty() != m_edited)
            return QStringLiteral("output %1 reads \"%2\" with the inputs %3")
                .arg(index)
                .arg(texts[index], m_edited ? "edited" : "computed");
    if (m_window.Diagram()->IsBlank() != m_edited)
        return QStringLiteral("the diagram is %1 with the inputs %2")
            .arg(m_window.Diagram()->IsBlank() ? "blank" : "drawn",
                m_edited ? "edited" : "computed");
    const Corners corners = CornersNow();
    const bool outside = std::any_of(corners.begin(), corners.end(),
        [&t](const SCornerPoint& p) { return !InBox(p, t.m_extent); });
    if (m_window.View()->GetDlgItem(IDC_FIT_NOTE)->isVisible() != (outside && !m_edited))
        return QStringLiteral("the note under the box is %1 with the corners %2, %3, %4")
            .arg(outside ? "missing" : "shown", Describe(a), Describe(b), Describe(t.m_ptWind));

    const bool hidden = m_window.Diagram()->cursor().shape() == Qt::BlankCursor;
    if (hidden != (m_drag != Drag::kNone || m_moving))
        return QStringLiteral("the cursor is %1 with drag %2 and move %3")
            .arg(hidden ? "hidden" : "shown")
            .arg(int(m_drag))
            .arg(m_moving);

    if (QApplication::activeModalWidget())
        return QStringLiteral("a modal window is left open");
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (qobject_cast<QMessageBox*>(widget))
            return QStringLiteral("a message box is left: %1")
                .arg(static_cast<QMessageBox*>(widget)->text());
    return {};
}

QString RandomUseTest::CheckUnchanged(const Snapshot& before) const
{
    if (CornersNow() != before.corners)
        return QStringLiteral("the triangle moved: A %1, B %2, C %3")
            .arg(Describe(Model().m_ptBoat), Describe(Model().m_ptSpeed),
                Describe(Model().m_ptWind));
    if (m_window.FieldTexts() != before.texts)
        return QStringLiteral("fields changed from \"%1\" to \"%2\"")
            .arg(before.texts.join("|"), m_window.FieldTexts().join("|"));
    return {};
}

QString RandomUseTest::CheckFieldsFollowCorners() const
{
    const auto [a, b, c] = CornersNow();
    const QStringList texts = m_window.FieldTexts();
    const auto near = [&](int index, std::optional<double> expected, double tolerance) {
        const std::optional<double> shown = Shown(texts[index]);
        if (!expected)
            return texts[index] == QStringLiteral("---");
        return shown && std::abs(*shown - *expected) <= tolerance;
    };
    // The fields round to a tenth of a knot and to whole degrees; pi is 3.14159 in the program.
    const std::optional<double> trueAngle = BowAngle(b, c);
    const bool fits = near(kVesselSpeed, (b.y - a.y) / 100.0, 0.0501)
        && near(kAppSpeed, Knots(a, c), 0.0501) && near(kTrueSpeed, Knots(b, c), 0.0501)
        && near(kAppAngle, BowAngle(a, c), 0.501) && near(kTrueAngle, trueAngle, 0.501);
    if (!fits)
        return QStringLiteral("the fields show \"%1\" for A %2, B %3, C %4")
            .arg(texts.join("|"), Describe(a), Describe(b), Describe(c));

    // The heading plus the true wind angle to starboard, less it to port, as a compass point.
    const std::optional<double> heading = Shown(texts[kHeading]);
    if (!heading)
        return QStringLiteral("the heading reads \"%1\"").arg(texts[kHeading]);
    if (trueAngle) {
        const double direction = *heading + (c.x < a.x ? -*trueAngle : *trueAngle);
        const std::optional<double> shown = Shown(texts[kTrueDir]);
        if (!shown || CompassGap(*shown, direction) > 0.501)
            return QStringLiteral("true wind direction \"%1\" for %2 degrees")
                .arg(texts[kTrueDir])
                .arg(direction);
    }
    const int side = c.x < a.x ? 0 : c.x > a.x ? 1 : 2;
    if (Model().m_side != side)
        return QStringLiteral("side %1 where the wind point gives %2")
            .arg(Model().m_side)
            .arg(side);
    return {};
}

QString RandomUseTest::CheckMove(const Snapshot& before) const
{
    const int reshaped = int(m_reshaped->count()), moved = int(m_moved->count());
    if (before.drag == Drag::kNone && !before.moving) {
        if (reshaped || moved)
            return QStringLiteral("a move with no drag reshaped or moved the triangle");
        return CheckUnchanged(before);
    }
    if ((before.drag != Drag::kNone) != (reshaped == 1) || moved > (before.moving ? 1 : 0))
        return QStringLiteral("%1 reshaped and %2 moved triangles reported with drag %3, move %4")
            .arg(reshaped)
            .arg(moved)
            .arg(int(before.drag))
            .arg(before.moving);

    // Whatever the move changed lies within the bounds; only a speed point held at the
    // shortest boat speed may stand above them.
    const Corners after = CornersNow();
    const int margin = Margin(before.scale), e = before.extent;
    for (int i = 0; i < 3; ++i) {
        const SCornerPoint& p = after[i];
        const bool xOut = p.x != before.corners[i].x && (p.x < margin || p.x > e - margin);
        const bool atShortest = i == 1 && before.drag == Drag::kSpeed && p.y == after[0].y + 50;
        const bool yOut = p.y != before.corners[i].y && (p.y < 220 || p.y > e - 220) && !atShortest;
        if (xOut || yOut)
            return QStringLiteral("corner %1 moved to %2, outside the bounds")
                .arg(i)
                .arg(Describe(p));
    }

    const auto shift = [](const SCornerPoint& p, const SCornerPoint& q) {
        return SCornerPoint {q.x - p.x, q.y - p.y};
    };
    if (before.drag == Drag::kNone) {
        // The whole triangle: the same shift for each corner, and no value changes.
        const SCornerPoint offset = shift(before.corners[0], after[0]);
        for (int i = 1; i < 3; ++i)
            if (shift(before.corners[i], after[i]) != offset)
                return QStringLiteral("moving the whole triangle changed its shape");
        if (m_window.FieldTexts() != before.texts)
            return QStringLiteral("moving the whole triangle changed the fields");
        return {};
    }

    if (!before.moving) {
        const auto& [a0, b0, c0] = before.corners;
        const auto& [a, b, c] = after;
        bool kept = true;
        switch (before.drag) {
        case Drag::kBoat:
            kept = c == c0
                && ((a.y == a0.y && b.y == b0.y) || b.y - a.y == std::max(b0.y - a0.y, 50));
            break;
        case Drag::kWind:
            kept = a == a0 && b == b0;
            break;
        case Drag::kSpeed:
            kept = a == a0 && b.x == b0.x && c == c0;
            break;
        case Drag::kNone:
            break;
        }
        if (!kept)
            return QStringLiteral("drag %1 moved A %2 to %3, B %4 to %5, C %6 to %7")
                .arg(int(before.drag))
                .arg(Describe(a0), Describe(a), Describe(b0), Describe(b), Describe(c0),
                    Describe(c));
    }
    return CheckFieldsFollowCorners();
}

QString RandomUseTest::CheckEdit(const Snapshot& before) const
{
    const QStringList texts = m_window.FieldTexts();
    const int edited = m_expected.field;
    for (int index = 0; index < 4; ++index)
        if (index != edited && texts[index] != before.texts[index])
            return QStringLiteral("editing field %1 changed field %2").arg(edited).arg(index);
    if (m_edits == 0 && texts != before.texts)
        return QStringLiteral("the fields changed without an edit");
    if (CornersNow() != before.corners)
        return QStringLiteral("an edit moved the triangle");
    const QLineEdit* field = Field(edited);
    if (field->fontMetrics().horizontalAdvance(field->text()) >= field->width())
        return QStringLiteral("field %1 took more than fits: %2 characters")
            .arg(edited)
            .arg(field->text().size());
    return {};
}

QString RandomUseTest::CheckBuilt(const std::array<double, 4>& entered, int side) const
{
    const auto [a, b, c] = CornersNow();
    const double appAngle = entered[kAppAngle], appLength = entered[kAppSpeed] * 100;
    // Each corner coordinate is its product rounded to a whole unit, the boat speed truncated.
    if (a.x != b.x || b.y - a.y > entered[kVesselSpeed] * 100
        || entered[kVesselSpeed] * 100 - (b.y - a.y) >= 1)
        return QStringLiteral("boat speed %1 built as A %2, B %3")
            .arg(entered[kVesselSpeed])
            .arg(Describe(a), Describe(b));
    const double built = Knots(a, c) * 100;
    // Each coordinate within 1.5 units: adding 0.5 rounds a negative product up to 1.5 off.
    if (std::abs(built - appLength) > 2.2)
        return QStringLiteral("apparent wind %1 built %2 units long").arg(appLength).arg(built);
    if (appLength > 2.2) {
        const double tolerance = std::asin(2.2 / appLength) * 180 / M_PI + 1e-3;
        if (std::abs(*BowAngle(a, c) - appAngle) > tolerance)
            return QStringLiteral("apparent wind at %1 degrees built at %2")
                .arg(appAngle)
                .arg(*BowAngle(a, c));
    }
    if (side == 1 ? c.x < a.x : c.x > a.x)
        return QStringLiteral("the wind point of side %1 lies on the other side").arg(side);

    const CWindTriangle& t = Model();
    const int scale = ScaleOfBuilt(CornersNow());
    if (t.m_scale != scale || t.m_extent != Extent(scale))
        return QStringLiteral("built on scale %1, extent %2, where it fits scale %3")
            .arg(t.m_scale)
            .arg(t.m_extent)
            .arg(scale);
    if (std::min({a.x, b.x, c.x}) != Margin(scale) || std::min(a.y, c.y) != 220)
        return QStringLiteral("built at A %1, B %2, C %3, not at the margins of scale %4")
            .arg(Describe(a), Describe(b), Describe(c))
            .arg(scale);
    if (t.m_side != side)
        return QStringLiteral("side %1 after a computation for side %2").arg(t.m_side).arg(side);
    return {};
}

QString RandomUseTest::CheckCompute(const Snapshot& before) const
{
    QString message;
    std::array<double, 4> entered {};
    for (const InputField& input : kReadOrder) {
        const std::optional<double> value = ReadNumber(m_expected.inputs[input.field]);
        if (!value)
            message = QStringLiteral("Please enter a number.");
        else if (*value < 0 || *value > input.maximum)
            message = RangeMessage(input.maximum);
        else
            entered[input.field] = *value;
        if (!message.isEmpty())
            break;
    }

    const int boxes = m_window.Boxes().Count() - before.boxes;
    if (!message.isEmpty()) {
        if (boxes != 1)
            return QStringLiteral("%1 boxes where one says \"%2\"").arg(boxes).arg(message);
        if (m_window.Boxes().Last().text != message || !m_window.Boxes().Last().closedByOk)
            return QStringLiteral("the box says \"%1\" where \"%2\" is due")
                .arg(m_window.Boxes().Last().text, message);
        // Nothing is taken from a refused read: the model keeps the last good one.
        if (ModelValues() != before.model)
            return QStringLiteral("a refused read changed the model from %1 to %2")
                .arg(before.model.join(" "), ModelValues().join(" "));
        Snapshot expected = before;
        expected.texts = m_expected.inputs;
        if (m_expected.clearsOutputs)
            expected.texts[kTrueSpeed] = expected.texts[kTrueAngle] = expected.texts[kTrueDir]
                = QString();
        return CheckUnchanged(expected);
    }
    if (boxes != 0)
        return QStringLiteral("valid inputs gave the box \"%1\"").arg(m_window.Boxes().Last().text);

    // Neither radio marked builds on the port side, and none stays marked.
    const int side = m_expected.side;
    if (QString fault = CheckBuilt(entered, side); !fault.isEmpty())
        return fault;

    // Each input shows its value in the field's format when that reads back as what was
    // entered, and what was typed otherwise.
    const QStringList texts = m_window.FieldTexts();
    for (const InputField& input : kReadOrder) {
        const double value = entered[input.field];
        const QString formatted = QString::asprintf(input.format, value);
        const bool readsBack = QString::number(value, 'f', input.decimals).toDouble() == value;
        const QString expected = readsBack ? formatted : m_expected.inputs[input.field];
        if (texts[input.field] != expected)
            return QStringLiteral("input %1 shows \"%2\" after \"%3\" was computed, not \"%4\"")
                .arg(input.field)
                .arg(texts[input.field], m_expected.inputs[input.field], expected);
    }
    // The side of the build, not of the corners, decides the direction: the fields then.
    const auto [a, b, c] = CornersNow();
    const std::optional<double> trueAngle = BowAngle(b, c);
    const auto near = [&](int index, double expected, double tolerance) {
        const std::optional<double> shown = Shown(texts[index]);
        return shown && std::abs(*shown - expected) <= tolerance;
    };
    if (!near(kTrueSpeed, Knots(b, c), 0.0501)
        || (trueAngle ? !near(kTrueAngle, *trueAngle, 0.501) : texts[kTrueAngle] != "---"))
        return QStringLiteral("computed \"%1\" for A %2, B %3, C %4")
            .arg(texts.join("|"), Describe(a), Describe(b), Describe(c));
    if (trueAngle) {
        const double direction = entered[kHeading] + (side == 1 ? *trueAngle : -*trueAngle);
        const std::optional<double> shown = Shown(texts[kTrueDir]);
        if (!shown || CompassGap(*shown, direction) > 0.501)
            return QStringLiteral("computed direction \"%1\" for %2 degrees")
                .arg(texts[kTrueDir])
                .arg(direction);
    }
    return {};
}

QString RandomUseTest::CheckScale(const Snapshot& before) const
{
    const int scale = m_expected.scale;
    if (scale < kScaleCount - 1 && !Fits(before.corners, scale))
        return CheckCompute(before);

    // Switched: the same triangle, moved sideways to the margin of the scale.
    const CWindTriangle& t = Model();
    if (t.m_scale != scale || t.m_extent != Extent(scale))
        return QStringLiteral("scale %1, extent %2 after a click on scale %3")
            .arg(t.m_scale)
            .arg(t.m_extent)
            .arg(scale);
    const Corners after = CornersNow();
    const int dx = after[0].x - before.corners[0].x;
    for (int i = 0; i < 3; ++i)
        if (after[i].x - before.corners[i].x != dx || after[i].y != before.corners[i].y)
            return QStringLiteral("switching the scale changed the triangle's shape");
    const int leftmost = std::min({after[0].x, after[1].x, after[2].x});
    if (leftmost != Margin(scale))
        return QStringLiteral("leftmost corner at %1 after a switch to scale %2")
            .arg(leftmost)
            .arg(scale);
    if (m_window.FieldTexts() != before.texts || m_window.Boxes().Count() != before.boxes)
        return QStringLiteral("switching the scale changed the fields or raised a box");
    return {};
}

QString RandomUseTest::CheckExpected(const Snapshot& before) const
{
    if (m_expected.effect != Effect::kCompute && m_expected.effect != Effect::kScale
        && m_window.Boxes().Count() != before.boxes)
        return QStringLiteral("a box came up: %1").arg(m_window.Boxes().Last().text);
    if (m_expected.effect != Effect::kMove && (m_reshaped->count() || m_moved->count()))
        return QStringLiteral("the diagram reported a change with no mouse move");

    switch (m_expected.effect) {
    case Effect::kNoValueChange:
        return CheckUnchanged(before);
    case Effect::kMove:
        return CheckMove(before);
    case Effect::kEdit:
        return CheckEdit(before);
    case Effect::kCompute:
        return CheckCompute(before);
    case Effect::kScale:
        return CheckScale(before);
    }
    return {};
}

void RandomUseTest::RunRandomAction()
{
    const auto weight = [this](const Action& action) {
        return m_held ? action.heldWeight : m_edited ? action.editedWeight : action.idleWeight;
    };
    for (;;) {
        int total = 0;
        for (const Action& action : kActions)
            total += weight(action);
        int pick = Uniform(0, total - 1);
        const Action* chosen = kActions;
        while ((pick -= weight(*chosen)) >= 0)
            ++chosen;
        if ((this->*chosen->run)())
            return;
    }
}

void RandomUseTest::randomUse()
{
    bool seedOk = true, stepsOk = true;
    const unsigned long long seed = qEnvironmentVariableIsSet("QUORVANE_RANDOM_SEED")
        ? qEnvironmentVariable("QUORVANE_RANDOM_SEED").toULongLong(&seedOk)
        : kDefaultSeed;
    const unsigned long long steps = qEnvironmentVariableIsSet("QUORVANE_RANDOM_STEPS")
        ? qEnvironmentVariable("QUORVANE_RANDOM_STEPS").toULongLong(&stepsOk)
        : kDefaultSteps;
    QVERIFY2(seedOk, "QUORVANE_RANDOM_SEED must be a whole number");
    QVERIFY2(stepsOk && steps > 0, "QUORVANE_RANDOM_STEPS must be a positive whole number");
    qInfo("seed %llu, %llu steps: QUORVANE_RANDOM_SEED=%llu QUORVANE_RANDOM_STEPS=%llu replays",
        seed, steps, seed, steps);
    m_random.seed(seed);
    g_testLogHandler = qInstallMessageHandler(DropSizeHintNotes);
    const auto restoreHandler = qScopeGuard([] { qInstallMessageHandler(g_testLogHandler); });
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));

    QVERIFY2(CheckAlways().isEmpty(), qPrintable(CheckAlways()));
    int dragSteps = 0, wholeSteps = 0, built = 0, refusals = 0, larger = 0;
    for (unsigned long long step = 1; step <= steps; ++step) {
        const Snapshot before = Capture();
        m_expected = {};
        m_reshaped->clear();
        m_moved->clear();
        m_edits = 0;
        RunRandomAction();
        QCoreApplication::processEvents();
        // What the action did to the diagram's state, by the form's rules.
        if (m_edits > 0) {
            m_edited = true;
            ExpectDiagramReset();
        }
        // A compute, or a scale click that the triangle does not fit, reads the form; when the
        // read passes, the form shows the computed triangle.
        const bool computing = m_expected.effect == Effect::kCompute
            || (m_expected.effect == Effect::kScale && m_expected.scale < kScaleCount - 1
                && !Fits(before.corners, m_expected.scale));
        const bool refused = m_window.Boxes().Count() != before.boxes;
        if (computing && !refused) {
            m_edited = false;
            ExpectDiagramReset();
        }
        // A side click empties the outputs and blanks the diagram before it computes.
        if (m_expected.clearsOutputs && refused)
            m_edited = true;

        QString fault
            = QTest::currentTestFailed() ? QStringLiteral("a warning was logged") : CheckAlways();
        if (fault.isEmpty())
            fault = CheckExpected(before);
        if (!fault.isEmpty()) {
            QString report
                = QStringLiteral("step %1 of %2, seed %3: %4\nlast actions, oldest first:")
                      .arg(step)
                      .arg(steps)
                      .arg(seed)
                      .arg(fault);
            for (const QString& action : m_log)
                report += QStringLiteral("\n  ") + action;
            QFAIL(qPrintable(report));
        }
        if (m_expected.effect == Effect::kMove) {
            dragSteps += before.drag != Drag::kNone;
            wholeSteps += before.moving;
        }
        if (computing) {
            refusals += refused;
            built += !refused && CornersNow() != before.corners;
            larger += m_window.View()->GetDlgItem(IDC_FIT_NOTE)->isVisible();
        }
    }

    const QString summary = QStringLiteral("%1 corner drag steps, %2 whole-triangle steps, %3 "
                                           "triangles built, %4 reads refused, %5 larger "
                                           "than the box")
                                .arg(dragSteps)
                                .arg(wholeSteps)
                                .arg(built)
                                .arg(refusals)
                                .arg(larger);
    qInfo("%s", qPrintable(summary));
    // A long run that never reached the main paths checked nothing.
    if (steps >= 1000)
        QVERIFY2(dragSteps > 0 && wholeSteps > 0 && built > 0 && refusals > 0 && larger > 0,
            qPrintable(summary));
}

QUORVANE_TEST_MAIN(RandomUseTest)
#include "RandomUseTest.moc"
