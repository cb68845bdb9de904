/*
 * Shows the navigation values in read-only fields, each with a description for screen readers.
 * Show splits a navigation into single values and sends each to a formatter for its kind; these
 * end in ShowValue, or in ShowMissing when there is no value. The last navigation is kept so that
 * a change of units can draw it again. The word tables are indexed by enum values, so their order
 * must follow the enums.
 */
#include "NavigationPanel.h"

#include "FieldText.h"
#include "SpeedText.h"
#include "TrueWindChain.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <cmath>

namespace {

// QT_TRANSLATE_NOOP only marks the words for translation; tr looks them up when they are used, in
// the language then installed. A plain "%1" has nothing to translate, and tr returns it as it is.
struct SValueWords
{
    const char* label;
    // What screen readers hear after the value; for a speed, %1 is its unit.
    const char* unit;
};

// In the order of CNavigationPanel::Value.
constexpr SValueWords kValueWords[] = {
    {QT_TRANSLATE_NOOP("CNavigationPanel", "Leeway:"),
        QT_TRANSLATE_NOOP("CNavigationPanel", "Degrees off the heading")},
    {QT_TRANSLATE_NOOP("CNavigationPanel", "Heel:"),
        QT_TRANSLATE_NOOP("CNavigationPanel", "Degrees")},
    {QT_TRANSLATE_NOOP("CNavigationPanel", "Ground wind speed:"), "%1"},
    {QT_TRANSLATE_NOOP("CNavigationPanel", "Ground wind direction:"),
        QT_TRANSLATE_NOOP("CNavigationPanel", "Degrees true, where it comes from")},
    {QT_TRANSLATE_NOOP("CNavigationPanel", "Current set:"),
        QT_TRANSLATE_NOOP("CNavigationPanel", "Degrees true, where it flows to")},
    {QT_TRANSLATE_NOOP("CNavigationPanel", "Current drift:"), "%1"},
    {QT_TRANSLATE_NOOP("CNavigationPanel", "VMG:"),
        QT_TRANSLATE_NOOP("CNavigationPanel", "%1 towards the true wind")},
};

// In the order of Missing.
constexpr const char* kMissingWords[] = {
    nullptr,
    QT_TRANSLATE_NOOP("CNavigationPanel", "No heel sensor"),
    QT_TRANSLATE_NOOP("CNavigationPanel", "No leeway coefficient"),
    QT_TRANSLATE_NOOP("CNavigationPanel", "Below half a knot through the water"),
    QT_TRANSLATE_NOOP("CNavigationPanel", "No GPS"),
    QT_TRANSLATE_NOOP("CNavigationPanel", "No heading"),
    QT_TRANSLATE_NOOP("CNavigationPanel", "Magnetic heading and no variation"),
    QT_TRANSLATE_NOOP("CNavigationPanel", "Calm"),
    QT_TRANSLATE_NOOP("CNavigationPanel", "No fresh data"),
};

// The leeway's size to port, and to starboard.
constexpr const char* kLeewayTo[] = {
    QT_TRANSLATE_NOOP("CNavigationPanel", "%1\u00B0 to port"),
    QT_TRANSLATE_NOOP("CNavigationPanel", "%1\u00B0 to starboard"),
};

// Looks up the translation with the colon, as the table marks it, and removes the colon
// afterwards; removing it first would miss the translation.
QString Caption(const char* label)
{
    return CNavigationPanel::tr(label).remove(QLatin1Char(':'));
}

QString Decimal(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

} // namespace

CNavigationPanel::CNavigationPanel(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QFormLayout(this);
    layout->setContentsMargins(6, 4, 6, 4);
    // Room for the longest leeway in the language shown, and a margin of a letter.
    const QString largest = Decimal(kLargestLeeway, 1);
    // Both wordings are measured, since either side's may be the longer one in translation.
    int width = 0;
    for (const char* leeway : kLeewayTo)
        width = std::max(width, fontMetrics().horizontalAdvance(tr(leeway).arg(largest)));
    width += fontMetrics().horizontalAdvance(QLatin1Char('M'));
    for (int value = 0; value < kValueCount; ++value) {
        auto* field = new QLineEdit(this);
        field->setReadOnly(true);
        field->setMinimumWidth(width);
        field->setAccessibleName(Caption(kValueWords[value].label));
        auto* label = new QLabel(tr(kValueWords[value].label), this);
        label->setBuddy(field);
        layout->addRow(label, field);
        m_fields[value] = field;
    }
    // The fields must exist by now, as Show writes to every one of them.
    Show(UnknownNavigation(Missing::kNotFresh));
}

void CNavigationPanel::Show(const SNavigation& navigation)
{
    m_shown = navigation;
    ShowLeeway(navigation.leeway);
    ShowAngle(kHeel, navigation.heel);
    // The speed and the direction of a flow share its reason for missing, so both fields tell the
    // same one.
    const auto speedOf = [](const SKnown<SFlow>& flow) {
        return SKnown<double> {
            flow.value ? std::optional(flow.value->knots) : std::nullopt, flow.missing};
    };
    const auto directionOf = [](const SKnown<SFlow>& flow) {
        return SKnown<double> {
            flow.value ? std::optional(flow.value->directionTrue) : std::nullopt, flow.missing};
    };
    ShowSpeed(kGroundSpeed, speedOf(navigation.groundWind));
    ShowDirection(kGroundDirection, directionOf(navigation.groundWind));
    ShowDirection(kSet, directionOf(navigation.current));
    ShowSpeed(kDrift, speedOf(navigation.current));
    ShowSpeed(kVmg, navigation.vmg);
}

void CNavigationPanel::ShowLeeway(const SKnown<double>& leeway)
{
    // Zero has no side and goes the way of a plain angle, as 0.0°.
    if (!leeway.value || *leeway.value == 0) {
        ShowAngle(kLeeway, leeway);
        return;
    }
    // The comparison picks the words: -3.2 gives index 0 and "3.2° to port", 4 gives index 1 and
    // "4.0° to starboard". fabs drops the sign, which the side now tells.
    ShowValue(kLeeway, tr(kLeewayTo[*leeway.value > 0]).arg(Decimal(std::fabs(*leeway.value), 1)),
        tr(kValueWords[kLeeway].unit));
}

void CNavigationPanel::ShowAngle(Value value, const SKnown<double>& angle)
{
    if (angle.value)
        ShowValue(value, tr("%1\u00B0").arg(Decimal(*angle.value, 1)), tr(kValueWords[value].unit));
    else
        ShowMissing(value, angle.missing);
}

void CNavigationPanel::SetUnits(SpeedUnit wind, SpeedUnit boat)
{
    m_windUnit = wind;
    m_boatUnit = boat;
    Show(m_shown);
}

void CNavigationPanel::ShowSpeed(Value value, const SKnown<double>& knots)
{
    if (!knots.value) {
        ShowMissing(value, knots.missing);
        return;
    }
    // Only the ground wind speed follows the wind's unit; drift and VMG follow the boat's.
    const SpeedUnit unit = value == kGroundSpeed ? m_windUnit : m_boatUnit;
    // The unit's words fill the description: "knots" would give "knots towards the true wind" for
    // VMG.
    QString words = tr(kValueWords[value].unit).arg(CSpeedText::Words(unit));
    // The descriptions begin as sentences; the unit's words are written for inside one.
    words[0] = words[0].toUpper();
    ShowValue(value,
        QStringLiteral("%1 %2").arg(
            CSpeedText::Number(*knots.value, unit), CSpeedText::Symbol(unit)),
        words);
}

void CNavigationPanel::ShowDirection(Value value, const SKnown<double>& degrees)
{
    if (degrees.value)
        //: A direction against true north.
        ShowValue(value, tr("%1 T").arg(QString::fromStdString(FormatDirection(*degrees.value))),
            tr(kValueWords[value].unit));
    else
        ShowMissing(value, degrees.missing);
}

void CNavigationPanel::ShowValue(Value value, const QString& text, const QString& unit)
{
    QLineEdit* field = m_fields[value];
    field->setText(text);
    // Clears the reason that ShowMissing may have left from an earlier reading.
    field->setToolTip(QString());
    field->setAccessibleDescription(unit);
}

QString CNavigationPanel::MissingWords(Missing missing)
{
    // The reason at index 0 has no words, so its null entry gives an empty text.
    const char* words = kMissingWords[static_cast<int>(missing)];
    return words ? tr(words) : QString();
}

void CNavigationPanel::ShowMissing(Value value, Missing missing)
{
    QLineEdit* field = m_fields[value];
    const QString why = MissingWords(missing);
    // The dashes alone do not say why, so the reason goes into both the tooltip and the
    // description for screen readers.
    field->setText(QStringLiteral("---"));
    field->setToolTip(why);
    field->setAccessibleDescription(why);
}
