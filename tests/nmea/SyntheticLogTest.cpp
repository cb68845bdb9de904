// The synthetic races themselves: their sentences read plainly here, against the truth they were
// made from.
#include "SyntheticLog.h"

#include "Angles.h"
#include "NmeaTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using NmeaTest::MakeSyntheticLog;
using NmeaTest::SSailingPlan;
using NmeaTest::SSyntheticLog;
using NmeaTest::SSyntheticTruth;

// A field written in whole degrees or tenths of a knot is within half its last digit.
constexpr double kHalfDegree = 0.5 + 1e-9;
// Also the bound for headings and courses written in tenths of a degree and for speeds in km/h.
// The 1e-9 lets a value that lies just on the edge of rounding pass despite floating-point error.
constexpr double kHalfTenth = 0.05 + 1e-9;

// The fields of one cycle's sentences by their type, the talker left out; MWV by its reference
// too ("MWV R").
using Cycle = std::map<std::string, std::vector<std::string>>;

// Keeps empty fields, which carry meaning in a sentence. getline gives nothing after a final
// separator, so the last empty field is added by hand: "IIVWR,000,R,00.0,N,,,," has 8 commas and
// gives 9 parts.
std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::istringstream in(text);
    for (std::string part; std::getline(in, part, separator);)
        parts.push_back(part);
    if (!text.empty() && text.back() == separator)
        parts.emplace_back();
    return parts;
}

// The cycles of a log, each begun by its clock (RMC or ZDA); every line ends in CR LF and has
// its checksum right.
std::vector<Cycle> Cycles(const std::string& text)
{
    std::vector<Cycle> cycles;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find("\r\n", at);
        EXPECT_NE(end, std::string::npos) << "a line without CR LF at " << at;
        // Stopping is needed as well as the failed expectation: npos + 2 wraps round to 1, and the
        // loop would start again near the beginning.
        if (end == std::string::npos)
            break;
        const std::string line = text.substr(at, end - at);
        at = end + 2;
        // The star must be third from the end, with the two checksum digits after it.
        const std::size_t star = line.rfind('*');
        EXPECT_TRUE(line.size() > 6 && line[0] == '$' && star == line.size() - 3) << line;
        // What lies between '$' and '*' is what the checksum covers; Checked has to build the same
        // line from it.
        const std::string body = line.substr(1, star - 1);
        EXPECT_EQ(NmeaTest::Checked(body), line);
        std::vector<std::string> fields = Split(body, ',');
        // Drops the two letters of the talker, "IIMWV" to "MWV", so that tests need not know which
        // device speaks.
        std::string type = fields[0].substr(2);
        // With the type gone, field numbers count from 0 at the first value. In MWV, 0 is the
        // angle, 1 the reference and 2 the speed.
        fields.erase(fields.begin());
        if (type == "MWV")
            type += " " + fields.at(1);
        // The clock has to come first in its second: whatever follows, up to the next clock, is
        // filed under it. A log with both RMC and ZDA would give two cycles a second.
        if (type == "RMC" || type == "ZDA")
            cycles.emplace_back();
        EXPECT_FALSE(cycles.empty()) << "before the first clock: " << line;
        // An EXPECT does not end the function, so the empty list is tested again before back() is
        // used.
        if (!cycles.empty()) {
            // emplace refuses a type the cycle already holds and keeps the first, which shows a
            // sentence sent twice instead of hiding it.
            EXPECT_TRUE(cycles.back().emplace(type, fields).second) << "twice in a cycle: " << line;
        }
    }
    return cycles;
}

// The lines of a log that begin with start, without their ends.
std::vector<std::string> Lines(const std::string& text, const std::string& start)
{
    std::vector<std::string> lines;
    // Finds start anywhere, then keeps only the places at the text's beginning or just after a
    // newline.
    for (std::size_t at = text.find(start); at != std::string::npos; at = text.find(start, at + 1))
        if (at == 0 || text[at - 1] == '\n')
            lines.push_back(text.substr(at, text.find("\r\n", at) - at));
    return lines;
}

// The log without the lines that begin with start.
std::string WithoutLines(const std::string& text, const std::string& start)
{
    // Each line has to end in a newline, since the next one is taken to begin right after it. The
    // lines kept are copied with their ends, so the result can be compared byte for byte with a
    // log made without the sentence.
    std::string kept;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find('\n', at) + 1;
        if (text.compare(at, start.size(), start) != 0)
            kept.append(text, at, end - at);
        at = end;
    }
    return kept;
}

// The text with each digit written as 9, to compare the forms of fields.
std::string Shape(std::string text)
{
    // isdigit is undefined for a negative char, hence the cast. Signs, points and letters stay, so
    // "-12.3" becomes "-99.9" and the widths of fields can be compared.
    for (char& c : text)
        if (std::isdigit(static_cast<unsigned char>(c)))
            c = '9';
    return text;
}

// The line without its checksum, in Shape.
std::string BodyShape(const std::string& line)
{
    return Shape(line.substr(0, line.rfind('*')));
}

// Throws where the cycle has no such sentence or field, or the field is empty, so a missing
// reading fails the test and is not taken for 0. Fields count from 0 after the type: 4 in VHW is
// the speed in knots, 6 and 7 in RMC are SOG and COG.
double Number(const Cycle& cycle, const std::string& type, std::size_t field)
{
    return std::stod(cycle.at(type).at(field));
}

// The difference of two directions, -180 to 180.
double Apart(double a, double b)
{
    // Makes comparisons hold across north: Apart(359, 1) is remainder(358, 360) = -2, not 358.
    return std::remainder(a - b, 360.0);
}

// North and east, knots: where it moves to.
struct SVector
{
    double north = 0, east = 0;
};

// Compass directions run clockwise from north, so the cosine gives north and the sine east: toward
// 90 at 6 knots is 0 north and 6 east.
SVector Going(double toward, double knots)
{
    return {knots * std::cos(DegreesToRadians(toward)), knots * std::sin(DegreesToRadians(toward))};
}

// Winds are named by where they come from, while vectors point where things go. A wind from 220
// moves toward 40.
SVector Blowing(double from, double knots)
{
    return Going(from + 180, knots);
}

SVector operator+(SVector a, SVector b)
{
    return {a.north + b.north, a.east + b.east};
}

SVector operator-(SVector a, SVector b)
{
    return {a.north - b.north, a.east - b.east};
}

double Knots(SVector v)
{
    return std::hypot(v.north, v.east);
}

// The inverse of Going's direction: atan2 takes east first because the angle is measured from
// north.
double Toward(SVector v)
{
    return WrapDegrees(RadiansToDegrees(std::atan2(v.east, v.north)));
}

// The wind a boat drifting with the current would feel. A north wind of 12 knots over a current
// setting 180 at 2 knots blows at 10 knots over the water.
SVector WaterWind(const SSyntheticTruth& t)
{
    return Blowing(t.groundDirection, t.groundKnots) - Going(t.currentSet, t.currentDrift);
}

