// Painting of the panels and the diagram box: sectors, boat, vectors and handles.
#include "QuorvaneView.h"

#include "ControlIds.h"
#include "NumericCast.h"

#include <QPainter>
#include <cmath>

namespace {

constexpr int kPanels[] = {IDC_VESSEL_PANEL, IDC_WIND_PANEL, IDC_OUTPUT_PANEL};
// Radii and pen width are in logical units, so their size on screen follows the box's extent.
constexpr int kSectorRadius = 200;
constexpr int kHandleRadius = 30;
constexpr int kVectorWidth = 8;

// A rectangle outlined in one-pixel black and filled with the brush; right and bottom edges
// exclusive.
void DrawOutlinedRect(QPainter& painter, const QRect& rect, const QBrush& brush)
{
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(brush);
    // A one-pixel pen paints one pixel beyond the rectangle's size, so a width of 100 is passed as
    // 99 to cover exactly 100.
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
}

// Direction of a pixel from a centre, counterclockwise from 3 o'clock as seen on screen.
double ScreenAngle(const QPointF& centre, const QPoint& point)
{
    // Pixel y grows downward, so it is subtracted from the centre's: a point straight above gives
    // 90. The result lies between -180 and 180.
    return std::atan2(centre.y() - point.y(), point.x() - centre.x()) * 180 / M_PI;
}

// The sector of the ellipse in bounds that runs counterclockwise on screen from the radius
// toward start to the radius toward end; the same direction for both is the whole disc.
void DrawSector(QPainter& painter, const CBoxMapping& mapping, const CLogicalRect& bounds,
    const CCornerPoint& start, const CCornerPoint& end)
{
    const QRect rect = mapping.ToDevice(bounds);
    const QPointF centre = QRectF(rect).center();
    const double from = ScreenAngle(centre, mapping.ToDevice(start));
    // The difference can be negative, so 720 is added before the remainder is taken: from 170 to
    // -170 is -340, then 380, then a span of 20.
    double span = std::fmod(ScreenAngle(centre, mapping.ToDevice(end)) - from + 720, 360);
    if (span == 0)
        span = 360;
    // drawPie counts in sixteenths of a degree, so 90 degrees are passed as 1440.
    painter.drawPie(rect, qRound(from * 16), qRound(span * 16));
}

// A pen of a width in logical units, one pixel at the least.
QPen DevicePen(QPen pen, const CBoxMapping& mapping, int logicalWidth)
{
    pen.setWidth(mapping.WidthToDevice(logicalWidth));
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

// Logical y points upward, so the top is the larger value: a corner at (0, 0) gives 30 for the top
// and -30 for the bottom.
CLogicalRect HandleSquare(const CCornerPoint& corner)
{
    return {corner.x - kHandleRadius, corner.y + kHandleRadius, corner.x + kHandleRadius,
        corner.y - kHandleRadius};
}

} // namespace

// The box is copied from m_boxImage, which is rendered again only when marked stale; a paint for
// another reason reuses the picture.
void CQuorvaneView::OnDraw(QPainter& painter)
{
    DrawPanels(painter);
    if (m_boxNeedsDraw)
        RenderBox();
    painter.drawImage(m_boxRect.topLeft(), m_boxImage);
}

void CQuorvaneView::DrawPanels(QPainter& painter)
{
    // The panels start half a font height below their area, like a group box's frame.
    const int halfHeight = Form()->fontMetrics().height() / 2;
    for (int id : kPanels) {
        const QRect area = GetDlgItem(id)->geometry();
        const QRect panel(FormToClient(area.topLeft()) + QPoint(0, halfHeight),
            QSize(area.width(), area.height() - halfHeight));
        DrawOutlinedRect(painter, panel, m_brPanel);
    }
}

// Sectors go first, so that the hull, the vectors and the handles lie over them.
void CQuorvaneView::RenderBox()
{
    ClearBoxImage();
    QPainter painter(&m_boxImage);
    const CBoxMapping mapping = ImageMapping();
    DrawSectors(painter, mapping);
    DrawFigure(painter, mapping, 1);
    m_boxNeedsDraw = false;
}

// Draws the true wind's sector around m_ptSpeed and the apparent wind's around m_ptBoat, each
// between straight up and its angle. A side that is neither port nor starboard gets no sectors,
// and a NaN angle leaves out its own.
void CQuorvaneView::DrawSectors(QPainter& painter, const CBoxMapping& mapping)
{
    const CCornerPoint& a = m_ptBoat;
    const CCornerPoint& b = m_ptSpeed;
    const int r = kSectorRadius;
    const bool port = m_side == kPort;
    if (!port && m_side != kStarboard)
        return;

    painter.setBrush(QColor(0, 0, 250));
    painter.setPen(DevicePen(m_penTrue, mapping, kVectorWidth));
    const double t = m_trueAngle * kRadiansPerDegree;
    // The angle is measured from straight up, hence sine for x and cosine for y. At 90 degrees s
    // is 200 and c is 0, which puts the sector's edge level with the centre, to the left for port
    // and to the right for starboard.
    const int s = TruncateToInt(r * std::sin(t)), c = TruncateToInt(r * std::cos(t));
    // DrawSector runs counterclockwise, so port starts at the upright radius and starboard ends
    // there; with the two points exchanged, the rest of the disc would be filled.
    if (port) {
        if (!std::isnan(t))
            DrawSector(painter, mapping, {b.x - r, b.y + r, b.x + r, b.y - r}, {b.x, b.y + r},
                {b.x - s, b.y + c});
        painter.drawLine(mapping.ToDevice(b.x, b.y + r), mapping.ToDevice(b));
    } else {
        if (!std::isnan(t))
            DrawSector(painter, mapping, {b.x - r, b.y + r - 1, b.x + r - 1, b.y - r},
                {b.x + s, b.y + c}, {b.x, b.y + r});
        // This line's width grows with the scale: 13 units at a scale of 2.
        painter.setPen(DevicePen(QPen(QColor(0, 0, 250)), mapping, 4 * m_scale + 5));
        painter.drawLine(mapping.ToDevice(b.x - 3, b.y + r - 3), mapping.ToDevice(b.x - 3, b.y));
    }

    const double angle = m_appAngle * kRadiansPerDegree;
    if (std::isnan(angle))
        return;
    const QColor green(0, 204, 0);
    painter.setBrush(green);
    painter.setPen(DevicePen(QPen(green), mapping, 1));
    const int sa = TruncateToInt(r * std::sin(angle)), ca = TruncateToInt(r * std::cos(angle));
    const CLogicalRect disc = {a.x - r, a.y + r, a.x + r, a.y - r};
    if (port)
        DrawSector(painter, mapping, disc, {a.x - 1, a.y + r}, {a.x - sa, a.y + ca});
    else
        DrawSector(painter, mapping, disc, {a.x + sa, a.y + ca}, {a.x - 1, a.y + r});
}

void CQuorvaneView::DrawFigure(QPainter& painter, const CBoxMapping& mapping, int draw)
{
    DrawShapes(painter, mapping);
    DrawLabels(painter, mapping, draw);
}

// Also refreshes m_hullPoints from the boat's position, which needs as many elements as
// m_hullOffsets. The order sets what covers what: the hull lies beneath the vectors, and the
// handles cover the vectors' ends.
void CQuorvaneView::DrawShapes(QPainter& painter, const CBoxMapping& mapping)
{
    QPolygon hull;
    for (std::size_t i = 0; i < m_hullOffsets.size(); ++i) {
        m_hullPoints[i] = {m_ptBoat.x + m_hullOffsets[i].x, m_ptBoat.y + m_hullOffsets[i].y};
        hull << mapping.ToDevice(m_hullPoints[i]);
    }
    const QPen outline(Qt::black, 1);
    painter.setPen(outline);
    painter.setBrush(QColor(225, 225, 225));
    painter.drawPolygon(hull);

    const QPoint a = mapping.ToDevice(m_ptBoat);
    const QPoint b = mapping.ToDevice(m_ptSpeed);
    const QPoint c = mapping.ToDevice(m_ptWind);
    painter.setPen(DevicePen(m_penSpeed, mapping, kVectorWidth));
    painter.drawLine(a, b);
    painter.setPen(DevicePen(m_penTrue, mapping, kVectorWidth));
    painter.drawLine(b, c);
    painter.setPen(DevicePen(m_penApp, mapping, kVectorWidth));
    painter.drawLine(c, a);

    painter.setPen(outline);
    painter.setBrush(QColor(255, 255, 0));
    // The boat's handle is drawn last and so stays on top where handles overlap.
    for (const CCornerPoint* corner : {&m_ptSpeed, &m_ptWind, &m_ptBoat})
        painter.drawEllipse(mapping.ToDevice(HandleSquare(*corner)));
}

// Has to enclose whatever DrawShapes paints, since InvertFigure gives the layer this rectangle to
// work in; a shape added there must be added here too.
QRect CQuorvaneView::ShapesBounds(const CBoxMapping& mapping) const
{
    QRect bounds;
    for (const CCornerPoint& offset : m_hullOffsets)
        bounds
            |= QRect(mapping.ToDevice(m_ptBoat.x + offset.x, m_ptBoat.y + offset.y), QSize(1, 1));
    for (const CCornerPoint* corner : {&m_ptBoat, &m_ptSpeed, &m_ptWind})
        bounds |= mapping.ToDevice(HandleSquare(*corner));
    // A stroke reaches half its width beyond its line, so a full width and one pixel more leaves
    // room for rounding.
    const int pen = mapping.WidthToDevice(kVectorWidth) + 1;
    return bounds.adjusted(-pen, -pen, pen, pen);
}

// Puts the figure into the box image through the inverting layer, then writes the labels. Returns
// the area touched, in box pixels, which is the form that UpdateBox takes.
QRect CQuorvaneView::InvertFigure(int draw)
{
    const CBoxMapping mapping = ImageMapping();
    QRect changed = ShapesBounds(mapping);
    m_invertingLayer.Invert(
        m_boxImage, changed, [&](QPainter& painter) { DrawShapes(painter, mapping); });
    // The labels' cells both where they stood and where they are written now.
    const auto addLabelCells = [&] {
        for (const CVectorLabel& label : m_labels)
            changed |= label.cell;
    };
    addLabelCells();
    // Opened only after Invert has returned, so that two painters are never active on the image at
    // once.
    QPainter painter(&m_boxImage);
    DrawLabels(painter, mapping, draw);
    addLabelCells();
    return changed;
}

// Starts from an empty box and draws the shapes and labels without the sectors. The returned area
// is not needed, as the whole box is updated.
void CQuorvaneView::BeginDragDraw()
{
    ClearBoxImage();
    InvertFigure(1);
    // The drag's picture replaces a repaint still pending from an earlier release.
    m_boxNeedsDraw = false;
    UpdateBox();
}

void CQuorvaneView::ClearBoxImage()
{
    const qreal ratio = devicePixelRatioF();
    // The image holds physical pixels: a box of 300 x 300 at a ratio of 2 needs 600 x 600. With
    // the ratio set on the image, painters go on working in box coordinates.
    if (m_boxImage.size() != m_boxRect.size() * ratio) {
        m_boxImage = QImage(m_boxRect.size() * ratio, QImage::Format_RGB32);
        m_boxImage.setDevicePixelRatio(ratio);
    }
    QPainter painter(&m_boxImage);
    // A new QImage has undefined contents, so the whole box is filled here, not just outlined.
    DrawOutlinedRect(painter, QRect(QPoint(0, 0), m_boxRect.size()), Qt::white);
}

void CQuorvaneView::BlankBox()
{
    ClearBoxImage();
    // A flag left set would make the next OnDraw render the figure over the blank box.
    m_boxNeedsDraw = false;
    UpdateBox();
}

// Only marks the picture as stale; OnDraw renders it, so several calls before the next paint cost
// one rendering.
void CQuorvaneView::InvalidateBox()
{
    m_boxNeedsDraw = true;
    UpdateBox();
}

void CQuorvaneView::UpdateBox()
{
    UpdateBox(QRect(QPoint(0, 0), m_boxRect.size()));
}

// The area is in box coordinates. It is clipped to the box before it is moved, so that nothing of
// the form beyond the box is repainted on its account.
void CQuorvaneView::UpdateBox(const QRect& area)
{
    const QRect box(QPoint(0, 0), m_boxRect.size());
    Form()->update(area.intersected(box).translated(ClientToForm(m_boxRect.topLeft())));
}
