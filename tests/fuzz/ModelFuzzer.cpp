// Any bytes as entered values, corners and scales of the wind triangle: building, scale changes
// and the read-back must not fail and must keep the triangle's properties.
#include "FuzzCheck.h"
#include "WindTriangle.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

using Model = CWindTriangle;

// acos(-1) in degrees with pi taken as 3.14159.
constexpr double kAstern = 180.00015203962414;
constexpr double kTrueDegreesPerRadian = 57.29577951308232;
// Corners the program can produce, built from the form's ranges (up to 60 and 40 knots) or
// dragged inside the box, lie well within this many units of the origin.
constexpr long long kReach = 1 << 14;
// Angles read back by the law of cosines against the same angles by atan2, in degrees.
constexpr double kAngleTolerance = 1e-3;

// Fields in order, raw bytes in the machine's order; bytes past the end read as zero.
class CInput
{
public:
    CInput(const std::uint8_t* data, std::size_t size)
        : m_data(data)
        , m_size(size)
    { }

    template <typename T> T Take()
    {
        T value {};
        const std::size_t count = std::min(sizeof(T), m_size);
        if (count) {
            std::memcpy(&value, m_data, count);
            m_data += count;
            m_size -= count;
        }
        return value;
    }

    SCornerPoint TakePoint()
    {
        const int x = Take<std::int32_t>();
        return {x, Take<std::int32_t>()};
    }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
};

bool Same(double a, double b)
{
    return a == b || (std::isnan(a) && std::isnan(b));
}

bool InReach(const SCornerPoint& p)
{
    return std::abs(static_cast<long long>(p.x)) <= kReach
        && std::abs(static_cast<long long>(p.y)) <= kReach;
}

bool InReach(const Model& t)
{
    return InReach(t.m_ptBoat) && InReach(t.m_ptSpeed) && InReach(t.m_ptWind);
}

// The boat speed vector points up, as every build and drag keeps it.
bool BoatVectorUp(const Model& t)
{
    return t.m_ptBoat.x == t.m_ptSpeed.x && t.m_ptSpeed.y >= t.m_ptBoat.y;
}

int Leftmost(const Model& t)
{
    return std::min({t.m_ptBoat.x, t.m_ptSpeed.x, t.m_ptWind.x});
}

// Angle of the vector from p to q off the bow (+y), in degrees with pi taken as 3.14159.
double BowAngle(const SCornerPoint& p, const SCornerPoint& q)
{
    const double dx = std::abs(static_cast<double>(q.x) - p.x);
    return std::atan2(dx, static_cast<double>(q.y) - p.y) * Model::kDegreesPerRadian;
}

bool IsAngle(double degrees)
{
    return std::isnan(degrees) || (degrees >= 0 && degrees <= kAstern);
}

void CheckDirection(const Model& t)
{
    const double direction = t.ComputeTrueDirection();
    Require(std::isnan(direction) || (direction >= 0 && direction < 360),
        "true direction in [0, 360) or NaN");
    const bool adds = t.m_side == Model::kStarboard || t.m_side == Model::kCentreLine;
    const double sum = adds ? t.m_heading + t.m_trueAngle : t.m_heading - t.m_trueAngle;
    if (std::abs(sum) < 1e6) {
        const double turns = (sum - direction) / 360;
        Require(std::abs(turns - std::round(turns)) < 1e-9, "true direction is the sum mod 360");
    }
}

// What every read-back must give; appAngleRead when RecalcApparentAngle ran.
void CheckReadBack(const Model& t, bool appAngleRead)
{
    const double s = t.m_speedLen, a = t.m_appLen, w = t.m_trueLen;
    Require(std::isfinite(s) && std::isfinite(a) && std::isfinite(w) && a >= 0 && w >= 0,
        "lengths finite, winds not negative");
    Require(IsAngle(t.m_trueAngle) && (!appAngleRead || IsAngle(t.m_appAngle)),
        "angles in [0, 180.00015] or NaN");
    Require(Same(t.m_trueDir, t.ComputeTrueDirection()), "read-back stores the true direction");
    CheckDirection(t);

    if (!BoatVectorUp(t))
        return;
    const double slack = 1e-12 * (s + a + w);
    Require(
        a <= s + w + slack && w <= s + a + slack && s <= a + w + slack, "lengths form a triangle");
    // Law-of-cosines rounding grows with the corners; the program's corners stay in reach.
    if (!InReach(t))
        return;
    const SCornerPoint &boat = t.m_ptBoat, &speed = t.m_ptSpeed, &wind = t.m_ptWind;
    Require(std::isnan(t.m_trueAngle) == (wind == speed), "true angle NaN just for C on B");
    if (!std::isnan(t.m_trueAngle))
        Require(std::abs(t.m_trueAngle - BowAngle(speed, wind)) < kAngleTolerance,
            "true angle is that of B to C off the bow");
    if (!appAngleRead)
        return;
    Require(std::isnan(t.m_appAngle) == (wind == boat), "apparent angle NaN just for C on A");
    if (!std::isnan(t.m_appAngle))
        Require(std::abs(t.m_appAngle - BowAngle(boat, wind)) < kAngleTolerance,
            "apparent angle is that of A to C off the bow");
}

