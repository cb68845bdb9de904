/*
 * Works out in logical units what a mouse press takes and where a drag or a pan puts the triangle,
 * without drawing anything. BeginDrag and BeginPan fix the bounds from the triangle's scale; then,
 * for each mouse step, the point goes through Clamp, Reshaped moves the dragged corner and Panned
 * shifts all three. Both return a new triangle and leave the given one alone, so the caller must
 * pass the result back in on the next step.
 */
#include "TriangleDrag.h"

#include "WindTriangle.h"

#include <algorithm>
#include <cstdlib>

namespace {

// A press within this many logical units of a corner on both axes takes its handle, at least.
constexpr int kHitTolerance = 50;
// The shortest boat-speed vector while a corner is dragged.
constexpr int kMinSpeedLength = 50;
// The drag bounds lie this far inside the box's top and bottom; sideways by the scale's margin.
constexpr int kVerticalMargin = 220;

bool Hits(
    const SCornerPoint& corner, const SCornerPoint& point, int extent, const SCornerPoint& reach)
{
    // A corner lying outside the box cannot be taken, even by a press near the edge within reach
    // of it. The distance test is strict: with a tolerance of 50, a press 49 units off hits and
    // one 50 off does not.
    const bool inBox = corner.x >= 0 && corner.x <= extent && corner.y >= 0 && corner.y <= extent;
    return inBox && std::abs(corner.x - point.x) < std::max(kHitTolerance, reach.x)
        && std::abs(corner.y - point.y) < std::max(kHitTolerance, reach.y);
}

SLogicalRect DragBounds(const CWindTriangle& triangle)
{
    const int extent = triangle.m_extent;
    const int margin = CWindTriangle::MarginForScale(triangle.m_scale);
    // The order is left, top, right, bottom, with top the larger y. An extent of 4000 and a margin
    // of 300 would give x from 300 to 3700 and y from 220 to 3780.
    return {margin, extent - kVerticalMargin, extent - margin, kVerticalMargin};
}

} // namespace

CTriangleDrag::DragMode CTriangleDrag::HitCorner(
    const CWindTriangle& triangle, const SCornerPoint& point, const SCornerPoint& reach)
{
    const int extent = triangle.m_extent;
    if (Hits(triangle.m_ptBoat, point, extent, reach))
        return kDragBoat;
    if (Hits(triangle.m_ptSpeed, point, extent, reach))
        return kDragSpeed;
    if (Hits(triangle.m_ptWind, point, extent, reach))
        return kDragWind;
    return kNoDrag;
}

void CTriangleDrag::BeginDrag(DragMode mode, const CWindTriangle& triangle)
{
    m_dragMode = mode;
    m_dragBounds = DragBounds(triangle);
}

void CTriangleDrag::BeginPan(const SCornerPoint& point, const CWindTriangle& triangle)
{
    m_panning = true;
    m_panLast = point;
    m_dragBounds = DragBounds(triangle);
}

SCornerPoint CTriangleDrag::Clamp(const SCornerPoint& point) const
{
    // std::clamp is undefined when its lower limit exceeds the upper one. Should the margins cross
    // in a small extent, the inner max makes both limits equal and the point lands on the left or
    // bottom bound.
    return {std::clamp(point.x, m_dragBounds.left, std::max(m_dragBounds.left, m_dragBounds.right)),
        std::clamp(point.y, m_dragBounds.bottom, std::max(m_dragBounds.bottom, m_dragBounds.top))};
}

int CTriangleDrag::OutsideBounds(int x, int y) const
{
    // The two values are separate bits, so the results of several corners can be combined with OR,
    // as Panned does.
    return (x < m_dragBounds.left || x > m_dragBounds.right ? 2 : 0)
        | (y < m_dragBounds.bottom || y > m_dragBounds.top ? 1 : 0);
}

CWindTriangle CTriangleDrag::Reshaped(const CWindTriangle& triangle, SCornerPoint& point) const
{
    CWindTriangle reshaped = triangle;
    SCornerPoint& boat = reshaped.m_ptBoat;
    SCornerPoint& speed = reshaped.m_ptSpeed;
    switch (m_dragMode) {
    case kDragBoat: {
        // The speed point travels with the boat point, keeping the boat-speed vector upright.
        const int length = std::max(speed.y - boat.y, kMinSpeedLength);
        boat.x = speed.x = point.x;
        // The height changes only if the speed point stays in bounds as well. With a top bound of
        // 3780 and a length of 600, a point at y 3300 would put it at 3900, so both corners move
        // sideways only.
        if (OutsideBounds(point.x, point.y + length) == 0) {
            boat.y = point.y;
            speed.y = point.y + length;
        }
        break;
    }
    case kDragWind:
        reshaped.m_ptWind = point;
        break;
    case kDragSpeed:
        // The speed point moves only up and down and stays at least 50 units above the boat point,
        // so the vector can neither tilt nor turn over.
        speed.y = std::max(point.y, boat.y + kMinSpeedLength);
        // Hands the constrained position back, so a pan running in the same step measures its
        // travel from the corner and not from the mouse.
        point = speed;
        break;
    case kNoDrag:
        break;
    }
    return reshaped;
}

std::optional<CWindTriangle> CTriangleDrag::Panned(
    const CWindTriangle& triangle, const SCornerPoint& point)
{
    const int dx = point.x - m_panLast.x, dy = point.y - m_panLast.y;
    int blocked = 0;
    // One corner that would leave the bounds blocks its axis for all three, which keeps the
    // triangle's shape.
    for (const SCornerPoint* corner : {&triangle.m_ptBoat, &triangle.m_ptSpeed, &triangle.m_ptWind})
        blocked |= OutsideBounds(corner->x + dx, corner->y + dy);
    // Blocked on both axes: nothing moves, and the last applied point stays.
    if (blocked == 3)
        return std::nullopt;
    CWindTriangle moved = triangle;
    for (SCornerPoint* corner : {&moved.m_ptBoat, &moved.m_ptSpeed, &moved.m_ptWind}) {
        if (blocked != 2)
            corner->x += dx;
        if (blocked != 1)
            corner->y += dy;
    }
    // Travel on a blocked axis is dropped, not saved up: after a step of 5 across and 40 up with y
    // blocked, the next step counts from the new point on both axes.
    m_panLast = point;
    return moved;
}
