/*
 * Solves the sailing triangle on whole-number corners in hundredths of a knot, so the results
 * carry the corners' rounding. SolveEntered turns entered values into corners and reads the winds
 * back from them; ReadBackCorners does only the way back, once corners have moved. Lengths must be
 * fresh before angles or speeds are read, and the side before the true direction.
 */
#include "WindTriangle.h"

#include "NumericCast.h"

#include <algorithm>
#include <cmath>

namespace {

double Distance(const SCornerPoint& p, const SCornerPoint& q)
{
    // Exact for any coordinates within 9e7 of each other, as the integer sums it stands for.
    const double dx = static_cast<double>(static_cast<long long>(p.x) - q.x);
    const double dy = static_cast<double>(static_cast<long long>(p.y) - q.y);
    return std::sqrt(dx * dx + dy * dy);
}

// Angle from the bow (+y) of a vector whose y component and length are given.
double AngleFromBow(int dy, double length)
{
    return std::acos(dy / length) * CWindTriangle::kDegreesPerRadian;
}

} // namespace

bool CWindTriangle::FitsScale(int scale) const
{
    const int limit = kFitLimits[scale];
    const bool belowLimits
        = m_ptSpeed.x < limit && m_ptWind.x < limit && m_ptSpeed.y < limit && m_ptWind.y < limit;
    // SetScale later moves the leftmost corner to the margin, so width and margin together must
    // fit the box: at scale 0, 140 + 960 just reaches 1100.
    const auto [left, right] = std::minmax({m_ptBoat.x, m_ptSpeed.x, m_ptWind.x});
    const long long width = static_cast<long long>(right) - left;
    return belowLimits && width + MarginForScale(scale) <= ExtentForScale(scale);
}

bool CWindTriangle::FitsBox() const
{
    const auto inBox = [this](int coordinate) { return coordinate >= 0 && coordinate <= m_extent; };
    for (const SCornerPoint* corner : {&m_ptBoat, &m_ptSpeed, &m_ptWind})
        if (!inBox(corner->x) || !inBox(corner->y))
            return false;
    return true;
}

void CWindTriangle::SolveEntered(const SEnteredValues& entered)
{
    m_appAngle = entered.appAngle;
    m_heading = entered.heading;
    m_side = entered.side;
    m_appLen = entered.appSpeed * 100;
    m_speedLen = entered.boatSpeed * 100;
    BuildTriangle();
    RecalcLengths();
    RecalcTrueAngle();
    ReadBackSpeeds();
}

SEnteredValues CWindTriangle::Entered() const
{
    return {m_appAngle, m_appSpeed, m_boatSpeed, m_heading, m_side};
}

void CWindTriangle::ReadBackCorners()
{
    // The side comes first because RecalcTrueAngle ends by working out the direction from it; both
    // angles need the new lengths.
    RecalcSide();
    RecalcLengths();
    RecalcApparentAngle();
    RecalcTrueAngle();
    ReadBackSpeeds();
}

void CWindTriangle::ReadBackSpeeds()
{
    m_appSpeed = m_appLen * 0.01;
    m_trueSpeed = m_trueLen * 0.01;
    m_boatSpeed = m_speedLen * 0.01;
}

bool CWindTriangle::RecalcLengths()
{
    // Only y counts, as BuildTriangle puts B straight above A. The sign is kept: a B below A gives
    // a negative length.
    m_speedLen = static_cast<double>(static_cast<long long>(m_ptSpeed.y) - m_ptBoat.y);
    m_trueLen = Distance(m_ptSpeed, m_ptWind);
    m_appLen = Distance(m_ptWind, m_ptBoat);
    return true;
}

