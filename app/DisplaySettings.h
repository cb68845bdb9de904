#pragma once

class CInstrumentDisplay;
class QSettings;

// How values are shown, as the settings keep it between runs: the units of the wind's and the
// boat's speeds and the rose's orientation. Each is read on its own; one that is missing or not
// offered leaves the display's own.
class CDisplaySettings
{
public:
    static void Read(const QSettings& settings, CInstrumentDisplay& display);
    static void Write(QSettings& settings, const CInstrumentDisplay& display);
};
