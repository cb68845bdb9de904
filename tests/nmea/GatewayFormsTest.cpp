// The text forms of NMEA 2000 gateways, and Signal K messages, as lines are read.
#include "CanFrame.h"
#include "DeltaReader.h"
#include "ExpectReading.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Checks two kinds of gateway input from tables of cases. CAN frames in text are read, compared
// with the expected group, size and time, then written out and read again to show that nothing is
// lost. Signal K messages are fed in order to one reader, whose last verdict and collected
// readings are compared, since earlier messages affect later ones. Separate tests cover lines that
// are no CAN text and the paths asked for in the subscription.
struct CanLineCase
{
    const char* line;
    LineVerdict verdict;
    // From here on the fields are checked only for a verdict of kUsed, so rows of refused lines
    // leave them at their defaults.
    std::uint32_t pgn = 0;
    std::size_t size = 0;
    // The log time it gives, seconds of the day and the day, -1 for none.
    double secondsOfDay = -1;
    long day = -1;
};

// The group comes from the identifier: 09FD0205 without its last byte, the sender, ends in 1FD02,
// which is 130306. In 18EAFF05 the FF is an address, so the group is EA00, 59904. Seconds since
// 1970 split into day and time: 1502979132.106111 is day 17395 and 51132.106111 s.
const CanLineCase kCanLines[] = {
    {"17:33:21.107 R 09FD0205 00 E8 03 10 27 FA FF FF", LineVerdict::kUsed, 130306, 8,
        17 * 3600 + 33 * 60 + 21.107},
    {"00:00:00.000 T 09F50305 00 B9 00", LineVerdict::kUsed, 128259, 3, 0},
    {"17:33:21.107 R 09FD0205", LineVerdict::kUsed, 130306, 0, 63201.107},
    {"17:33:21.107 r 09fd0205 00 e8 03 10 27 fa ff ff", LineVerdict::kBadFrame},
    {"(1502979132.106111) can0 09FD0205#00E8031027FAFFFF", LineVerdict::kUsed, 130306, 8,
        1502979132.106111 - 17395 * 86400.0, 17395},
    {"(1502979132.106111) vcan-0.1 09f11205#001027", LineVerdict::kUsed, 127250, 3,
        1502979132.106111 - 17395 * 86400.0, 17395},
    // A frame to one device leaves its address out of the group.
    {"(1.5) can0 18EAFF05#00EE00", LineVerdict::kUsed, 59904, 3, 1.5, 0},
    // Nine bytes, an odd digit, an identifier of more than 29 bits or of CAN's 11 bits.
    {"17:33:21.107 R 09FD0205 00 E8 03 10 27 FA FF FF 00", LineVerdict::kBadFrame},
    {"(1502979132.106111) can0 09FD0205#00E8031", LineVerdict::kBadFrame},
    {"(1502979132.106111) can0 29FD0205#00", LineVerdict::kBadFrame},
    {"(1502979132.106111) can0 123#00", LineVerdict::kBadFrame},
    {"17:33:21.107 R 09FD0205  00", LineVerdict::kBadFrame},
    {"17:33:21 R 09FD0205 00", LineVerdict::kBadFrame},
    {"(1502979132) can0 09FD0205#00", LineVerdict::kBadFrame},
    {"() can0 09FD0205#00", LineVerdict::kBadFrame},
    {"(1.5) can0 09FD0205#00 R", LineVerdict::kBadFrame},
    {"(1.5) interfacewaytoolong 09FD0205#00", LineVerdict::kBadFrame},
    // A time of day past its end reads as a frame without a time.
    {"24:00:00.000 R 09FD0205 00", LineVerdict::kUsed, 130306, 1},
};

