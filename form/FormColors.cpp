#include "FormColors.h"

#include "ColorScheme.h"
#include "ControlIds.h"

#include <QLineEdit>
#include <algorithm>

namespace {

// The Compute button and the diagram draw themselves, the logo lies on the form's background,
// and the form paints the panels.
constexpr int kSelfColoured[]
    = {IDC_COMPUTE, IDC_DIAGRAM_BOX, IDC_LOGO, IDC_VESSEL_PANEL, IDC_WIND_PANEL, IDC_OUTPUT_PANEL};

enum class Backdrop { Form, Panel, Field };

struct ControlColors
{
    QRgb SColorScheme::* text;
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
    case IDC_FIT_NOTE:
        return {&SColorScheme::formText, Backdrop::Form};
    case IDC_VESSEL_SPEED_LABEL:
    case IDC_HEADING_LABEL:
        return {&SColorScheme::vesselText, Backdrop::Panel};
    case IDC_VESSEL_SPEED:
    case IDC_HEADING:
        return {&SColorScheme::vesselText, Backdrop::Field};
    case IDC_APP_SPEED_LABEL:
    case IDC_APP_ANGLE_LABEL:
    case IDC_PORT:
    case IDC_STARBOARD:
        return {&SColorScheme::apparentText, Backdrop::Panel};
    case IDC_APP_SPEED:
    case IDC_APP_ANGLE:
        return {&SColorScheme::apparentText, Backdrop::Field};
    case IDC_TRUE_SPEED_LABEL:
    case IDC_TRUE_ANGLE_LABEL:
    case IDC_TRUE_DIR_LABEL:
    case IDC_TRUE_SPEED:
    case IDC_TRUE_ANGLE:
    case IDC_TRUE_DIR:
        return {&SColorScheme::trueText, Backdrop::Panel};
    default:
        return {nullptr, Backdrop::Panel};
    }
}

} // namespace

void ApplyFormColors(const QHash<int, QWidget*>& controls, const SColorScheme& colours)
{
    for (auto it = controls.cbegin(); it != controls.cend(); ++it) {
        QWidget* control = it.value();
        if (std::find(std::begin(kSelfColoured), std::end(kSelfColoured), it.key())
            != std::end(kSelfColoured))
            continue;
        const ControlColors colors = ColorsOf(it.key());
        const bool isField = qobject_cast<QLineEdit*>(control) != nullptr;
        const QRgb backdrop = colors.backdrop == Backdrop::Form ? colours.formBackground
            : colors.backdrop == Backdrop::Field                ? colours.field
                                                                : colours.panel;
        QPalette palette = control->palette();
        palette.setColor(isField ? QPalette::Base : control->backgroundRole(), QColor(backdrop));
        if (colors.text) {
            for (QPalette::ColorRole role :
                {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
                palette.setColor(role, QColor(colours.*colors.text));
        }
        control->setPalette(palette);
        control->setAutoFillBackground(!isField);
    }
}

void MarkStale(int id, QWidget* control, bool stale, const SColorScheme& colours)
{
    const ControlColors colors = ColorsOf(id);
    if (!colors.text)
        return;
    QPalette palette = control->palette();
    palette.setColor(QPalette::Text, QColor(stale ? colours.disabledText : colours.*(colors.text)));
    control->setPalette(palette);
}
