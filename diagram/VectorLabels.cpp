// The speeds and angles written beside the figure.
#include "QuorvaneView.h"

#include "FieldText.h"

#include <QPainter>

namespace {

enum LabelIndex { kBoatSpeed, kAppSpeed, kTrueSpeed, kTrueAngle, kAppAngle };

struct LabelStyle
{
    LabelIndex index;
    double CWindTriangle::* value;
    QRgb colour;
    const char* format;
};

// In drawing order: the two angles the other way round from m_labels.
constexpr LabelStyle kLabelStyles[] = {
    {kBoatSpeed, &CWindTriangle::m_boatSpeed, qRgb(250, 0, 0), "%3.1f"},
    {kAppSpeed, &CWindTriangle::m_appSpeed, qRgb(0, 204, 0), "%3.1f"},
    {kTrueSpeed, &CWindTriangle::m_trueSpeed, qRgb(0, 0, 250), "%3.1f"},
    {kAppAngle, &CWindTriangle::m_appAngle, qRgb(0, 204, 0), kAngleFormat},
    {kTrueAngle, &CWindTriangle::m_trueAngle, qRgb(0, 0, 250), kAngleFormat},
};

} // namespace

void CQuorvaneView::DrawLabels(QPainter& painter, const CBoxMapping& mapping, int draw)
{
    // Text ignores the inverting mode: it is written in its colour, and erased in white.
    const QPainter::CompositionMode mode = painter.compositionMode();
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (draw) {
        const QFont& font = Form()->font();
        painter.setFont(font);
        for (const LabelStyle& style : kLabelStyles) {
            CVectorLabel& label = m_labels[style.index];
            const QString text
                = QString::fromStdString(FormatField(style.format, this->*style.value));
            if (label.glyphs.text() != text) {
                label.glyphs.setText(text);
                label.glyphs.prepare(painter.combinedTransform(), font);
            }
            const QSize pixels = label.glyphs.size().toSize();
            const QSize logical = mapping.SizeToLogical(pixels);
            label.cx = logical.width();
            label.cy = logical.height();
            PlaceLabel(style.index, label);
            const QPoint topLeft = mapping.ToDevice(label.x, label.y);
            painter.setPen(QColor(style.colour));
            painter.drawStaticText(topLeft, label.glyphs);
            label.cell = QRect(topLeft, pixels).adjusted(-1, -1, 1, 1);
        }
    } else {
        for (const LabelStyle& style : kLabelStyles)
            painter.fillRect(m_labels[style.index].cell, Qt::white);
    }
    painter.setCompositionMode(mode);
}

void CQuorvaneView::PlaceLabel(int index, CVectorLabel& label) const
{
    const CCornerPoint& a = m_ptBoat;
    const CCornerPoint& b = m_ptSpeed;
    const CCornerPoint& c = m_ptWind;
    const int s = m_scale;
    const bool port = m_side == kPort;
    // A speed label ends 20 units left of its vector's midpoint, or starts 20 right of it.
    const auto speedOffset = [&](const CCornerPoint& from) {
        const bool left = port ? c.y > from.y : c.y <= from.y;
        return left ? -20 - label.cx : 20;
    };
    switch (index) {
    case kBoatSpeed:
        label.x = port ? a.x + 20 : a.x - 20 - label.cx;
        label.y = (a.y + b.y) / 2;
        break;
    case kAppSpeed:
        label.x = (a.x + c.x) / 2 + speedOffset(a);
        label.y = (a.y + c.y) / 2;
        break;
    case kTrueSpeed:
        label.x = (b.x + c.x) / 2 + speedOffset(b);
        label.y = (b.y + c.y) / 2;
        break;
    case kAppAngle:
        label.x = port ? a.x + 20 * (s + 1) : a.x - label.cx - 7 * (s + 1);
        label.y = a.y + 40 / (s + 1) + label.cy;
        break;
    case kTrueAngle:
        label.x = port ? b.x + 20 * (s + 1) : b.x - label.cx - 7 * (s + 1);
        label.y = b.y + label.cy + (s == 0 ? 20 : 20 / (3 * s + 3));
        break;
    }
}
