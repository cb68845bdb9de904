// The exchange between the model and the form's fields.
#include "QuorvaneView.h"

#include "ControlIds.h"
#include "FieldText.h"
#include "MessageBox.h"
#include "Strings.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLineEdit>
#include <QScopedValueRollback>

namespace {

struct InputField
{
    int id;
    double CWindTriangle::* value;
    double minimum, maximum;
};

// In reading order; the first field that fails ends the read.
constexpr InputField kInputs[] = {
    {IDC_APP_ANGLE, &CWindTriangle::m_appAngle, 0, 180},
    {IDC_APP_SPEED, &CWindTriangle::m_appSpeed, 0, 60},
    {IDC_VESSEL_SPEED, &CWindTriangle::m_boatSpeed, 0, 40},
    {IDC_HEADING, &CWindTriangle::m_heading, 0, 360},
};

QString RangeMessage(double minimum, double maximum)
{
    return QString::fromUtf8(kOutOfRange)
        .arg(QString::fromStdString(FormatField("%.15g", minimum)),
            QString::fromStdString(FormatField("%.15g", maximum)));
}

// Marks the button of the index, or none for an index outside the group.
void MarkRadio(QButtonGroup* group, int index)
{
    group->setExclusive(false);
    for (QAbstractButton* button : group->buttons())
        button->setChecked(group->id(button) == index);
    group->setExclusive(true);
}

} // namespace

bool CQuorvaneView::UpdateData(bool saveAndValidate)
{
    const QScopedValueRollback<bool> lock(m_exchanging, true);
    if (saveAndValidate)
        return ReadForm();
    WriteForm();
    return true;
}

void CQuorvaneView::WriteForm()
{
    m_appSpeed = m_appLen * 0.01;
    m_trueSpeed = m_trueLen * 0.01;
    m_boatSpeed = m_speedLen * 0.01;
    m_trueDir = ComputeTrueDirection();
    SetFieldText(IDC_APP_ANGLE, FormatField(kAngleInputFormat, m_appAngle));
    SetFieldText(IDC_APP_SPEED, FormatField(kSpeedFormat, m_appSpeed));
    SetFieldText(IDC_TRUE_ANGLE, FormatField(kAngleFormat, m_trueAngle));
    SetFieldText(IDC_TRUE_SPEED, FormatField(kSpeedFormat, m_trueSpeed));
    SetFieldText(IDC_TRUE_DIR, FormatDirection(m_trueDir));
    SetFieldText(IDC_HEADING, FormatField(kHeadingFormat, m_heading));
    SetFieldText(IDC_VESSEL_SPEED, FormatField(kSpeedFormat, m_boatSpeed));
    MarkRadioGroups();
}

bool CQuorvaneView::ReadForm()
{
    for (const InputField& input : kInputs) {
        QLineEdit* field = Field(input.id);
        const std::optional<double> value = ParseFieldNumber(field->text().toStdString());
        if (!value) {
            FailField(field, QString::fromUtf8(kNotANumber));
            return false;
        }
        this->*input.value = *value;
        if (*value < input.minimum || *value > input.maximum) {
            FailField(field, RangeMessage(input.minimum, input.maximum));
            return false;
        }
    }
    m_appLen = m_appSpeed * 100;
    m_speedLen = m_boatSpeed * 100;
    m_scale = m_scaleGroup->checkedId();
    m_side = m_sideGroup->checkedId();
    return true;
}

void CQuorvaneView::FailField(QLineEdit* field, const QString& message)
{
    ShowWarning(this, message);
    field->setFocus();
    field->selectAll();
}

void CQuorvaneView::MarkRadioGroups()
{
    MarkRadio(m_sideGroup, m_side);
    MarkRadio(m_scaleGroup, m_scale);
}

void CQuorvaneView::SetFieldText(int id, const std::string& text)
{
    Field(id)->setText(QString::fromStdString(text));
}

QLineEdit* CQuorvaneView::Field(int id) const
{
    return static_cast<QLineEdit*>(GetDlgItem(id));
}