bool CWindTriangle::RecalcApparentAngle()
{
    const double s = m_speedLen, a = m_appLen, t = m_trueLen;
    if (s == 0 && a != 0) {
        // A boat at rest feels the true wind: the angle of A to C itself.
        m_appAngle = AngleFromBow(ClampToInt(static_cast<long long>(m_ptWind.y) - m_ptBoat.y), a);
        return true;
    }
    // The law of cosines for the angle at A. Without apparent wind this is 0/0 and the angle
    // becomes NaN.
    const double q = ((t * t - s * s) - a * a) / ((a * s) * -2.0);
    m_appAngle = std::acos(q) * kDegreesPerRadian;
    return true;
}

bool CWindTriangle::RecalcTrueAngle()
{
    const double s = m_speedLen, a = m_appLen, t = m_trueLen;
    if (s == 0 && t != 0) {
        m_trueAngle = AngleFromBow(ClampToInt(static_cast<long long>(m_ptWind.y) - m_ptSpeed.y), t);
    } else {
        // The cosine at B with its sign turned, as the angle is measured from the bow and not from
        // the side back to A.
        const double q = ((a * a - s * s) - t * t) / ((t * s) * 2);
        m_trueAngle = std::acos(q) * kDegreesPerRadian;
    }
    m_trueDir = ComputeTrueDirection();
    return true;
}

bool CWindTriangle::RecalcSide()
{
    if (m_ptWind.x < m_ptBoat.x)
        m_side = kPort;
    else if (m_ptWind.x > m_ptBoat.x)
        m_side = kStarboard;
    else
        m_side = kCentreLine;
    return true;
}

double CWindTriangle::ComputeTrueDirection() const
{
    const bool fromStarboard = m_side == kStarboard || m_side == kCentreLine;
    // Heading 350 with 30 to starboard gives 380, hence 20; heading 10 with 30 to port gives -20,
    // hence 340.
    const double sum = fromStarboard ? m_heading + m_trueAngle : m_heading - m_trueAngle;
    double direction = std::fmod(sum, 360.0);
    if (direction < 0)
        direction += 360.0;
    // A tiny negative remainder plus 360 can round up to 360 itself.
    if (direction >= 360.0)
        direction -= 360.0;
    return direction;
}

bool CWindTriangle::BuildTriangle()
{
    const long long s = TruncateToInt(m_speedLen);
    const double theta = (90.0 - m_appAngle) * kRadiansPerDegree;
    // Rounded before the sign is applied, so port and starboard triangles mirror each other
    // exactly.
    long long dx = TruncateToInt(std::cos(theta) * m_appLen + 0.5);
    if (m_side != kStarboard)
        dx = -dx;
    const long long dy = TruncateToInt(std::sin(theta) * m_appLen + 0.5);

    // Puts the leftmost corner at x 80 and the lowest of A and C at y 220, where FitsScale's
    // limits are tested.
    const long long offx = dx < 0 ? 80 - dx : 80;
    const long long offy = dy < 0 ? 220 - dy : 220;
    m_ptBoat = {ClampToInt(offx), ClampToInt(offy)};
    m_ptSpeed = {ClampToInt(offx), ClampToInt(offy + s)};
    m_ptWind = {ClampToInt(offx + dx), ClampToInt(offy + dy)};

    int scale = 0;
    // Apparent wind 10 knots at 90 degrees to starboard, boat 5 knots: C.x is 1080, over scale 0's
    // 900 but under 1975, so scale 1 is taken and the shift moves A.x from 80 to 280.
    while (scale < kScaleCount - 1 && !FitsScale(scale))
        ++scale;
    SetScale(scale);
    return true;
}

void CWindTriangle::ShiftIntoBox()
{
    const long long leftmost = std::min({m_ptBoat.x, m_ptSpeed.x, m_ptWind.x});
    const long long shift = static_cast<long long>(MarginForScale(m_scale)) - leftmost;
    for (SCornerPoint* corner : {&m_ptBoat, &m_ptSpeed, &m_ptWind})
        corner->x = ClampToInt(corner->x + shift);
}

void CWindTriangle::SetScale(int scale)
{
    m_extent = ExtentForScale(scale);
    // Must be set before the shift, which takes its margin from m_scale.
    m_scale = scale;
    ShiftIntoBox();
}
