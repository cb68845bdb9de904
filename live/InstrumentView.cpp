/*
 * Shows a set of instrument values as a grid of tiles beside a wind rose, with a line across the
 * top while they are stale. Show, ShowStale and SetUnits each store their part of the state and
 * call Refresh, which redraws the tiles and the rose from it. Each value travels as a number or
 * the reason it is missing, so that a tile without a number can say why. The Value enum indexes
 * both the table of captions and the tiles, so the three must keep one order.
 */
#include "InstrumentView.h"

#include "FieldText.h"
#include "InstrumentTile.h"
#include "NavigationPanel.h"
#include "SpeedText.h"
#include "WindRose.h"

#include <QBoxLayout>
#include <QFontInfo>
#include <QGridLayout>
#include <QLabel>
#include <algorithm>
#include <cmath>

namespace {

// The caption stays untranslated here, since the table is built at compile time; the constructor
// passes it through tr, in the same context that the table marks it with.
struct STileWords
{
    const char* caption;
    // Sizes the digits, so that they keep their size as the values change.
    const char* widestNumber;
};

// In the order of CInstrumentView::Value.
constexpr STileWords kTiles[] = {
    {QT_TRANSLATE_NOOP("CInstrumentView", "True wind speed"), "88.8"},
    {QT_TRANSLATE_NOOP("CInstrumentView", "True wind angle"), "188"},
    {QT_TRANSLATE_NOOP("CInstrumentView", "True wind direction"), "888"},
    {QT_TRANSLATE_NOOP("CInstrumentView", "Apparent wind speed"), "88.8"},
    {QT_TRANSLATE_NOOP("CInstrumentView", "Apparent wind angle"), "188"},
    {QT_TRANSLATE_NOOP("CInstrumentView", "Boat speed"), "88.8"},
    {QT_TRANSLATE_NOOP("CInstrumentView", "VMG"), "88.8"},
    {QT_TRANSLATE_NOOP("CInstrumentView", "Ground wind speed"), "88.8"},
    {QT_TRANSLATE_NOOP("CInstrumentView", "Ground wind direction"), "888"},
};

constexpr int kTileColumns = 3;

// A true wind in a calm has no angle.
SKnown<double> Known(double value)
{
    // A value that is not finite becomes a missing one with calm as its reason, so that no "nan"
    // reaches a tile.
    if (!std::isfinite(value))
        return {std::nullopt, Missing::kCalm};
    return {value, Missing::kNothing};
}

SKnown<double> SpeedOf(const SKnown<SFlow>& flow)
{
    // The reason is passed on unchanged, so the speed and the direction tile of one flow tell the
    // same cause.
    return {flow.value ? std::optional(flow.value->knots) : std::nullopt, flow.missing};
}

SKnown<double> DirectionOf(const SKnown<SFlow>& flow)
{
    return {flow.value ? std::optional(flow.value->directionTrue) : std::nullopt, flow.missing};
}

// Off the bow, positive to starboard.
double Signed(double angle, int side)
{
    // An angle of 40 gives 40 to starboard and -40 to port. The rose takes this form, while the
    // tiles show the size and name the side.
    return side == CWindTriangle::kStarboard ? angle : -angle;
}

} // namespace

