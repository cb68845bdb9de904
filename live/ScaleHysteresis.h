#pragma once

#include "WindTriangle.h"

#include <array>
#include <optional>

// The scale of a diagram that instruments drive. It grows at once when a triangle needs a larger
// one, and shrinks only after every triangle of the last kShrinkSeconds has fitted the smaller
// one, so that it does not flicker between two scales.
class CScaleHysteresis
{
public:
    static constexpr double kShrinkSeconds = 10;

    // The scale to show at a time for a triangle whose smallest fitting scale is fitting. A time
    // before the last one starts afresh.
    int Follow(double seconds, int fitting);
    // Puts a triangle, solved on the smallest scale it fits, on the scale to show at the time.
    void Rescale(CWindTriangle& triangle, double seconds)
    {
        triangle.SetScale(Follow(seconds, triangle.m_scale));
    }
    void Reset() { *this = CScaleHysteresis(); }

private:
    // For each scale, the last time a triangle needed it or a larger one.
    std::array<std::optional<double>, CWindTriangle::kScaleCount> m_lastNeeded;
    std::optional<double> m_lastSeconds;
};