// Uses the course through the water, not the heading, so the leeway is already in it.
SVector OverGround(const SSyntheticTruth& t)
{
    return Going(t.courseThroughWater, t.waterKnots) + Going(t.currentSet, t.currentDrift);
}

// A wind over the boat, from ahead and from starboard.
struct SOverBoat
{
    // Each part is positive when the wind comes from that side, so a wind from port has a negative
    // starboard part. LogFactor and the heel tests rely on that sign.
    double ahead = 0, starboard = 0;

    double Angle() const { return WrapDegrees(RadiansToDegrees(std::atan2(starboard, ahead))); }
    double Knots() const { return std::hypot(ahead, starboard); }
};

// The wind blowing at velocity v as it comes over a boat on heading.
SOverBoat OverBoat(SVector v, double heading)
{
    // Turns the vector into the boat's axes and negates it, since the parts tell where the wind
    // comes from. Heading 90 in a wind from north at 12 knots, v is 12 south: ahead comes to 0 and
    // starboard to -12, over the port side.
    const double h = DegreesToRadians(heading);
    return {-(v.north * std::cos(h) + v.east * std::sin(h)),
        -(-v.north * std::sin(h) + v.east * std::cos(h))};
}

// A = G - C - W over the boat.
SOverBoat ApparentWind(const SSyntheticTruth& t)
{
    // The boat's motion follows its course through the water, but the angle is taken off the bow,
    // so the heading sets the axes. With leeway the two differ.
    return OverBoat(WaterWind(t) - Going(t.courseThroughWater, t.waterKnots), t.heading);
}

// The size of the angle a that the table widens to the true one, a + widen(TWS, a) = |TWA|, and
// no less than 0 nor more than 180.
double NarrowedByUpwash(const STwaCorrection& upwash, double knots, double trueDegrees)
{
    // Solves a = |TWA| - widen(TWS, a) by putting each answer back in, which settles as long as
    // the table changes more slowly than the angle. With a constant 3, a true angle of 40 gives 37
    // in the first round and stays there; a true angle of 2 is held at 0.
    double angle = trueDegrees;
    for (int i = 0; i < 200; ++i)
        angle = std::clamp(trueDegrees - upwash.WidenAt(knots, angle), 0.0, 180.0);
    return angle;
}

// The apparent wind of the true wind narrowed by the upwash, as the masthead of a boat heeled by
// the truth's heel sees it.
SOverBoat MastheadWind(const SSailingPlan& plan, const SSyntheticTruth& t)
{
    SVector water = WaterWind(t);
    if (!plan.upwash.Empty()) {
        // The table works on the size of the angle, so the sign is taken off before and put back
        // after, which keeps the wind on its side.
        const double angle = std::copysign(
            NarrowedByUpwash(plan.upwash, t.trueKnots, std::fabs(t.trueAngle)), t.trueAngle);
        // Only the direction changes: the wind is built again at the true speed, from the narrowed
        // angle off the heading.
        water = Blowing(t.heading + angle, t.trueKnots);
    }
    SOverBoat wind = OverBoat(water - Going(t.courseThroughWater, t.waterKnots), t.heading);
    // Applied after the boat's motion is taken off, to the part across the boat alone. At a heel
    // of 30 degrees an athwartships 10 knots reads 8.66, so both the angle and the speed of the
    // reading change.
    wind.starboard *= std::cos(DegreesToRadians(t.heel));
    return wind;
}

// The log's factor on the tack of the wind over the boat, at the boat's speed.
double LogFactor(const SSailingPlan& plan, const SSyntheticTruth& t)
{
    // The side is that of the plain apparent wind, without upwash or masthead heel. A tack without
    // its own factor falls back to stwFactor, and the slope applies to either: a port factor of
    // 1.04 with a slope of -0.02 gives 1.04 x 0.96 = 0.9984 at 7 knots.
    const bool port = ApparentWind(t).starboard < 0;
    const double factor
        = (port ? plan.stwFactorPort : plan.stwFactorStarboard).value_or(plan.stwFactor);
    return factor * (1 + plan.stwFactorSlope * (t.waterKnots - 5));
}

// The plan quiet enough that each reading is the truth through the plan's errors and the rounding.
SSailingPlan Exact(const std::function<void(SSailingPlan&)>& change)
{
    // With noise and damping at 0 a reading depends on its own second alone, and HDT gives the
    // true heading without going through variation. The wind keeps the plan's default wandering
    // and veer. change runs last, so a case may undo any of these settings.
    SSailingPlan plan;
    plan.hours = 1;
    plan.noise = 0;
    plan.damping = 0;
    plan.heading = SSailingPlan::Heading::kHdt;
    change(plan);
    return plan;
}

// FNV-1a, 64 bits.
std::uint64_t Fingerprint(const std::string& text)
{
    // Each byte is mixed in before the multiplication, which wraps modulo 2^64 as unsigned
    // arithmetic does. Reading the text as unsigned char keeps bytes above 127 from being
    // sign-extended, so the result does not depend on the platform's char.
    std::uint64_t hash = 0xcbf29ce484222325u;
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 0x100000001b3u;
    }
    return hash;
}

// Lets a case state its plan inside an expression: the defaults, then only what differs.
SSailingPlan PlanWith(const std::function<void(SSailingPlan&)>& change)
{
    SSailingPlan plan;
    change(plan);
    return plan;
}

// The text is kept only as its length and its Fingerprint, since the logs run to megabytes.
struct SGoldenCase
{
    const char* name;
    SSailingPlan plan;
    std::size_t size;
    std::uint64_t fingerprint;
};

// GoogleTest finds this by the argument's type and prints the name in its messages, where it would
// otherwise dump the bytes of the struct.
void PrintTo(const SGoldenCase& c, std::ostream* out)
{
    *out << c.name;
}

// Holds nothing between tests; each case makes its own log from its plan.
class GoldenLogTest : public testing::TestWithParam<SGoldenCase>
{
};

// Every test built on a synthetic race counts on its text: a plan that uses none of the later
// fields gives the log it gave before they came, to the byte.
TEST_P(GoldenLogTest, PlanWithoutTheLaterFieldsGivesTheSameBytes)
{
    const std::string text = MakeSyntheticLog(GetParam().plan).text;
    // The size is compared apart from the fingerprint to show what kind of change was made: a
    // different size means that sentences or field widths changed, the same size that only
    // characters did.
    EXPECT_EQ(text.size(), GetParam().size);
    EXPECT_EQ(Fingerprint(text), GetParam().fingerprint);
}

