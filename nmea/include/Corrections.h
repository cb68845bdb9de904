#pragma once

#include "Angles.h"

#include <optional>
#include <vector>

// How much wider the true wind angle is than the triangle gives it, by true wind speed and angle
// (upwash): degrees added to the size of the angle on both tacks, bilinear between the points
// and held at the nearest point beyond them. widenDegrees has a row per trueKnots, each with a
// value per trueDegrees; both axes rise. Empty, it widens nothing.
struct STwaCorrection
{
    std::vector<double> trueKnots;
    std::vector<double> trueDegrees;
    std::vector<std::vector<double>> widenDegrees;

    bool Empty() const { return trueKnots.empty(); }
    double WidenAt(double knots, double degrees) const;
};

// What is known to be wrong with the boat's instruments, and how the boat moves through the
// water; each applies in the order of the man page, before or after the triangle.
struct SInstrumentCorrections
{
    // The wind vane reads awaOffset degrees too far to starboard (clockwise).
    double awaOffset = 0;
    // The log reads the speed through water stwFactor times too low; on one tack, the factor of
    // that tack when one is given.
    double stwFactor = 1;
    std::optional<double> stwFactorPort;
    std::optional<double> stwFactorStarboard;
    // Apparent wind speeds are multiplied by this.
    double awsFactor = 1;
    // The compass reads headingOffset degrees too far clockwise.
    double headingOffset = 0;
    // Leeway in degrees = coefficient x |heel in degrees| / (speed through water in knots)^2.
    double leewayCoefficient = 0;
    STwaCorrection twaCorrection;

    // The apparent angle, 0 to 360 clockwise from the bow.
    double Angle(double measured) const { return WrapDegrees(measured - awaOffset); }
    double WindKnots(double measured) const { return measured * awsFactor; }
    // On the tack of the wind over port (port true) or starboard.
    double WaterKnots(double measured, bool port) const
    {
        const std::optional<double>& tack = port ? stwFactorPort : stwFactorStarboard;
        return measured * tack.value_or(stwFactor);
    }
    double Heading(double measured) const { return WrapDegrees(measured - headingOffset); }
    bool IsIdentity() const;

    // The two corrections that the calibration fits, and none else.
    static SInstrumentCorrections VaneAndLog(double awaOffset, double stwFactor)
    {
        SInstrumentCorrections corrections;
        corrections.awaOffset = awaOffset;
        corrections.stwFactor = stwFactor;
        return corrections;
    }

    // These corrections, and then the vane offset and speed factor of more applied to what they
    // give.
    SInstrumentCorrections Then(const SInstrumentCorrections& more) const;
};

// The ranges the command line and the boat file take.
inline constexpr double kMaxAwaOffset = 45;
inline constexpr double kMinStwFactor = 0.5;
inline constexpr double kMaxStwFactor = 1.5;
inline constexpr double kMinAwsFactor = 0.5;
inline constexpr double kMaxAwsFactor = 1.5;
inline constexpr double kMaxHeadingOffset = 45;
inline constexpr double kMaxLeewayCoefficient = 100;
inline constexpr double kMaxTwaWiden = 30;
