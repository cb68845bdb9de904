/*
 * Compares two decoded readings in a test, first by kind and then value by value. The expected
 * reading picks the branch, and the actual one is then taken as that same kind. Optional values go
 * through ExpectNear, which wants both known or both unknown. A new kind of reading needs its own
 * branch, or only its index is compared.
 */
#pragma once

#include "ExpectNear.h"
#include "Readings.h"

#include <gtest/gtest.h>

namespace NmeaTest {

inline constexpr double kReadingTolerance = 1e-9;

// The same kind of reading with the same values, to a billionth.
inline void ExpectSameReading(const Reading& actual, const Reading& expected)
{
    // Being fatal, this leaves the function when the kinds differ; without it each std::get below
    // could throw std::bad_variant_access.
    ASSERT_EQ(actual.index(), expected.index());
    // Shared by a ground track that stands alone and by the one a log time may carry.
    const auto sameTrack = [](const SGroundTrack& a, const SGroundTrack& e) {
        EXPECT_NEAR(a.knots, e.knots, kReadingTolerance);
        ExpectNear(a.courseTrue, e.courseTrue, "course true");
        ExpectNear(a.courseMagnetic, e.courseMagnetic, "course magnetic");
    };
    if (const auto* e = std::get_if<SApparentWind>(&expected)) {
        const auto& a = std::get<SApparentWind>(actual);
        EXPECT_NEAR(a.angle, e->angle, kReadingTolerance);
        EXPECT_NEAR(a.knots, e->knots, kReadingTolerance);
        EXPECT_EQ(a.vwr, e->vwr);
    } else if (const auto* e = std::get_if<SInstrumentTrueWind>(&expected)) {
        const auto& a = std::get<SInstrumentTrueWind>(actual);
        EXPECT_NEAR(a.angle, e->angle, kReadingTolerance);
        EXPECT_NEAR(a.knots, e->knots, kReadingTolerance);
    } else if (const auto* e = std::get_if<SWaterSpeed>(&expected)) {
        const auto& a = std::get<SWaterSpeed>(actual);
        EXPECT_NEAR(a.knots, e->knots, kReadingTolerance);
        ExpectNear(a.headingTrue, e->headingTrue, "heading true");
        ExpectNear(a.headingMagnetic, e->headingMagnetic, "heading magnetic");
    } else if (const auto* e = std::get_if<SHeading>(&expected)) {
        const auto& a = std::get<SHeading>(actual);
        ExpectNear(a.headingTrue, e->headingTrue, "heading true");
        ExpectNear(a.headingMagnetic, e->headingMagnetic, "heading magnetic");
        ExpectNear(a.variation, e->variation, "variation");
    } else if (const auto* e = std::get_if<SLogTime>(&expected)) {
        const auto& a = std::get<SLogTime>(actual);
        EXPECT_NEAR(a.secondsOfDay, e->secondsOfDay, kReadingTolerance);
        // The day is a whole number or unknown, so it is compared exactly, unlike the seconds.
        EXPECT_EQ(a.day, e->day);
        ExpectNear(a.variation, e->variation, "variation");
        // Stops here when just one side has a track, so that both can be dereferenced below.
        ASSERT_EQ(a.track.has_value(), e->track.has_value());
        if (e->track)
            sameTrack(*a.track, *e->track);
    } else if (const auto* e = std::get_if<SGroundTrack>(&expected)) {
        sameTrack(std::get<SGroundTrack>(actual), *e);
    } else if (const auto* e = std::get_if<SHeel>(&expected)) {
        EXPECT_NEAR(std::get<SHeel>(actual).degrees, e->degrees, kReadingTolerance);
    }
}

} // namespace NmeaTest
