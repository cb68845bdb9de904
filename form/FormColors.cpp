/*
 * Colours the form's controls by identifier. ColorsOf is the one table of text colours and
 * backdrops; ApplyFormColors writes both into each control's palette, while MarkStale changes the
 * text alone and takes the usual colour back from the same table. ApplyFormColors knows nothing of
 * stale controls and overwrites their grey, so a stale mark has to be set again after it.
 */
#include "FormColors.h"

#include "ControlIds.h"
#include "Palette.h"

#include <QLineEdit>
#include <algorithm>
#include <optional>

namespace {

// The Compute button and the diagram draw themselves, the logo lies on the form's background,
// and the form paints the panels.
constexpr int kSelfColoured[]
    = {IDC_COMPUTE, IDC_DIAGRAM_BOX, IDC_LOGO, IDC_VESSEL_PANEL, IDC_WIND_PANEL, IDC_OUTPUT_PANEL};

enum class Backdrop { Form, Panel, White };

struct ControlColors
{
    // Empty leaves the text in the colour its palette already has.
    std::optional<QRgb> text;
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
        return {Palette::kBlack, Backdrop::Form};
    case IDC_VESSEL_SPEED_LABEL:
    case IDC_HEADING_LABEL:
        return {Palette::kVesselText, Backdrop::Panel};
    case IDC_VESSEL_SPEED:
    case IDC_HEADING:
        return {Palette::kVesselText, Backdrop::White};
    case IDC_APP_SPEED_LABEL:
    case IDC_APP_ANGLE_LABEL:
    case IDC_PORT:
    case IDC_STARBOARD:
        return {Palette::kApparentText, Backdrop::Panel};
    case IDC_APP_SPEED:
    case IDC_APP_ANGLE:
        return {Palette::kApparentText, Backdrop::White};
    case IDC_TRUE_SPEED_LABEL:
    case IDC_TRUE_ANGLE_LABEL:
    case IDC_TRUE_DIR_LABEL:
    case IDC_TRUE_SPEED:
    case IDC_TRUE_ANGLE:
    case IDC_TRUE_DIR:
        return {Palette::kTrueText, Backdrop::Panel};
    // An identifier not listed above gets the panel's background and keeps its text colour.
    default:
        return {std::nullopt, Backdrop::Panel};
    }
}

} // namespace

void MarkStale(int id, QWidget* control, bool stale)
{
    const std::optional<QRgb> text = stale ? Palette::kStaleText : ColorsOf(id).text;
    if (!text)
        return;
    QPalette palette = control->palette();
    // A line edit draws its text in this role, so the background and the other roles stay as
    // ApplyFormColors set them.
    palette.setColor(QPalette::Text, QColor(*text));
    control->setPalette(palette);
}

void ApplyFormColors(const QHash<int, QWidget*>& controls, const QColor& formBackground)
{
    for (auto it = controls.cbegin(); it != controls.cend(); ++it) {
        QWidget* control = it.value();
        if (std::find(std::begin(kSelfColoured), std::end(kSelfColoured), it.key())
            != std::end(kSelfColoured))
            continue;
        const ControlColors colors = ColorsOf(it.key());
        const bool isField = qobject_cast<QLineEdit*>(control) != nullptr;
        const QColor backdrop = colors.backdrop == Backdrop::Form
            ? formBackground
            : QColor(colors.backdrop == Backdrop::White ? Palette::kWhite : Palette::kPanel);
        QPalette palette = control->palette();
        // A line edit fills itself with Base; another widget is filled with its own background
        // role.
        palette.setColor(isField ? QPalette::Base : control->backgroundRole(), backdrop);
        if (colors.text) {
            // Line edits, labels and buttons each take their text from a different role, so all
            // three are set.
            for (QPalette::ColorRole role :
                {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
                palette.setColor(role, QColor(*colors.text));
        }
        control->setPalette(palette);
        // Labels and radios paint no background of their own and need the fill; a field paints its
        // own.
        control->setAutoFillBackground(!isField);
    }
}