// The default cycle takes 169 bytes: 2 hours are 7200 cycles, and 7200 x 169 = 1216800. These
// numbers are results of MakeSyntheticLog, so a change in the order of its random draws breaks
// them even if the sentences look alike.
INSTANTIATE_TEST_SUITE_P(Plans, GoldenLogTest,
    testing::Values(SGoldenCase {"Defaults", {}, 1216800, 0xd50a8f559c92f5dbu},
        SGoldenCase {"VaneAndLogFourHours", PlanWith([](SSailingPlan& plan) {
                         // Errors of the vane and the log alter digits but not widths, so four
                         // hours still come to 14400 x 169 bytes.
                         plan.hours = 4;
                         plan.awaOffset = 3;
                         plan.stwFactor = 1.05;
                     }),
            2433600, 0x6b6d9118657a6e2cu},
        SGoldenCase {"HdtAndZda", PlanWith([](SSailingPlan& plan) {
                         // The other heading and clock sentences together; 2010528 bytes over
                         // 14400 cycles is no whole number a cycle, so here the line lengths vary.
                         plan.seed = 2;
                         plan.hours = 4;
                         plan.awaOffset = -3;
                         plan.stwFactor = 0.95;
                         plan.heading = SSailingPlan::Heading::kHdt;
                         plan.clock = SSailingPlan::Clock::kZda;
                     }),
            2010528, 0x8d3736dc4f8ecff3u},
        SGoldenCase {"VhwHeading", PlanWith([](SSailingPlan& plan) {
                         plan.seed = 3;
                         plan.awaOffset = 6;
                         plan.stwFactor = 0.92;
                         plan.heading = SSailingPlan::Heading::kVhw;
                     }),
            1072800, 0x8921bf75ae448b61u},
        SGoldenCase {"NoHeading", PlanWith([](SSailingPlan& plan) {
                         plan.seed = 6;
                         plan.hours = 1;
                         plan.heading = SSailingPlan::Heading::kNone;
                     }),
            525600, 0x00cc1326937dad02u},
        SGoldenCase {"NoNoise", PlanWith([](SSailingPlan& plan) {
                         // Without noise the size is still 3600 x 169, so only the fingerprint can
                         // tell this log from a noisy one of the same length.
                         plan.hours = 1;
                         plan.noise = 0;
                     }),
            608400, 0x1c2ee0b5dd81dc29u},
        SGoldenCase {"SuddenShiftsAndWiderBoards", PlanWith([](SSailingPlan& plan) {
                         // The two intervals differ, 3 and 4, so that shifts and wider boards fall
                         // on the same turn only now and then.
                         plan.seed = 9;
                         plan.windShift = 4;
                         plan.suddenShiftEvery = 3;
                         plan.widerBoardEvery = 4;
                     }),
            1216800, 0x543c0e1bb0b43c27u},
        SGoldenCase {"PastMidnight", PlanWith([](SSailingPlan& plan) {
                         // More than 24 hours crosses midnight whatever the starting time, so the
                         // change of date is within the fingerprint.
                         plan.seed = 4;
                         plan.hours = 26;
                     }),
            15818400, 0x89ed95ea0a8087bbu}),
    [](const testing::TestParamInfo<SGoldenCase>& info) { return info.param.name; });

struct SPlanCase
{
    const char* name;
    SSailingPlan plan;
};

void PrintTo(const SPlanCase& c, std::ostream* out)
{
    *out << c.name;
}

// GoogleTest accepts only letters, digits and underscores in these names, and they must differ
// within a suite.
std::string CaseName(const testing::TestParamInfo<SPlanCase>& info)
{
    return info.param.name;
}

// Makes the log once for each test and reads it back, so that a test can set reading i against
// truth i. Only plans from Exact fit, as the tests allow for rounding and for nothing else.
class ExactReadingsTest : public testing::TestWithParam<SPlanCase>
{
protected:
    void SetUp() override
    {
        m_log = MakeSyntheticLog(GetParam().plan);
        m_cycles = Cycles(m_log.text);
        // The tests index both lists with one counter, so unequal lengths must stop here. A fatal
        // failure in SetUp keeps the test's body from running.
        ASSERT_EQ(m_cycles.size(), m_log.truth.size());
        // One cycle a second: an hour gives 3600.
        ASSERT_EQ(m_cycles.size(), static_cast<std::size_t>(GetParam().plan.hours * 3600));
    }

    SSyntheticLog m_log;
    // The log's text split by Cycles; m_cycles[i] belongs to m_log.truth[i].
    std::vector<Cycle> m_cycles;
};

// Checks the truth against itself, without the sentences: the other tests build their expectations
// from these fields, so they must agree first.
TEST_P(ExactReadingsTest, TruthHoldsTheTriangleOfTheWaterWind)
{
    for (const SSyntheticTruth& t : m_log.truth) {
        SCOPED_TRACE(t.seconds);
        const SVector water = WaterWind(t);
        EXPECT_NEAR(Knots(water), t.trueKnots, 1e-9);
        // Toward gives where the wind goes and trueDirection where it comes from, hence the 180.
        EXPECT_NEAR(Apart(Toward(water) + 180, t.trueDirection), 0, 1e-9);
        EXPECT_NEAR(Apart(t.trueDirection - t.heading, t.trueAngle), 0, 1e-9);
        EXPECT_NEAR(Apart(t.heading + t.leeway, t.courseThroughWater), 0, 1e-9);
        // Measured along the course and not the heading, so leeway lowers it upwind. Sailing 6
        // knots at 45 degrees to the wind makes 4.24 good.
        EXPECT_NEAR(
            t.waterKnots * std::cos(DegreesToRadians(t.trueDirection - t.courseThroughWater)),
            t.vmg, 1e-9);
        // The variation is a fixed 2 degrees east; the VTG test counts on the same number.
        EXPECT_EQ(t.variation, 2);
    }
}

TEST_P(ExactReadingsTest, ApparentWindIsGroundWindLessCurrentLessBoat)
{
    for (std::size_t i = 0; i < m_cycles.size(); ++i) {
        const SSyntheticTruth& t = m_log.truth[i];
        SCOPED_TRACE(t.seconds);
        const SSailingPlan& plan = GetParam().plan;
        // The plan's errors are applied in the order upwash, boat motion, heel, and only then the
        // vane's offset and the anemometer's factor.
        const SOverBoat masthead = MastheadWind(plan, t);
        const double angle = Number(m_cycles[i], "MWV R", 0);
        const double knots = Number(m_cycles[i], "MWV R", 2);
        // Apart keeps a reading of 359 next to an expected 0.2 from counting as nearly a full
        // turn.
        EXPECT_LE(std::fabs(Apart(angle, masthead.Angle() + plan.awaOffset)), kHalfDegree);
        EXPECT_LE(std::fabs(knots - masthead.Knots() * plan.awsFactor), kHalfTenth);
    }
}

// RMC comes from the GPS, so no instrument error enters the expectation: only the course, the
// speed and the current of the truth do.
TEST_P(ExactReadingsTest, GroundTrackIsBoatThroughWaterAndCurrent)
{
    for (std::size_t i = 0; i < m_cycles.size(); ++i) {
        const SSyntheticTruth& t = m_log.truth[i];
        SCOPED_TRACE(t.seconds);
        const SVector over = OverGround(t);
        EXPECT_LE(std::fabs(Number(m_cycles[i], "RMC", 6) - Knots(over)), kHalfTenth);
        EXPECT_LE(std::fabs(Apart(Number(m_cycles[i], "RMC", 7), Toward(over))), kHalfDegree);
    }
}

