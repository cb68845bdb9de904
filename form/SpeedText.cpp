/*
 * Turns a speed into display text: its number in the chosen unit, and the unit's symbol or words,
 * taken from one table and translated at each call.
 */
#include "SpeedText.h"

namespace {

struct SUnitTexts
{
    const char* symbol;
    const char* words;
};

// In the order of SpeedUnit.
constexpr SUnitTexts kUnitTexts[] = {
    {QT_TRANSLATE_NOOP("CSpeedText", "kn"), QT_TRANSLATE_NOOP("CSpeedText", "knots")},
    {QT_TRANSLATE_NOOP("CSpeedText", "m/s"), QT_TRANSLATE_NOOP("CSpeedText", "metres per second")},
    {QT_TRANSLATE_NOOP("CSpeedText", "km/h"),
        QT_TRANSLATE_NOOP("CSpeedText", "kilometres per hour")},
    //: The abbreviation of the Beaufort scale, after a force such as 4.
    {QT_TRANSLATE_NOOP("CSpeedText", "Bft"), QT_TRANSLATE_NOOP("CSpeedText", "Beaufort")},
};

const SUnitTexts& TextsOf(SpeedUnit unit)
{
    // The enumerator's value is the row index, so the table needs a row for each unit at its
    // place.
    return kUnitTexts[static_cast<int>(unit)];
}

} // namespace

QString CSpeedText::Number(double knots, SpeedUnit unit)
{
    const double value = SpeedInUnit(knots, unit);
    // Beaufort shows no decimals, the other units one: 12.34 knots reads 12.3.
    return QString::number(value, 'f', unit == SpeedUnit::kBeaufort ? 0 : 1);
}

QString CSpeedText::Symbol(SpeedUnit unit)
{
    return tr(TextsOf(unit).symbol);
}

QString CSpeedText::Words(SpeedUnit unit)
{
    return tr(TextsOf(unit).words);
}
