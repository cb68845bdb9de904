// Text colours and backgrounds of the form's controls.
#include "QuorvaneView.h"

#include "ControlIds.h"

#include <QLineEdit>
#include <optional>

namespace {

const QColor kRed(250, 0, 0);
const QColor kGreen(0, 128, 0);
const QColor kBlue(0, 0, 250);

enum class Backdrop { Form, Panel, White };

struct ControlColors
{
    std::optional<QColor> text;
    Backdrop backdrop;
};

ControlColors ColorsOf(int id)
{
    switch (id) {
    case IDC_SCALE_10:
    case IDC_SCALE_20:
    case IDC_SCALE_30:
    case IDC_SCALE_40:
    case IDC_SCALE_LABEL:
    case IDC_DRAG_HINT:
        return {Qt::black, Backdrop::Form};
    case IDC_VESSEL_SPEED_LABEL:
    case IDC_HEADING_LABEL:
        return {kRed, Backdrop::Panel};
    case IDC_VESSEL_SPEED:
    case IDC_HEADING:
        return {kRed, Backdrop::White};
    case IDC_APP_SPEED_LABEL:
    case IDC_APP_ANGLE_LABEL:
    case IDC_PORT:
    case IDC_STARBOARD:
        return {kGreen, Backdrop::Panel};
    case IDC_APP_SPEED:
    case IDC_APP_ANGLE:
        return {kGreen, Backdrop::White};
    case IDC_TRUE_SPEED_LABEL:
    case IDC_TRUE_ANGLE_LABEL:
    case IDC_TRUE_DIR_LABEL:
    case IDC_TRUE_SPEED:
    case IDC_TRUE_ANGLE:
    case IDC_TRUE_DIR:
        return {kBlue, Backdrop::Panel};
    default:
        return {std::nullopt, Backdrop::Panel};
    }
}

} // namespace

void CQuorvaneView::ApplyColors()
{
    for (auto it = m_controls.cbegin(); it != m_controls.cend(); ++it) {
        QWidget* control = it.value();
        // The Compute button draws itself; the logo lies on the form's background.
        if (it.key() == IDC_COMPUTE || it.key() == IDC_LOGO || control->isHidden())
            continue;
        const ControlColors colors = ColorsOf(it.key());
        const bool isField = qobject_cast<QLineEdit*>(control) != nullptr;
        const QColor backdrop = colors.backdrop == Backdrop::Form
            ? BackgroundColor()
            : (colors.backdrop == Backdrop::White ? m_brWhite : m_brPanel).color();
        QPalette palette = control->palette();
        palette.setColor(isField ? QPalette::Base : control->backgroundRole(), backdrop);
        if (colors.text) {
            for (QPalette::ColorRole role :
                {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
                palette.setColor(role, *colors.text);
        }
        control->setPalette(palette);
        control->setAutoFillBackground(!isField);
    }
}
