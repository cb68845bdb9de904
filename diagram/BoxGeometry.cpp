// Where the diagram box lies in the view's client area.
#include "QuorvaneView.h"

#include "ControlIds.h"

namespace {

// The box control's client area lies inside its sunken edge.
constexpr int kEdgeWidth = 2;

} // namespace

void CQuorvaneView::LocateBox()
{
    const QRect control = GetDlgItem(IDC_DIAGRAM_BOX)->geometry();
    const QRect client = control.adjusted(kEdgeWidth, kEdgeWidth, -kEdgeWidth, -kEdgeWidth);
    m_boxOffset = FormToClient(client.topLeft());
    m_boxRect = QRect(m_boxOffset, client.size());
    m_boxOrigin = m_boxOffset;
    m_boxHome = m_boxRect;
}

void CQuorvaneView::OnScrollBy()
{
    const QPoint scroll = GetScrollPosition();
    m_boxRect = m_boxHome.translated(-scroll);
    m_boxOffset = m_boxOrigin - scroll;
}
