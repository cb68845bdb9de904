#include "ViewSettings.h"

#include <QSettings>

namespace {

const QString kColorModeKey = QStringLiteral("View/Colors");
const QString kDay = QStringLiteral("Day");
const QString kNight = QStringLiteral("Night");

} // namespace

SColorScheme::Mode CViewSettings::ReadColorMode(const QSettings& settings)
{
    return settings.value(kColorModeKey).toString() == kNight ? SColorScheme::Mode::kNight
                                                              : SColorScheme::Mode::kDay;
}

void CViewSettings::Write(QSettings& settings, SColorScheme::Mode mode)
{
    settings.setValue(kColorModeKey, mode == SColorScheme::Mode::kNight ? kNight : kDay);
}