CInstrumentView::CInstrumentView(QWidget* parent)
    : QWidget(parent)
    , m_rose(new CWindRose(this))
    , m_staleLine(new QLabel(this))
{
    setAccessibleName(tr("Instruments"));
    m_staleLine->setText(tr("Stale: nothing fresh has come from the instruments"));
    m_staleLine->setAlignment(Qt::AlignCenter);
    m_staleLine->setAutoFillBackground(true);
    m_staleLine->setBackgroundRole(QPalette::Highlight);
    m_staleLine->setForegroundRole(QPalette::HighlightedText);
    m_staleLine->hide();

    // The longest by drawn width, not by characters, and after translation, since each tile fits
    // its small font to this text.
    QString longestCaption;
    for (const STileWords& tile : kTiles)
        if (fontMetrics().horizontalAdvance(tr(tile.caption))
            > fontMetrics().horizontalAdvance(longestCaption))
            longestCaption = tr(tile.caption);
    auto* tiles = new QGridLayout;
    tiles->setSpacing(4);
    for (int value = 0; value < kValueCount; ++value) {
        m_tiles[value] = new CInstrumentTile(tr(kTiles[value].caption), longestCaption,
            QString::fromLatin1(kTiles[value].widestNumber), this);
        // Filled row by row: value 7 comes in row 7 / 3 = 2 and column 7 % 3 = 1.
        tiles->addWidget(m_tiles[value], value / kTileColumns, value % kTileColumns);
    }
    auto* body = new QHBoxLayout;
    body->addWidget(m_rose, 2);
    body->addLayout(tiles, 3);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_staleLine);
    layout->addLayout(body, 1);
    // Gives the tiles their units and spoken words from the start, before the first values come.
    Refresh();
}

void CInstrumentView::resizeEvent(QResizeEvent* event)
{
    // The line on stale values is read from the helm as the digits are.
    QFont bold = font();
    bold.setBold(true);
    // A twenty-fourth of the height, but not below the widget's own font: 960 pixels high gives
    // 40. QFontInfo is asked because a font set in points has no pixel size of its own.
    bold.setPixelSize(std::max(QFontInfo(font()).pixelSize(), height() / 24));
    m_staleLine->setFont(bold);
    QWidget::resizeEvent(event);
}

void CInstrumentView::Show(const std::optional<SInstrumentValues>& values)
{
    m_values = values;
    // New values end the stale state, so a caller that still holds them stale must call ShowStale
    // after this.
    m_stale = false;
    Refresh();
}

void CInstrumentView::ShowStale()
{
    // The values are kept: the last numbers stay readable, drawn as stale, until Show replaces
    // them.
    m_stale = true;
    Refresh();
}

void CInstrumentView::SetUnits(SpeedUnit wind, SpeedUnit boat)
{
    // The wind unit goes to the true, apparent and ground wind speeds, the boat unit to the boat
    // speed and VMG.
    m_windUnit = wind;
    m_boatUnit = boat;
    Refresh();
}

void CInstrumentView::SetRoseNorthUp(bool northUp)
{
    m_rose->SetOrientation(
        northUp ? CWindRose::Orientation::kNorthUp : CWindRose::Orientation::kHeadUp);
}

QString CInstrumentView::Number(Value value) const
{
    return m_tiles[value]->Number();
}

QString CInstrumentView::Unit(Value value) const
{
    return m_tiles[value]->Unit();
}

void CInstrumentView::Refresh()
{
    // The stale marks are set before the values are looked at, so that they are right on the early
    // return too.
    m_staleLine->setVisible(m_stale);
    for (CInstrumentTile* tile : m_tiles)
        tile->SetStale(m_stale);
    m_rose->SetStale(m_stale);
    // Without values each tile has to be overwritten, or the numbers of the last set would stay on
    // show.
    if (!m_values) {
        for (int value = 0; value < kValueCount; ++value)
            ShowMissing(Value(value), Missing::kNotFresh);
        m_rose->Show(std::nullopt);
        return;
    }
    const SFieldValues& fields = m_values->fields;
    const int side = fields.inputs.side;
    // A true direction needs a heading. Without one the number in the fields is not shown, and the
    // tile gives the lack of a heading as its reason, even in a calm.
    const SKnown<double> trueDirection = m_values->headingKnown
        ? Known(fields.trueDirection)
        : SKnown<double> {std::nullopt, Missing::kNoHeading};
    ShowSpeed(kTrueSpeed, Known(fields.trueSpeed), m_windUnit);
    ShowAngle(kTrueAngle, Known(fields.trueAngle), side);
    ShowDirection(kTrueDirection, trueDirection, m_values->reference);
    ShowSpeed(kApparentSpeed, Known(fields.inputs.appSpeed), m_windUnit);
    ShowAngle(kApparentAngle, Known(fields.inputs.appAngle), side);
    ShowSpeed(kBoatSpeed, Known(fields.inputs.boatSpeed), m_boatUnit);
    // These come with their own reasons for a missing value, so they do not pass through Known.
    const SNavigation& navigation = m_values->navigation;
    ShowSpeed(kVmg, navigation.vmg, m_boatUnit);
    ShowSpeed(kGroundSpeed, SpeedOf(navigation.groundWind), m_windUnit);
    ShowDirection(kGroundDirection, DirectionOf(navigation.groundWind), DirectionReference::kTrue);

    CWindRose::SWinds winds;
    winds.apparentAngle = Signed(fields.inputs.appAngle, side);
    winds.trueAngle = Signed(fields.trueAngle, side);
    // Without a heading the rose gets the two angles alone; its heading and true direction stay as
    // SWinds sets them up.
    if (m_values->headingKnown) {
        winds.heading = fields.inputs.heading;
        winds.trueDirection = fields.trueDirection;
    }
    m_rose->Show(winds);
}

