// Thousands of random but reproducible user actions on the real main window: presses, moves and
// releases of both mouse buttons in and around the diagram box, typing and pasting into the
// inputs, the radios and Compute. After each action the promises of the form and the diagram are
// checked. QUORVANE_RANDOM_SEED and QUORVANE_RANDOM_STEPS choose the run; the seed is printed,
// and a failure names its step and the actions that led to it.
#include "MessageBoxCatcher.h"
#include "TestMain.h"

#include "app/MainFrame.h"
#include "app/QuorvaneApp.h"
#include "diagram/BoxMapping.h"
#include "form/FieldText.h"
#include "form/QuorvaneView.h"
#include "res/ControlIds.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>

#include <array>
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

// The seven fields in the order of the form, inputs first.
constexpr int kFields[] = {IDC_VESSEL_SPEED, IDC_HEADING, IDC_APP_SPEED, IDC_APP_ANGLE,
    IDC_TRUE_SPEED, IDC_TRUE_ANGLE, IDC_TRUE_DIR};
enum FieldIndex { kVesselSpeed, kHeading, kAppSpeed, kAppAngle, kTrueSpeed, kTrueAngle, kTrueDir };
constexpr int kSideRadios[] = {IDC_PORT, IDC_STARBOARD};
constexpr int kScaleRadios[] = {IDC_SCALE_10, IDC_SCALE_20, IDC_SCALE_30, IDC_SCALE_40};

struct InputField
{
    FieldIndex field;
    double CWindTriangle::* value;
    double maximum; // every input starts at 0
};

// In the order in which the form reads them: the first that fails names the message.
constexpr InputField kReadOrder[] = {{kAppAngle, &CWindTriangle::m_appAngle, 180},
    {kAppSpeed, &CWindTriangle::m_appSpeed, 60}, {kVesselSpeed, &CWindTriangle::m_boatSpeed, 40},
    {kHeading, &CWindTriangle::m_heading, 360}};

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

QString Describe(const CCornerPoint& p)
{
    return QStringLiteral("(%1, %2)").arg(p.x).arg(p.y);
}

QString RangeMessage(double maximum)
{
    return QStringLiteral("Please enter a number between 0 and %1.").arg(maximum);
}

// The seven texts that writing the model gives, in the order of kFields.
QStringList FormTexts(const CWindTriangle& model)
{
    const auto text = [](const std::string& s) { return QString::fromStdString(s); };
    return {text(FormatField(kSpeedFormat, model.m_speedLen * 0.01)),
        text(FormatField(kHeadingFormat, model.m_heading)),
        text(FormatField(kSpeedFormat, model.m_appLen * 0.01)),
        text(FormatField(kAngleInputFormat, model.m_appAngle)),
        text(FormatField(kSpeedFormat, model.m_trueLen * 0.01)),
        text(FormatField(kAngleFormat, model.m_trueAngle)),
        text(FormatDirection(model.ComputeTrueDirection()))};
}

// True when text is what the format writes for some number that is not negative.
bool ShowsNumber(const QString& text, const char* format)
{
    const QString degree = QStringLiteral("\u00B0");
    QString number = text;
    if (QString::fromUtf8(format).endsWith(degree)) {
        if (!number.endsWith(degree))
            return false;
        number.chop(1);
    }
    const std::optional<double> value = ParseFieldNumber(number.toStdString());
    return value && *value >= 0 && QString::fromStdString(FormatField(format, *value)) == text;
}

enum class Effect {
    kNoValueChange, // a press or release: the corners and texts stay
    kMove, // a mouse move: a drag step, a move of the whole triangle, or nothing
    kEdit, // typing or pasting into an input
    kCompute, // the form is read and, when it passes, the triangle built afresh
    kScale, // a scale radio: switched, or rebuilt when the triangle does not fit
};

struct Expectation
{
    Effect effect = Effect::kNoValueChange;
    int field = -1; // kEdit: the index of the edited input
    int side = -1; // kCompute: what the read takes from the radios
    int scale = -1; // kCompute, kScale
    bool clearsOutputs = false; // kCompute: a side click empties two outputs first
    QStringList inputs; // kCompute, kScale: the fields as they stood at the click
    std::optional<bool> startsDrag; // a left press
    std::optional<bool> startsMove; // a right press
};

