#include "ColorButton.h"

#include <QPainter>

#include <algorithm>
#include <cstdlib>

CColorButton::CColorButton(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent)
{ }

void CColorButton::SetColors(
    const QColor& face, const QColor& text, const QColor& disabledText, int bevelWidth)
{
    m_faceColor = face;
    m_textColor = text;
    m_disabledTextColor = disabledText;
    m_bevelWidth = bevelWidth;
    update();
}

void CColorButton::SetBevelTint(const QColor& tint)
{
    m_bevelTint = tint;
    update();
}

void CColorButton::paintEvent(QPaintEvent*)
{
    State state;
    state.setFlag(Focus, hasFocus());
    state.setFlag(Selected, isDown());
    state.setFlag(Disabled, !isEnabled());

    QPainter painter(this);
    DrawItem(painter, rect(), state);
}

void CColorButton::DrawItem(QPainter& painter, const QRect& itemRect, State state) const
{
    const QRect focusRect = itemRect.adjusted(4, 4, -4, -4);
    const QRect shiftedRect = itemRect.translated(1, 1);
    const QString caption = text();

    FillFace(painter, itemRect, m_faceColor);
    DrawBevel(painter, itemRect, m_bevelWidth);
    DrawFaceText(painter, itemRect, caption, m_textColor);

    if (state.testFlag(Focus)) {
        DrawFocusRect(painter, focusRect);
        if (state.testFlag(Selected)) {
            // Held down: the face is drawn anew, sunken by one level, with everything on it
            // moved a pixel right and down.
            FillFace(painter, itemRect, m_faceColor);
            DrawBevel(painter, itemRect, -1);
            DrawFaceText(painter, shiftedRect, caption, m_textColor);
            DrawFocusRect(painter, focusRect.translated(1, 1));
        }
    } else if (state.testFlag(Disabled)) {
        DrawFaceText(painter, shiftedRect, caption, m_disabledTextColor);
    }
}

void CColorButton::FillFace(QPainter& painter, QRect rect, QColor colour) const
{
    painter.fillRect(rect, colour);
}

void CColorButton::DrawBevel(QPainter& painter, QRect rect, int width) const
{
    const int levels = std::abs(width);
    for (int i = 0; i < levels; ++i) {
        const auto grey = [this](int value) {
            return QColor(value * m_bevelTint.red() / 255, value * m_bevelTint.green() / 255,
                value * m_bevelTint.blue() / 255);
        };
        const QColor light = levels == 1 ? grey(255) : grey(192 + 63 / (i + 1));
        const QColor dark = levels == 1 ? grey(128) : grey(255 / (i + 2));

        QColor topLeft = light;
        QColor bottomRight = dark;
        if (width < 0) {
            topLeft = dark;
            bottomRight = levels > 1 && i == levels - 1 ? grey(1) : light;
        }

        // Right and bottom are the edges just outside the rectangle.
        const int left = rect.left();
        const int top = rect.top();
        const int right = left + rect.width();
        const int bottom = top + rect.height();
        DrawEdgeLine(painter, left, top, right, top, topLeft);
        DrawEdgeLine(painter, left, top, left, bottom, topLeft);
        DrawEdgeLine(painter, left + 1, bottom - 1, right, bottom - 1, bottomRight);
        DrawEdgeLine(painter, right - 1, top + 1, right - 1, bottom, bottomRight);

        rect.adjust(1, 1, -1, -1);
    }
}

// Draws the pixels from the start point up to, but not including, the end point. Edge lines are
// horizontal or vertical, so these form a single row or column.
void CColorButton::DrawEdgeLine(
    QPainter& painter, int x1, int y1, int x2, int y2, QColor colour) const
{
    if (x1 == x2 && y1 == y2)
        return;
    const int lastX = x2 - (x2 > x1) + (x2 < x1);
    const int lastY = y2 - (y2 > y1) + (y2 < y1);
    painter.fillRect(QRect(QPoint(std::min(x1, lastX), std::min(y1, lastY)),
                         QPoint(std::max(x1, lastX), std::max(y1, lastY))),
        colour);
}

void CColorButton::DrawFaceText(QPainter& painter, QRect rect, QString text, QColor colour) const
{
    // Without Qt::TextDontClip the caption is cut at the rectangle's edges.
    painter.setPen(colour);
    painter.drawText(rect, Qt::AlignCenter | Qt::TextSingleLine | Qt::TextShowMnemonic, text);
}

// The desktop's focus rectangle: every other pixel of a one-pixel frame, inverted, so that it
// shows on any face.
void CColorButton::DrawFocusRect(QPainter& painter, QRect rect) const
{
    if (rect.isEmpty())
        return;
    const auto dot = [&](int x, int y) {
        if ((x - rect.left() + y - rect.top()) % 2 == 0)
            painter.fillRect(x, y, 1, 1, m_bevelTint);
    };

    painter.save();
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    // Each pixel of the frame is inverted once, even when the rectangle is one pixel thin.
    for (int x = rect.left(); x <= rect.right(); ++x) {
        dot(x, rect.top());
        if (rect.bottom() != rect.top())
            dot(x, rect.bottom());
    }
    for (int y = rect.top() + 1; y < rect.bottom(); ++y) {
        dot(rect.left(), y);
        if (rect.right() != rect.left())
            dot(rect.right(), y);
    }
    painter.restore();
}
