#include "InvertingLayer.h"

#include <QPainter>

void CInvertingLayer::Invert(
    QImage& target, const QRect& area, const std::function<void(QPainter&)>& paint)
{
    if (m_layer.size() != target.size()
        || m_layer.devicePixelRatio() != target.devicePixelRatio()) {
        m_layer = QImage(target.size(), QImage::Format_RGB32);
        m_layer.setDevicePixelRatio(target.devicePixelRatio());
        m_layer.fill(Qt::white);
    }
    {
        QPainter painter(&m_layer);
        painter.setClipRect(area);
        paint(painter);
    }
    const qreal ratio = target.devicePixelRatio();
    const QRect pixels = QRectF(QPointF(area.topLeft()) * ratio, QSizeF(area.size()) * ratio)
                             .toAlignedRect()
                             .intersected(target.rect());
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        auto* out = reinterpret_cast<quint32*>(target.scanLine(y)) + pixels.left();
        auto* layer = reinterpret_cast<quint32*>(m_layer.scanLine(y)) + pixels.left();
        for (int x = 0; x < pixels.width(); ++x) {
            // NOT-XOR; white on the layer leaves the target as it is. The layer turns white again.
            out[x] ^= ~layer[x];
            layer[x] = 0xFFFFFFFFu;
        }
    }
}