// The positions of RMC move by the boat's velocity over the ground.
TEST_P(ExactReadingsTest, PositionsFollowTheGroundTrack)
{
    // Adds up a velocity for each second; divided by 3600, a sum in knots becomes nautical miles.
    SVector sum;
    for (const SSyntheticTruth& t : m_log.truth)
        sum = sum + OverGround(t);
    // A position is written as degrees and minutes run together: "4624.0" with two degree digits
    // is 46 x 60 + 24 = 2784 minutes. Longitude has three degree digits.
    const auto minutes = [](const std::string& field, int degreeDigits) {
        return std::stod(field.substr(0, degreeDigits)) * 60
            + std::stod(field.substr(degreeDigits));
    };
    const std::vector<std::string>& first = m_cycles.front().at("RMC");
    const std::vector<std::string>& last = m_cycles.back().at("RMC");
    const double north = minutes(last[2], 2) - minutes(first[2], 2);
    // A minute of longitude shrinks with the cosine of the latitude; at 46.4 degrees it is about
    // 0.69 of a mile. One fixed latitude will do for a race this short.
    const double east
        = (minutes(last[4], 3) - minutes(first[4], 3)) * std::cos(DegreesToRadians(46.4));
    // Nautical miles, one a minute of latitude; the sum has a second a term.
    EXPECT_NEAR(north, sum.north / 3600, 0.01 + 0.005 * std::fabs(north));
    // The sum has 3600 terms while 3599 seconds lie between the first and last position. The extra
    // second is about 0.002 miles at 7 knots, well inside the fixed 0.01.
    EXPECT_NEAR(east, sum.east / 3600, 0.01 + 0.005 * std::fabs(east));
}

// The offset is added to the true heading, but the log's factor divides: with 1.06, a boat doing
// 6.36 knots reads 6.0.
TEST_P(ExactReadingsTest, LogAndCompassReadTheTruth)
{
    for (std::size_t i = 0; i < m_cycles.size(); ++i) {
        const SSyntheticTruth& t = m_log.truth[i];
        SCOPED_TRACE(t.seconds);
        const SSailingPlan& plan = GetParam().plan;
        EXPECT_LE(std::fabs(Apart(Number(m_cycles[i], "HDT", 0), t.heading + plan.headingOffset)),
            kHalfTenth);
        EXPECT_LE(std::fabs(Number(m_cycles[i], "VHW", 4) - t.waterKnots / LogFactor(plan, t)),
            kHalfTenth);
    }
}

// Each error stands alone before they are combined, so that the cases that fail together point to
// the term at fault. Each plan here goes through each test of ExactReadingsTest.
INSTANTIATE_TEST_SUITE_P(Plans, ExactReadingsTest,
    testing::Values(SPlanCase {"StillWater", Exact([](SSailingPlan&) {})},
        SPlanCase {"SteadyCurrent", Exact([](SSailingPlan& plan) {
                       plan.currentSet = 120;
                       plan.currentDrift = 1.5;
                   })},
        SPlanCase {"TurningCurrent", Exact([](SSailingPlan& plan) {
                       // Starting at 350 and turning 90 degrees in the hour, the set passes
                       // through north, which tests the wrap.
                       plan.currentSet = 350;
                       plan.currentDrift = 2.5;
                       plan.currentTurnPerHour = 90;
                   })},
        SPlanCase {"HeelAndLeeway", Exact([](SSailingPlan& plan) {
                       plan.heelScale = 1.5;
                       plan.leewayCoefficient = 12;
                   })},
        SPlanCase {"VaneAndLog", Exact([](SSailingPlan& plan) {
                       plan.awaOffset = -4;
                       plan.stwFactor = 1.06;
                   })},
        SPlanCase {"WindSpeedAndCompass", Exact([](SSailingPlan& plan) {
                       plan.awsFactor = 1.1;
                       plan.headingOffset = 4;
                   })},
        SPlanCase {"LogGrowingWithSpeed", Exact([](SSailingPlan& plan) {
                       // At 7 knots the factor is 1.02 x (1 + 0.03 x 2) = 1.0812, and below 5
                       // knots it is less than 1.02.
                       plan.stwFactor = 1.02;
                       plan.stwFactorSlope = 0.03;
                   })},
        SPlanCase {"LogByTack", Exact([](SSailingPlan& plan) {
                       plan.stwFactorPort = 1.02;
                       plan.stwFactorStarboard = 0.98;
                   })},
        SPlanCase {"UpwashEverywhere",
            Exact([](SSailingPlan& plan) { plan.upwash = STwaCorrection {{0}, {0}, {{3}}}; })},
        SPlanCase {"UpwashTable", Exact([](SSailingPlan& plan) {
                       // The first list holds wind speeds, the second angles, and there is one row
                       // of widenings for each speed. The -1 at 150 degrees makes the reading
                       // wider than the truth there.
                       plan.upwash
                           = STwaCorrection {{6, 14}, {40, 90, 150}, {{5, 2, -1}, {3, 1, 0}}};
                   })},
        SPlanCase {"UpwashHeldAboveItsSpeeds", Exact([](SSailingPlan& plan) {
                       // A start at 20 knots lies above the table's highest speed, 14.
                       plan.windKnots = 20;
                       plan.upwash
                           = STwaCorrection {{6, 14}, {40, 90, 150}, {{5, 2, -1}, {3, 1, 0}}};
                   })},
        SPlanCase {"Everything", Exact([](SSailingPlan& plan) {
                       plan.currentSet = 200;
                       plan.currentDrift = 1.2;
                       plan.currentTurnPerHour = -30;
                       plan.heelScale = 2;
                       plan.leewayCoefficient = 10;
                       plan.awaOffset = 3;
                       plan.stwFactor = 0.95;
                       plan.stwFactorSlope = -0.02;
                       // Only port has its own factor, so starboard has to fall back to 0.95
                       // within the same log.
                       plan.stwFactorPort = 1.04;
                       plan.awsFactor = 0.93;
                       plan.headingOffset = -5;
                       // A widening of 4 at 30 degrees that is gone at 180, together with heel, so
                       // the order of steps in MastheadWind matters.
                       plan.upwash = STwaCorrection {{8}, {30, 180}, {{4, 0}}};
                   })}),
    CaseName);

struct SHeelCase
{
    const char* name;
    SSailingPlan plan;
    // At the greatest heel and leeway, and slower than half a knot with some heel.
    bool capped;
    // Tells the test whether the race must reach the speeds below half a knot, where leeway is cut
    // to 0.
    bool slow;
};

