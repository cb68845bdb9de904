/*
 * Writes the five figures beside the wind triangle and remembers the pixels each one covers. Draw
 * goes label by label: it formats the value, lays it out, measures it, has Place set a position
 * from the corners and Separate shift it clear of earlier labels, then paints it and stores its
 * cell. Positions are in logical units with y growing upward, while the stored cells are device
 * pixels. Erase and Cells work from those cells, which the next Draw overwrites, so old labels
 * have to be erased before new ones are drawn.
 */
#include "VectorLabels.h"

#include "BoxMapping.h"
#include "FieldText.h"
#include "Palette.h"
#include "WindTriangle.h"

#include <QPainter>
#include <algorithm>
#include <limits>

namespace {

// How one label is made: the member of the triangle it shows, its pen, its number format, and
// whether it turns unknown along with the true wind.
struct LabelStyle
{
    double CWindTriangle::* value;
    QRgb colour;
    const char* format;
    bool trueWind;
};

// Tried on either side of a label's place before it stays there.
constexpr int kMostSteps = 6;

// Where a label was written, in logical units.
SLogicalRect LogicalCell(const SVectorLabel& label)
{
    // y is the label's top edge, so the bottom is y less the height: a label at y 500 that is 60
    // high spans 440 to 500.
    return {label.x, label.y, label.x + label.cx, label.y - label.cy};
}

bool Overlap(const SLogicalRect& a, const SLogicalRect& b)
{
    // The comparisons are strict, so cells that merely share an edge do not overlap. A shift by
    // exactly one label height can therefore be enough.
    return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
}

bool Inside(const SLogicalRect& cell, int extent)
{
    return cell.left >= 0 && cell.right <= extent && cell.bottom >= 0 && cell.top <= extent;
}

} // namespace

// The order of kStyles decides who gives way, since each label avoids only those already written:
// the speeds settle first and the angles move around them. On return the painter has its
// composition mode back but keeps the new font and the last pen.
void CVectorLabels::Draw(QPainter& painter, const CBoxMapping& mapping,
    const CWindTriangle& triangle, const QFont& font, bool trueWindKnown)
{
    // In drawing order: the two angles the other way round from m_labels.
    static constexpr std::pair<Index, LabelStyle> kStyles[] = {
        {kBoatSpeed, {&CWindTriangle::m_boatSpeed, Palette::kBoatSpeedLabel, "%3.1f", false}},
        {kAppSpeed, {&CWindTriangle::m_appSpeed, Palette::kApparentLabel, "%3.1f", false}},
        {kTrueSpeed, {&CWindTriangle::m_trueSpeed, Palette::kTrueLabel, "%3.1f", true}},
        {kAppAngle, {&CWindTriangle::m_appAngle, Palette::kApparentLabel, kAngleFormat, false}},
        {kTrueAngle, {&CWindTriangle::m_trueAngle, Palette::kTrueLabel, kAngleFormat, true}},
    };
    // Text ignores the inverting mode: it is written in its colour, and erased in white.
    const QPainter::CompositionMode mode = painter.compositionMode();
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setFont(font);
    // Compared before m_font is overwritten, and kept for the whole loop, so that a changed font
    // lays out all five labels again even where their text is the same.
    const bool newFont = font != m_font;
    m_font = font;
    QPolygon hull;
    for (const SCornerPoint& point : triangle.m_hullPoints)
        hull << QPoint(point.x, point.y);
    std::vector<SLogicalRect> taken;
    for (const auto& [index, style] : kStyles) {
        SVectorLabel& label = m_labels[index];
        // Not a number formats as unknown.
        const double value = style.trueWind && !trueWindKnown
            ? std::numeric_limits<double>::quiet_NaN()
            : triangle.*style.value;
        const QString text = QString::fromStdString(FormatField(style.format, value));
        // The size read below is that of the layout made by prepare in this font, so a changed
        // text must be prepared before it is measured.
        if (newFont || label.glyphs.text() != text) {
            label.glyphs.setText(text);
            label.glyphs.prepare(painter.combinedTransform(), font);
        }
        const QSize pixels = label.glyphs.size().toSize();
        // Place and Separate work in logical units, so the pixel size is converted first; the cell
        // to erase is built from the pixel size itself.
        const QSize logical = mapping.SizeToLogical(pixels);
        label.cx = logical.width();
        label.cy = logical.height();
        Place(index, triangle, label);
        // A speed is written beside its vector, an angle beside its corner, over the hull.
        const bool speed = index == kBoatSpeed || index == kAppSpeed || index == kTrueSpeed;
        Separate(label, taken, speed ? &hull : nullptr, triangle.m_extent);
        // Recorded after Separate, so that later labels avoid the final position and not the first
        // one tried.
        taken.push_back(LogicalCell(label));
        const QPoint topLeft = mapping.ToDevice(label.x, label.y);
        painter.setPen(QColor(style.colour));
        painter.drawStaticText(topLeft, label.glyphs);
        label.cell = QRect(topLeft, pixels).adjusted(-1, -1, 1, 1);
    }
    painter.setCompositionMode(mode);
}

