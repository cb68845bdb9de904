#pragma once

#include "BoxMapping.h"

#include <QPen>
#include <QRect>

class CWindTriangle;
class QPainter;

// Paints a wind triangle through a mapping of the box: the two angle sectors, and the figure of
// boat outline, vectors and handles, in whatever composition mode the painter is in.
class CTrianglePainter
{
public:
    // The triangle's hull points must have been placed at its boat point.
    CTrianglePainter(const CBoxMapping& mapping, const CWindTriangle& triangle);

    void DrawSectors(QPainter& painter) const;
    void DrawFigure(QPainter& painter) const;
    // The pixels that DrawFigure may touch.
    QRect FigureBounds() const;

private:
    // A pen of a width in logical units, one pixel at the least.
    QPen DevicePen(QRgb colour, int logicalWidth) const;
    // The sector of the ellipse in bounds that runs counterclockwise on screen from the radius
    // toward start to the radius toward end; nothing where the span truncated to nothing.
    void DrawSector(QPainter& painter, const SLogicalRect& bounds, const SCornerPoint& start,
        const SCornerPoint& end) const;

    const CBoxMapping& m_mapping;
    const CWindTriangle& m_triangle;
};