void PrintTo(const SHeelCase& c, std::ostream* out)
{
    *out << c.name;
}

// Holds no log: both tests make it anew from the case's plan.
class HeelAndLeewayTest : public testing::TestWithParam<SHeelCase>
{
};

TEST_P(HeelAndLeewayTest, HeelGrowsWithTheWindAcrossTheBoatAwayFromIt)
{
    // Heel, leeway, course and apparent wind depend on one another in a ring; putting the finished
    // truth back into the formula shows that all of them fit at once.
    const SSailingPlan& plan = GetParam().plan;
    const SSyntheticLog log = MakeSyntheticLog(plan);
    double greatest = 0;
    for (const SSyntheticTruth& t : log.truth) {
        SCOPED_TRACE(t.seconds);
        greatest = std::max(greatest, std::fabs(t.heel));
        const SOverBoat apparent
            = OverBoat(WaterWind(t) - Going(t.courseThroughWater, t.waterKnots), t.heading);
        // The minus makes the boat heel away from the wind: 10 knots from port is a starboard part
        // of -10, and at 1.5 degrees a knot the heel is +15, to starboard.
        EXPECT_NEAR(t.heel, std::clamp(-plan.heelScale * apparent.starboard, -30.0, 30.0), 1e-6);
    }
    EXPECT_LE(greatest, 30);
    // An exact comparison works because the limit itself is stored when it cuts in. It also proves
    // that a plan meant to stay below 30 does.
    EXPECT_EQ(greatest == 30, GetParam().capped);
}

TEST_P(HeelAndLeewayTest, LeewayFollowsHeelOverSpeedSquaredToLeeward)
{
    const SSailingPlan& plan = GetParam().plan;
    const SSyntheticLog log = MakeSyntheticLog(plan);
    double greatest = 0;
    bool slow = false;
    for (const SSyntheticTruth& t : log.truth) {
        SCOPED_TRACE(t.seconds);
        const double v = t.waterKnots;
        // The half-knot rule comes first, and it also keeps the division away from a speed of 0.
        // With coefficient 12, heel 15 and 6 knots, the leeway is 12 x 15 / 36 = 5 degrees.
        const double formula
            = v < 0.5 ? 0 : std::min(plan.leewayCoefficient * std::fabs(t.heel) / (v * v), 20.0);
        EXPECT_NEAR(std::fabs(t.leeway), formula, 1e-9);
        // The heel is away from the wind, and the boat slips the way it heels.
        if (t.leeway != 0) {
            EXPECT_GT(t.leeway * t.heel, 0);
        }
        greatest = std::max(greatest, std::fabs(t.leeway));
        // Counts a slow second only when the boat heels, since without heel the formula gives 0
        // anyway and would prove nothing about the speed limit.
        slow = slow || (v < 0.5 && t.heel != 0);
    }
    // Without this, a log with no leeway at all would pass the signs and the formula unnoticed.
    EXPECT_GT(greatest, 0);
    EXPECT_EQ(greatest == 20, GetParam().capped);
    EXPECT_EQ(slow, GetParam().slow);
}

INSTANTIATE_TEST_SUITE_P(Boats, HeelAndLeewayTest,
    testing::Values(SHeelCase {"Moderate", Exact([](SSailingPlan& plan) {
                                   // The heel would need 20 knots across the boat to reach 30
                                   // degrees.
                                   plan.heelScale = 1.5;
                                   plan.leewayCoefficient = 12;
                               }),
                        false, false},
        SHeelCase {"Capped", Exact([](SSailingPlan& plan) {
                       // The heel is at its limit from 7.5 knots across the boat. At 30 degrees
                       // the leeway is at its own limit for any speed from half a knot up to about
                       // 12.2, where 100 x 30 / v^2 falls to 20.
                       plan.heelScale = 4;
                       plan.leewayCoefficient = 100;
                   }),
            true, false},
        SHeelCase {"LightAir", Exact([](SSailingPlan& plan) {
                       // A wind of 0.6 knots keeps the boat at times under half a knot while it
                       // still heels a little.
                       plan.windKnots = 0.6;
                       plan.heelScale = 3;
                       plan.leewayCoefficient = 1;
                   }),
            false, true}),
    [](const testing::TestParamInfo<SHeelCase>& info) { return info.param.name; });

// What the reader meets: the triangle of the readings gives a true wind angle narrower by the
// table, on average over the rounding of the sentences.
TEST(UpwashTest, ReadingsGiveTheTrueWindAngleNarrowerByTheTable)
{
    // 0 is the control: with an empty table the same calculation must give no narrowing, so a bias
    // of the rounding would show there.
    for (const double widen : {0.0, 3.0, -2.0}) {
        SCOPED_TRACE(widen);
        const SSyntheticLog log = MakeSyntheticLog(Exact([widen](SSailingPlan& plan) {
            if (widen != 0)
                plan.upwash = STwaCorrection {{0}, {0}, {{widen}}};
        }));
        const std::vector<Cycle> cycles = Cycles(log.text);
        double narrower = 0;
        int seconds = 0;
        for (std::size_t i = 0; i < cycles.size(); ++i) {
            const double trueSize = std::fabs(log.truth[i].trueAngle);
            // Near the bow and the stern the size of the angle folds over: rounding across 0 or
            // 180 always adds to one side, and the average would be off.
            if (trueSize < 10 || trueSize > 170)
                continue;
            const double angle = DegreesToRadians(Number(cycles[i], "MWV R", 0));
            const double knots = Number(cycles[i], "MWV R", 2);
            // Takes the boat's speed out of the apparent wind to get the true one back. The plan
            // has no leeway, so the boat's motion lies wholly along the bow.
            const double ahead = knots * std::cos(angle) - Number(cycles[i], "VHW", 4);
            const double across = knots * std::sin(angle);
            narrower += trueSize - std::fabs(RadiansToDegrees(std::atan2(across, ahead)));
            ++seconds;
        }
        // Of 3600 seconds, so that the average rests on nearly the whole race and is not divided
        // by 0.
        ASSERT_GT(seconds, 3000);
        // A single angle may be off by more than this from whole-degree rounding; only the mean is
        // held to a tenth.
        EXPECT_NEAR(narrower / seconds, widen, 0.1);
    }
}

struct SHeelSentenceCase
{
    const char* name;
    SSailingPlan::HeelSentence sentence;
    // XDR's fields, the heel's left empty.
    std::vector<std::string> fields;
    // Where the heel stands in fields, counted from 0.
    std::size_t heelField;
};

void PrintTo(const SHeelSentenceCase& c, std::ostream* out)
{
    *out << c.name;
}

class HeelSentenceTest : public testing::TestWithParam<SHeelSentenceCase>
{
};