struct Snapshot
{
    std::array<CCornerPoint, 3> corners;
    QStringList texts;
    int side, scale, extent, dragMode, panning, boxes;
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
        int idleWeight; // when no mouse button is held
        int heldWeight; // while one is
        // False when the action cannot be done in the present state.
        bool (RandomUseTest::*run)();
    };
    static const Action kActions[];

    CQuorvaneView* View() const { return m_app->View(); }
    QWidget* Form() const { return View()->Form(); }
    QLineEdit* Field(int index) const
    {
        return qobject_cast<QLineEdit*>(View()->GetDlgItem(kFields[index]));
    }
    QAbstractButton* Button(int id) const
    {
        return qobject_cast<QAbstractButton*>(View()->GetDlgItem(id));
    }
    int Checked(const int* ids, int count) const;
    CBoxMapping FormMapping() const;
    std::array<CCornerPoint, 3> Corners() const;
    QStringList Texts() const;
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

    void SendMouse(QEvent::Type type, Qt::MouseButton button, const QPoint& at);
    bool Press(Qt::MouseButton button, const QPoint& at, const QString& what = QString());
    // The input that typing reaches: with a button held the focused one, else one clicked.
    int TypingField();
    // What a compute from the present fields will read.
    void ExpectCompute(Effect effect, int side, int scale);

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
    QString CheckBounds() const;
    QString CheckMove(const Snapshot& before) const;
    QString CheckEdit(const Snapshot& before) const;
    QString CheckCompute(const Snapshot& before) const;
    QString CheckScale(const Snapshot& before) const;
    QString CheckFieldsFollowCorners() const;

    std::unique_ptr<MessageBoxCatcher> m_boxes;
    std::unique_ptr<CQuorvaneApp> m_app;
    std::mt19937_64 m_random;
    Qt::MouseButtons m_held;
    QPoint m_pointer; // in form pixels
    std::vector<QPoint> m_bareSpots;
    Expectation m_expected;
    std::deque<QString> m_log;
};

// Weighted so that real drags happen often: most presses land on a handle, and while a button
// is held most actions move the mouse.
const RandomUseTest::Action RandomUseTest::kActions[] = {
    {20, 3, &RandomUseTest::PressLeftOnHandle},
    {5, 2, &RandomUseTest::PressLeftInBox},
    {8, 3, &RandomUseTest::PressRightInBox},
    {4, 1, &RandomUseTest::PressOutsideBox},
    {0, 60, &RandomUseTest::MoveHeld},
    {0, 14, &RandomUseTest::ReleaseHeld},
    {3, 2, &RandomUseTest::ReleaseNotHeld},
    {3, 0, &RandomUseTest::DoubleClickHandle},
    {14, 4, &RandomUseTest::TypeCharacters},
    {2, 0, &RandomUseTest::TypeLongText},
    {14, 2, &RandomUseTest::RetypeValue},
    {4, 0, &RandomUseTest::EnterValues},
    {3, 0, &RandomUseTest::Paste},
    {5, 1, &RandomUseTest::PressEnter},
    {6, 0, &RandomUseTest::ClickCompute},
    {5, 0, &RandomUseTest::ClickSide},
    {6, 0, &RandomUseTest::ClickScale},
};