void CInstrumentView::ShowSpeed(Value value, const SKnown<double>& knots, SpeedUnit unit)
{
    // A missing value must leave here, before the optional is read; ShowAngle and ShowDirection
    // keep the same order.
    if (!knots.value) {
        ShowMissing(value, knots.missing);
        return;
    }
    const QString number = CSpeedText::Number(*knots.value, unit);
    m_tiles[value]->Show(number, CSpeedText::Symbol(unit),
        QStringLiteral("%1 %2").arg(number, CSpeedText::Words(unit)));
}

void CInstrumentView::ShowAngle(Value value, const SKnown<double>& angle, int side)
{
    if (!angle.value) {
        ShowMissing(value, angle.missing);
        return;
    }
    // Rounded to the nearest whole degree, halves upwards for a positive angle: 42.5 shows as 43.
    const QString number = QString::number(std::lround(*angle.value));
    const bool starboard = side == CWindTriangle::kStarboard;
    //: Beside an angle off the bow on the instrument view: degrees, and the side, short.
    const QString unit = starboard ? tr("\u00B0 stbd") : tr("\u00B0 port");
    const QString words = starboard ? tr("%1 degrees to starboard").arg(number)
                                    : tr("%1 degrees to port").arg(number);
    m_tiles[value]->Show(number, unit, words);
}

void CInstrumentView::ShowDirection(
    Value value, const SKnown<double>& degrees, DirectionReference reference)
{
    if (!degrees.value) {
        ShowMissing(value, degrees.missing);
        return;
    }
    // The degree sign goes with the unit beside it.
    const QString number
        = QString::fromStdString(FormatDirection(*degrees.value)).remove(QChar(0x00B0));
    // The reference changes the unit and the spoken words, not the number: the caller must give
    // degrees already against that north.
    switch (reference) {
    case DirectionReference::kTrue:
        //: Beside a direction against true north.
        m_tiles[value]->Show(number, tr("\u00B0 T"), tr("%1 degrees true").arg(number));
        break;
    case DirectionReference::kMagnetic:
        //: Beside a direction against magnetic north.
        m_tiles[value]->Show(number, tr("\u00B0 M"), tr("%1 degrees magnetic").arg(number));
        break;
    case DirectionReference::kCompass:
        m_tiles[value]->Show(number, tr("\u00B0"), tr("%1 degrees").arg(number));
        break;
    }
}

void CInstrumentView::ShowMissing(Value value, Missing missing)
{
    // The dashes take the place of the number and the unit is emptied. The reason is told in the
    // accessible description alone, and a plain "Unknown" stands in when there are no words for
    // it.
    const QString why = CNavigationPanel::MissingWords(missing);
    m_tiles[value]->Show(QStringLiteral("---"), QString(),
        why.isEmpty() ? tr("Unknown") : tr("Unknown: %1").arg(why));
}
