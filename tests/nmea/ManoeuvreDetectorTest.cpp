#include "ManoeuvreDetector.h"
#include "Angles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

using Rejection = ManoeuvreRejection;

// Readings a second apart, made up stretch by stretch.
class CReadings
{
public:
    // Steady sailing for a while at an apparent angle and a heading.
    CReadings& Sail(
        double seconds, double angle, double heading, double knots = 15, double waterKnots = 6)
    {
        // The first reading is at the present time and the end is left out: 120 seconds from 1000
        // give 120 readings, at 1000 to 1119, and leave the clock at 1120.
        for (double t = 0; t < seconds; t += 1)
            Add(angle, heading, knots, waterKnots);
        return *this;
    }

    // From the last angle and heading to new ones at an even rate.
    CReadings& Turn(double seconds, double angle, double heading)
    {
        // Taken as a copy, since Add appends to the same vector and may move its elements. There
        // must be an earlier reading, and it must have a true heading.
        const SWindSample last = samples.back();
        // The change is signed and goes the short way round: 30 to 330 is -60 through the bow, not
        // +300 through the stern.
        const double turnAngle = DirectionChange(last.input.angle, angle);
        const double turnHeading = DirectionChange(*last.input.headingTrue, heading);
        // Starts at 1, as the reading at the old angle is already there, and ends exactly on the
        // new one. From 30 to 330 in 10 seconds the first reading is at 24. Both speeds stay those
        // of the last reading.
        for (double t = 1; t <= seconds; t += 1)
            Add(WrapDegrees(last.input.angle + turnAngle * t / seconds),
                WrapDegrees(*last.input.headingTrue + turnHeading * t / seconds), last.input.knots,
                last.input.waterKnots);
        return *this;
    }

    // Moves the clock without a reading. Add has already moved it on by a second, so after Skip(6)
    // the next reading comes 7 seconds after the last.
    CReadings& Skip(double seconds)
    {
        m_time += seconds;
        return *this;
    }

    CReadings& Add(double angle, std::optional<double> heading, double knots, double waterKnots)
    {
        SWindSample sample;
        sample.seconds = m_time;
        sample.dated = true;
        sample.input.angle = angle;
        sample.input.knots = knots;
        sample.input.waterKnots = waterKnots;
        sample.input.headingTrue = heading;
        sample.trueDirection = std::nan("");
        samples.push_back(sample);
        m_time += 1;
        return *this;
    }

    double Now() const { return m_time; }

    std::vector<SWindSample> samples;

private:
    // Each series starts at 1000 seconds, so readings of a second series put after a first go back
    // in time unless Skip moves them on.
    double m_time = 1000;
};

struct SDetected
{
    std::vector<SManoeuvre> manoeuvres;
    std::array<std::uint64_t, kManoeuvreRejectionCount> rejections {};
};

SDetected Detect(const std::vector<SWindSample>& samples)
{
    SDetected detected;
    // The callback writes to detected, which is declared first and so outlives the detector.
    CManoeuvreDetector detector([&](const SManoeuvre& m) { detected.manoeuvres.push_back(m); });
    for (const SWindSample& sample : samples)
        detector.Add(sample);
    // Has to come before the counts are read: a change of side still waiting for its stretch after
    // is only settled by the end of the log, as LogEndsTooSoon expects.
    detector.EndOfLog();
    detected.rejections = detector.Rejections();
    return detected;
}

std::uint64_t Count(const SDetected& detected, Rejection why)
{
    return detected.rejections[static_cast<std::size_t>(why)];
}

// Starboard close-hauled at 30 degrees apparent on 180, then port on 270.
CReadings Tack(double after = 120)
{
    CReadings r;
    r.Sail(120, 30, 180).Turn(10, 330, 270).Sail(after, 330, 270);
    return r;
}

