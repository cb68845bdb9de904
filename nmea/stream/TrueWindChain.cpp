/*
 * Turns measured apparent wind into true wind, speed made good, current and wind over the ground.
 * CorrectInput comes first, and SolveCorrected takes its result. That solves along the course
 * through the water, turns the answer back off the bow and then widens it by the table. Nothing is
 * kept between calls; a NaN angle or a missing track or heading ends the work early, with what was
 * found so far.
 */
#include "TrueWindChain.h"

#include <algorithm>
#include <cmath>

namespace {

// A velocity as components, north and east, in knots.
struct SVector
{
    double north = 0;
    double east = 0;

    // Degrees run clockwise from north, so the cosine gives north and the sine east: 5 knots at 90
    // is north 0, east 5.
    static SVector Towards(double knots, double degrees)
    {
        const double radians = DegreesToRadians(degrees);
        return {knots * std::cos(radians), knots * std::sin(radians)};
    }
    SVector operator-(const SVector& other) const
    {
        return {north - other.north, east - other.east};
    }
    SFlow Flow() const
    {
        return {std::hypot(north, east), WrapDegrees(RadiansToDegrees(std::atan2(east, north)))};
    }
};

// Off the bow, in (-180, 180].
double SignedDegrees(double degrees)
{
    return SignedFromClockwise(WrapDegrees(degrees));
}

// Signed: positive to starboard. The wind over one side pushes the boat to the other.
std::optional<double> Leeway(
    const SApparentInput& corrected, std::optional<double> heel, double coefficient)
{
    if (!heel || coefficient == 0 || corrected.waterKnots < kLeewayLeastKnots)
        return std::nullopt;
    // Coefficient 10, heel 20 and 5 knots give 200 / 25 = 8 degrees, if kLargestLeeway allows: -8
    // with the wind from starboard, 0 with it dead ahead or astern.
    const double size = std::min(
        kLargestLeeway, coefficient * *heel / (corrected.waterKnots * corrected.waterKnots));
    const double side = SignedFromClockwise(corrected.angle);
    return side > 0 && side < 180 ? -size : side < 0 ? size : 0;
}

// The true wind off the course through the water, turned back off the bow by the leeway.
STrueWind SolvedOffTheBow(const SApparentInput& corrected, double leeway, TrueWindSolver solve)
{
    STrueWind wind = solve(AlongTheCourse(corrected, leeway));
    wind.input = corrected;
    if (leeway != 0 && !std::isnan(wind.angle)) {
        // The side can change here: 5 to starboard of the course with a leeway of -8 is -3, so 3
        // degrees to port of the bow.
        const double offTheBow = SignedDegrees(wind.SignedAngle() + leeway);
        wind.angle = std::fabs(offTheBow);
        wind.port = offTheBow < 0;
    }
    return wind;
}

// Widens the angle by the table, and turns the directions with it.
void Widen(STrueWind& wind, const STwaCorrection& table)
{
    if (table.Empty() || std::isnan(wind.angle))
        return;
    const double widened
        = std::clamp(wind.angle + table.WidenAt(wind.knots, wind.angle), 0.0, 180.0);
    // Taken after the clamp, so that the directions turn exactly as far as the angle. To port, 40
    // widened to 43 turns a direction of 100 to 97.
    const double turn = (widened - wind.angle) * (wind.port ? -1 : 1);
    wind.angle = widened;
    for (std::optional<double>* direction : {&wind.directionTrue, &wind.directionMagnetic}) {
        if (*direction && !std::isnan(**direction))
            *direction = WrapDegrees(**direction + turn);
    }
}

} // namespace

// The opposite turns keep the sum of heading and angle: with a leeway of -8, angle 40 becomes 48
// and heading 100 becomes 92, 140 either way.
SApparentInput AlongTheCourse(const SApparentInput& corrected, double leeway)
{
    SApparentInput alongCourse = corrected;
    alongCourse.angle = WrapDegrees(corrected.angle - leeway);
    for (std::optional<double>* heading :
        {&alongCourse.headingTrue, &alongCourse.headingMagnetic}) {
        if (*heading)
            *heading = WrapDegrees(**heading + leeway);
    }
    return alongCourse;
}

SApparentInput CorrectInput(const SApparentInput& measured, std::optional<double> heel,
    const SInstrumentCorrections& corrections, const SGroundStandIns& fromGround)
{
    SApparentInput input = measured;
    input.angle = corrections.Angle(measured.angle);
    input.knots = corrections.WindKnots(measured.knots);
    if (heel && *heel != 0 && *heel < 90 && input.knots > 0) {
        const double radians = DegreesToRadians(input.angle);
        const double ahead = input.knots * std::cos(radians);
        // Only the part across the boat is lengthened: 10 knots at 45 degrees, heeled 20, become
        // about 10.3 at 46.8. The test for less than 90 keeps the cosine from reaching zero.
        const double abeam = input.knots * std::sin(radians) / std::cos(DegreesToRadians(*heel));
        input.angle = WrapDegrees(RadiansToDegrees(std::atan2(abeam, ahead)));
        input.knots = std::hypot(ahead, abeam);
    }
    // Has to follow the heel step, since the side passed on comes from the corrected angle. A
    // speed taken from the ground is left as it is.
    if (!fromGround.speed)
        input.waterKnots = corrections.WaterKnots(measured.waterKnots, input.angle > 180);
    for (std::optional<double>* heading : {&input.headingTrue, &input.headingMagnetic}) {
        if (*heading && !fromGround.heading)
            *heading = corrections.Heading(**heading);
    }
    return input;
}

SSolvedWind SolveCorrected(const SApparentInput& corrected, std::optional<double> heel,
    const std::optional<SGroundTrack>& track, const SInstrumentCorrections& corrections,
    TrueWindSolver solve)
{
    SSolvedWind solved;
    solved.leeway = Leeway(corrected, heel, corrections.leewayCoefficient);
    const double leeway = solved.leeway.value_or(0);
    solved.wind = SolvedOffTheBow(corrected, leeway, solve);
    Widen(solved.wind, corrections.twaCorrection);
    const STrueWind& wind = solved.wind;
    if (std::isnan(wind.angle))
        return solved;
    // The angle is the one off the course: 52 off the bow with a leeway of -8 is 60, so 6 knots
    // make 3. Beyond 90 the result is negative.
    solved.vmg = corrected.waterKnots * std::cos(DegreesToRadians(wind.SignedAngle() - leeway));
    if (!track || !track->courseTrue || !corrected.headingTrue || !wind.directionTrue
        || std::isnan(*wind.directionTrue))
        return solved;
    const SVector water = SVector::Towards(corrected.waterKnots, *corrected.headingTrue + leeway);
    const SVector ground = SVector::Towards(track->knots, *track->courseTrue);
    const SVector current = ground - water;
    solved.currentNow = current.Flow();
    // Where the winds come from: the wind over the ground is the one through the water less
    // the water's own motion.
    const SVector fromTrue = SVector::Towards(wind.knots, *wind.directionTrue);
    // Wind of 10 knots from the north over water setting north at 1 is 9 knots over the ground.
    // This direction is where the wind comes from, that of currentNow where the water goes.
    solved.groundWind = (fromTrue - current).Flow();
    return solved;
}
