/*
 * Stores the form's four numbers, its side and its scale in the settings and checks them on the
 * way back. One table ties each number's key to its member of SEnteredValues and to its maximum;
 * reading and writing both loop over it, so they agree on keys and ranges.
 */
#include "FormSettings.h"

#include "FieldText.h"
#include "WindTriangle.h"

#include <QLocale>
#include <QSettings>

namespace {

struct InputKey
{
    const char* key;
    double SEnteredValues::* value;
    double maximum; // every input starts at 0
};

constexpr InputKey kInputs[] = {
    {"Form/VesselSpeed", &SEnteredValues::boatSpeed, 40},
    {"Form/VesselHeading", &SEnteredValues::heading, 360},
    {"Form/ApparentWindSpeed", &SEnteredValues::appSpeed, 60},
    {"Form/ApparentWindAngle", &SEnteredValues::appAngle, 180},
};

const QString kSideKey = QStringLiteral("Form/Side");
const QString kScaleKey = QStringLiteral("Form/Scale");
const QString kPort = QStringLiteral("Port");
const QString kStarboard = QStringLiteral("Starboard");

// A value as the form would read it from its field: a number by the field's rule, in range.
std::optional<double> ReadNumber(const QSettings& settings, const char* key, double maximum)
{
    // Write stores text, so a value of another type did not come from it and is passed over.
    const QVariant stored = settings.value(QLatin1String(key));
    if (stored.typeId() != QMetaType::QString)
        return std::nullopt;
    const std::optional<double> number = ParseFieldNumber(stored.toString().toStdString());
    // Written as a negated range so that a NaN, which fails both comparisons, is refused as well.
    if (!number || !(*number >= 0 && *number <= maximum))
        return std::nullopt;
    return number;
}

} // namespace

std::optional<SEnteredValues> CFormSettings::ReadInputs(
    const QSettings& settings, SEnteredValues inputs)
{
    bool any = false;
    for (const InputKey& input : kInputs) {
        if (const std::optional<double> number = ReadNumber(settings, input.key, input.maximum)) {
            inputs.*input.value = *number;
            any = true;
        }
    }
    const QVariant side = settings.value(kSideKey);
    if (side.typeId() == QMetaType::QString && (side == kPort || side == kStarboard)) {
        inputs.side = side == kPort ? CWindTriangle::kPort : CWindTriangle::kStarboard;
        any = true;
    }
    // With no usable value at all the caller is told so, instead of getting its own inputs back as
    // if they had been stored.
    if (!any)
        return std::nullopt;
    return inputs;
}

// The text "20" stands for index 1, as 10 * (1 + 1) is 20. The match is on the exact text, so "25"
// or "020" gives -1.
int CFormSettings::ReadScale(const QSettings& settings)
{
    const QVariant stored = settings.value(kScaleKey);
    for (int scale = 0; scale < CWindTriangle::kScaleCount; ++scale)
        if (stored.typeId() == QMetaType::QString
            && stored.toString() == QString::number(10 * (scale + 1)))
            return scale;
    return -1;
}

void CFormSettings::Write(QSettings& settings, const SEnteredValues& inputs, int scale)
{
    // A value no field takes, such as the angle of a calm, is no input to keep.
    for (const InputKey& input : kInputs) {
        // Stored in the shortest form that reads back as the same number, so 12.3 stays "12.3". A
        // NaN fails the range test too, and removing its key keeps an older value from coming back
        // at the next start.
        const double value = inputs.*input.value;
        if (value >= 0 && value <= input.maximum)
            settings.setValue(QLatin1String(input.key),
                QString::number(value, 'g', QLocale::FloatingPointShortest));
        else
            settings.remove(QLatin1String(input.key));
    }
    // Any side but starboard is computed as port.
    settings.setValue(kSideKey, inputs.side == CWindTriangle::kStarboard ? kStarboard : kPort);
    settings.setValue(kScaleKey, QString::number(10 * (scale + 1)));
}
