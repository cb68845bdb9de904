#pragma once

#include "ControlIds.h"
#include "DialogTemplate.h"
#include "FormTexts.h"

// The form, 415 x 243 dialog units.
inline constexpr CDialogItem kFormItems[] = {
    {IDC_VESSEL_SPEED, ControlKind::Edit, "", 93, 51, 31, 12, kBorder | kCentred | kTabStop},
    {IDC_HEADING, ControlKind::Edit, "", 93, 66, 31, 12, kBorder | kCentred | kTabStop},
    {IDC_APP_SPEED, ControlKind::Edit, "", 93, 98, 31, 12, kBorder | kCentred | kTabStop},
    {IDC_APP_ANGLE, ControlKind::Edit, "", 93, 113, 31, 12, kBorder | kCentred | kTabStop},
    {IDC_PORT, ControlKind::RadioButton, "Port", 90, 133, 28, 10, kNoStyle},
    {IDC_STARBOARD, ControlKind::RadioButton, "Starboard", 31, 133, 51, 10, kNoStyle},
    {IDC_COMPUTE, ControlKind::PushButton, "Compute True Wind", 24, 152, 89, 14,
        kTabStop | kDefaultButton},
    {IDC_SCALE_10, ControlKind::RadioButton, "10 Knots", 140, 149, 37, 10, kNoStyle},
    {IDC_SCALE_20, ControlKind::RadioButton, "20 Knots", 140, 160, 37, 10, kNoStyle},
    {IDC_SCALE_30, ControlKind::RadioButton, "30 Knots", 140, 171, 37, 10, kNoStyle},
    {IDC_SCALE_40, ControlKind::RadioButton, "40 Knots", 140, 182, 37, 10, kNoStyle},
    {IDC_TRUE_SPEED, ControlKind::Edit, "", 93, 173, 31, 12, kBorder | kCentred | kReadOnly},
    {IDC_TRUE_ANGLE, ControlKind::Edit, "", 93, 188, 31, 12, kBorder | kCentred | kReadOnly},
    {IDC_SCALE_LABEL, ControlKind::StaticText, "Scale", 140, 194, 40, 8, kCentred},
    {IDC_TRUE_SPEED_LABEL, ControlKind::StaticText, "True Wind Speed =", 31, 175, 59, 8,
        kRightAligned},
    {IDC_TRUE_ANGLE_LABEL, ControlKind::StaticText, "True Wind Angle =", 34, 191, 56, 8,
        kRightAligned},
    {IDC_VESSEL_PANEL, ControlKind::GroupBox, "", 9, 40, 121, 45, kHidden},
    {IDC_VESSEL_SPEED_LABEL, ControlKind::StaticText, "Vessel Speed =", 41, 53, 49, 8,
        kRightAligned},
    {IDC_HEADING_LABEL, ControlKind::StaticText, "Vessel Heading =", 33, 68, 55, 8, kRightAligned},
    {IDC_WIND_PANEL, ControlKind::GroupBox, "", 9, 87, 121, 62, kHidden},
    {IDC_APP_SPEED_LABEL, ControlKind::StaticText, "Apparent Wind Speed =", 16, 100, 74, 8,
        kRightAligned},
    {IDC_APP_ANGLE_LABEL, ControlKind::StaticText, "Apparent Wind Angle =", 19, 114, 71, 8,
        kRightAligned},
    {IDC_OUTPUT_PANEL, ControlKind::GroupBox, "", 9, 164, 121, 56, kHidden},
    {IDC_DIAGRAM_BOX, ControlKind::GroupBox, "", 186, 7, 222, 209, kSunkenEdge},
    {IDC_DRAG_HINT, ControlKind::StaticText,
        "Drag yellow dots for new computation     Right click drags all", 186, 218, 222, 8,
        kCentred},
    {IDC_TRUE_DIR_LABEL, ControlKind::StaticText, "True Wind Direction =", 21, 205, 69, 8,
        kRightAligned},
    {IDC_TRUE_DIR, ControlKind::Edit, "", 93, 203, 31, 12, kBorder | kCentred | kReadOnly},
    {IDC_LOGO, ControlKind::Picture, ":/quorvane/logo.png", 7, 7, 161, 31, kCentred},
    {IDC_FIT_NOTE, ControlKind::StaticText, kLargerThanBox, 186, 228, 222, 8, kCentred | kHidden},
};

inline constexpr CDialogTemplate kFormTemplate
    = {"", 415, 243, kFormItems, sizeof(kFormItems) / sizeof(kFormItems[0])};