TEST(ManoeuvreDetectorTest, TackWithTheMeansOfTheStretches)
{
    const CReadings readings = Tack();
    // The angle falls by 6 degrees a reading: 24 at 1120, 0 at 1124, 354 at 1125 and 348 at 1126.
    // The reading at 354 is across the bow but does not count as a change of side yet.
    const SDetected detected = Detect(readings.samples);
    ASSERT_EQ(detected.manoeuvres.size(), 1u);
    const SManoeuvre& m = detected.manoeuvres[0];
    EXPECT_FALSE(m.gybe);
    EXPECT_TRUE(m.dated);
    // The turn starts after 1119 s; the first reading past the margin of the bow on port,
    // 348 degrees, is at 1126.
    EXPECT_EQ(m.seconds, 1126);
    const SApparentInput before = m.before.Input({}), after = m.after.Input({});
    EXPECT_NEAR(before.angle, 30, 1e-9);
    EXPECT_NEAR(after.angle, 330, 1e-9);
    EXPECT_NEAR(before.knots, 15, 1e-9);
    EXPECT_NEAR(before.waterKnots, 6, 1e-9);
    EXPECT_NEAR(*before.headingTrue, 180, 1e-9);
    EXPECT_NEAR(*after.headingTrue, 270, 1e-9);
    // 30 seconds at a reading a second.
    EXPECT_EQ(m.before.Count(), 30u);
    EXPECT_EQ(m.after.Count(), 30u);
}

// A tack from starboard to port in 5 knots of wind from 240 at 3 knots through water, at a true
// wind angle before and one after.
CReadings LightAirTack(double angleBefore, double angleAfter)
{
    constexpr double kPi = 3.141592653589793, kWind = 240, kTrueKnots = 5, kWaterKnots = 3;
    struct SApparent
    {
        double angle, knots;
    };
    const auto apparent = [&](double trueAngle) {
        const double a = trueAngle * kPi / 180;
        // The boat's own speed adds a wind from ahead to the part of the true wind along the bow;
        // the part across it is unchanged. At 63 degrees x is 5 * 0.454 + 3 = 5.27 and y is 5 *
        // 0.891 = 4.46, an apparent wind of 6.9 knots at 40.2 degrees.
        const double x = kTrueKnots * std::cos(a) + kWaterKnots, y = kTrueKnots * std::sin(a);
        return SApparent {WrapDegrees(std::atan2(y, x) * 180 / kPi), std::hypot(x, y)};
    };
    // The angle after is negated to bring the wind over the port side; WrapDegrees then turns
    // -40.2 into 319.8.
    const SApparent before = apparent(angleBefore), after = apparent(-angleAfter);
    CReadings r;
    // The heading is the wind's direction less the angle on starboard and plus the angle on port:
    // with 63 on both sides, 177 before and 303 after.
    r.Sail(120, before.angle, WrapDegrees(kWind - angleBefore), before.knots, kWaterKnots)
        .Turn(10, after.angle, WrapDegrees(kWind + angleAfter))
        .Sail(120, after.angle, WrapDegrees(kWind + angleAfter), after.knots, kWaterKnots);
    return r;
}

TEST(ManoeuvreDetectorTest, LightAirTackAtWideAngles)
{
    // Boats point lower in light air, and a vane a few degrees off widens one side further.
    const SDetected detected = Detect(LightAirTack(63, 63).samples);
    ASSERT_EQ(detected.manoeuvres.size(), 1u);
    EXPECT_FALSE(detected.manoeuvres[0].gybe);
    // The solved angle is expected as 63 although the wind is over the port side, so it is
    // measured from the bow without regard to side.
    EXPECT_NEAR(SolveTrueWind(detected.manoeuvres[0].after.Input({})).angle, 63, 0.1);
}

TEST(ManoeuvreDetectorTest, GybeFromRunToRun)
{
    CReadings r;
    // The apparent angle goes from 150 to 210 through 180, so the wind crosses the stern, while
    // the heading turns 60 degrees the other way, from 20 through north to 320.
    r.Sail(120, 150, 20, 8, 7).Turn(8, 210, 320).Sail(120, 210, 320, 8, 7);
    const SDetected detected = Detect(r.samples);
    ASSERT_EQ(detected.manoeuvres.size(), 1u);
    EXPECT_TRUE(detected.manoeuvres[0].gybe);
}

