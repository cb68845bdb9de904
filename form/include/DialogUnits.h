#pragma once

#include <QFont>
#include <QRect>

// Dialog units of a font: a horizontal unit is a quarter of its average character width, a
// vertical unit an eighth of its height.
class CDialogUnits
{
public:
    explicit CDialogUnits(const QFont& font);

    // The font of the program's dialogs: an 8-point sans serif of narrow metrics.
    static QFont DialogFont();

    // Average character width and height of the font, in pixels.
    qreal BaseX() const { return m_baseX; }
    qreal BaseY() const { return m_baseY; }
    int ToPixelsX(int units) const;
    int ToPixelsY(int units) const;
    QRect ToPixels(int x, int y, int cx, int cy) const;

private:
    qreal m_baseX;
    qreal m_baseY;
};
