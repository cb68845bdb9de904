// Where the diagram box lies in the view's client area.
#include "QuorvaneView.h"

#include "ControlIds.h"

namespace {

// The box control's client area lies inside its sunken edge.
constexpr int kEdgeWidth = 2;

} // namespace

// The box is the control less 2 pixels on each side, so a control of 300 x 300 gives a box of 296
// x 296. m_boxOrigin and m_boxHome keep this place for OnScrollBy to start from.
void CQuorvaneView::LocateBox()
{
    const QRect control = GetDlgItem(IDC_DIAGRAM_BOX)->geometry();
    const QRect client = control.adjusted(kEdgeWidth, kEdgeWidth, -kEdgeWidth, -kEdgeWidth);
    m_boxOffset = FormToClient(client.topLeft());
    m_boxRect = QRect(m_boxOffset, client.size());
    m_boxOrigin = m_boxOffset;
    m_boxHome = m_boxRect;
}

// Works from the stored home and not from the current place, so repeated calls do not add up.
void CQuorvaneView::OnScrollBy()
{
    const QPoint scroll = GetScrollPosition();
    m_boxRect = m_boxHome.translated(-scroll);
    m_boxOffset = m_boxOrigin - scroll;
}

// Applies the scroll first, as the mapping and m_dragBounds both depend on the box's current
// place.
CBoxMapping CQuorvaneView::PrepareMapping()
{
    OnScrollBy();
    const CBoxMapping mapping(m_boxOffset, m_boxRect.size(), m_extent);
    const CCornerPoint topLeft = mapping.ToLogical(m_boxRect.topLeft());
    // Width and height are added because QRect::bottomRight() lies one pixel short of the far
    // edge.
    const CCornerPoint bottomRight
        = mapping.ToLogical(m_boxRect.topLeft() + QPoint(m_boxRect.width(), m_boxRect.height()));
    const int margin = MarginForScale(m_scale);
    m_dragBounds
        = {topLeft.x + margin, topLeft.y - 220, bottomRight.x - margin, bottomRight.y + 220};
    return mapping;
}

// Relative to the box image's own corner, so scrolling does not alter the picture.
CBoxMapping CQuorvaneView::ImageMapping() const
{
    return CBoxMapping(QPoint(0, 0), m_boxRect.size(), m_extent);
}
