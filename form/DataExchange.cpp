/*
 * Carries values between the form's controls and the wind triangle, in both directions. One table,
 * kInputs, ties each input field to its entered value, its triangle value, its format and its
 * range, and the reading and writing methods loop over it. Text goes through SetText, which leaves
 * a field alone when nothing changes. The true speed last written is kept in knots in m_trueKnots,
 * so that a change of unit can rewrite it; methods that empty the result fields or mark them
 * unknown also drop it.
 */
#include "DataExchange.h"

#include "ControlIds.h"
#include "FieldText.h"
#include "FormTexts.h"
#include "MessageBox.h"
#include "QuorvaneView.h"
#include "WindTriangle.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLineEdit>

namespace {

// One row per input field. The two member pointers name the same quantity on either side: as the
// user typed it and as the triangle holds it.
struct InputField
{
    int id;
    double SEnteredValues::* entered;
    // The value the field shows once the triangle is built.
    double CWindTriangle::* shown;
    const char* format;
    // Both limits are themselves accepted.
    double minimum, maximum;
};

// In reading order; the first field that fails ends the read.
constexpr InputField kInputs[] = {
    {IDC_APP_ANGLE, &SEnteredValues::appAngle, &CWindTriangle::m_appAngle, kAngleInputFormat, 0,
        180},
    {IDC_APP_SPEED, &SEnteredValues::appSpeed, &CWindTriangle::m_appSpeed, kSpeedFormat, 0, 60},
    {IDC_VESSEL_SPEED, &SEnteredValues::boatSpeed, &CWindTriangle::m_boatSpeed, kSpeedFormat, 0,
        40},
    {IDC_HEADING, &SEnteredValues::heading, &CWindTriangle::m_heading, kHeadingFormat, 0, 360},
};

// The result fields, which are written but never read back here.
constexpr int kOutputs[] = {IDC_TRUE_SPEED, IDC_TRUE_ANGLE, IDC_TRUE_DIR};

QString RangeMessage(double minimum, double maximum)
{
    // With %.15g whole limits appear without decimals, as 0 and 180, and fractions without binary
    // noise.
    return CDataExchange::tr(kOutOfRange)
        .arg(QString::fromStdString(FormatField("%.15g", minimum)),
            QString::fromStdString(FormatField("%.15g", maximum)));
}

// Marks the button of the index, or none for an index outside the group.
void MarkRadio(QButtonGroup* group, int index)
{
    // Also covers a group with nothing marked that is to stay so, as checkedId is then -1.
    if (group->checkedId() == index)
        return;
    // An exclusive group does not let its checked button be unchecked, so exclusivity is lifted
    // while the marks are set and restored afterwards.
    group->setExclusive(false);
    for (QAbstractButton* button : group->buttons())
        button->setChecked(group->id(button) == index);
    group->setExclusive(true);
}

} // namespace

CDataExchange::CDataExchange(const QHash<int, QWidget*>& controls, QButtonGroup* sides,
    QButtonGroup* scales, QWidget* parent)
    : m_controls(controls)
    , m_sides(sides)
    , m_scales(scales)
    , m_parent(parent)
{ }

// Returns all values or none: at the first bad field the user is warned, the field gets the focus
// and nothing read so far is handed on.
std::optional<SEnteredValues> CDataExchange::Read() const
{
    SEnteredValues entered;
    for (const InputField& input : kInputs) {
        QLineEdit* field = Field(input.id);
        const std::optional<double> value = ParseFieldNumber(field->text().toStdString());
        if (!value) {
            FailField(field, tr(kNotANumber));
            return std::nullopt;
        }
        if (*value < input.minimum || *value > input.maximum) {
            FailField(field, RangeMessage(input.minimum, input.maximum));
            return std::nullopt;
        }
        entered.*input.entered = *value;
    }
    // The buttons' ids are the side values themselves, as MarkRadios also relies on.
    entered.side = m_sides->checkedId();
    return entered;
}

void CDataExchange::Write(const CWindTriangle& triangle)
{
    for (const InputField& input : kInputs)
        SetText(input.id, FormatField(input.format, triangle.*input.shown));
    WriteResults(triangle);
}

// Shows the given values rather than the triangle's own; only the scale comes from the triangle.
void CDataExchange::Write(const CWindTriangle& triangle, const SFieldValues& values)
{
    for (const InputField& input : kInputs)
        SetText(input.id, FormatField(input.format, values.inputs.*input.entered));
    WriteTrueWind(values.trueSpeed, values.trueAngle, values.trueDirection);
    MarkRadio(m_sides, values.inputs.side);
    MarkRadio(m_scales, triangle.m_scale);
}

