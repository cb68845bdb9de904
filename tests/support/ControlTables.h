#pragma once

#include "ControlIds.h"

// The form's controls by identifier, each table in the order of the form.
inline constexpr int kInputs[] = {IDC_VESSEL_SPEED, IDC_HEADING, IDC_APP_SPEED, IDC_APP_ANGLE};
inline constexpr int kOutputs[] = {IDC_TRUE_SPEED, IDC_TRUE_ANGLE, IDC_TRUE_DIR};
// The seven fields, inputs first.
inline constexpr int kFields[] = {IDC_VESSEL_SPEED, IDC_HEADING, IDC_APP_SPEED, IDC_APP_ANGLE,
    IDC_TRUE_SPEED, IDC_TRUE_ANGLE, IDC_TRUE_DIR};
inline constexpr int kSideRadios[] = {IDC_PORT, IDC_STARBOARD};
inline constexpr int kScaleRadios[] = {IDC_SCALE_10, IDC_SCALE_20, IDC_SCALE_30, IDC_SCALE_40};
