#pragma once

#include "CornerPoint.h"
#include "EnteredValues.h"
#include "NumericCast.h"

#include <array>

// The sailing problem: the form's seven values, the side and scale, and the triangle of three
// corners from which every output is read back.
//
// A (m_ptBoat) to B (m_ptSpeed) is the boat speed, B to C (m_ptWind) the true wind, A to C the
// apparent wind. Both winds point toward where the wind comes from.
class CWindTriangle
{
public:
    // Pi is taken as 3.14159 in both directions.
    static constexpr double kRadiansPerDegree = 0.01745327777777778;
    static constexpr double kDegreesPerRadian = 57.295827908797776;

    enum Side { kPort = 0, kStarboard = 1, kCentreLine = 2, kNoSide = -1 };

    static constexpr int kScaleCount = 4;
    // Limits that B.x, C.x, B.y and C.y must stay strictly below to fit each scale.
    static constexpr std::array<int, kScaleCount> kFitLimits = {900, 1975, 3275, 4300};

    // Saturating, so that no scale index overflows.
    static int ExtentForScale(int scale) { return ClampToInt(1100 * (scale + 1LL)); }
    static int MarginForScale(int scale) { return ClampToInt(140 * (scale + 1LL)); }
    // True when each of B.x, C.x, B.y and C.y lies below the scale's fit limit and the
    // triangle, moved sideways to the scale's margin, lies within that scale's box.
    bool FitsScale(int scale) const;
    // True when every corner lies within the box of the present scale, edges included.
    bool FitsBox() const;

    // "Compute True Wind": stores the entered values, builds the corners on the smallest scale
    // that fits (the largest when none does) and reads the true wind back from them. The
    // entered apparent wind angle and side stay as entered.
    void SolveEntered(const SEnteredValues& entered);
    // Every value read back from corners that have moved: side, lengths, angles, speeds and
    // the true wind direction.
    void ReadBackCorners();
    // The values as they would be entered to build this triangle.
    SEnteredValues Entered() const;

    // Read-back from the corners; each returns true.
    bool RecalcLengths();
    bool RecalcApparentAngle();
    bool RecalcTrueAngle();
    bool RecalcSide();

    // The true wind direction from m_trueAngle, m_heading and m_side, in [0, 360).
    double ComputeTrueDirection() const;

    // From entered values to corners, on the smallest scale that fits or else the largest;
    // returns true.
    bool BuildTriangle();
    void ShiftIntoBox();
    void SetScale(int scale);

    double m_appAngle = 0;
    double m_appSpeed = 0;
    double m_trueAngle = 0;
    double m_trueSpeed = 0;
    double m_trueDir = 0;
    double m_boatSpeed = 0;
    double m_heading = 0;
    int m_side = kNoSide;
    int m_scale = 1;
    int m_extent = 2200;
    double m_trueLen = 0;
    double m_appLen = 0;
    double m_speedLen = 0;
    SCornerPoint m_ptBoat = {600, 600};
    SCornerPoint m_ptSpeed = {600, 1500};
    SCornerPoint m_ptWind = {1300, 1200};
    std::array<SCornerPoint, 5> m_hullPoints = {};
    // Boat outline relative to A, in drawing order: bow, beam, transom, transom, beam.
    static constexpr std::array<SCornerPoint, 5> m_hullOffsets
        = {{{0, 70}, {60, 0}, {40, -200}, {-40, -200}, {-60, 0}}};

private:
    // The shown speeds from the lengths, in knots.
    void ReadBackSpeeds();
};
