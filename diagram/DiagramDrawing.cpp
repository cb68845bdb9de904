// Painting of the panels and the diagram box.
#include "QuorvaneView.h"

#include "ControlIds.h"

#include <QPainter>

namespace {

constexpr int kPanels[] = {IDC_VESSEL_PANEL, IDC_WIND_PANEL, IDC_OUTPUT_PANEL};

// A rectangle outlined in one-pixel black, filled with the brush, as right and bottom edges
// exclusive.
void DrawOutlinedRect(QPainter& painter, const QRect& rect, const QBrush& brush)
{
    painter.setPen(QPen(Qt::black, 0));
    painter.setBrush(brush);
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
}

} // namespace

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

void CQuorvaneView::RenderBox()
{
    ClearBoxImage();
    m_boxNeedsDraw = false;
}

void CQuorvaneView::ClearBoxImage()
{
    const qreal ratio = devicePixelRatioF();
    if (m_boxImage.size() != m_boxRect.size() * ratio) {
        m_boxImage = QImage(m_boxRect.size() * ratio, QImage::Format_RGB32);
        m_boxImage.setDevicePixelRatio(ratio);
    }
    QPainter painter(&m_boxImage);
    DrawOutlinedRect(painter, QRect(QPoint(0, 0), m_boxRect.size()), Qt::white);
}

void CQuorvaneView::BlankBox()
{
    ClearBoxImage();
    m_boxNeedsDraw = false;
    UpdateBox();
}

void CQuorvaneView::InvalidateBox()
{
    m_boxNeedsDraw = true;
    UpdateBox();
}

void CQuorvaneView::UpdateBox()
{
    Form()->update(QRect(ClientToForm(m_boxRect.topLeft()), m_boxRect.size()));
}
