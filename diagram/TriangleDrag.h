#pragma once

#include "CornerPoint.h"
#include "LogicalRect.h"

#include <optional>

class CWindTriangle;

// The mouse's work on the triangle in logical units: which corner a press takes, how the dragged
// corner follows the mouse under its constraint, and how the whole triangle moves, all held to
// the drag bounds. A corner drag and a whole-triangle move may run at once.
class CTriangleDrag
{
public:
    enum DragMode { kNoDrag = 0, kDragBoat = 1, kDragWind = 2, kDragSpeed = 3 };

    // The corner whose handle a press at the point takes: the boat point, then the speed point,
    // then the wind point, each lying in the box itself, with the press less than 50 units off
    // on both axes, or less than reach where that is larger.
    static DragMode HitCorner(
        const CWindTriangle& triangle, const SCornerPoint& point, const SCornerPoint& reach);

    // Starts dragging a corner of the triangle, with the drag bounds of its scale.
    void BeginDrag(DragMode mode, const CWindTriangle& triangle);
    // Starts moving the whole triangle from the point.
    void BeginPan(const SCornerPoint& point, const CWindTriangle& triangle);
    void EndDrag() { m_dragMode = kNoDrag; }
    void EndPan() { m_panning = false; }

    bool Dragging() const { return m_dragMode != kNoDrag; }
    bool Panning() const { return m_panning; }
    bool Active() const { return Dragging() || Panning(); }

    // The point held to the drag bounds.
    SCornerPoint Clamp(const SCornerPoint& point) const;
    // The triangle with the dragged corner moved toward the clamped point. point becomes the
    // working point of a whole-triangle move in the same step.
    CWindTriangle Reshaped(const CWindTriangle& triangle, SCornerPoint& point) const;
    // The triangle moved by the mouse's travel since the last applied point, on each axis on
    // which no corner would leave the bounds; nothing when both axes are blocked.
    std::optional<CWindTriangle> Panned(const CWindTriangle& triangle, const SCornerPoint& point);

private:
    // 2 when x lies outside the bounds, 1 when y does, 3 when both do.
    int OutsideBounds(int x, int y) const;

    DragMode m_dragMode = kNoDrag;
    bool m_panning = false;
    SCornerPoint m_panLast;
    SLogicalRect m_dragBounds;
};