void CDataExchange::Update(const CWindTriangle& triangle, const CWindTriangle& previous)
{
    // Only inputs whose value differs are rewritten, so an untouched field keeps its text,
    // including digits that its format would round away.
    for (const InputField& input : kInputs)
        if (triangle.*input.shown != previous.*input.shown)
            SetText(input.id, FormatField(input.format, triangle.*input.shown));
    WriteResults(triangle);
}

void CDataExchange::WriteComputed(const CWindTriangle& triangle, const SEnteredValues& entered)
{
    WriteInputs(triangle, entered, true);
}

void CDataExchange::WriteEntered(const CWindTriangle& triangle, const SEnteredValues& entered)
{
    WriteInputs(triangle, entered, false);
}

// Decides for each field whether the formatted text stands for exactly what was entered. If so,
// that text is written; if not, the typed text stays, or the entered value is written out in up to
// 15 digits.
void CDataExchange::WriteInputs(
    const CWindTriangle& triangle, const SEnteredValues& entered, bool keepTyped)
{
    for (const InputField& input : kInputs) {
        const std::string text = FormatField(input.format, triangle.*input.shown);
        // With a format of one decimal, an entered 12.5 reads back equal and is written tidily,
        // while 12.34 reads back as 12.3 and is not replaced by it.
        if (ParseFieldNumber(text) == entered.*input.entered)
            SetText(input.id, text);
        else if (!keepTyped) {
            SetText(input.id, FormatField("%.15g", entered.*input.entered));
            // A value longer than its field shows from its first digit.
            Field(input.id)->setCursorPosition(0);
        }
    }
    WriteResults(triangle);
}

// Reads without warnings or range checks: a field that does not parse falls back to the triangle's
// value, and the side is the triangle's.
SEnteredValues CDataExchange::Shown(const CWindTriangle& triangle) const
{
    SEnteredValues shown = triangle.Entered();
    for (const InputField& input : kInputs)
        if (const std::optional<double> value
            = ParseFieldNumber(Field(input.id)->text().toStdString()))
            shown.*input.entered = *value;
    return shown;
}

void CDataExchange::WriteResults(const CWindTriangle& triangle)
{
    WriteTrueWind(triangle.m_trueSpeed, triangle.m_trueAngle, triangle.m_trueDir);
    MarkRadios(triangle);
}

void CDataExchange::SetSpeedUnit(SpeedUnit unit)
{
    m_speedUnit = unit;
    // Without a known speed only the unit is remembered, and the field stays empty or unknown.
    if (m_trueKnots)
        WriteTrueSpeed(*m_trueKnots);
}

void CDataExchange::WriteTrueSpeed(double knots)
{
    // Kept in knots because the shown text is rounded: a whole Beaufort number could not be turned
    // back into the speed it came from.
    m_trueKnots = knots;
    const char* format = m_speedUnit == SpeedUnit::kBeaufort ? "%4.0f" : kSpeedFormat;
    SetText(IDC_TRUE_SPEED, FormatField(format, SpeedInUnit(knots, m_speedUnit)));
}

void CDataExchange::WriteTrueWind(double speed, double angle, double direction)
{
    WriteTrueSpeed(speed);
    SetText(IDC_TRUE_ANGLE, FormatField(kAngleFormat, angle));
    SetText(IDC_TRUE_DIR, FormatDirection(direction));
}

void CDataExchange::MarkRadios(const CWindTriangle& triangle)
{
    MarkRadio(m_sides, triangle.m_side);
    MarkRadio(m_scales, triangle.m_scale);
}

void CDataExchange::ClearOutputs()
{
    // Forgotten along with the text, or the next change of unit would write the old speed into the
    // emptied field.
    m_trueKnots.reset();
    for (int id : kOutputs)
        Field(id)->clear();
}

void CDataExchange::WriteUnknownResults()
{
    m_trueKnots.reset();
    for (int id : kOutputs)
        SetText(id, kUnknownResult);
}

void CDataExchange::ClearHeading()
{
    // The true direction goes with the heading; the true speed and angle stay, and so does
    // m_trueKnots.
    for (int id : {IDC_HEADING, IDC_TRUE_DIR})
        Field(id)->clear();
}

void CDataExchange::FailField(QLineEdit* field, const QString& message) const
{
    ShowWarning(m_parent, message);
    // Focus and selection come after the message, so that the next typing replaces the rejected
    // text.
    field->setFocus();
    field->selectAll();
}

void CDataExchange::SetText(int id, const std::string& text)
{
    const QString shown = QString::fromStdString(text);
    QLineEdit* field = Field(id);
    // Setting even the same text would move the cursor to the end and clear the selection and the
    // undo history.
    if (field->text() != shown)
        field->setText(shown);
}

QLineEdit* CDataExchange::Field(int id) const
{
    // The cast is unchecked: every id used here must be in m_controls and belong to a line edit.
    return static_cast<QLineEdit*>(m_controls.value(id));
}
