#pragma once

#include <QImage>
#include <functional>

class QPainter;

// Draws in the inverting mode: what is painted becomes NOT (colour XOR target) in the target,
// so inverting the same again restores every pixel. The painting is done on a white layer and
// inverted into the target row by row; the layer keeps it, so that taking it out again needs no
// second painting.
class CInvertingLayer
{
public:
    // Inverts what paint draws into the target; area is in the target's logical pixels and
    // paint must stay within it. What an earlier Invert put in is forgotten, not taken out.
    void Invert(QImage& target, const QRect& area, const std::function<void(QPainter&)>& paint);
    // Inverts the last painting into the target once more, which takes it out.
    void Revert(QImage& target);
    // Forgets the last painting, for a target that no longer shows it.
    void Forget();

private:
    // The area in the target's device pixels.
    QRect DevicePixels(const QImage& target, const QRect& area) const;
    // NOT-XOR of the layer into the target over the device pixels.
    void Apply(QImage& target, const QRect& pixels);
    // Turns the layer's device pixels white again.
    void Whiten(const QRect& pixels);

    QImage m_layer;
    // The device pixels of the last painting, still on the layer.
    QRect m_painted;
};
