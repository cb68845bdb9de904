/*
 * Keeps the units of the two speeds and the rose's orientation in the settings, as words instead
 * of numbers. Write stores what the display shows now, and Read sets on the display each choice
 * whose word it recognises.
 */
#include "DisplaySettings.h"

#include "InstrumentDisplay.h"

#include <QSettings>
#include <optional>

namespace {

const QString kWindUnitKey = QStringLiteral("View/WindSpeedUnit");
const QString kBoatUnitKey = QStringLiteral("View/BoatSpeedUnit");
const QString kRoseKey = QStringLiteral("View/WindRose");

// The units by the names the settings file holds, in the order of SpeedUnit.
const char* const kUnitNames[] = {"Knots", "MetresPerSecond", "KilometresPerHour", "Beaufort"};
const QString kNorthUp = QStringLiteral("NorthUp");
const QString kHeadUp = QStringLiteral("HeadUp");

// The place of the name in kUnitNames is the unit's value: "KilometresPerHour", at index 2, gives
// SpeedUnit(2). A missing key reads as an empty string, which matches no name.
std::optional<SpeedUnit> ReadUnit(const QSettings& settings, const QString& key)
{
    const QString name = settings.value(key).toString();
    for (int unit = 0; unit < int(std::size(kUnitNames)); ++unit)
        if (name == QLatin1String(kUnitNames[unit]))
            return SpeedUnit(unit);
    return std::nullopt;
}

// The index is not checked, so a unit added to SpeedUnit needs its name at the same place in the
// table.
QString UnitName(SpeedUnit unit)
{
    return QString::fromLatin1(kUnitNames[static_cast<int>(unit)]);
}

} // namespace

void CDisplaySettings::Read(const QSettings& settings, CInstrumentDisplay& display)
{
    if (const std::optional<SpeedUnit> unit = ReadUnit(settings, kWindUnitKey))
        display.SetWindUnit(*unit);
    if (const std::optional<SpeedUnit> unit = ReadUnit(settings, kBoatUnitKey))
        display.SetBoatUnit(*unit);
    const QString rose = settings.value(kRoseKey).toString();
    // Without this test a missing or unknown word would count as head up.
    if (rose == kNorthUp || rose == kHeadUp)
        display.SetRoseNorthUp(rose == kNorthUp);
}

void CDisplaySettings::Write(QSettings& settings, const CInstrumentDisplay& display)
{
    settings.setValue(kWindUnitKey, UnitName(display.WindUnit()));
    settings.setValue(kBoatUnitKey, UnitName(display.BoatUnit()));
    settings.setValue(kRoseKey, display.RoseNorthUp() ? kNorthUp : kHeadUp);
}