TEST(ManoeuvreDetectorTest, ReadingOfNoWindInAStretchIsLeftOut)
{
    CReadings glitched;
    // The reading without wind is at 1100, and the 19 after it end at 1119, so the turn comes at
    // the same times as in Tack. The stretch before runs from 50 to 20 seconds before the change
    // at 1126 and so takes in 1100, which leaves 29 readings of 30.
    glitched.Sail(100, 30, 180)
        .Add(0, 180, 0, 6)
        .Sail(19, 30, 180)
        .Turn(10, 330, 270)
        .Sail(120, 330, 270);
    const SDetected clean = Detect(Tack().samples), detected = Detect(glitched.samples);
    ASSERT_EQ(detected.manoeuvres.size(), 1u);
    const SApparentInput expected = clean.manoeuvres[0].before.Input({});
    const SApparentInput got = detected.manoeuvres[0].before.Input({});
    EXPECT_EQ(detected.manoeuvres[0].before.Count(), 29u);
    EXPECT_NEAR(got.angle, expected.angle, 1e-9);
    EXPECT_NEAR(got.knots, expected.knots, 1e-9);
}

struct RejectionCase
{
    const char* name;
    CReadings readings;
    Rejection why;
    // How many changes of side are turned down for this reason; 2 where a tack and the tack back
    // spoil each other.
    std::uint64_t count;
};

void PrintTo(const RejectionCase& c, std::ostream* out)
{
    *out << c.name;
}

class ManoeuvreRejectionTest : public testing::TestWithParam<RejectionCase>
{
};

TEST_P(ManoeuvreRejectionTest, NotTakenAndCounted)
{
    const RejectionCase& c = GetParam();
    const SDetected detected = Detect(c.readings.samples);
    EXPECT_TRUE(detected.manoeuvres.empty());
    EXPECT_EQ(Count(detected, c.why), c.count);
    std::uint64_t all = 0;
    for (const std::uint64_t n : detected.rejections)
        all += n;
    // The sum over all reasons equals the count of the expected one, so no change of side is
    // counted under a second reason as well.
    EXPECT_EQ(all, c.count);
}

CReadings TackAndBack(double between)
{
    CReadings r;
    // With 40 seconds between the turns the sides change at 1126 and 1176, 50 seconds apart.
    r.Sail(120, 30, 180)
        .Turn(10, 330, 270)
        .Sail(between, 330, 270)
        .Turn(10, 30, 180)
        .Sail(120, 30, 180);
    return r;
}

CReadings GapAfter()
{
    CReadings r;
    // The readings stop at 1164 and go on at 1171, inside the stretch after, which runs from 20 to
    // 50 seconds after the change at 1126.
    r.Sail(120, 30, 180).Turn(10, 330, 270).Sail(35, 330, 270).Skip(6).Sail(60, 330, 270);
    return r;
}

CReadings WanderingHeading()
{
    CReadings r;
    for (int i = 0; i < 120; ++i)
        r.Add(30, i % 2 ? 168 : 192, 15, 6);
    r.Turn(10, 330, 270).Sail(120, 330, 270);
    return r;
}

CReadings NearTheBow()
{
    CReadings r;
    // The first minute at 30 degrees puts the boat clearly on starboard; 5 degrees is too near the
    // bow to do that. The second minute fills the stretch before, so its mean angle is 5.
    r.Sail(60, 30, 180).Sail(60, 5, 190).Turn(10, 330, 270).Sail(120, 330, 270);
    return r;
}

CReadings ShiftAcrossTheBow()
{
    CReadings r;
    // The wind changes side by 40 degrees while the boat turns by only 5, so it is the wind that
    // moved and not a tack.
    r.Sail(120, 20, 180).Turn(10, 340, 185).Sail(120, 340, 185);
    return r;
}

CReadings ReachToCloseHauled()
{
    CReadings r;
    // With 15 knots apparent and 6 through water, 80 degrees apparent is a true wind angle of
    // about 103, and 30 degrees is about 47: a reach on one side and close-hauled on the other.
    r.Sail(120, 80, 180).Turn(10, 330, 290).Sail(120, 330, 290);
    return r;
}

CReadings TimeGoesBack()
{
    // The tack is left 33 seconds after its change of side, too soon for the whole stretch after,
    // and the next reading is back at 1000. The jump back cuts it off as the end of a log does.
    CReadings r = Tack(30);
    CReadings earlier;
    earlier.Sail(10, 330, 270);
    r.samples.insert(r.samples.end(), earlier.samples.begin(), earlier.samples.end());
    return r;
}

