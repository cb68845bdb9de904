/*
 * Solves the input, then replaces the triangle's own scale by the one the hysteresis gives.
 */
#include "ShownWind.h"

SShownWind ShowWind(const SApparentInput& input, double seconds, CScaleHysteresis& scale)
{
    SShownWind shown {SolveTriangle(input), input.headingTrue || input.headingMagnetic};
    shown.triangle.SetScale(scale.Follow(seconds, shown.triangle.m_scale));
    return shown;
}