TEST(CanLineTest, FormsToTheLetter)
{
    for (const CanLineCase& c : kCanLines) {
        SCanLine line;
        ASSERT_EQ(ReadCanLine(c.line, line), c.verdict) << c.line;
        if (c.verdict != LineVerdict::kUsed)
            continue;
        EXPECT_EQ(line.frame.Pgn(), c.pgn) << c.line;
        EXPECT_EQ(line.frame.size, c.size) << c.line;
        const std::optional<SLogTime> time = line.LogTime();
        // Midnight is a valid time of 0 s, which is why a missing time is marked by -1 and tested
        // with >= 0.
        ASSERT_EQ(time.has_value(), c.secondsOfDay >= 0) << c.line;
        if (time) {
            EXPECT_NEAR(time->secondsOfDay, c.secondsOfDay, 1e-6) << c.line;
            // A line with only a time of day has no date, which becomes -1 here to match the
            // default of the row.
            EXPECT_EQ(time->day.value_or(-1), c.day) << c.line;
        }
        // Written again in its form, at its time, it is the same frame: upper case, and T for
        // the RAW form since this program sends it.
        std::string written;
        // The line read before is passed along with its frame because it supplies the form, time
        // and interface to write.
        AppendCanLine(written, line, line.frame);
        SCanLine again;
        ASSERT_EQ(ReadCanLine(written, again), LineVerdict::kUsed) << written;
        EXPECT_EQ(again.frame.id, line.frame.id);
        EXPECT_EQ(again.frame.data, line.frame.data);
        EXPECT_EQ(again.time, line.time);
        EXPECT_EQ(again.interface, line.interface);
    }
}

TEST(CanLineTest, OtherLinesAreNoFrames)
{
    // Some come close to a CAN form: an hour of one digit, or a first colon left out.
    for (const char* line : {"$IIMWV,034,R,06.5,N,A*17", "{\"updates\":[]}", "17", "1:33:21.107",
             "", "1733:21.107 R 09FD0205"})
        EXPECT_FALSE(CanTextFormOf(line).has_value()) << line;
}

// A message in one line, and what the reader gives for it after the ones before.
struct DeltaCase
{
    // Also becomes the name of the test, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    std::vector<std::string> messages;
    LineVerdict last;
    // The readings of all the messages together, in the order they are given, not just those of
    // the last.
    std::vector<Reading> readings;
};

// One update from one source. Calls that keep the default timestamp belong to the same moment,
// which lets a wind angle and speed from two messages pair up.
std::string Delta(const std::string& values, const std::string& timestamp = "2026-06-01T10:00:00Z",
    const std::string& context = "vessels.self")
{
    return R"({"context":")" + context + R"(","updates":[{"$source":"n2k.5","timestamp":")"
        + timestamp + R"(","values":[)" + values + "]}]}";
}

// The value is inserted as raw JSON, so a string must bring its own quotes.
std::string Value(const std::string& path, const std::string& value)
{
    return R"({"path":")" + path + R"(","value":)" + value + "}";
}

// These strings must stay above kDeltaCases, which is built from them in order of definition. The
// angle of -1 radian is 302.704 degrees, and 5.1444 m/s is 10 knots.
const std::string kAngle = Value("environment.wind.angleApparent", "-1");
const std::string kSpeed = Value("environment.wind.speedApparent", "5.144444444444445");
const std::string kHello = R"({"name":"signalk-server","self":"vessels.urn:mrn:signalk:uuid:1"})";