// The wind veers steadily through the tack, a quarter of a degree a second, the heading held:
// the apparent angle widens on starboard and narrows on port.
CReadings VeeringWind()
{
    CReadings r;
    for (int i = 0; i < 120; ++i)
        r.Add(20 + 0.25 * i, 180, 15, 6);
    r.Turn(10, 330, 270);
    for (int i = 0; i < 120; ++i)
        r.Add(330 + 0.25 * i, 270, 15, 6);
    return r;
}

INSTANTIATE_TEST_SUITE_P(Cases, ManoeuvreRejectionTest,
    testing::Values(RejectionCase {"TackBackAfter40s", TackAndBack(40), Rejection::kAnotherNear, 2},
        RejectionCase {"GapInTheStretchAfter", GapAfter(), Rejection::kGap, 1},
        RejectionCase {"HeadingWandersBefore", WanderingHeading(), Rejection::kUnsteady, 1},
        RejectionCase {"ApparentWindNearTheBow", NearTheBow(), Rejection::kOnTheAxis, 1},
        RejectionCase {"WindShiftsAcrossTheBow", ShiftAcrossTheBow(), Rejection::kNoTurn, 1},
        RejectionCase {"FromAReach", ReachToCloseHauled(), Rejection::kModeChange, 1},
        RejectionCase {"ToACloseReach", LightAirTack(45, 70), Rejection::kModeChange, 1},
        RejectionCase {"LogEndsTooSoon", Tack(30), Rejection::kCutOff, 1},
        RejectionCase {"TimeGoesBack", TimeGoesBack(), Rejection::kCutOff, 1},
        RejectionCase {"WindVeersThroughTheStretches", VeeringWind(), Rejection::kTurningWind, 1}),
    [](const testing::TestParamInfo<RejectionCase>& info) { return info.param.name; });

TEST(ManoeuvreDetectorTest, TackBackAfterTheStretchesIsTwoManoeuvres)
{
    // 20 s before a change of side, a stretch of 30 s and 20 s after the next are 70 s; the
    // turns are 80 s apart.
    const SDetected detected = Detect(TackAndBack(70).samples);
    EXPECT_EQ(detected.manoeuvres.size(), 2u);
}

TEST(ManoeuvreDetectorTest, EachLogStartsAfresh)
{
    // The end of a log comes right after the turn: the tack is cut off, and the next log's
    // first reading on the other side is no change of side.
    CReadings first;
    first.Sail(120, 30, 180).Turn(10, 330, 270);
    CReadings second;
    // The second log starts at 1130, right after the first ends at 1129. The two together are the
    // readings of Tack, so only EndOfLog between them keeps a tack from being found.
    second.Skip(130).Sail(120, 330, 270);
    SDetected detected;
    CManoeuvreDetector detector([&](const SManoeuvre& m) { detected.manoeuvres.push_back(m); });
    for (const SWindSample& s : first.samples)
        detector.Add(s);
    detector.EndOfLog();
    for (const SWindSample& s : second.samples)
        detector.Add(s);
    detector.EndOfLog();
    EXPECT_TRUE(detected.manoeuvres.empty());
    EXPECT_EQ(detector.Rejections()[static_cast<std::size_t>(Rejection::kCutOff)], 1u);
}

TEST(ManoeuvreDetectorTest, KeepsOnlyWhatTheStretchesNeed)
{
    // A day of steady sailing with a tack every ten minutes, ten readings a second.
    std::size_t mostHeld = 0, found = 0;
    CManoeuvreDetector counting([&](const SManoeuvre&) { ++found; });
    for (int i = 0; i < 24 * 3600 * 10; ++i) {
        SWindSample sample;
        sample.seconds = i / 10.0;
        // 6000 readings at ten a second are ten minutes, and the side changes from one reading to
        // the next without a turn between. A day has 144 such spells and so 143 changes.
        const bool starboard = (i / 6000) % 2 == 0;
        sample.input = {starboard ? 30.0 : 330.0, 15, 6, starboard ? 180.0 : 270.0, {}};
        sample.trueDirection = std::nan("");
        counting.Add(sample);
        // Looked at after each reading, since the count may fall again once a change of side is
        // settled.
        mostHeld = std::max(mostHeld, counting.HeldReadings());
    }
    EXPECT_EQ(found, 24u * 6 - 1);
    // From 50 s before a change of side to 70 s after it.
    EXPECT_LE(mostHeld, 1201u);
}

} // namespace
