#pragma once

#include "SpeedUnits.h"

#include <QCoreApplication>
#include <QString>

// A speed given in knots as the window shows it in a unit: its number, the unit's symbol beside
// it, and the unit in words for screen readers.
class CSpeedText
{
    Q_DECLARE_TR_FUNCTIONS(CSpeedText)

public:
    // A tenth in the speed units, the whole force in Beaufort.
    static QString Number(double knots, SpeedUnit unit);
    static QString Symbol(SpeedUnit unit);
    static QString Words(SpeedUnit unit);
};
