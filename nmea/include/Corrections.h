#pragma once

#include "Angles.h"

// What is known to be wrong with the instruments: the wind vane reads awaOffset degrees too far
// to starboard (clockwise), and the log reads the speed through water stwFactor times too low.
struct SInstrumentCorrections
{
    double awaOffset = 0;
    double stwFactor = 1;

    // The apparent angle, 0 to 360 clockwise from the bow.
    double Angle(double measured) const { return WrapDegrees(measured - awaOffset); }
    double WaterKnots(double measured) const { return measured * stwFactor; }
    bool IsIdentity() const { return awaOffset == 0 && stwFactor == 1; }

    // These corrections, and then more applied to what they give.
    SInstrumentCorrections Then(const SInstrumentCorrections& more) const
    {
        return {awaOffset + more.awaOffset, stwFactor * more.stwFactor};
    }
};

// The ranges the command line takes.
inline constexpr double kMaxAwaOffset = 45;
inline constexpr double kMinStwFactor = 0.5;
inline constexpr double kMaxStwFactor = 1.5;
