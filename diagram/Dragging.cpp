// Reshaping the triangle by its handles, and moving it whole.
#include "QuorvaneView.h"

#include "ControlIds.h"

#include <cstdlib>

namespace {

// A press within this many logical units of a corner on both axes takes its handle.
constexpr int kHitTolerance = 50;
// The shortest boat-speed vector while a corner is dragged.
constexpr int kMinSpeedLength = 50;

bool Hits(const CCornerPoint& corner, const CCornerPoint& point)
{
    return std::abs(corner.x - point.x) < kHitTolerance
        && std::abs(corner.y - point.y) < kHitTolerance;
}

} // namespace

// Presses and releases of the left and right buttons go to a handler each. The left button drags a
// corner and the right one moves the whole triangle, so both can be under way at once.
void CQuorvaneView::OnMouseButton(Qt::MouseButton button, bool pressed, const QPoint& client)
{
    if (button == Qt::LeftButton)
        pressed ? OnLButtonDown(client) : OnLButtonUp();
    else if (button == Qt::RightButton)
        pressed ? OnRButtonDown(client) : OnRButtonUp();
}

bool CQuorvaneView::InBox(const QPoint& client) const
{
    return QRect(m_boxOffset, m_boxRect.size()).contains(client);
}

int CQuorvaneView::OutsideBounds(int x, int y) const
{
    const CLogicalRect& bounds = m_dragBounds;
    // The two axes are bits that join with OR: 2 for x, 1 for y, so 3 means both. A point lying
    // exactly on an edge counts as inside.
    return (x < bounds.left || x > bounds.right ? 2 : 0)
        | (y < bounds.bottom || y > bounds.top ? 1 : 0);
}

void CQuorvaneView::OnLButtonDown(const QPoint& client)
{
    // Cleared first, so that a press outside the box or away from the handles leaves no drag for
    // OnMouseMove and OnLButtonUp to act on.
    m_dragMode = kNoDrag;
    if (!InBox(client))
        return;
    const CCornerPoint point = PrepareMapping().ToLogical(client);
    // Where handles overlap the first match wins: boat, then speed, then wind.
    if (Hits(m_ptBoat, point))
        m_dragMode = kDragBoat;
    else if (Hits(m_ptSpeed, point))
        m_dragMode = kDragSpeed;
    else if (Hits(m_ptWind, point))
        m_dragMode = kDragWind;
    if (m_dragMode == kNoDrag)
        return;
    m_cursor.Show(false);
    BeginDragDraw();
}

void CQuorvaneView::OnLButtonUp()
{
    // A left press that took no handle hid no cursor, so its release must not show one.
    if (m_dragMode == kNoDrag)
        return;
    InvalidateBox();
    m_cursor.Show(true);
    m_dragMode = kNoDrag;
}

void CQuorvaneView::OnRButtonDown(const QPoint& client)
{
    if (!InBox(client))
        return;
    m_panLast = PrepareMapping().ToLogical(client);
    m_panning = 1;
    m_cursor.Show(false);
    BeginDragDraw();
}

void CQuorvaneView::OnRButtonUp()
{
    m_panning = 0;
    m_cursor.Show(true);
    InvalidateBox();
}

void CQuorvaneView::OnMouseMove(const QPoint& client)
{
    if (m_dragMode == kNoDrag && !m_panning)
        return;
    CCornerPoint point = PrepareMapping().ToLogical(client);
    // The inner max keeps the upper limit from falling below the lower one, which std::clamp does
    // not allow.
    point.x
        = std::clamp(point.x, m_dragBounds.left, std::max(m_dragBounds.left, m_dragBounds.right));
    point.y
        = std::clamp(point.y, m_dragBounds.bottom, std::max(m_dragBounds.bottom, m_dragBounds.top));

    QRect changed;
    // The corners change between the two InvertFigure calls, and both rectangles are joined in
    // changed, so that UpdateBox covers the figure's old place and its new one.
    if (m_dragMode != kNoDrag) {
        changed |= InvertFigure(0);
        MoveDraggedCorner(point.x, point.y);
        // The speed corner ignores the mouse's x, so a whole move in the same step goes on from
        // where the corner really is.
        if (m_dragMode == kDragSpeed)
            point = m_ptSpeed;
        changed |= InvertFigure(1);
        RecalcSide();
        RecalcLengths();
        RecalcApparentAngle();
        RecalcTrueAngle();
        UpdateData(false);
    }
    if (m_panning)
        changed |= MoveWholeTriangle(point.x, point.y);
    UpdateBox(changed);
}

void CQuorvaneView::MoveDraggedCorner(int x, int y)
{
    switch (m_dragMode) {
    case kDragBoat: {
        const int length = std::max(m_ptSpeed.y - m_ptBoat.y, kMinSpeedLength);
        m_ptBoat.x = m_ptSpeed.x = x;
        // x follows the mouse in every case. y is taken only if the speed point still fits: with
        // the boat at 300 and the speed point at 700, a mouse y of 500 needs room up to 900, or
        // both keep their y.
        if (OutsideBounds(x, y + length) == 0) {
            m_ptBoat.y = y;
            m_ptSpeed.y = y + length;
        }
        break;
    }
    case kDragWind:
        m_ptWind = {x, y};
        break;
    case kDragSpeed:
        // x stays as it is, which keeps the speed point above the boat point. With the boat at y
        // 300, a mouse y of 320 gives 350.
        m_ptSpeed.y = std::max(y, m_ptBoat.y + kMinSpeedLength);
        break;
    }
}

QRect CQuorvaneView::MoveWholeTriangle(int x, int y)
{
    const int dx = x - m_panLast.x, dy = y - m_panLast.y;
    // The bits of all three corners are gathered, so one corner stopped in x and another in y
    // together block the move.
    int blocked = 0;
    for (const CCornerPoint* corner : {&m_ptBoat, &m_ptSpeed, &m_ptWind})
        blocked |= OutsideBounds(corner->x + dx, corner->y + dy);
    // Blocked on both axes: nothing moves, and the last position stays.
    if (blocked == 3)
        return {};
    QRect changed = InvertFigure(0);
    for (CCornerPoint* corner : {&m_ptBoat, &m_ptSpeed, &m_ptWind}) {
        // A value of 2 stops x alone and 1 stops y alone; 0 lets both through.
        if (blocked != 2)
            corner->x += dx;
        if (blocked != 1)
            corner->y += dy;
    }
    changed |= InvertFigure(1);
    // The blocked axis advances here too, so travel against a bound is dropped, not saved up. If x
    // is blocked on the way from 500 to 540, a return to 520 moves the triangle by -20.
    m_panLast = {x, y};
    return changed;
}