void CVectorLabels::Erase(QPainter& painter) const
{
    const QPainter::CompositionMode mode = painter.compositionMode();
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // A label not yet drawn has a null cell, which paints nothing.
    for (const SVectorLabel& label : m_labels)
        painter.fillRect(label.cell, QColor(Palette::kWhite));
    painter.setCompositionMode(mode);
}

QRect CVectorLabels::Cells() const
{
    QRect cells;
    // Uniting with a null rectangle leaves the other one unchanged, so the result is null until
    // something has been drawn.
    for (const SVectorLabel& label : m_labels)
        cells |= label.cell;
    return cells;
}

// Needs cx and cy already set: a label to the left of its anchor subtracts its own width so that
// its right edge keeps the gap.
void CVectorLabels::Place(Index index, const CWindTriangle& triangle, SVectorLabel& label)
{
    const SCornerPoint& a = triangle.m_ptBoat;
    const SCornerPoint& b = triangle.m_ptSpeed;
    const SCornerPoint& c = triangle.m_ptWind;
    const int s = triangle.m_scale;
    const bool port = triangle.m_side == CWindTriangle::kPort;
    // A speed label ends 20 units left of its vector's midpoint, or starts 20 right of it.
    const auto speedOffset = [&](const SCornerPoint& from) {
        // The side depends on whether the wind corner lies above the vector's start, and is
        // mirrored between port and the other side.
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
        // Gaps grow sideways and shrink upward with the scale. At scale 0 the text starts 20 right
        // of the corner, or ends 7 left of it, with its bottom 40 above; at scale 1 these are 40,
        // 14 and 20.
        label.x = port ? a.x + 20 * (s + 1) : a.x - label.cx - 7 * (s + 1);
        label.y = a.y + 40 / (s + 1) + label.cy;
        break;
    case kTrueAngle:
        label.x = port ? b.x + 20 * (s + 1) : b.x - label.cx - 7 * (s + 1);
        // With integer division the gap above the corner is 20 at scale 0, 20 / 6 = 3 at scale 1
        // and 20 / 9 = 2 at scale 2.
        label.y = b.y + label.cy + (s == 0 ? 20 : 20 / (3 * s + 3));
        break;
    }
}

void CVectorLabels::Separate(
    SVectorLabel& label, const std::vector<SLogicalRect>& taken, const QPolygon* hull, int extent)
{
    const auto free = [&](const SLogicalRect& cell) {
        // Since y grows upward, bottom is the smaller number and goes into the rectangle's first
        // corner; the other way round the rectangle would be invalid.
        if (hull
            && hull->intersects(
                QPolygon(QRect(QPoint(cell.left, cell.bottom), QPoint(cell.right, cell.top)))))
            return false;
        return std::none_of(taken.begin(), taken.end(),
            [&](const SLogicalRect& other) { return Overlap(cell, other); });
    };
    // Each shift is measured from this first position, not from the last one tried.
    const SLogicalRect placed = LogicalCell(label);
    if (free(placed))
        return;
    for (int step = 1; step <= kMostSteps; ++step) {
        // Up is tried before down at each distance: a label 60 high placed at y 500 tries 560,
        // 440, 620, 380 and so on, as far as 860 and 140.
        for (const int way : {1, -1}) {
            const int shift = way * step * label.cy;
            const SLogicalRect moved {
                placed.left, placed.top + shift, placed.right, placed.bottom + shift};
            // Only shifted positions are held to the box; the first one is accepted above whenever
            // it is free.
            if (Inside(moved, extent) && free(moved)) {
                label.y += shift;
                return;
            }
        }
    }
}
