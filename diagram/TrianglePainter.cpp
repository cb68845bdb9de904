/*
 * Turns a triangle's corners, angles and side into pixels. DrawSectors fills a pie for the true
 * wind at the speed point and one for the apparent wind at the boat point; DrawFigure paints hull,
 * vectors and handles over whatever is there. The figure is kept apart from the sectors because a
 * drag draws it alone, and FigureBounds has to cover everything DrawFigure paints. Mapping and
 * triangle are held by reference and must outlive the painter.
 */
#include "TrianglePainter.h"

#include "Angles.h"
#include "NumericCast.h"
#include "Palette.h"
#include "WindTriangle.h"

#include <QPainter>
#include <cmath>

namespace {

// Radii and pen width are in logical units, so they grow and shrink with the box.
constexpr int kSectorRadius = 200;
constexpr int kHandleRadius = 30;
constexpr int kVectorWidth = 8;
// Larger than any sector's span with its ends rounded to pixels, smaller than a turn by as much.
constexpr double kLargestSpan = 270;

// Direction of a pixel from a centre, counterclockwise from 3 o'clock as seen on screen.
double ScreenAngle(const QPointF& centre, const QPoint& point)
{
    // The y difference is reversed because pixel rows grow downward: from a centre at 100, 100 the
    // pixel 100, 50 lies at 90 degrees. Results run from -180 to 180.
    return RadiansToDegrees(std::atan2(centre.y() - point.y(), point.x() - centre.x()));
}

SLogicalRect HandleSquare(const SCornerPoint& corner)
{
    // Top takes the larger y, as SLogicalRect expects; the square is 60 units wide.
    return {corner.x - kHandleRadius, corner.y + kHandleRadius, corner.x + kHandleRadius,
        corner.y - kHandleRadius};
}

} // namespace

CTrianglePainter::CTrianglePainter(const CBoxMapping& mapping, const CWindTriangle& triangle)
    : m_mapping(mapping)
    , m_triangle(triangle)
{ }

