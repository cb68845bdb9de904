/*
 * Converts dialog units to pixels: a horizontal unit is a quarter of the font's average letter
 * width, a vertical one an eighth of its height.
 */
#include "DialogUnits.h"

#include <QFontMetricsF>
#include <QStringList>

CDialogUnits::CDialogUnits(const QFont& font)
{
    const QFontMetricsF metrics(font);
    // The average width is taken over the 52 letters.
    m_baseX = metrics.horizontalAdvance(
                  QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"))
        / 52;
    m_baseY = metrics.height();
}

QFont CDialogUnits::DialogFont()
{
    QFont font;
    font.setFamilies(
        {QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("Sans Serif")});
    font.setPointSize(8);
    return font;
}

int CDialogUnits::ToPixelsX(int units) const
{
    return qRound(units * m_baseX / 4);
}

int CDialogUnits::ToPixelsY(int units) const
{
    return qRound(units * m_baseY / 8);
}

// Place and size are rounded apart. With a letter width of 6, x = 1 and cx = 1 each give 2 pixels,
// ending at 4, though 2 units alone give 3.
QRect CDialogUnits::ToPixels(int x, int y, int cx, int cy) const
{
    return QRect(ToPixelsX(x), ToPixelsY(y), ToPixelsX(cx), ToPixelsY(cy));
}
