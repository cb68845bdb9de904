/*
 * Lays out the form as data for CDialogBuilder: each item gives an identifier, a kind, a text,
 * then x, y, width and height in dialog units, and style flags. The order matters, since the items
 * with kTabStop are chained for the Tab key as they are listed: inputs, side, Compute, scales,
 * then results. The hidden group boxes are areas that keep widened captions inside them.
 * QT_TRANSLATE_NOOP only marks a text for translation; the builder looks it up when it creates the
 * control. A new input or result must also be entered in the view's own lists of fields.
 */
#pragma once

#include "ControlIds.h"
#include "DialogTemplate.h"
#include "FormTexts.h"

// The form, 415 x 243 dialog units. Its texts are translated in the context "CQuorvaneView".
inline constexpr SDialogItem kFormItems[] = {
    {IDC_VESSEL_SPEED, ControlKind::Edit, "", 93, 51, 31, 12, kBorder | kCentred | kTabStop},
    {IDC_HEADING, ControlKind::Edit, "", 93, 66, 31, 12, kBorder | kCentred | kTabStop},
    {IDC_APP_SPEED, ControlKind::Edit, "", 93, 98, 31, 12, kBorder | kCentred | kTabStop},
    {IDC_APP_ANGLE, ControlKind::Edit, "", 93, 113, 31, 12, kBorder | kCentred | kTabStop},
    {IDC_PORT, ControlKind::RadioButton, QT_TRANSLATE_NOOP("CQuorvaneView", "&Port"), 90, 133, 28,
        10, kTabStop},
    {IDC_STARBOARD, ControlKind::RadioButton, QT_TRANSLATE_NOOP("CQuorvaneView", "&Starboard"), 31,
        133, 51, 10, kTabStop},
    {IDC_COMPUTE, ControlKind::PushButton, QT_TRANSLATE_NOOP("CQuorvaneView", "&Compute True Wind"),
        24, 152, 89, 14, kTabStop | kDefaultButton},
    {IDC_SCALE_10, ControlKind::RadioButton, QT_TRANSLATE_NOOP("CQuorvaneView", "&10 Knots"), 140,
        149, 37, 10, kTabStop},
    {IDC_SCALE_20, ControlKind::RadioButton, QT_TRANSLATE_NOOP("CQuorvaneView", "&20 Knots"), 140,
        160, 37, 10, kTabStop},
    {IDC_SCALE_30, ControlKind::RadioButton, QT_TRANSLATE_NOOP("CQuorvaneView", "&30 Knots"), 140,
        171, 37, 10, kTabStop},
    {IDC_SCALE_40, ControlKind::RadioButton, QT_TRANSLATE_NOOP("CQuorvaneView", "&40 Knots"), 140,
        182, 37, 10, kTabStop},
    {IDC_TRUE_SPEED, ControlKind::Edit, "", 93, 173, 31, 12,
        kBorder | kCentred | kReadOnly | kTabStop},
    {IDC_TRUE_ANGLE, ControlKind::Edit, "", 93, 188, 31, 12,
        kBorder | kCentred | kReadOnly | kTabStop},
    {IDC_SCALE_LABEL, ControlKind::StaticText, QT_TRANSLATE_NOOP("CQuorvaneView", "Scale"), 140,
        194, 40, 8, kCentred},
    {IDC_TRUE_SPEED_LABEL, ControlKind::StaticText,
        QT_TRANSLATE_NOOP("CQuorvaneView", "&True Wind Speed ="), 31, 175, 59, 8, kRightAligned},
    {IDC_TRUE_ANGLE_LABEL, ControlKind::StaticText,
        QT_TRANSLATE_NOOP("CQuorvaneView", "True Wind Ang&le ="), 34, 191, 56, 8, kRightAligned},
    {IDC_VESSEL_PANEL, ControlKind::GroupBox, "", 9, 40, 121, 45, kHidden},
    {IDC_VESSEL_SPEED_LABEL, ControlKind::StaticText,
        QT_TRANSLATE_NOOP("CQuorvaneView", "&Vessel Speed ="), 41, 53, 49, 8, kRightAligned},
    {IDC_HEADING_LABEL, ControlKind::StaticText,
        QT_TRANSLATE_NOOP("CQuorvaneView", "Vessel H&eading ="), 33, 68, 55, 8, kRightAligned},
    {IDC_WIND_PANEL, ControlKind::GroupBox, "", 9, 87, 121, 62, kHidden},
    {IDC_APP_SPEED_LABEL, ControlKind::StaticText,
        QT_TRANSLATE_NOOP("CQuorvaneView", "&Apparent Wind Speed ="), 16, 100, 74, 8,
        kRightAligned},
    {IDC_APP_ANGLE_LABEL, ControlKind::StaticText,
        QT_TRANSLATE_NOOP("CQuorvaneView", "Apparent Wind A&ngle ="), 19, 114, 71, 8,
        kRightAligned},
    {IDC_OUTPUT_PANEL, ControlKind::GroupBox, "", 9, 164, 121, 56, kHidden},
    {IDC_DIAGRAM_BOX, ControlKind::GroupBox, "", 186, 7, 222, 209, kSunkenEdge},
    {IDC_DRAG_HINT, ControlKind::StaticText,
        QT_TRANSLATE_NOOP(
            "CQuorvaneView", "Drag yellow dots for new computation     Right click drags all"),
        186, 218, 222, 8, kCentred},
    {IDC_TRUE_DIR_LABEL, ControlKind::StaticText,
        QT_TRANSLATE_NOOP("CQuorvaneView", "True Wind &Direction ="), 21, 205, 69, 8,
        kRightAligned},
    {IDC_TRUE_DIR, ControlKind::Edit, "", 93, 203, 31, 12,
        kBorder | kCentred | kReadOnly | kTabStop},
    {IDC_LOGO, ControlKind::Picture, ":/quorvane/logo.svg", 7, 7, 161, 31, kCentred},
    {IDC_FIT_NOTE, ControlKind::StaticText, kLargerThanBox, 186, 228, 222, 8, kCentred | kHidden},
};

// The context must be the one in the QT_TRANSLATE_NOOP marks above, or the lookup finds no
// translation. The size becomes the form's minimum, so items have to lie within it: the diagram
// box ends at 186 + 222 = 408 of 415, and the fit note at 228 + 8 = 236 of 243, which leaves 7
// units at the right and at the bottom. The view keeps the space right of the box and below it
// when the form grows. The count is taken from the array, so adding an item needs no change here.
inline constexpr SDialogTemplate kFormTemplate
    = {"CQuorvaneView", "", 415, 243, kFormItems, sizeof(kFormItems) / sizeof(kFormItems[0])};
