#include "VectorLabels.h"

#include "BoxMapping.h"
#include "ColorScheme.h"
#include "FieldText.h"
#include "WindTriangle.h"

#include <QPainter>

namespace {

struct LabelStyle
{
    double CWindTriangle::* value;
    QRgb SColorScheme::* colour;
    const char* format;
};

} // namespace

void CVectorLabels::Draw(QPainter& painter, const CBoxMapping& mapping,
    const CWindTriangle& triangle, const QFont& font, const SColorScheme& colours)
{
    // In drawing order: the two angles the other way round from m_labels.
    static const std::pair<Index, LabelStyle> kStyles[] = {
        {kBoatSpeed, {&CWindTriangle::m_boatSpeed, &SColorScheme::boatSpeedLabel, "%3.1f"}},
        {kAppSpeed, {&CWindTriangle::m_appSpeed, &SColorScheme::apparentLabel, "%3.1f"}},
        {kTrueSpeed, {&CWindTriangle::m_trueSpeed, &SColorScheme::trueLabel, "%3.1f"}},
        {kAppAngle, {&CWindTriangle::m_appAngle, &SColorScheme::apparentLabel, kAngleFormat}},
        {kTrueAngle, {&CWindTriangle::m_trueAngle, &SColorScheme::trueLabel, kAngleFormat}},
    };
    // Text ignores the inverting mode: it is written in its colour, and erased in the background's.
    const QPainter::CompositionMode mode = painter.compositionMode();
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setFont(font);
    const bool newFont = font != m_font;
    m_font = font;
    for (const auto& [index, style] : kStyles) {
        SVectorLabel& label = m_labels[index];
        const QString text
            = QString::fromStdString(FormatField(style.format, triangle.*style.value));
        if (newFont || label.glyphs.text() != text) {
            label.glyphs.setText(text);
            label.glyphs.prepare(painter.combinedTransform(), font);
        }
        const QSize pixels = label.glyphs.size().toSize();
        const QSize logical = mapping.SizeToLogical(pixels);
        label.cx = logical.width();
        label.cy = logical.height();
        Place(index, triangle, label);
        const QPoint topLeft = mapping.ToDevice(label.x, label.y);
        painter.setPen(QColor(colours.*style.colour));
        painter.drawStaticText(topLeft, label.glyphs);
        label.cell = QRect(topLeft, pixels).adjusted(-1, -1, 1, 1);
    }
    painter.setCompositionMode(mode);
}

void CVectorLabels::Erase(QPainter& painter, const SColorScheme& colours) const
{
    const QPainter::CompositionMode mode = painter.compositionMode();
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    for (const SVectorLabel& label : m_labels)
        painter.fillRect(label.cell, QColor(colours.diagramBackground));
    painter.setCompositionMode(mode);
}

QRect CVectorLabels::Cells() const
{
    QRect cells;
    for (const SVectorLabel& label : m_labels)
        cells |= label.cell;
    return cells;
}

void CVectorLabels::Place(Index index, const CWindTriangle& triangle, SVectorLabel& label)
{
    const SCornerPoint& a = triangle.m_ptBoat;
    const SCornerPoint& b = triangle.m_ptSpeed;
    const SCornerPoint& c = triangle.m_ptWind;
    const int s = triangle.m_scale;
    const bool port = triangle.m_side == CWindTriangle::kPort;
    // A speed label ends 20 units left of its vector's midpoint, or starts 20 right of it.
    const auto speedOffset = [&](const SCornerPoint& from) {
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
