/*
 * Draws one value as a framed box: caption at the top left, unit at the bottom right, number
 * between them. Show and SetStale store what changed and ask for a repaint, and paintEvent works
 * out the font sizes afresh from the box. The sizing texts given at construction set those sizes,
 * so tiles of equal size that share a longest caption get the same small font.
 */
#include "InstrumentTile.h"

#include <QPainter>
#include <QStyleOptionFocusRect>
#include <algorithm>

namespace {

// The largest pixel size at which the text fits the rectangle.
int FittingPixelSize(QFont font, const QString& text, const QSizeF& room)
{
    // Measured once at the probe size and scaled in proportion: a text 200 wide and 120 high in a
    // room of 100 by 90 gives 100 * min(0.5, 0.75) = 50. The lower bounds of 1 keep an empty text
    // from dividing by zero and the result a valid pixel size.
    constexpr int kProbe = 100;
    font.setPixelSize(kProbe);
    const QFontMetricsF metrics(font);
    const double width = std::max(1.0, metrics.horizontalAdvance(text));
    const double height = std::max(1.0, metrics.height());
    return std::max(1, int(kProbe * std::min(room.width() / width, room.height() / height)));
}

} // namespace

CInstrumentTile::CInstrumentTile(const QString& caption, const QString& longestCaption,
    const QString& widestNumber, QWidget* parent)
    : QWidget(parent)
    , m_caption(caption)
    , m_longestCaption(longestCaption)
    , m_widestNumber(widestNumber)
    , m_number(QStringLiteral("---"))
{
    setFocusPolicy(Qt::TabFocus);
    setAccessibleName(caption);
    setMinimumSize(fontMetrics().horizontalAdvance(longestCaption) + 8, fontMetrics().height() * 4);
}

void CInstrumentTile::Show(const QString& number, const QString& unit, const QString& words)
{
    // The words count too: two missing values both show dashes and differ just in the reason told.
    if (number == m_number && unit == m_unit && words == accessibleDescription())
        return;
    m_number = number;
    m_unit = unit;
    setAccessibleDescription(words);
    update();
}

void CInstrumentTile::SetStale(bool stale)
{
    if (stale == m_stale)
        return;
    m_stale = stale;
    update();
}

void CInstrumentTile::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRectF box = QRectF(rect()).adjusted(2, 2, -2, -2);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(box);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(4, 4, -4, -4);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }

    // The caption and the unit take a fifth of the height each, the number the rest.
    const double line = box.height() / 5;
    QFont small = font();
    small.setPixelSize(FittingPixelSize(small, m_longestCaption, {box.width() * 0.9, line * 0.8}));
    painter.setFont(small);
    painter.setPen(palette().color(QPalette::WindowText));
    const QRectF captionBox(box.left() + 6, box.top() + 2, box.width() - 12, line);
    painter.drawText(captionBox, Qt::AlignLeft | Qt::AlignVCenter, m_caption);
    const QRectF unitBox(box.left() + 6, box.bottom() - line - 2, box.width() - 12, line);
    painter.drawText(unitBox, Qt::AlignRight | Qt::AlignVCenter, m_unit);

    const QRectF numberBox(
        box.left(), captionBox.bottom(), box.width(), unitBox.top() - captionBox.bottom());
    // Compared by characters: "100.2" outgrows "88.8" and is then fitted itself, so that it
    // shrinks instead of overflowing.
    const QString& widest = m_number.size() > m_widestNumber.size() ? m_number : m_widestNumber;
    QFont big = font();
    big.setBold(true);
    big.setPixelSize(FittingPixelSize(big, widest, numberBox.size() * 0.92));
    painter.setFont(big);
    painter.setPen(
        palette().color(m_stale ? QPalette::Disabled : QPalette::Active, QPalette::WindowText));
    painter.drawText(numberBox, Qt::AlignCenter, m_number);
}
