#pragma once

#include "Navigation.h"

#include <QWidget>

class QLineEdit;

// The panel beside the form while instruments drive it: the leeway, the heel, the wind over the
// ground, the current and the VMG, each with its unit, or "---" with the reason in its tooltip
// and its description for screen readers.
class CNavigationPanel : public QWidget
{
    Q_OBJECT

public:
    explicit CNavigationPanel(QWidget* parent = nullptr);

    void Show(const SNavigation& navigation);
    const SNavigation& Shown() const { return m_shown; }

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
    QLineEdit* m_fields[kValueCount] = {};
};