TEST_P(HeelSentenceTest, EachCycleSendsTheHeelStarboardPositive)
{
    // heelSentence stays at none here, so the first log is the same race without XDR, kept for the
    // comparison at the end.
    SSailingPlan plan = Exact([](SSailingPlan& heeling) {
        heeling.heelScale = 1.5;
        heeling.leewayCoefficient = 10;
    });
    const std::string without = MakeSyntheticLog(plan).text;
    plan.heelSentence = GetParam().sentence;
    const SSyntheticLog log = MakeSyntheticLog(plan);
    const std::vector<Cycle> cycles = Cycles(log.text);
    // Counted in the raw text too, so that each cycle has exactly one.
    ASSERT_EQ(Lines(log.text, "$IIXDR,").size(), cycles.size());
    std::size_t overPort = 0;
    for (std::size_t i = 0; i < cycles.size(); ++i) {
        std::vector<std::string> fields = cycles[i].at("XDR");
        ASSERT_EQ(fields.size(), GetParam().fields.size());
        const std::string sent = fields[GetParam().heelField];
        SCOPED_TRACE(sent);
        // The heel changes from second to second; with it blanked, the other fields can be
        // compared as fixed text.
        fields[GetParam().heelField].clear();
        EXPECT_EQ(fields, GetParam().fields);
        // The sign is taken off before the shape is tested: "-7.3" becomes "9.9". A whole number,
        // two decimals or a padded "07.3", which gives "99.9" only from a size of 10, are told
        // apart this way as far as digits show.
        const std::string tenths = Shape(sent[0] == '-' ? sent.substr(1) : sent);
        EXPECT_TRUE(tenths == "9.9" || tenths == "99.9");
        const double heel = std::stod(sent);
        const SSyntheticTruth& t = log.truth[i];
        // The sentence carries the truth's own heel, without an error of the instruments.
        EXPECT_LE(std::fabs(heel - t.heel), kHalfTenth);
        // Heeled to starboard by a wind over port.
        if (std::fabs(t.trueAngle) > 20 && heel != 0) {
            // Angles near the bow are passed over, and so is a heel written as 0.0, which has no
            // side.
            EXPECT_EQ(heel > 0, t.trueAngle < 0);
            overPort += t.trueAngle < 0;
        }
    }
    // Makes sure that enough of the race was sailed with the wind over port for the sign to have
    // been tested there.
    EXPECT_GT(overPort, 1000u);
    // The sentence adds itself and changes nothing else.
    EXPECT_EQ(WithoutLines(log.text, "$IIXDR,"), without);
}

// In the longer sentence the heel is the second of three transducers, four fields each, so its
// value is at 4 + 1 = 5.
INSTANTIATE_TEST_SUITE_P(Forms, HeelSentenceTest,
    testing::Values(
        SHeelSentenceCase {"Heel", SSailingPlan::HeelSentence::kHeel, {"A", "", "D", "HEEL"}, 1},
        SHeelSentenceCase {"AmongOtherTransducers", SSailingPlan::HeelSentence::kRoll,
            {"C", "10.7", "C", "AIRTEMP", "A", "", "D", "ROLL", "A", "2.1", "D", "TRIM"}, 5}),
    [](const testing::TestParamInfo<SHeelSentenceCase>& info) { return info.param.name; });

// Keeps the default two hours, noise and damping, unlike Exact. These tests compare whole logs
// with each other, and noise shows whether an option disturbs the random draws.
SSailingPlan TwoHoursWith(const std::function<void(SSailingPlan&)>& change)
{
    SSailingPlan plan;
    plan.seed = 5;
    plan.awaOffset = 2;
    change(plan);
    return plan;
}

// The parameter is the share of apparent winds that drop out.
class DropoutTest : public testing::TestWithParam<double>
{
};

// Now and then an apparent wind of nothing while the boat sails on, in VWR as in MWV, and the
// instruments' own true wind made of it; the rest of the log as without them.
TEST_P(DropoutTest, ComeAtTheRateAskedAndChangeNothingElse)
{
    // The two plans differ in the rate alone, so any other difference between the logs comes from
    // the dropouts.
    const auto plan = [](double rate) {
        return TwoHoursWith([rate](SSailingPlan& p) {
            p.dropoutRate = rate;
            p.duplicateApparent = true;
        });
    };
    const SSyntheticLog log = MakeSyntheticLog(plan(GetParam()));
    const std::vector<Cycle> cycles = Cycles(log.text);
    const std::vector<Cycle> steady = Cycles(MakeSyntheticLog(plan(0)).text);
    ASSERT_EQ(cycles.size(), steady.size());
    std::size_t dropouts = 0;
    for (std::size_t i = 0; i < cycles.size(); ++i) {
        SCOPED_TRACE(log.truth[i].seconds);
        Cycle cycle = cycles[i];
        // A dropout is recognised by its difference from the steady log, and its fields are then
        // held to the fixed form.
        if (cycle.at("MWV R") != steady[i].at("MWV R")) {
            ++dropouts;
            EXPECT_EQ(cycle.at("MWV R"), (std::vector<std::string> {"000", "R", "00.0", "N", "A"}));
            EXPECT_EQ(cycle.at("VWR"),
                (std::vector<std::string> {"000", "R", "00.0", "N", "", "", "", ""}));
            // Shows that the zero is a fault of the sensor and not a calm.
            EXPECT_GT(log.truth[i].waterKnots, 2);
            // Nothing over the boat: the true wind is its own speed from astern.
            EXPECT_EQ(cycle.at("MWV T")[0], "180");
            // The instruments subtract the boat's speed from an apparent wind of 0, which leaves
            // that speed from astern. Both texts come in the same form, so they are compared as
            // written.
            EXPECT_EQ(cycle.at("MWV T")[2], cycle.at("VHW")[4]);
            // Puts the steady readings back into the copy, after which the whole cycle has to
            // match. This also covers sentences not named here.
            cycle["MWV R"] = steady[i].at("MWV R");
            cycle["MWV T"] = steady[i].at("MWV T");
            cycle["VWR"] = steady[i].at("VWR");
        }
        EXPECT_EQ(cycle, steady[i]);
    }
    const double expected = GetParam() * static_cast<double>(cycles.size());
    // For independent chances the standard deviation is below the root of the expected count, so
    // four roots are a wide margin. At 0.1, 7200 cycles give 720, give or take 107.
    EXPECT_NEAR(static_cast<double>(dropouts), expected, 4 * std::sqrt(expected));
    // Whole sentences with their checksums, counted in the raw text, must agree with the dropouts
    // found by comparison.
    EXPECT_EQ(Lines(log.text, "$IIMWV,000,R,00.0,N,A*13").size(), dropouts);
    EXPECT_EQ(Lines(log.text, "$IIVWR,000,R,00.0,N,,,,*61").size(), dropouts);
}

// Over 7200 cycles these give about 72, 720 and 3600 dropouts.
INSTANTIATE_TEST_SUITE_P(Rates, DropoutTest, testing::Values(0.01, 0.1, 0.5));