// Radians become degrees and m/s become knots: 2.5722 / (1852 / 3600) = 5. A roll of -0.2 gives a
// heel of +11.459, with the sign turned. In the last case 9 radians exceeds a full turn of 6.283,
// yet the good heading beside it still makes the message used.
const DeltaCase kDeltaCases[] = {
    {"AngleAndSpeedInOneUpdate", {Delta(kAngle + "," + kSpeed)}, LineVerdict::kUsed,
        {SApparentWind {360 - 57.29577951308232, 10, false}}},
    {"AngleAndSpeedOfOneMomentEachAlone", {Delta(kSpeed), Delta(kAngle)}, LineVerdict::kUsed,
        {SApparentWind {360 - 57.29577951308232, 10, false}}},
    {"AHalfWaits", {Delta(kSpeed)}, LineVerdict::kUsed, {}},
    {"HalvesOfTwoMoments",
        {Delta(kSpeed, "2026-06-01T10:00:00Z"), Delta(kAngle, "2026-06-01T10:00:01Z")},
        LineVerdict::kUsed, {}},
    {"CourseAndSpeedOverGround",
        {Delta(Value("navigation.courseOverGroundTrue", "3.141592653589793") + ","
            + Value("navigation.speedOverGround", "2.5722222222222224"))},
        LineVerdict::kUsed, {SGroundTrack {5, 180, {}}}},
    {"WaterSpeedHeadingsVariationAndHeel",
        {Delta(Value("navigation.speedThroughWater", "2.0577777777777777") + ","
            + Value("navigation.headingMagnetic", "1.5707963267948966") + ","
            + Value("navigation.magneticVariation", "-0.05") + ","
            + Value("navigation.attitude", R"({"roll":-0.2,"pitch":0.01,"yaw":1.2})"))},
        LineVerdict::kUsed,
        {SWaterSpeed {4, {}, {}}, SHeading {{}, 90, {}}, SHeading {{}, {}, -2.864788975654116},
            SHeel {11.459155902616466}}},
    {"TimeOfAFix", {Delta(Value("navigation.datetime", R"("2008-08-20T16:40:20.500Z")"))},
        LineVerdict::kUsed, {SLogTime {16 * 3600 + 40 * 60 + 20.5, 14111, {}, {}}}},
    {"NoValue", {Delta(Value("navigation.magneticVariation", "null"))}, LineVerdict::kEmptyField,
        {}},
    {"ValueOutOfRange", {Delta(Value("navigation.speedThroughWater", "21"))},
        LineVerdict::kOutOfRange, {}},
    {"ValueOfTheWrongKind", {Delta(Value("navigation.headingTrue", R"("north")"))},
        LineVerdict::kBadMessage, {}},
    {"NotJson", {R"({"updates":[)"}, LineVerdict::kBadMessage, {}},
    {"UpdatesNotAList", {R"({"updates":{}})"}, LineVerdict::kBadMessage, {}},
    {"PathsNotRead", {Delta(Value("environment.depth.belowKeel", "4.2"))},
        LineVerdict::kUnknownMessage, {}},
    {"Hello", {kHello}, LineVerdict::kUnknownMessage, {}},
    {"AnotherVesselOnceTheHelloNamedThisOne",
        {kHello,
            Delta(Value("navigation.speedThroughWater", "2"), "2026-06-01T10:00:00Z",
                "vessels.urn:mrn:imo:mmsi:230099999")},
        LineVerdict::kUnknownMessage, {}},
    {"ThisVesselByTheNameOfTheHello",
        {kHello,
            Delta(Value("navigation.speedThroughWater", "2"), "2026-06-01T10:00:00Z",
                "vessels.urn:mrn:signalk:uuid:1")},
        LineVerdict::kUsed, {SWaterSpeed {2 / (1852.0 / 3600), {}, {}}}},
    {"AGoodValueBesideABadOne",
        {Delta(
            Value("navigation.headingTrue", "9") + "," + Value("navigation.headingMagnetic", "1"))},
        LineVerdict::kUsed, {SHeading {{}, 57.29577951308232, {}}}},
};

class DeltaReaderTest : public testing::TestWithParam<DeltaCase>
{
};

TEST_P(DeltaReaderTest, ReadingsOfItsOwnVessel)
{
    const DeltaCase& c = GetParam();
    // One reader for the whole case, as it keeps a waiting half of the wind and the vessel named
    // by the hello.
    CDeltaReader reader;
    std::vector<Reading> readings;
    LineVerdict verdict = LineVerdict::kEmpty;
    for (const std::string& message : c.messages)
        verdict = reader.Read(message, readings);
    EXPECT_EQ(verdict, c.last);
    // Fatal, so the loop never indexes past the expected readings.
    ASSERT_EQ(readings.size(), c.readings.size());
    for (std::size_t i = 0; i < readings.size(); ++i)
        NmeaTest::ExpectSameReading(readings[i], c.readings[i]);
}

INSTANTIATE_TEST_SUITE_P(Messages, DeltaReaderTest, testing::ValuesIn(kDeltaCases),
    [](const testing::TestParamInfo<DeltaCase>& info) { return std::string(info.param.name); });

TEST(DeltaReaderTest, SubscribesToEveryPathItReads)
{
    const std::string message = SubscriptionMessage();
    // The quotes are part of the search, so a path that is merely the beginning of a longer one
    // does not count as found.
    for (std::string_view path : SignalKPaths())
        EXPECT_NE(message.find("\"" + std::string(path) + "\""), std::string::npos) << path;
    EXPECT_EQ(message.find('\n'), std::string::npos);
}

} // namespace
