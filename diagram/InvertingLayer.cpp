/*
 * Paints a figure on a private white layer and flips the target's bits wherever the layer is not
 * white. Invert puts a figure in and Revert takes the same one out, after which the layer is white
 * again. Both rely on m_painted, the one rectangle of the layer that may hold paint. The pixel
 * loops treat both images as 32 bits per pixel, so the target must have such a format.
 */
#include "InvertingLayer.h"

#include <QPainter>

#include <algorithm>

void CInvertingLayer::Invert(
    QImage& target, const QRect& area, const std::function<void(QPainter&)>& paint)
{
    if (m_layer.size() != target.size()
        || m_layer.devicePixelRatio() != target.devicePixelRatio()) {
        m_layer = QImage(target.size(), QImage::Format_RGB32);
        m_layer.setDevicePixelRatio(target.devicePixelRatio());
        m_layer.fill(Qt::white);
        m_painted = QRect();
    }
    // The old painting has to be whitened first, or it would be inverted in along with the new
    // one. After a fresh layer m_painted is empty and the loop does not run.
    Forget();
    {
        // The inner scope ends the painter before Apply reads the layer's bits.
        QPainter painter(&m_layer);
        painter.setClipRect(area);
        paint(painter);
    }
    m_painted = DevicePixels(target, area);
    Apply(target, m_painted);
}

void CInvertingLayer::Revert(QImage& target)
{
    // After a change of size m_painted could reach past the target's rows, so the painting is then
    // only forgotten.
    if (m_layer.size() == target.size())
        Apply(target, m_painted);
    Forget();
}

void CInvertingLayer::Forget()
{
    Whiten(m_painted);
    m_painted = QRect();
}

QRect CInvertingLayer::DevicePixels(const QImage& target, const QRect& area) const
{
    const qreal ratio = target.devicePixelRatio();
    // Rounds outward, so partly covered pixels count: at ratio 1.5 a span from 3 to 8 becomes 4.5
    // to 12 and then 4 to 12. The cut to the target keeps the loops inside the bits.
    return QRectF(QPointF(area.topLeft()) * ratio, QSizeF(area.size()) * ratio)
        .toAlignedRect()
        .intersected(target.rect());
}

void CInvertingLayer::Apply(QImage& target, const QRect& pixels)
{
    const int width = pixels.width();
    auto* const targetBits = reinterpret_cast<quint32*>(target.bits());
    const auto* const layerBits = reinterpret_cast<const quint32*>(m_layer.constBits());
    // Strides are counted in pixels to suit the 32-bit pointers, one for each image.
    const qsizetype targetStride = target.bytesPerLine() / 4;
    const qsizetype layerStride = m_layer.bytesPerLine() / 4;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        quint32* const out = targetBits + y * targetStride + pixels.left();
        const quint32* const layer = layerBits + y * layerStride + pixels.left();
        // NOT-XOR; white on the layer leaves the target as it is.
        for (int x = 0; x < width; ++x)
            out[x] ^= ~layer[x];
    }
}

void CInvertingLayer::Whiten(const QRect& pixels)
{
    const int width = pixels.width();
    auto* const bits = reinterpret_cast<quint32*>(m_layer.bits());
    const qsizetype stride = m_layer.bytesPerLine() / 4;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        std::fill_n(bits + y * stride + pixels.left(), width, 0xFFFFFFFFu);
}