// Each apparent wind twice, as the Irene logs give it: VWR, 0 to 180 degrees to port (L) or
// starboard (R), and MWV R clockwise, with the same values in the same second.
TEST(DuplicateTest, VwrGivesTheApparentWindOfMwv)
{
    const SSailingPlan plain = TwoHoursWith([](SSailingPlan&) { });
    SSailingPlan plan = plain;
    plan.duplicateApparent = true;
    const SSyntheticLog log = MakeSyntheticLog(plan);
    const std::vector<Cycle> cycles = Cycles(log.text);
    const std::vector<std::string> sent = Lines(log.text, "$IIVWR,");
    ASSERT_EQ(sent.size(), cycles.size());
    std::map<std::string, int> sides;
    for (std::size_t i = 0; i < cycles.size(); ++i) {
        SCOPED_TRACE(sent[i]);
        const std::string shape = BodyShape(sent[i]);
        // Checked on the line itself, so the three-digit angle, the padded speed and the four
        // empty fields at the end are all fixed.
        EXPECT_TRUE(shape == "$IIVWR,999,L,99.9,N,,,," || shape == "$IIVWR,999,R,99.9,N,,,,");
        const std::vector<std::string>& vwr = cycles[i].at("VWR");
        const std::vector<std::string>& mwv = cycles[i].at("MWV R");
        const double size = std::stod(vwr[0]);
        EXPECT_LE(size, 180);
        // Whole degrees are exact as doubles, so equality is right here: 40 L in VWR is 320 in
        // MWV.
        EXPECT_EQ(std::stod(mwv[0]), vwr[1] == "L" ? 360 - size : size);
        if (size == 0 || size == 180) {
            // Dead ahead and dead astern belong to neither side, and R is the one written.
            EXPECT_EQ(vwr[1], "R");
        }
        EXPECT_EQ(vwr[2], mwv[2]);
        ++sides[vwr[1]];
    }
    // Both sides have to occur often, or half of the conversion would go untested.
    EXPECT_GT(sides["L"], 1000);
    EXPECT_GT(sides["R"], 1000);
    EXPECT_EQ(WithoutLines(log.text, "$IIVWR,"), MakeSyntheticLog(plain).text);
}

// VTG gives what RMC gives, the boat over the ground, in tenths of a degree and with the
// magnetic course.
TEST(GroundTrackTest, VtgGivesTheGroundTrackOfRmc)
{
    // A current makes the ground track differ from the heading and the speed through water, so VTG
    // cannot pass by repeating those.
    const SSailingPlan plain = Exact([](SSailingPlan& plan) {
        plan.currentSet = 60;
        plan.currentDrift = 1.5;
    });
    SSailingPlan plan = plain;
    plan.vtg = true;
    const SSyntheticLog log = MakeSyntheticLog(plan);
    const std::vector<Cycle> cycles = Cycles(log.text);
    const std::vector<std::string> sent = Lines(log.text, "$GPVTG,");
    ASSERT_EQ(sent.size(), cycles.size());
    for (std::size_t i = 0; i < cycles.size(); ++i) {
        SCOPED_TRACE(sent[i]);
        EXPECT_EQ(BodyShape(sent[i]), "$GPVTG,999.9,T,999.9,M,99.9,N,99.9,K,A");
        const SVector over = OverGround(log.truth[i]);
        const double course = Number(cycles[i], "VTG", 0);
        EXPECT_LE(std::fabs(Apart(course, Toward(over))), kHalfTenth);
        // The magnetic course is the true one less the 2 degrees of east variation.
        EXPECT_LE(std::fabs(Apart(Number(cycles[i], "VTG", 2), course - 2)), kHalfTenth);
        EXPECT_LE(std::fabs(Number(cycles[i], "VTG", 4) - Knots(over)), kHalfTenth);
        // The speed in km/h is rounded from the exact speed; converting the rounded knots could be
        // off by 0.05 x 1.852 = 0.09.
        EXPECT_LE(std::fabs(Number(cycles[i], "VTG", 6) - Knots(over) * 1.852), kHalfTenth);
        // Both sentences round the same speed to the same form, so the texts agree.
        EXPECT_EQ(cycles[i].at("VTG")[4], cycles[i].at("RMC")[6]);
    }
    EXPECT_EQ(WithoutLines(log.text, "$GPVTG,"), MakeSyntheticLog(plain).text);
}

// A GPS that gives the time and the position alone: RMC without SOG and COG, and no VTG.
TEST(GroundTrackTest, GpsWithoutGroundTrackLeavesItsFieldsEmpty)
{
    SSailingPlan plan = TwoHoursWith([](SSailingPlan& p) { p.vtg = true; });
    const std::vector<Cycle> full = Cycles(MakeSyntheticLog(plan).text);
    // vtg stays true: without a ground track VTG is left out even when the plan asks for it.
    plan.groundTrack = false;
    const std::vector<Cycle> cycles = Cycles(MakeSyntheticLog(plan).text);
    ASSERT_EQ(cycles.size(), full.size());
    for (std::size_t i = 0; i < cycles.size(); ++i) {
        Cycle expected = full[i];
        expected.erase("VTG");
        // Emptied, not removed, so the fields after them keep their places.
        expected["RMC"][6] = expected["RMC"][7] = "";
        // ASSERT stops at the first cycle that differs, where EXPECT could report thousands.
        ASSERT_EQ(cycles[i], expected);
    }
}

struct SNoLogCase
{
    const char* name;
    SSailingPlan::Heading heading;
    // VHW's fields then, or none.
    std::vector<std::string> vhw;
};

void PrintTo(const SNoLogCase& c, std::ostream* out)
{
    *out << c.name;
}

// The parameter is a source of the heading, as that decides whether anything of VHW remains
// without a log.
class NoSpeedLogTest : public testing::TestWithParam<SNoLogCase>
{
};

// For the fallback to the GPS: no speed through water, and no true wind of the instruments' own.
TEST_P(NoSpeedLogTest, LeavesOutTheSpeedAndTheInstrumentsTrueWind)
{
    SSailingPlan plan = TwoHoursWith([](SSailingPlan& p) { p.heading = GetParam().heading; });
    const std::vector<Cycle> full = Cycles(MakeSyntheticLog(plan).text);
    plan.speedLog = false;
    const std::vector<Cycle> cycles = Cycles(MakeSyntheticLog(plan).text);
    ASSERT_EQ(cycles.size(), full.size());
    for (std::size_t i = 0; i < cycles.size(); ++i) {
        Cycle expected = full[i];
        expected.erase("MWV T");
        expected.erase("VHW");
        // An empty list stands for no VHW at all; otherwise the sentence is expected with its
        // speeds blank.
        if (!GetParam().vhw.empty()) {
            expected["VHW"] = GetParam().vhw;
            // The word "magnetic" in the case only holds the place; the heading of that second is
            // taken from the full log.
            expected["VHW"][2] = full[i].at("VHW")[2];
        }
        ASSERT_EQ(cycles[i], expected);
    }
}