// The values the build reads: the entered angle and 100 times each entered speed.
struct Entered
{
    double appAngle, appLen, speedLen;
};

// The build from entered values, as "Compute True Wind" runs it.
void CheckBuild(const Model& t, const Entered& in)
{
    const SCornerPoint &boat = t.m_ptBoat, &speed = t.m_ptSpeed, &wind = t.m_ptWind;
    Require(boat.x == speed.x, "boat speed vector vertical");
    Require(std::min(boat.y, wind.y) == 220, "lower of A and C at y 220");
    Require(Leftmost(t) == Model::MarginForScale(t.m_scale), "leftmost corner at the margin");
    // The form read stores 0 to 40 knots and a drag keeps B above A: no negative length.
    if (in.speedLen < 0)
        return;
    Require(speed.y >= boat.y, "B not below A");

    // The form reads speeds up to 60 and 40 knots. Far larger ones push the triangle against
    // the int limits, which squash it.
    const bool producible = !(std::abs(in.appLen) >= kReach) && !(in.speedLen >= kReach);
    if (!producible)
        return;
    if (!std::isnan(in.speedLen)) {
        const double built = static_cast<double>(speed.y) - boat.y;
        Require(built <= in.speedLen && in.speedLen - built < 1, "speed length truncated");
    }
    const double dx = static_cast<double>(wind.x) - boat.x;
    const double dy = static_cast<double>(wind.y) - boat.y;
    if (!std::isfinite(in.appAngle) || std::isnan(in.appLen)) {
        Require(wind == boat, "no apparent wind from a non-finite product");
    } else {
        // Each coordinate is the product plus 0.5, truncated: off by less than 1.5.
        Require(std::abs(std::hypot(dx, dy) - std::abs(in.appLen)) < 2.2,
            "apparent wind as long as entered");
        if (in.appAngle >= 0 && in.appAngle <= 180 && in.appLen >= 0) {
            Require(t.m_side == Model::kStarboard ? dx >= 0 : dx <= 0, "wind on its side");
            // Besides the rounding, pi as 3.14159 turns the built angle by under 8e-5 degrees.
            if (in.appLen > 2.2) {
                const double tolerance = std::asin(2.2 / in.appLen) * kTrueDegreesPerRadian + 1e-4;
                const double built = std::atan2(std::abs(dx), dy) * kTrueDegreesPerRadian;
                Require(std::abs(built - in.appAngle) < tolerance,
                    "apparent wind at the entered angle");
            }
        }
    }

    // The scale is the smallest whose fit limits the triangle placed with its leftmost corner
    // at x 80 keeps and whose box holds it moved to the scale's margin; else the largest.
    const long long back = 80 - static_cast<long long>(Leftmost(t));
    const long long width
        = std::max({boat.x, speed.x, wind.x}) - static_cast<long long>(Leftmost(t));
    int smallest = Model::kScaleCount - 1;
    for (int k = Model::kScaleCount - 1; k >= 0; --k) {
        const long long limit = Model::kFitLimits[k];
        const bool belowLimits
            = speed.x + back < limit && wind.x + back < limit && speed.y < limit && wind.y < limit;
        if (belowLimits && width + 140 * (k + 1) <= 1100 * (k + 1))
            smallest = k;
    }
    Require(t.m_scale == smallest && t.m_extent == Model::ExtentForScale(smallest),
        "smallest scale that fits, else the largest");
}