void RandomUseTest::init()
{
    m_boxes = std::make_unique<MessageBoxCatcher>();
    m_app = std::make_unique<CQuorvaneApp>();
    QVERIFY(m_app->InitInstance(QString()));
    QVERIFY(QTest::qWaitForWindowActive(m_app->MainFrame()));
    // The box is found once at start-up; the tests rely on an unscrolled form.
    QCOMPARE(View()->GetScrollPosition(), QPoint(0, 0));
    m_held = Qt::NoButton;
    m_pointer = View()->m_boxHome.center();
    m_log.clear();

    // Spots of the form outside the box where a press reaches the form: bare, or on a label,
    // which passes it on.
    m_bareSpots.clear();
    for (int y = 0; y < Form()->height(); y += 5) {
        for (int x = 0; x < Form()->width(); x += 5) {
            const QWidget* child = Form()->childAt(x, y);
            if (!View()->m_boxHome.contains(x, y) && (!child || qobject_cast<const QLabel*>(child)))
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
    m_app.reset();
    m_boxes.reset();
}

int RandomUseTest::Checked(const int* ids, int count) const
{
    for (int index = 0; index < count; ++index)
        if (Button(ids[index])->isChecked())
            return index;
    return -1;
}

CBoxMapping RandomUseTest::FormMapping() const
{
    return CBoxMapping(View()->m_boxHome.topLeft(), View()->m_boxHome.size(), View()->m_extent);
}

std::array<CCornerPoint, 3> RandomUseTest::Corners() const
{
    return {View()->m_ptBoat, View()->m_ptSpeed, View()->m_ptWind};
}

QStringList RandomUseTest::Texts() const
{
    QStringList texts;
    for (int index = 0; index < int(std::size(kFields)); ++index)
        texts << Field(index)->text();
    return texts;
}

Snapshot RandomUseTest::Capture() const
{
    const CQuorvaneView* view = View();
    return {Corners(), Texts(), view->m_side, view->m_scale, view->m_extent, view->m_dragMode,
        view->m_panning, m_boxes->Count()};
}

QPoint RandomUseTest::InBoxPoint()
{
    const QRect box = View()->m_boxHome;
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
    if (type == QEvent::MouseButtonRelease)
        m_held &= ~button;
    else if (type != QEvent::MouseMove)
        m_held |= button;
    m_pointer = at;
    QMouseEvent event(type, at, Form()->mapToGlobal(at), button, m_held, Qt::NoModifier);
    QCoreApplication::sendEvent(Form(), &event);
}

bool RandomUseTest::Press(Qt::MouseButton button, const QPoint& at, const QString& what)
{
    if (m_held & button)
        return false;
    const bool inBox = View()->m_boxHome.contains(at);
    m_expected.effect = Effect::kNoValueChange;
    if (button == Qt::LeftButton && !inBox)
        m_expected.startsDrag = false;
    if (button == Qt::RightButton)
        m_expected.startsMove = inBox;
    Log(QStringLiteral("%1 press at (%2, %3)%4%5")
            .arg(button == Qt::LeftButton ? "left" : "right")
            .arg(at.x())
            .arg(at.y())
            .arg(inBox ? "" : ", outside the box", what));
    SendMouse(QEvent::MouseButtonPress, button, at);
    return true;
}

bool RandomUseTest::PressLeftOnHandle()
{
    const int corner = Uniform(0, 2);
    const QPoint at
        = FormMapping().ToDevice(Corners()[corner]) + QPoint(Uniform(-3, 3), Uniform(-3, 3));
    if (!Press(Qt::LeftButton, at, QStringLiteral(", on handle %1").arg(corner)))
        return false;
    // Three pixels are less than the hit tolerance at every scale.
    if (View()->m_boxHome.contains(at))
        m_expected.startsDrag = true;
    return true;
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
    const QPoint at = FormMapping().ToDevice(Corners()[Uniform(0, 2)]);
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

void RandomUseTest::ExpectCompute(Effect effect, int side, int scale)
{
    m_expected.effect = effect;
    m_expected.side = side;
    m_expected.scale = scale;
    m_expected.inputs = Texts();
}

bool RandomUseTest::PressEnter()
{
    const int index = TypingField();
    if (index < 0)
        return false;
    ExpectCompute(Effect::kCompute, Checked(kSideRadios, 2), Checked(kScaleRadios, 4));
    Log(QStringLiteral("Enter in field %1").arg(index));
    QTest::keyClick(Field(index), Qt::Key_Return);
    return true;
}

bool RandomUseTest::ClickCompute()
{
    if (m_held != Qt::NoButton)
        return false;
    ExpectCompute(Effect::kCompute, Checked(kSideRadios, 2), Checked(kScaleRadios, 4));
    Log(QStringLiteral("click Compute"));
    QTest::mouseClick(Button(IDC_COMPUTE), Qt::LeftButton);
    return true;
}

bool RandomUseTest::ClickSide()
{
    if (m_held != Qt::NoButton)
        return false;
    const int side = Uniform(0, 1);
    ExpectCompute(Effect::kCompute, side, Checked(kScaleRadios, 4));
    m_expected.clearsOutputs = true;
    Log(QStringLiteral("click %1").arg(side == CWindTriangle::kPort ? "Port" : "Starboard"));
    QTest::mouseClick(Button(kSideRadios[side]), Qt::LeftButton);
    return true;
}

bool RandomUseTest::ClickScale()
{
    if (m_held != Qt::NoButton)
        return false;
    const int scale = Uniform(0, CWindTriangle::kScaleCount - 1);
    ExpectCompute(Effect::kScale, Checked(kSideRadios, 2), scale);
    Log(QStringLiteral("click %1 Knots").arg(10 * (scale + 1)));
    QTest::mouseClick(Button(kScaleRadios[scale]), Qt::LeftButton);
    return true;
}

QString RandomUseTest::CheckAlways() const
{
    const CQuorvaneView* view = View();
    const CCornerPoint& a = view->m_ptBoat;
    const CCornerPoint& b = view->m_ptSpeed;
    if (a.x != b.x || b.y < a.y)
        return QStringLiteral("boat speed not straight up: A %1, B %2")
            .arg(Describe(a), Describe(b));

    for (int index = 0; index < 2; ++index)
        if (Button(kSideRadios[index])->isChecked() != (view->m_side == index))
            return QStringLiteral("side radio %1 marked %2 with m_side %3")
                .arg(index)
                .arg(Button(kSideRadios[index])->isChecked())
                .arg(view->m_side);
    for (int index = 0; index < 4; ++index)
        if (Button(kScaleRadios[index])->isChecked() != (view->m_scale == index))
            return QStringLiteral("scale radio %1 marked %2 with m_scale %3")
                .arg(index)
                .arg(Button(kScaleRadios[index])->isChecked())
                .arg(view->m_scale);

    const std::pair<int, const char*> outputs[]
        = {{kTrueSpeed, kSpeedFormat}, {kTrueAngle, kAngleFormat}, {kTrueDir, kDirectionFormat}};
    for (const auto& [index, format] : outputs) {
        const QString text = Field(index)->text();
        // An edit empties the true wind speed and angle, never the direction.
        const bool shown = text == QStringLiteral("---") || ShowsNumber(text, format)
            || (text.isEmpty() && index != kTrueDir);
        if (!shown)
            return QStringLiteral("output %1 shows \"%2\"").arg(index).arg(text);
    }

    if (m_held == Qt::NoButton && Form()->cursor().shape() == Qt::BlankCursor)
        return QStringLiteral("the cursor stays hidden with no button held");
    if (view->m_dragMode != CQuorvaneView::kNoDrag && !(m_held & Qt::LeftButton))
        return QStringLiteral("drag mode %1 without the left button").arg(view->m_dragMode);
    if (view->m_panning != 0 && !(m_held & Qt::RightButton))
        return QStringLiteral("moving the triangle without the right button");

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
    if (Corners() != before.corners)
        return QStringLiteral("the triangle moved: A %1, B %2, C %3")
            .arg(Describe(View()->m_ptBoat), Describe(View()->m_ptSpeed),
                Describe(View()->m_ptWind));
    if (Texts() != before.texts)
        return QStringLiteral("fields changed from \"%1\" to \"%2\"")
            .arg(before.texts.join("|"), Texts().join("|"));
    return {};
}

QString RandomUseTest::CheckBounds() const
{
    // The box at its mapped place, less the margins of the scale.
    const CQuorvaneView* view = View();
    const int margin = CWindTriangle::MarginForScale(view->m_scale);
    const int e = view->m_extent;
    const CLogicalRect& r = view->m_dragBounds;
    if (r.left != margin || r.right != e - margin || r.bottom != 220 || r.top != e - 220)
        return QStringLiteral("drag bounds x %1..%2, y %3..%4 at extent %5 and scale %6")
            .arg(r.left)
            .arg(r.right)
            .arg(r.bottom)
            .arg(r.top)
            .arg(e)
            .arg(view->m_scale);
    return {};
}

QString RandomUseTest::CheckFieldsFollowCorners() const
{
    CWindTriangle model;
    model.m_ptBoat = View()->m_ptBoat;
    model.m_ptSpeed = View()->m_ptSpeed;
    model.m_ptWind = View()->m_ptWind;
    model.m_heading = View()->m_heading;
    model.RecalcSide();
    model.RecalcLengths();
    model.RecalcApparentAngle();
    model.RecalcTrueAngle();
    const QStringList expected = FormTexts(model);
    if (Texts() != expected)
        return QStringLiteral("after a drag step the fields show \"%1\", the corners give \"%2\"")
            .arg(Texts().join("|"), expected.join("|"));
    if (View()->m_side != model.m_side)
        return QStringLiteral("side %1 where the wind point gives %2")
            .arg(View()->m_side)
            .arg(model.m_side);
    return {};
}

QString RandomUseTest::CheckMove(const Snapshot& before) const
{
    if (before.dragMode == CQuorvaneView::kNoDrag && before.panning == 0)
        return CheckUnchanged(before);
    if (QString fault = CheckBounds(); !fault.isEmpty())
        return fault;

    // Whatever the move changed lies within the bounds; only a speed point held at the
    // shortest boat speed may stand above them.
    const std::array<CCornerPoint, 3> after = Corners();
    const CLogicalRect& r = View()->m_dragBounds;
    for (int i = 0; i < 3; ++i) {
        const CCornerPoint& p = after[i];
        const bool xOut = p.x != before.corners[i].x && (p.x < r.left || p.x > r.right);
        const bool atShortest
            = i == 1 && before.dragMode == CQuorvaneView::kDragSpeed && p.y == after[0].y + 50;
        const bool yOut
            = p.y != before.corners[i].y && (p.y < r.bottom || p.y > r.top) && !atShortest;
        if (xOut || yOut)
            return QStringLiteral("corner %1 moved to %2, outside the bounds")
                .arg(i)
                .arg(Describe(p));
    }

    const auto shift = [](const CCornerPoint& p, const CCornerPoint& q) {
        return CCornerPoint {q.x - p.x, q.y - p.y};
    };
    if (before.dragMode == CQuorvaneView::kNoDrag) {
        // The whole triangle: the same shift for each corner, and no value changes.
        const CCornerPoint moved = shift(before.corners[0], after[0]);
        for (int i = 1; i < 3; ++i)
            if (shift(before.corners[i], after[i]) != moved)
                return QStringLiteral("moving the whole triangle changed its shape");
        if (Texts() != before.texts)
            return QStringLiteral("moving the whole triangle changed the fields");
        return {};
    }

    if (before.panning == 0) {
        const auto& [a0, b0, c0] = before.corners;
        const auto& [a, b, c] = after;
        bool kept = true;
        switch (before.dragMode) {
        case CQuorvaneView::kDragBoat:
            kept = c == c0
                && ((a.y == a0.y && b.y == b0.y) || b.y - a.y == std::max(b0.y - a0.y, 50));
            break;
        case CQuorvaneView::kDragWind:
            kept = a == a0 && b == b0;
            break;
        case CQuorvaneView::kDragSpeed:
            kept = a == a0 && b.x == b0.x;
            break;
        }
        if (!kept)
            return QStringLiteral("drag mode %1 moved A %2 to %3, B %4 to %5, C %6 to %7")
                .arg(before.dragMode)
                .arg(Describe(a0), Describe(a), Describe(b0), Describe(b), Describe(c0),
                    Describe(c));
    }
    return CheckFieldsFollowCorners();
}

QString RandomUseTest::CheckEdit(const Snapshot& before) const
{
    const QStringList texts = Texts();
    const int edited = m_expected.field;
    for (int index = 0; index < 4; ++index)
        if (index != edited && texts[index] != before.texts[index])
            return QStringLiteral("editing field %1 changed field %2").arg(edited).arg(index);
    if (texts[edited] != before.texts[edited]
        && (!texts[kTrueSpeed].isEmpty() || !texts[kTrueAngle].isEmpty()))
        return QStringLiteral("an edit left the true wind speed and angle shown");
    if (texts[kTrueDir] != before.texts[kTrueDir])
        return QStringLiteral("an edit changed the true wind direction");
    if (Corners() != before.corners)
        return QStringLiteral("an edit moved the triangle");
    const QLineEdit* field = Field(edited);
    if (field->fontMetrics().horizontalAdvance(field->text()) >= field->width())
        return QStringLiteral("field %1 took more than fits: %2 characters")
            .arg(edited)
            .arg(field->text().size());
    return {};
}

QString RandomUseTest::CheckCompute(const Snapshot& before) const
{
    CWindTriangle model;
    QString message;
    for (const InputField& input : kReadOrder) {
        const std::optional<double> value
            = ParseFieldNumber(m_expected.inputs[input.field].toStdString());
        if (!value)
            message = QStringLiteral("Please enter a number.");
        else if (*value < 0 || *value > input.maximum)
            message = RangeMessage(input.maximum);
        else
            model.*input.value = *value;
        if (!message.isEmpty())
            break;
    }

    const int boxes = m_boxes->Count() - before.boxes;
    if (!message.isEmpty()) {
        if (boxes != 1)
            return QStringLiteral("%1 boxes where one says \"%2\"").arg(boxes).arg(message);
        if (m_boxes->Last().text != message || !m_boxes->Last().closedByOk)
            return QStringLiteral("the box says \"%1\" where \"%2\" is due")
                .arg(m_boxes->Last().text, message);
        // Nothing is built from a half-read form.
        Snapshot expected = before;
        expected.texts = m_expected.inputs;
        if (m_expected.clearsOutputs)
            expected.texts[kTrueSpeed] = expected.texts[kTrueAngle] = QString();
        if (View()->m_side != before.side || View()->m_scale != before.scale)
            return QStringLiteral("a refused read changed the side or the scale");
        return CheckUnchanged(expected);
    }
    if (boxes != 0)
        return QStringLiteral("valid inputs gave the box \"%1\"").arg(m_boxes->Last().text);

    model.m_appLen = model.m_appSpeed * 100;
    model.m_speedLen = model.m_boatSpeed * 100;
    model.m_side = m_expected.side;
    model.m_scale = m_expected.scale;
    model.m_extent = before.extent;
    model.BuildTriangle();
    model.RecalcLengths();
    model.RecalcTrueAngle();
    const std::array<CCornerPoint, 3> corners = {model.m_ptBoat, model.m_ptSpeed, model.m_ptWind};
    if (Corners() != corners || View()->m_scale != model.m_scale
        || View()->m_extent != model.m_extent || View()->m_side != model.m_side)
        return QStringLiteral("built A %1, B %2, C %3 at scale %4, extent %5, side %6 where the "
                              "model builds A %7, B %8, C %9 at scale %10, extent %11, side %12")
            .arg(
                Describe(View()->m_ptBoat), Describe(View()->m_ptSpeed), Describe(View()->m_ptWind))
            .arg(View()->m_scale)
            .arg(View()->m_extent)
            .arg(View()->m_side)
            .arg(Describe(corners[0]), Describe(corners[1]), Describe(corners[2]))
            .arg(model.m_scale)
            .arg(model.m_extent)
            .arg(model.m_side);
    const QStringList expected = FormTexts(model);
    if (Texts() != expected)
        return QStringLiteral("computed fields \"%1\" where the model gives \"%2\"")
            .arg(Texts().join("|"), expected.join("|"));
    return {};
}

QString RandomUseTest::CheckScale(const Snapshot& before) const
{
    const int scale = m_expected.scale;
    CWindTriangle present;
    present.m_ptSpeed = before.corners[1];
    present.m_ptWind = before.corners[2];
    if (scale < CWindTriangle::kScaleCount - 1 && !present.FitsScale(scale))
        return CheckCompute(before);

    // Switched: the same triangle, moved sideways to the margin of the scale.
    const CQuorvaneView* view = View();
    if (view->m_scale != scale || view->m_extent != CWindTriangle::ExtentForScale(scale))
        return QStringLiteral("scale %1, extent %2 after a click on scale %3")
            .arg(view->m_scale)
            .arg(view->m_extent)
            .arg(scale);
    const std::array<CCornerPoint, 3> after = Corners();
    const int dx = after[0].x - before.corners[0].x;
    const int leftmost = std::min({after[0].x, after[1].x, after[2].x});
    for (int i = 0; i < 3; ++i)
        if (after[i].x - before.corners[i].x != dx || after[i].y != before.corners[i].y)
            return QStringLiteral("switching the scale changed the triangle's shape");
    if (leftmost != CWindTriangle::MarginForScale(scale))
        return QStringLiteral("leftmost corner at %1 after a switch to scale %2")
            .arg(leftmost)
            .arg(scale);
    if (Texts() != before.texts || m_boxes->Count() != before.boxes)
        return QStringLiteral("switching the scale changed the fields or raised a box");
    return {};
}

QString RandomUseTest::CheckExpected(const Snapshot& before) const
{
    const CQuorvaneView* view = View();
    if (m_expected.startsDrag
        && (view->m_dragMode != CQuorvaneView::kNoDrag) != *m_expected.startsDrag)
        return QStringLiteral("drag mode %1 after the press").arg(view->m_dragMode);
    if (m_expected.startsMove) {
        if (*m_expected.startsMove && view->m_panning != 1)
            return QStringLiteral("a right press in the box started no move");
        if (!*m_expected.startsMove && view->m_panning != before.panning)
            return QStringLiteral("a right press outside the box changed the move");
    }
    if (m_expected.startsDrag.value_or(false) || m_expected.startsMove.value_or(false))
        if (QString fault = CheckBounds(); !fault.isEmpty())
            return fault;
    if (m_expected.effect != Effect::kCompute && m_expected.effect != Effect::kScale
        && m_boxes->Count() != before.boxes)
        return QStringLiteral("a box came up: %1").arg(m_boxes->Last().text);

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
    for (;;) {
        int total = 0;
        for (const Action& action : kActions)
            total += m_held ? action.heldWeight : action.idleWeight;
        int pick = Uniform(0, total - 1);
        const Action* chosen = kActions;
        while ((pick -= m_held ? chosen->heldWeight : chosen->idleWeight) >= 0)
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
    int dragSteps = 0, wholeSteps = 0, built = 0, refused = 0;
    for (unsigned long long step = 1; step <= steps; ++step) {
        const Snapshot before = Capture();
        m_expected = {};
        RunRandomAction();
        QCoreApplication::processEvents();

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
            dragSteps += before.dragMode != CQuorvaneView::kNoDrag;
            wholeSteps += before.panning != 0;
        }
        if (m_expected.effect == Effect::kCompute || m_expected.effect == Effect::kScale) {
            refused += m_boxes->Count() != before.boxes;
            built += m_boxes->Count() == before.boxes && Corners() != before.corners;
        }
    }

    const QString summary = QStringLiteral("%1 corner drag steps, %2 whole-triangle steps, %3 "
                                           "triangles built, %4 reads refused")
                                .arg(dragSteps)
                                .arg(wholeSteps)
                                .arg(built)
                                .arg(refused);
    qInfo("%s", qPrintable(summary));
    // A long run that never reached the main paths checked nothing.
    if (steps >= 1000)
        QVERIFY2(dragSteps > 0 && wholeSteps > 0 && built > 0 && refused > 0, qPrintable(summary));
}

QUORVANE_TEST_MAIN(RandomUseTest)
#include "RandomUseTest.moc"
