#pragma once

#include "ColorScheme.h"

class QSettings;

// The View menu's own choices as the settings keep them between runs: the colours by day or by
// night, day unless the settings say night.
class CViewSettings
{
public:
    static SColorScheme::Mode ReadColorMode(const QSettings& settings);
    static void Write(QSettings& settings, SColorScheme::Mode mode);
};
