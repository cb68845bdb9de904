#pragma once

#include "InstrumentValues.h"
#include "SpeedUnits.h"

#include <QWidget>
#include <optional>

class CInstrumentTile;
class CWindRose;
class QLabel;

// The instrument view, to be read from the helm: the wind rose and each value in digits as large
// as the view allows, with its unit and, for a direction, T or M. An unknown value reads "---";
// values that are no longer fresh stay, greyed, under a line that says so.
class CInstrumentView : public QWidget
{
    Q_OBJECT

public:
    enum Value {
        kTrueSpeed,
        kTrueAngle,
        kTrueDirection,
        kApparentSpeed,
        kApparentAngle,
        kBoatSpeed,
        kVmg,
        kGroundSpeed,
        kGroundDirection,
        kValueCount
    };

    explicit CInstrumentView(QWidget* parent = nullptr);

    // Nothing to show reads "---" everywhere.
    void Show(const std::optional<SInstrumentValues>& values);
    // The values shown stay, marked stale, until the next are shown.
    void ShowStale();
    bool IsStale() const { return m_stale; }
    // The wind's speeds (the true, the apparent and the ground wind) in one unit, the boat's
    // (its speed and the VMG) in another.
    void SetUnits(SpeedUnit wind, SpeedUnit boat);
    void SetRoseNorthUp(bool northUp);

    // The number and the unit a value shows, for the tests.
    QString Number(Value value) const;
    QString Unit(Value value) const;
    const CWindRose& Rose() const { return *m_rose; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Refresh();
    void ShowSpeed(Value value, const SKnown<double>& knots, SpeedUnit unit);
    void ShowAngle(Value value, const SKnown<double>& angle, int side);
    void ShowDirection(Value value, const SKnown<double>& degrees, DirectionReference reference);
    void ShowMissing(Value value, Missing missing);

    std::optional<SInstrumentValues> m_values;
    bool m_stale = false;
    SpeedUnit m_windUnit = SpeedUnit::kKnots;
    SpeedUnit m_boatUnit = SpeedUnit::kKnots;
    CInstrumentTile* m_tiles[kValueCount] = {};
    CWindRose* m_rose;
    QLabel* m_staleLine;
};
