/*
 * Turns a corrected instrument input into what the form shows: a triangle to draw, the field
 * values, and the navigation figures with a reason for each absent one. SolveShownWind solves the
 * wind once, then chooses the triangle by whether a true wind angle table or leeway applies.
 * ShownFields takes the stored fields where they are set, and else the triangle's own values.
 */
#include "ShownWind.h"

#include "Angles.h"
#include "TrueWindChain.h"
#include "WindMean.h"

#include <cmath>

namespace {

// The input of a triangle against the course through the water whose true wind is the widened
// one: its apparent wind is that true wind plus the boat's own motion along the course.
SApparentInput WidenedAlongTheCourse(
    const SApparentInput& input, const STrueWind& widened, double leeway)
{
    SApparentInput alongCourse = AlongTheCourse(input, leeway);
    if (std::isnan(widened.angle))
        return alongCourse;
    // Measured off the course, not the bow. A true wind of 10 knots at 90 degrees with 5 knots
    // through the water and no leeway gives abeam 10 and ahead 5: an apparent wind of 11.2 knots
    // at 63 degrees.
    const double offCourse = DegreesToRadians(widened.SignedAngle() - leeway);
    const double abeam = widened.knots * std::sin(offCourse);
    const double ahead = widened.knots * std::cos(offCourse) + input.waterKnots;
    alongCourse.angle = WrapDegrees(RadiansToDegrees(std::atan2(abeam, ahead)));
    alongCourse.knots = std::hypot(abeam, ahead);
    return alongCourse;
}

// The wind as quorvane-nmea writes it: the input and the true wind off the bow.
SFieldValues FieldsOf(const STrueWind& wind)
{
    const SApparentInput& input = wind.input;
    // The fields hold the size of the angle and its side apart: -30 becomes 30 on port, and 0
    // counts as starboard.
    const double signedAngle = input.SignedAngle();
    SFieldValues fields;
    fields.inputs
        = {std::fabs(signedAngle), input.knots, input.waterKnots, HeadingUsed(input).value_or(0),
            signedAngle < 0 ? CWindTriangle::kPort : CWindTriangle::kStarboard};
    fields.trueSpeed = wind.knots;
    fields.trueAngle = wind.angle;
    fields.trueDirection = DirectionOf(wind).value_or(0);
    return fields;
}

// Why the wind over the ground and the current cannot be worked out.
Missing GroundMissing(const SApparentInput& input, const std::optional<SGroundTrack>& track)
{
    // The order decides which reason is given when several hold: a missing track comes before a
    // missing heading.
    if (!track)
        return Missing::kNoGps;
    if (!input.headingTrue)
        return input.headingMagnetic ? Missing::kNoTrueHeading : Missing::kNoHeading;
    return track->courseTrue ? Missing::kCalm : Missing::kNoTrueHeading;
}

// Drops the reason when the value is there, so callers can work out a reason without first
// checking that it is needed.
template <typename Value> SKnown<Value> KnownOr(const std::optional<Value>& value, Missing missing)
{
    return {value, value ? Missing::kNothing : missing};
}

SNavigation NavigationOf(const SApparentInput& input, const SReadingContext& context,
    const SInstrumentCorrections& corrections, const SSolvedWind& solved)
{
    const Missing leeway = !context.heel     ? Missing::kNoHeelSensor
        : corrections.leewayCoefficient == 0 ? Missing::kNoLeewayCoefficient
                                             : Missing::kTooSlowForLeeway;
    const Missing ground = GroundMissing(input, context.track);
    return {KnownOr(solved.leeway, leeway), KnownOr(context.heel, Missing::kNoHeelSensor),
        KnownOr(solved.groundWind, ground), KnownOr(context.current, ground),
        KnownOr(solved.vmg, Missing::kCalm)};
}

} // namespace

SShownWind SolveShownWind(const SApparentInput& input, const SReadingContext& context,
    const SInstrumentCorrections& corrections)
{
    const SSolvedWind solved = SolveCorrected(input, context.heel, context.track, corrections);
    SShownWind shown;
    shown.headingKnown = input.headingTrue || input.headingMagnetic;
    shown.headingTrue = input.headingTrue.has_value();
    shown.navigation = NavigationOf(input, context, corrections, solved);
    // Unknown leeway is drawn as none.
    const double leeway = solved.leeway.value_or(0);
    // The table comes first because its branch takes the leeway into account as well. Both
    // branches fill the fields from the solved wind, since the triangle is drawn from a changed
    // input.
    if (!corrections.twaCorrection.Empty()) {
        shown.triangle = SolveTriangle(WidenedAlongTheCourse(input, solved.wind, leeway));
        shown.fields = FieldsOf(solved.wind);
    } else if (leeway != 0) {
        shown.triangle = SolveTriangle(AlongTheCourse(input, leeway));
        shown.fields = FieldsOf(solved.wind);
    } else {
        // The fields stay empty here, so ShownFields reads the triangle.
        shown.triangle = SolveTriangle(input);
    }
    return shown;
}

SFieldValues ShownFields(const SShownWind& wind)
{
    if (wind.fields)
        return *wind.fields;
    const CWindTriangle& triangle = wind.triangle;
    return {triangle.Entered(), triangle.m_trueSpeed, triangle.m_trueAngle, triangle.m_trueDir};
}
