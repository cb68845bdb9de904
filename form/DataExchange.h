#pragma once

#include "EnteredValues.h"
#include "SpeedUnits.h"

#include <QCoreApplication>
#include <QHash>
#include <optional>
#include <string>

class CWindTriangle;
class QButtonGroup;
struct SFieldValues;
class QLineEdit;
class QWidget;

// The exchange between the form's fields and radios and the wind triangle.
class CDataExchange
{
    Q_DECLARE_TR_FUNCTIONS(CDataExchange)

public:
    // The form's controls by identifier; the groups hold the side and the scale radios by
    // index. Messages are shown over parent.
    CDataExchange(const QHash<int, QWidget*>& controls, QButtonGroup* sides, QButtonGroup* scales,
        QWidget* parent);

    // Reads and checks the four inputs in reading order and takes the side from its radios.
    // The first input that fails is named in a message, then holds the focus with its text
    // selected, and nothing is read.
    std::optional<SEnteredValues> Read() const;
    // Shows every value of the triangle and marks its side and scale.
    // The true wind speed goes in the unit, the inputs in knots.
    void SetSpeedUnit(SpeedUnit unit);
    void Write(const CWindTriangle& triangle);
    // Shows the values, with their side, instead of the triangle's, and marks its scale.
    void Write(const CWindTriangle& triangle, const SFieldValues& values);
    // As Write, for a triangle that follows the previous one shown: an input whose value has not
    // changed keeps its text, as typed.
    void Update(const CWindTriangle& triangle, const CWindTriangle& previous);
    // After a computation from the entered values: as Write, but an input is rewritten only
    // when its formatted text reads back as the value entered; otherwise the typed text stays.
    void WriteComputed(const CWindTriangle& triangle, const SEnteredValues& entered);
    // As WriteComputed, for values that were not typed: an input whose formatted text does not
    // read back as its value shows the value's shortest text instead.
    void WriteEntered(const CWindTriangle& triangle, const SEnteredValues& entered);
    // The inputs as the fields show them, each a number by the fields' rule, else the
    // triangle's value; the side is the triangle's.
    SEnteredValues Shown(const CWindTriangle& triangle) const;
    // Marks the radios of the triangle's side and scale, none for a value outside a group.
    void MarkRadios(const CWindTriangle& triangle);
    // Empties the true wind speed, angle and direction.
    void ClearOutputs();
    // Writes the true wind speed, angle and direction as unknown.
    void WriteUnknownResults();
    // Empties the heading and the true wind direction, for a triangle without a heading.
    void ClearHeading();

private:
    // As WriteComputed; keepTyped leaves a text that the format would not give back.
    void WriteInputs(const CWindTriangle& triangle, const SEnteredValues& entered, bool keepTyped);
    // The three outputs and the marks of side and scale.
    void WriteResults(const CWindTriangle& triangle);
    void WriteTrueWind(double speed, double angle, double direction);
    void WriteTrueSpeed(double knots);
    void FailField(QLineEdit* field, const QString& message) const;
    // Sets a field's text unless it shows that text already.
    void SetText(int id, const std::string& text);
    QLineEdit* Field(int id) const;

    QHash<int, QWidget*> m_controls;
    QButtonGroup* m_sides;
    QButtonGroup* m_scales;
    QWidget* m_parent;
    SpeedUnit m_speedUnit = SpeedUnit::kKnots;
    // The true wind speed shown, in knots, for another unit to show it; none while it is not.
    std::optional<double> m_trueKnots;
};