// A mirror image across the boat's line, moved by (dx, dy), reads back the same values.
void CheckMirrorImage(const Model& t, int dx, int dy)
{
    if (!InReach(t))
        return;
    Model image = t;
    for (SCornerPoint* corner : {&image.m_ptBoat, &image.m_ptSpeed, &image.m_ptWind})
        *corner = {2 * t.m_ptBoat.x - corner->x + dx, corner->y + dy};
    image.ReadBackCorners();
    Require(image.m_speedLen == t.m_speedLen && image.m_trueLen == t.m_trueLen
            && image.m_appLen == t.m_appLen,
        "mirror image has the same lengths");
    Require(Same(image.m_appAngle, t.m_appAngle) && Same(image.m_trueAngle, t.m_trueAngle),
        "mirror image has the same angles");
    const int mirrored = t.m_side == Model::kCentreLine ? Model::kCentreLine : 1 - t.m_side;
    Require(image.m_side == mirrored, "mirror image on the other side");
}

void CheckScaleChange(Model& t, int scale)
{
    t.ReadBackCorners();
    const Model before = t;
    t.SetScale(scale);
    Require(t.m_scale == scale && t.m_extent == Model::ExtentForScale(scale), "scale set");
    Require(Leftmost(t) == Model::MarginForScale(scale), "leftmost corner at the margin");
    Require(t.m_ptBoat.y == before.m_ptBoat.y && t.m_ptSpeed.y == before.m_ptSpeed.y
            && t.m_ptWind.y == before.m_ptWind.y,
        "a scale change moves sideways only");
    const Model shifted = t;
    t.ShiftIntoBox();
    Require(t.m_ptBoat == shifted.m_ptBoat && t.m_ptSpeed == shifted.m_ptSpeed
            && t.m_ptWind == shifted.m_ptWind,
        "a second shift moves nothing");

    if (scale < 0 || scale >= Model::kScaleCount || !InReach(before))
        return;
    Require(t.m_ptSpeed.x - t.m_ptBoat.x == before.m_ptSpeed.x - before.m_ptBoat.x
            && t.m_ptWind.x - t.m_ptBoat.x == before.m_ptWind.x - before.m_ptBoat.x,
        "a scale change keeps the shape");
    t.ReadBackCorners();
    Require(t.m_speedLen == before.m_speedLen && t.m_trueLen == before.m_trueLen
            && t.m_appLen == before.m_appLen && Same(t.m_appAngle, before.m_appAngle)
            && Same(t.m_trueAngle, before.m_trueAngle),
        "a scale change changes no value");
    for (int k = 0; k + 1 < Model::kScaleCount; ++k)
        Require(!t.FitsScale(k) || t.FitsScale(k + 1), "what fits a scale fits the larger ones");
}

} // namespace

// Input layout (72 bytes): doubles of the entered apparent wind angle and speed, vessel speed
// and heading; int32 side and the scale held before; int32 corners A.x, A.y, B.x, B.y, C.x, C.y;
// int32 scale for SetScale; int16 shift x and y of the mirror image.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CInput input(data, size);
    SEnteredValues values;
    values.appAngle = input.Take<double>();
    values.appSpeed = input.Take<double>();
    values.boatSpeed = input.Take<double>();
    values.heading = input.Take<double>();
    values.side = input.Take<std::int32_t>();
    Model dragged;
    dragged.m_scale = input.Take<std::int32_t>();
    dragged.m_ptBoat = input.TakePoint();
    dragged.m_ptSpeed = input.TakePoint();
    dragged.m_ptWind = input.TakePoint();
    const int scale = input.Take<std::int32_t>();
    const int shiftX = input.Take<std::int16_t>();
    const int shiftY = input.Take<std::int16_t>();

    // "Compute True Wind": build, then read back lengths and the true angle.
    Model entered;
    entered.SolveEntered(values);
    CheckBuild(entered, {values.appAngle, values.appSpeed * 100, values.boatSpeed * 100});
    CheckReadBack(entered, false);
    Require(entered.m_side == values.side && Same(entered.m_appAngle, values.appAngle)
            && Same(entered.m_heading, values.heading),
        "side, apparent angle and heading as entered");

    // A drag: the full read-back from corners as they stand.
    dragged.m_heading = values.heading;
    dragged.ReadBackCorners();
    CheckReadBack(dragged, true);
    CheckMirrorImage(dragged, shiftX, shiftY);
    CheckScaleChange(dragged, scale);
    for (int k = 0; k < Model::kScaleCount; ++k)
        CheckScaleChange(dragged, k);

    // The direction for any heading and true angle, not just those a read-back gives.
    dragged.m_trueAngle = values.appAngle;
    CheckDirection(dragged);
    return 0;
}
