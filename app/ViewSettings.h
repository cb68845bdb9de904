#pragma once

#include "ColorScheme.h"

class QSettings;

// The View menu's own choices as the settings keep them between runs: the colours by day or by
// night, day unless the settings say night, and the span of the live wind history.
class CViewSettings
{
public:
    static SColorScheme::Mode ReadColorMode(const QSettings& settings);
    // One of the spans of CWindHistoryPanel in minutes, 0 for none, or else 30.
    static int ReadHistoryMinutes(const QSettings& settings);
    static void Write(QSettings& settings, SColorScheme::Mode mode, int historyMinutes);
};
