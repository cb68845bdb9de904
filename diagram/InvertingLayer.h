#pragma once

#include <QImage>
#include <functional>

class QPainter;

// Draws in the inverting mode: what is painted becomes NOT (colour XOR target) in the target,
// so painting the same again restores every pixel. The painting is done on a white layer and
// inverted into the target row by row, which keeps long thin lines cheap.
class CInvertingLayer
{
public:
    // area is in the target's logical pixels; paint must stay within it.
    void Invert(QImage& target, const QRect& area, const std::function<void(QPainter&)>& paint);

private:
    QImage m_layer;
};
