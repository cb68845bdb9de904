/*
 * Offers the damping times of kSeconds as a menu choice. The one list both builds the entries and
 * decides what IsChoice accepts, so the two cannot disagree.
 */
#include "DampingChoice.h"

#include <algorithm>

bool CDampingChoice::IsChoice(int seconds)
{
    return std::find(std::begin(kSeconds), std::end(kSeconds), seconds) != std::end(kSeconds);
}

CDampingChoice::CDampingChoice(QObject* parent)
    : CMenuChoice(Choices(), parent)
{ }

QList<std::pair<QString, int>> CDampingChoice::Choices()
{
    QList<std::pair<QString, int>> choices;
    for (const int seconds : kSeconds)
        choices.append(
            {seconds == 0 ? tr("&No Damping") : tr("&%1 Seconds").arg(seconds), seconds});
    return choices;
}
