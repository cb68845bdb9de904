// The handlers of the form's button, radios and input fields.
#include "QuorvaneView.h"

#include "ControlIds.h"

#include <QLineEdit>

void CQuorvaneView::OnCompute()
{
    if (!UpdateData(true)) {
        // Nothing is built from a half-read form; a radio click that led here is undone.
        MarkRadioGroups();
        return;
    }
    BuildTriangle();
    RecalcLengths();
    RecalcTrueAngle();
    UpdateData(false);
}

void CQuorvaneView::OnScale(int scale)
{
    if (scale < kScaleCount - 1 && !FitsScale(scale)) {
        OnCompute();
        return;
    }
    SetScale(scale);
}

void CQuorvaneView::OnSideChanged()
{
    ClearTrueWindOutputs();
    BlankBox();
    OnCompute();
}

void CQuorvaneView::OnInputChanged()
{
    if (m_exchanging)
        return;
    ClearTrueWindOutputs();
    BlankBox();
}

void CQuorvaneView::ClearTrueWindOutputs()
{
    Field(IDC_TRUE_SPEED)->clear();
    Field(IDC_TRUE_ANGLE)->clear();
}