// With HDG or no compass, VHW has nothing left to say. With the heading in VHW, it stays for that
// one field.
INSTANTIATE_TEST_SUITE_P(Headings, NoSpeedLogTest,
    testing::Values(SNoLogCase {"Hdg", SSailingPlan::Heading::kHdg, {}},
        SNoLogCase {"NoCompass", SSailingPlan::Heading::kNone, {}},
        SNoLogCase {"VhwHeading", SSailingPlan::Heading::kVhw,
            {"", "T", "magnetic", "M", "", "N", "", "K"}}),
    [](const testing::TestParamInfo<SNoLogCase>& info) { return info.param.name; });

// A wind that swings 10 degrees either way every 12 minutes about 220, and nothing else.
SSailingPlan Oscillating(double tackOnHeader)
{
    // The start's direction is the default 220, so the wind is 230 after 3 minutes, 220 after 6
    // and 210 after 9.
    return Exact([tackOnHeader](SSailingPlan& plan) {
        plan.windShift = 0;
        plan.windVeerPerHour = 0;
        plan.windOscillation = 10;
        plan.windOscillationMinutes = 12;
        plan.tackOnHeader = tackOnHeader;
    });
}

TEST(OscillatingWindTest, SwingsAsASineOfItsPeriod)
{
    const SSyntheticLog log = MakeSyntheticLog(Oscillating(0));
    // Tests each second against the sine, so a wrong phase shows as well as a wrong period or
    // height.
    for (const SSyntheticTruth& t : log.truth) {
        // A cycle's readings are taken a tenth of a second before its second.
        const double minutes = (t.seconds - log.truth.front().seconds + 0.9) / 60;
        ASSERT_NEAR(Apart(t.groundDirection, 220 + 10 * std::sin(2 * kPi * minutes / 12)), 0, 1e-6)
            << t.seconds;
    }
}

// Upwind the boat tacks when the wind has backed 6 degrees on starboard tack or veered 6 on
// port, a minute into the board at least; downwind it still gybes after a while.
TEST(OscillatingWindTest, BoatTacksOnTheHeaders)
{
    // The headers are set to 6 of the 10 degrees the wind swings, so each swing goes far enough to
    // call for a tack.
    const SSyntheticLog log = MakeSyntheticLog(Oscillating(6));
    std::size_t tacks = 0, gybes = 0;
    double last = 0;
    for (const NmeaTest::SSyntheticManoeuvre& m : log.manoeuvres) {
        SCOPED_TRACE(m.seconds);
        // last starts at 0 and times count from 1970, so the first manoeuvre passes whatever its
        // time.
        EXPECT_GE(m.seconds - last, 60);
        last = m.seconds;
        if (m.gybe) {
            ++gybes;
            continue;
        }
        ++tacks;
        // On the old tack 8 s before the bow crossed the wind, when the turn had begun.
        const auto before = std::find_if(log.truth.begin(), log.truth.end(),
            [&m](const SSyntheticTruth& t) { return t.seconds >= m.seconds - 8; });
        // Must hold before the iterator is read in the next lines.
        ASSERT_NE(before, log.truth.end());
        // With the wind to starboard a header is a lower direction, with the wind to port a higher
        // one; the sign makes both negative.
        const double side = before->trueAngle > 0 ? 1 : -1;
        // The half degree allows for the wind moving on between the decision and the moment looked
        // at: it swings by at most 10 x 2 pi / 720 = 0.087 degrees a second.
        EXPECT_LE(side * Apart(before->groundDirection, 220), -6 + 0.5);
    }
    // Without enough of both kinds, the loop above would have proved little.
    EXPECT_GE(tacks, 4u);
    EXPECT_GE(gybes, 2u);
}

// A header again just after a tack does not turn the boat back at once.
TEST(OscillatingWindTest, BoardsOnTheHeadersLastAMinuteAtLeast)
{
    // A threshold of 1 degree in a wind that wanders by 5 gives a header nearly at once, so the
    // shortest board shows the minute's rule.
    const SSyntheticLog log = MakeSyntheticLog(Exact([](SSailingPlan& plan) {
        plan.windShift = 5;
        plan.tackOnHeader = 1;
    }));
    std::vector<double> boards;
    // Only boards between two tacks count; one that begins or ends with a gybe follows other
    // rules.
    for (std::size_t i = 1; i < log.manoeuvres.size(); ++i)
        if (!log.manoeuvres[i].gybe && !log.manoeuvres[i - 1].gybe)
            boards.push_back(log.manoeuvres[i].seconds - log.manoeuvres[i - 1].seconds);
    ASSERT_GE(boards.size(), 10u);
    // 55 and not 60, since the times here run from one crossing of the wind to the next, which
    // need not match the board's own clock to the second.
    EXPECT_GE(*std::min_element(boards.begin(), boards.end()), 55);
}

// Makes a truth comparable with ==, field by field. A field added to SSyntheticTruth has to be
// added here too, or a difference in it goes unnoticed.
std::vector<double> Fields(const SSyntheticTruth& t)
{
    return {t.seconds, t.heading, t.courseThroughWater, t.waterKnots, t.leeway, t.heel,
        t.trueDirection, t.trueKnots, t.trueAngle, t.groundDirection, t.groundKnots, t.currentSet,
        t.currentDrift, t.vmg, t.variation};
}

// Turns on many options at once, so that anything in them not governed by the seed would make the
// two runs differ.
TEST(SyntheticLogTest, SameSeedGivesTheSameLogAndAnotherSeedAnother)
{
    SSailingPlan plan;
    plan.hours = 0.5;
    plan.currentDrift = 1;
    plan.currentTurnPerHour = 20;
    plan.heelScale = 1.5;
    plan.leewayCoefficient = 10;
    plan.heelSentence = SSailingPlan::HeelSentence::kRoll;
    plan.upwash = STwaCorrection {{0}, {0}, {{3}}};
    plan.windOscillation = 6;
    plan.tackOnHeader = 4;
    plan.dropoutRate = 0.05;
    plan.duplicateApparent = true;
    plan.vtg = true;
    const SSyntheticLog first = MakeSyntheticLog(plan);
    const SSyntheticLog again = MakeSyntheticLog(plan);
    EXPECT_EQ(first.text, again.text);
    ASSERT_EQ(first.manoeuvres.size(), again.manoeuvres.size());
    for (std::size_t i = 0; i < first.manoeuvres.size(); ++i)
        EXPECT_EQ(first.manoeuvres[i].seconds, again.manoeuvres[i].seconds);
    // Equal lengths must be certain before both lists are indexed together.
    ASSERT_EQ(first.truth.size(), again.truth.size());
    for (std::size_t i = 0; i < first.truth.size(); ++i)
        ASSERT_EQ(Fields(first.truth[i]), Fields(again.truth[i])) << i;
    // The plan had the default seed, 1.
    plan.seed = 2;
    EXPECT_NE(MakeSyntheticLog(plan).text, first.text);
}

} // namespace
