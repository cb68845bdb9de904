/*
 * Converts the View menu's choices to settings values and back, replacing what it cannot use with
 * a default on reading.
 */
#include "ViewSettings.h"

#include "WindHistoryPanel.h"

#include <QSettings>

namespace {

const QString kColorModeKey = QStringLiteral("View/Colors");
const QString kDay = QStringLiteral("Day");
const QString kNight = QStringLiteral("Night");
const QString kHistoryKey = QStringLiteral("View/WindHistoryMinutes");
constexpr int kDefaultHistoryMinutes = 30;

} // namespace

SColorScheme::Mode CViewSettings::ReadColorMode(const QSettings& settings)
{
    // A missing value or any text other than exactly "Night" gives day.
    return settings.value(kColorModeKey).toString() == kNight ? SColorScheme::Mode::kNight
                                                              : SColorScheme::Mode::kDay;
}

int CViewSettings::ReadHistoryMinutes(const QSettings& settings)
{
    bool number = false;
    const int minutes = settings.value(kHistoryKey).toInt(&number);
    // toInt gives 0 for a missing value or plain text as well, so the flag tells these from a
    // stored 0: "0" gives 0, "abc" gives 30.
    return number && (minutes == 0 || CWindHistoryPanel::IsSpan(minutes)) ? minutes
                                                                          : kDefaultHistoryMinutes;
}

void CViewSettings::Write(QSettings& settings, SColorScheme::Mode mode, int historyMinutes)
{
    settings.setValue(kColorModeKey, mode == SColorScheme::Mode::kNight ? kNight : kDay);
    settings.setValue(kHistoryKey, historyMinutes);
}