QPen CTrianglePainter::DevicePen(QRgb colour, int logicalWidth) const
{
    QPen pen(QColor(colour), m_mapping.WidthToDevice(logicalWidth));
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

void CTrianglePainter::DrawSector(QPainter& painter, const SLogicalRect& bounds,
    const SCornerPoint& start, const SCornerPoint& end) const
{
    const QRect rect = m_mapping.ToDevice(bounds);
    const QPointF centre = QRectF(rect).center();
    const double from = ScreenAngle(centre, m_mapping.ToDevice(start));
    // Adding 720 keeps the value positive, since fmod would otherwise keep a minus sign. From 170
    // to -170 degrees gives -340 + 720 = 380, and so a span of 20.
    const double span = std::fmod(ScreenAngle(centre, m_mapping.ToDevice(end)) - from + 720, 360);
    // A sector spans 0 to 180 degrees. Ends truncated to one pixel give no span, and ends
    // truncated just past each other nearly a turn: both are nothing, never a disc.
    if (span == 0 || span > kLargestSpan)
        return;
    // Qt counts pie angles in sixteenths of a degree, counterclockwise when positive, so 90
    // degrees is passed as 1440.
    painter.drawPie(rect, qRound(from * 16), qRound(span * 16));
}

void CTrianglePainter::DrawSectors(QPainter& painter) const
{
    const SCornerPoint& a = m_triangle.m_ptBoat;
    const SCornerPoint& b = m_triangle.m_ptSpeed;
    const int r = kSectorRadius;
    // Only a wind to port or starboard has sectors; on the centre line, or with any other side,
    // nothing is drawn.
    const bool port = m_triangle.m_side == CWindTriangle::kPort;
    if (!port && m_triangle.m_side != CWindTriangle::kStarboard)
        return;

    painter.setBrush(QColor(Palette::kTrueSector));
    painter.setPen(DevicePen(Palette::kTruePen, kVectorWidth));
    const double t = m_triangle.m_trueAngle * CWindTriangle::kRadiansPerDegree;
    // The angle counts from straight up, so sine gives the sideways part and cosine the upward
    // one: 45 degrees with a radius of 200 gives 141 and 141.
    const int s = TruncateToInt(r * std::sin(t)), c = TruncateToInt(r * std::cos(t));
    // DrawSector runs counterclockwise, so to port it starts at the upright radius and ends at the
    // wind, and to starboard the two ends change places. An angle that is not a number skips the
    // pie, but the upright line is still drawn.
    if (port) {
        if (!std::isnan(t))
            DrawSector(
                painter, {b.x - r, b.y + r, b.x + r, b.y - r}, {b.x, b.y + r}, {b.x - s, b.y + c});
        painter.drawLine(m_mapping.ToDevice(b.x, b.y + r), m_mapping.ToDevice(b));
    } else {
        if (!std::isnan(t))
            DrawSector(painter, {b.x - r, b.y + r - 1, b.x + r - 1, b.y - r}, {b.x + s, b.y + c},
                {b.x, b.y + r});
        // The line goes over the pie's upright edge in the fill colour, and its width grows with
        // the scale: 5 units at scale 0, 17 at scale 3.
        painter.setPen(DevicePen(Palette::kTrueSector, 4 * m_triangle.m_scale + 5));
        painter.drawLine(
            m_mapping.ToDevice(b.x - 3, b.y + r - 3), m_mapping.ToDevice(b.x - 3, b.y));
    }

    // The apparent sector is painted second and so covers the true one where they overlap; without
    // a known angle it is left out.
    const double angle = m_triangle.m_appAngle * CWindTriangle::kRadiansPerDegree;
    if (std::isnan(angle))
        return;
    painter.setBrush(QColor(Palette::kApparentSector));
    painter.setPen(DevicePen(Palette::kApparentSector, 1));
    const int sa = TruncateToInt(r * std::sin(angle)), ca = TruncateToInt(r * std::cos(angle));
    const SLogicalRect disc = {a.x - r, a.y + r, a.x + r, a.y - r};
    if (port)
        DrawSector(painter, disc, {a.x - 1, a.y + r}, {a.x - sa, a.y + ca});
    else
        DrawSector(painter, disc, {a.x + sa, a.y + ca}, {a.x - 1, a.y + r});
}

void CTrianglePainter::DrawFigure(QPainter& painter) const
{
    QPolygon hull;
    for (const SCornerPoint& point : m_triangle.m_hullPoints)
        hull << m_mapping.ToDevice(point);
    const QPen outline(QColor(Palette::kBlack), 1);
    painter.setPen(outline);
    painter.setBrush(QColor(Palette::kBoatFill));
    painter.drawPolygon(hull);

    const QPoint a = m_mapping.ToDevice(m_triangle.m_ptBoat);
    const QPoint b = m_mapping.ToDevice(m_triangle.m_ptSpeed);
    const QPoint c = m_mapping.ToDevice(m_triangle.m_ptWind);
    // The vectors close the triangle: boat to speed point, speed to wind point, and wind point
    // back to the boat.
    painter.setPen(DevicePen(Palette::kBoatSpeedPen, kVectorWidth));
    painter.drawLine(a, b);
    painter.setPen(DevicePen(Palette::kTruePen, kVectorWidth));
    painter.drawLine(b, c);
    painter.setPen(DevicePen(Palette::kApparentPen, kVectorWidth));
    painter.drawLine(c, a);

    // Handles come last so that they cover the ends of the vectors.
    painter.setPen(outline);
    painter.setBrush(QColor(Palette::kHandle));
    for (const SCornerPoint* corner :
        {&m_triangle.m_ptSpeed, &m_triangle.m_ptWind, &m_triangle.m_ptBoat})
        painter.drawEllipse(m_mapping.ToDevice(HandleSquare(*corner)));
}

QRect CTrianglePainter::FigureBounds() const
{
    QRect bounds;
    // Each point counts as one pixel, because a rectangle of no size would be ignored when the
    // bounds are united.
    for (const SCornerPoint& point : m_triangle.m_hullPoints)
        bounds |= QRect(m_mapping.ToDevice(point), QSize(1, 1));
    for (const SCornerPoint* corner :
        {&m_triangle.m_ptBoat, &m_triangle.m_ptSpeed, &m_triangle.m_ptWind})
        bounds |= m_mapping.ToDevice(HandleSquare(*corner));
    // A whole pen width plus one pixel is added, although a line reaches only half its width
    // beyond its ends. The diagram inverts and restores just this area, so painting outside it
    // would break the restoring.
    const int pen = m_mapping.WidthToDevice(kVectorWidth) + 1;
    return bounds.adjusted(-pen, -pen, pen, pen);
}
