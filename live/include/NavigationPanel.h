#pragma once

#include "Navigation.h"
#include "SpeedUnits.h"

#include <QWidget>

class QLineEdit;

// The panel beside the form while instruments drive it: the leeway, the heel, the wind over the
// ground, the current and the VMG, each with its unit in the units chosen, or "---" with the reason
// in its tooltip and its description for screen readers.
class CNavigationPanel : public QWidget
{
    Q_OBJECT

public:
    explicit CNavigationPanel(QWidget* parent = nullptr);

    void Show(const SNavigation& navigation);
    // The ground wind's speed in the wind's unit, the drift and the VMG in the boat's.
    void SetUnits(SpeedUnit wind, SpeedUnit boat);
    const SNavigation& Shown() const { return m_shown; }
    // Why a value is not known, in words; empty for kNothing.
    static QString MissingWords(Missing missing);

private:
    enum Value { kLeeway, kHeel, kGroundSpeed, kGroundDirection, kSet, kDrift, kVmg, kValueCount };

    // The text and the unit in words, or "---" and why.
    void ShowValue(Value value, const QString& text, const QString& unit);
    void ShowMissing(Value value, Missing missing);
    // To starboard of the heading when positive.
    void ShowLeeway(const SKnown<double>& leeway);
    void ShowAngle(Value value, const SKnown<double>& angle);
    void ShowSpeed(Value value, const SKnown<double>& knots);
    void ShowDirection(Value value, const SKnown<double>& degrees);

    SNavigation m_shown;
    SpeedUnit m_windUnit = SpeedUnit::kKnots;
    SpeedUnit m_boatUnit = SpeedUnit::kKnots;
    QLineEdit* m_fields[kValueCount] = {};
};
