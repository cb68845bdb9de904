#pragma once

#include "CornerPoint.h"
#include "LogicalRect.h"

#include <QPoint>
#include <QRect>
#include <QSize>

// Maps the diagram's logical units (hundredths of a knot, origin at the box's bottom-left
// corner, y upward) onto pixels of a box whose top-left corner is at offset, and back.
class CBoxMapping
{
public:
    CBoxMapping(const QPoint& offset, const QSize& size, int extent);

    QPoint ToDevice(const SCornerPoint& logical) const;
    QPoint ToDevice(int x, int y) const { return ToDevice(SCornerPoint {x, y}); }
    SCornerPoint ToLogical(const QPoint& device) const;

    // The pixel rectangle spanned by two logical corners, whatever their order.
    QRect ToDevice(const SLogicalRect& logical) const;
    // A logical width and height in pixels, never thinner than one pixel.
    int WidthToDevice(int logicalWidth) const;
    // A pixel size in logical units.
    QSize SizeToLogical(const QSize& device) const;

private:
    QPoint m_offset;
    QSize m_size;
    int m_extent;
};
