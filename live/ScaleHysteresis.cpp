/*
 * Remembers when each scale was last needed and shows the largest one needed recently.
 */
#include "ScaleHysteresis.h"

#include <algorithm>

int CScaleHysteresis::Follow(double seconds, int fitting)
{
    if (m_lastSeconds && seconds < *m_lastSeconds)
        Reset();
    m_lastSeconds = seconds;
    fitting = std::clamp(fitting, 0, CWindTriangle::kScaleCount - 1);
    for (int scale = 0; scale <= fitting; ++scale)
        m_lastNeeded[scale] = seconds;
    int shown = fitting;
    for (int scale = fitting + 1; scale < CWindTriangle::kScaleCount; ++scale) {
        // A larger scale last needed at 20 s is still shown at 29.9 s and dropped at 30 s.
        if (m_lastNeeded[scale] && seconds - *m_lastNeeded[scale] < kShrinkSeconds)
            shown = scale;
    }
    return shown;
}
