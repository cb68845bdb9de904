#pragma once

#include "EnteredValues.h"

#include <optional>

class QSettings;

// The form's last computed inputs, side and scale, as the settings keep them between runs.
// Reading takes each value on its own: one that is missing, of another type, not a number or
// outside the range of its field is left as it was.
class CFormSettings
{
public:
    // The inputs and side over those given, or nothing when the settings hold none that is
    // usable.
    static std::optional<SEnteredValues> ReadInputs(
        const QSettings& settings, SEnteredValues inputs);
    // The scale index, or -1 when the settings hold none that is usable.
    static int ReadScale(const QSettings& settings);
    static void Write(QSettings& settings, const SEnteredValues& inputs, int scale);
};
