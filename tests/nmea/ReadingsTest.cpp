/*
 * Checks how the text of an instrument's line becomes a reading. The table kDecodeCases pairs a
 * line with the verdict expected and, for lines that are used, the reading; one parameterised test
 * takes each row through ReadSentence and then DecodeSentence, in that order, since the second
 * works on the sentence the first fills in. The small functions above the table build the expected
 * readings, so that a row shows only the values that matter to it. The remaining tests call the
 * helpers directly: number parsing against strtod, the recognition of true wind lines, and the
 * wrapping of angles. No test leaves state behind for another.
 */
#include "Angles.h"
#include "ExpectNear.h"
#include "ExpectReading.h"
#include "Sentence.h"
#include "SentenceDecoding.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <optional>
#include <random>
#include <string>

namespace {

constexpr double kTolerance = 1e-9;
// Knots in one metre per second and in one kilometre an hour: a nautical mile is 1852 m.
constexpr double kKnotsPerMetrePerSecond = 3600.0 / 1852.0;
// 18.52 km/h times this is 10 knots and 111.12 km/h is 60, the highest wind speed accepted, so the
// rows in kilometres can give round knots.
constexpr double kKnotsPerKilometrePerHour = 1000.0 / 1852.0;

// One row of the table. A new sentence form or edge case needs only a new row, not a new test.
struct DecodeCase
{
    // Becomes the end of the test's name, so it must be unique in the table and hold only letters,
    // digits and underscores, as GoogleTest demands.
    const char* name;
    const char* line;
    // What DecodeSentence must return. ReadSentence has to accept the line in every row, so a line
    // that is broken as a whole does not belong here.
    LineVerdict verdict;
    // Left out where the verdict is a refusal: the test then does not look at what the reading
    // holds.
    std::optional<Reading> reading = std::nullopt;
};

// The wind of an MWV with R. The angle runs clockwise from the bow, from 0 to below 360, and the
// last member is false because the wind does not come from a VWR.
SApparentWind Apparent(double angle, double knots)
{
    return {angle, knots, false};
}
// The same wind from a VWR, told apart by the last member alone. VWR counts 0 to 180 to either
// side, so a row with 65 to the left expects 360 - 65 = 295 here.
SApparentWind ApparentVwr(double angle, double knots)
{
    return {angle, knots, true};
}
// The wind of an MWV with T. It has a type of its own, so a true wind taken for an apparent one
// fails even when angle and speed agree.
SInstrumentTrueWind Instruments(double angle, double knots)
{
    return {angle, knots};
}
// A heading that the sentence leaves blank is std::nullopt, which keeps it apart from a heading of
// 0, due north.
SWaterSpeed Water(double knots, std::optional<double> headingTrue = std::nullopt,
    std::optional<double> headingMagnetic = std::nullopt)
{
    return {knots, headingTrue, headingMagnetic};
}
// The variation is positive to the east and stands beside the magnetic heading without being
// applied: HDG with 181.7 and 0.6 E expects no true heading, not 182.3. Deviation is applied: 100
// with 3.0 W gives a magnetic heading of 97.
SHeading Heading(std::optional<double> headingTrue, std::optional<double> headingMagnetic,
    std::optional<double> variation = std::nullopt)
{
    return {headingTrue, headingMagnetic, variation};
}
// The true course has no default, so a row with only a magnetic course must say std::nullopt for
// the true one.
SGroundTrack Track(double knots, std::optional<double> courseTrue,
    std::optional<double> courseMagnetic = std::nullopt)
{
    return {knots, courseTrue, courseMagnetic};
}
// Seconds of the day and the day itself are kept apart, because a time without a date is still
// used. In the rows, {} stands for an optional value that is absent, as the variation is in
// Time(60020, k2008_08_20, {}, Track(4, 252)).
SLogTime Time(double secondsOfDay, std::optional<long> day = std::nullopt,
    std::optional<double> variation = std::nullopt,
    std::optional<SGroundTrack> track = std::nullopt)
{
    return {secondsOfDay, day, variation, track};
}

// Short names for the verdicts that recur in the table. A line can be used with parts missing: an
// RMC without a date, or one marked void, still gives its time, and the parts it lacks stay empty.
constexpr auto kUsed = LineVerdict::kUsed;
// A field that the sentence cannot do without is blank. This includes the letter that belongs to a
// value: a variation of 2.0 without E or W is refused, while a blank variation is fine. In an MWV
// with status V the mark comes first, so blank angle and speed there give kMarkedInvalid instead.
constexpr auto kEmptyField = LineVerdict::kEmptyField;
// A field is filled, but not with a plain decimal or not with a letter allowed in that place. A
// wrong letter counts even where its value is blank, as with X after an empty true heading in VHW.
constexpr auto kBadField = LineVerdict::kBadField;
// A field reads well but its value is beyond the limits, such as month 13, hour 24 or a heading of
// 361. A direction of exactly 360 is within them and becomes 0.
constexpr auto kOutOfRange = LineVerdict::kOutOfRange;
// The line ends before the fields its form needs, counted after the address: 4 for MWV, VWR and
// ZDA, 6 for VHW, 2 for HDT and HDM, 5 for HDG, 9 for RMC and 8 for VTG. Fields that are there but
// blank count, so ZDA with a time and three blanks is long enough.
constexpr auto kTruncated = LineVerdict::kTruncated;

// Days since 1970-01-01 counted by hand: 2008-01-01 is 38 * 365 + 9 leap days = 13879, and
// 1 January to 20 August 2008 is 31 + 29 + 31 + 30 + 31 + 30 + 31 + 19 = 232 days on.
constexpr long k2008_08_20 = 14111;
// The rows for dates near the turn of the century count from this day: 29 February 2000 is 31 + 28
// = 59 days later, and 31 December 1999 is one day earlier.
constexpr long k2000_01_01 = 10957; // 30 * 365 + 7 leap days (1972 to 1996)

// Limits have rows on both sides, so that moving one shows: 60.0 and 60.1 knots of wind, 40.0 and
// 40.1 knots through water, 180 and 180.1 degrees in VWR. Where a sentence gives one speed in
// several units, knots win over metres per second and kilometres an hour, and the others serve
// only when knots are blank. Two-digit years from 80 to 99 belong to the 1900s and 00 to 79 to the
// 2000s. Checksums are given in some rows only, as the test treats them as optional.
const DecodeCase kDecodeCases[] = {
    // MWV: angle, R or T, speed, unit, status.
    {"MwvRelative", "$IIMWV,295,R,05.4,N,A*1C", kUsed, Apparent(295, 5.4)},
    {"MwvTrue", "$IIMWV,045.5,T,10,N,A", kUsed, Instruments(45.5, 10)},
    {"MwvMetresPerSecond", "$WIMWV,090,R,10,M,A", kUsed,
        Apparent(90, 10 * kKnotsPerMetrePerSecond)},
    {"MwvKilometresPerHour", "$WIMWV,090,R,18.52,K,A", kUsed, Apparent(90, 10)},
    {"MwvStatusEmpty", "$WIMWV,090,R,10,N,", kUsed, Apparent(90, 10)},
    {"MwvNoStatusField", "$WIMWV,090,R,10,N", kUsed, Apparent(90, 10)},
    {"MwvStatusInvalid", "$WIMWV,090,R,10,N,V", LineVerdict::kMarkedInvalid},
    {"MwvStatusInvalidEmptyAngle", "$WIMWV,,R,,N,V", LineVerdict::kMarkedInvalid},
    {"MwvStatusUnknown", "$WIMWV,090,R,10,N,X", kBadField},
    {"Mwv360IsDeadAhead", "$WIMWV,360,R,10,N,A", kUsed, Apparent(0, 10)},
    {"Mwv360TrueIsDeadAhead", "$WIMWV,360.0,T,10,N,A", kUsed, Instruments(0, 10)},
    {"MwvJustBelow360", "$WIMWV,359.9,R,10,N,A", kUsed, Apparent(359.9, 10)},
    {"MwvAngleAbove360", "$WIMWV,360.1,R,10,N,A", kOutOfRange},
    {"MwvNegativeAngle", "$WIMWV,-5,R,10,N,A", kOutOfRange},
    {"MwvPlusSign", "$WIMWV,+45,R,10,N,A", kUsed, Apparent(45, 10)},
    {"MwvSpeedAtLimit", "$WIMWV,090,R,60.0,N,A", kUsed, Apparent(90, 60)},
    {"MwvSpeedOverLimit", "$WIMWV,090,R,60.1,N,A", kOutOfRange},
    {"MwvSpeedAtLimitInKilometres", "$WIMWV,090,R,111.12,K,A", kUsed, Apparent(90, 60)},
    {"MwvSpeedOverLimitInKilometres", "$WIMWV,090,R,111.2,K,A", kOutOfRange},
    // 30.8 m/s is 59.87 kn, 30.9 m/s 60.06 kn.
    {"MwvSpeedBelowLimitInMetres", "$WIMWV,090,R,30.8,M,A", kUsed,
        Apparent(90, 30.8 * kKnotsPerMetrePerSecond)},
    {"MwvSpeedOverLimitInMetres", "$WIMWV,090,R,30.9,M,A", kOutOfRange},
    {"MwvNegativeSpeed", "$WIMWV,090,R,-1,N,A", kOutOfRange},
    {"MwvEmptyAngle", "$WIMWV,,R,10,N,A", kEmptyField},
    {"MwvEmptySpeed", "$WIMWV,090,R,,N,A", kEmptyField},
    {"MwvExponent", "$WIMWV,1e3,R,10,N,A", kBadField},
    {"MwvLetters", "$WIMWV,abc,R,10,N,A", kBadField},
    {"MwvTwoPoints", "$WIMWV,1.2.3,R,10,N,A", kBadField},
    {"MwvPointOnly", "$WIMWV,.,R,10,N,A", kBadField},
    {"MwvSignOnly", "$WIMWV,-,R,10,N,A", kBadField},
    {"MwvSpace", "$WIMWV,90 ,R,10,N,A", kBadField},
    {"MwvSpeedLetters", "$WIMWV,090,R,ten,N,A", kBadField},
    {"MwvUnknownUnit", "$WIMWV,090,R,10,S,A", kBadField},
    {"MwvSpeedWithoutUnit", "$WIMWV,090,R,10,,A", kEmptyField},
    {"MwvUnknownReference", "$WIMWV,090,X,10,N,A", kBadField},
    {"MwvEmptyReference", "$WIMWV,090,,10,N,A", kEmptyField},
    {"MwvThreeFields", "$IIMWV,295,R,05.4", kTruncated},
    {"MwvOneField", "$IIMWV,295", kTruncated},
    {"MwvNoFields", "$IIMWV", kTruncated},

    // VWR: angle 0 to 180, L or R, then knots, m/s and km/h each with its unit.
    {"VwrLeft", "$IIVWR,065,L,05.4,N,,,,*7D", kUsed, ApparentVwr(295, 5.4)},
    {"VwrRight", "$IIVWR,065,R,05.4,N,,,,", kUsed, ApparentVwr(65, 5.4)},
    {"VwrLeftAhead", "$IIVWR,0,L,05.4,N,,,,", kUsed, ApparentVwr(0, 5.4)},
    {"VwrLeftAstern", "$IIVWR,180,L,05.4,N,,,,", kUsed, ApparentVwr(180, 5.4)},
    {"VwrRightAstern", "$IIVWR,180,R,05.4,N,,,,", kUsed, ApparentVwr(180, 5.4)},
    {"VwrKnotsBeforeMetres", "$IIVWR,065,L,05.4,N,9.9,M,30.0,K", kUsed, ApparentVwr(295, 5.4)},
    {"VwrMetresWhenNoKnots", "$IIVWR,065,L,,N,2.8,M,,", kUsed,
        ApparentVwr(295, 2.8 * kKnotsPerMetrePerSecond)},
    {"VwrKilometresWhenNothingElse", "$IIVWR,065,R,,N,,M,10.0,K", kUsed,
        ApparentVwr(65, 10 * kKnotsPerKilometrePerHour)},
    {"VwrNoSpeed", "$IIVWR,065,R,,N,,M,,K", kEmptyField},
    {"VwrFourFieldsNoSpeed", "$IIVWR,065,R,,N", kEmptyField},
    {"VwrAngleOver180", "$IIVWR,180.1,R,05.4,N,,,,", kOutOfRange},
    {"VwrSpeedOverLimit", "$IIVWR,065,R,60.1,N,,,,", kOutOfRange},
    {"VwrEmptySide", "$IIVWR,065,,05.4,N,,,,", kEmptyField},
    {"VwrUnknownSide", "$IIVWR,065,X,05.4,N,,,,", kBadField},
    {"VwrEmptyAngle", "$IIVWR,,L,05.4,N,,,,", kEmptyField},
    {"VwrBadAngle", "$IIVWR,6.5.,L,05.4,N,,,,", kBadField},
    {"VwrThreeFields", "$IIVWR,065,L,05.4", kTruncated},
    {"VwrKnotsMarkedMetres", "$IIVWR,065,L,05.4,M,,,,", kBadField},
    {"VwrMetresMarkedKnots", "$IIVWR,065,L,,N,2.8,N,,", kBadField},
    {"VwrSpeedWithoutUnit", "$IIVWR,065,L,05.4,,,,,", kEmptyField},

    // VHW: heading true, T, heading magnetic, M, knots, N, km/h, K.
    {"VhwKnotsAndMagnetic", "$IIVHW,,,249,M,03.5,N,,*6D", kUsed, Water(3.5, std::nullopt, 249)},
    {"VhwKnotsBeforeKilometres", "$IIVHW,,T,,M,06.11,N,11.31,K*51", kUsed, Water(6.11)},
    {"VhwKilometresOnly", "$IIVHW,,T,,M,,N,11.31,K", kUsed,
        Water(11.31 * kKnotsPerKilometrePerHour)},
    {"VhwBothHeadings", "$SDVHW,182.4,T,181.7,M,0.0,N,0.0,K*42", kUsed, Water(0, 182.4, 181.7)},
    {"VhwTrueHeadingOnly", "$IIVHW,010.0,T,,M,5.0,N,,", kUsed, Water(5, 10)},
    {"VhwSpeedAtLimit", "$IIVHW,,,,,40.0,N,,", kUsed, Water(40)},
    {"VhwSpeedOverLimit", "$IIVHW,,,,,40.1,N,,", kOutOfRange},
    // 74.1 km/h is 40.01 kn.
    {"VhwKilometresOverLimit", "$IIVHW,,,,,,N,74.1,K", kOutOfRange},
    {"VhwHeadingOverLimit", "$IIVHW,360.5,T,,M,5.0,N,,", kOutOfRange},
    {"VhwBadMagneticHeading", "$IIVHW,,T,2x9,M,5.0,N,,", kBadField},
    {"VhwNoSpeed", "$IIVHW,,T,249,M,,N,,K", kEmptyField},
    {"VhwNoSpeedSixFields", "$IIVHW,,T,249,M,,N", kEmptyField},
    {"VhwBadSpeed", "$IIVHW,,T,249,M,3.5x,N,,K", kBadField},
    {"VhwFiveFields", "$IIVHW,,,249,M,03.5", kTruncated},
    // Each value's letter in its place: T, M, N, K.
    {"VhwTrueHeadingMarkedMagnetic", "$IIVHW,010.0,M,,M,5.0,N,,", kBadField},
    {"VhwMagneticHeadingMarkedTrue", "$IIVHW,,,249,T,03.5,N,,", kBadField},
    {"VhwHeadingWithoutLetter", "$IIVHW,,,249,,03.5,N,,", kEmptyField},
    {"VhwKnotsMarkedKilometres", "$IIVHW,,,,,03.5,K,,", kBadField},
    {"VhwKilometresMarkedKnots", "$IIVHW,,,,,,N,11.31,N", kBadField},
    {"VhwSpeedWithoutUnit", "$IIVHW,,,,,03.5,,,", kEmptyField},
    {"VhwWrongLetterOfEmptyHeading", "$IIVHW,,X,,M,03.5,N,,", kBadField},

    // HDT and HDM: one heading.
    {"Hdt", "$IIHDT,123.4,T", kUsed, Heading(123.4, std::nullopt)},
    {"Hdt360", "$IIHDT,360,T", kUsed, Heading(0, std::nullopt)},
    {"HdtOverLimit", "$IIHDT,360.1,T", kOutOfRange},
    {"HdtEmpty", "$IIHDT,,T*0C", kEmptyField},
    {"HdtNoFields", "$IIHDT", kTruncated},
    {"Hdm", "$IIHDM,249.0,M", kUsed, Heading(std::nullopt, 249)},
    {"HdmEmpty", "$IIHDM,,M*0C", kEmptyField},
    {"HdmNoFields", "$IIHDM", kTruncated},
    // The reference letter must be the sentence's own.
    {"HdtMarkedMagnetic", "$IIHDT,123.4,M", kBadField},
    {"HdtWithoutLetter", "$IIHDT,123.4,", kEmptyField},
    {"HdtOneField", "$IIHDT,123.4", kTruncated},
    {"HdmMarkedTrue", "$IIHDM,249.0,T", kBadField},

    // HDG: sensor heading, deviation, E/W, variation, E/W.
    {"HdgSensorOnly", "$IIHDG,249,,,,*58", kUsed, Heading(std::nullopt, 249)},
    {"HdgVariationEast", "$SDHDG,181.7,,,0.6,E*3C", kUsed, Heading(std::nullopt, 181.7, 0.6)},
    {"HdgDeviationWestVariationEast", "$IIHDG,100,3.0,W,2.0,E", kUsed,
        Heading(std::nullopt, 97, 2)},
    {"HdgDeviationEastVariationWest", "$IIHDG,100,3.0,E,2.0,W", kUsed,
        Heading(std::nullopt, 103, -2)},
    {"HdgDeviationWithoutVariation", "$IIHDG,100,3.0,E,,", kUsed, Heading(std::nullopt, 103)},
    {"HdgWrapBelowZero", "$IIHDG,1.0,2.0,W,1.5,W", kUsed, Heading(std::nullopt, 359, -1.5)},
    {"HdgWrapAbove360", "$IIHDG,359.0,0.5,E,2.0,E", kUsed, Heading(std::nullopt, 359.5, 2)},
    {"HdgMagneticReaches360", "$IIHDG,359.0,1.0,E,,", kUsed, Heading(std::nullopt, 0)},
    {"HdgVariationWithoutSide", "$IIHDG,100,,,2.0,", kEmptyField},
    {"HdgVariationUnknownSide", "$IIHDG,100,,,2.0,N", kBadField},
    {"HdgDeviationWithoutSide", "$IIHDG,100,3.0,,2.0,E", kEmptyField},
    {"HdgBadVariation", "$IIHDG,100,,,2..0,E", kBadField},
    {"HdgEmptySensor", "$IIHDG,,,,2.0,E", kEmptyField},
    {"HdgSensorOverLimit", "$IIHDG,361,,,,", kOutOfRange},
    {"HdgFourFields", "$IIHDG,249,,,", kTruncated},

    // RMC: time field 1, date ddmmyy field 9. 16:40:20 is 16 * 3600 + 40 * 60 + 20 seconds.
    {"RmcWithDate", "$IIRMC,164020,A,4629.919,N,00639.938,E,04.0,252,200808,,,A*4D", kUsed,
        Time(60020, k2008_08_20, {}, Track(4, 252))},
    // 12:35:19.25; 1994-03-23 is 24 * 365 + 6 leap days + 31 + 28 + 22 = 8847.
    {"RmcTimeWithFraction", "$GPRMC,123519.25,A,4807.038,N,01131.000,E,022.4,084.4,230394,,", kUsed,
        Time(45319.25, 8847, {}, Track(22.4, 84.4))},
    {"RmcTimeWithPointOnly", "$GPRMC,123519.,A,,,,,,,230394,,", kUsed, Time(45319, 8847)},
    {"RmcWithoutDate", "$GPRMC,164020,A,,,,,,,,,", kUsed, Time(60020)},
    {"RmcYear80Is1980", "$GPRMC,000000,A,,,,,,,010180", kUsed, Time(0, 3652)},
    {"RmcYear99Is1999", "$GPRMC,000000,A,,,,,,,311299", kUsed, Time(0, k2000_01_01 - 1)},
    // 2079-12-31: 2000-01-01 plus 80 years of 365 days and 20 leap days (2000 to 2076), less 1.
    {"RmcYear79Is2079", "$GPRMC,000000,A,,,,,,,311279", kUsed,
        Time(0, k2000_01_01 + 80 * 365 + 20 - 1)},
    {"RmcYear00Is2000", "$GPRMC,000000,A,,,,,,,010100", kUsed, Time(0, k2000_01_01)},
    {"RmcLeapDay2000", "$GPRMC,235959,A,,,,,,,290200", kUsed, Time(86399, k2000_01_01 + 59)},
    {"RmcDateTooShort", "$GPRMC,164020,A,,,,,,,2008,,", kBadField},
    {"RmcDateLetters", "$GPRMC,164020,A,,,,,,,20o808,,", kBadField},
    {"RmcDay32", "$GPRMC,164020,A,,,,,,,320808,,", kOutOfRange},
    {"RmcMonth13", "$GPRMC,164020,A,,,,,,,201308,,", kOutOfRange},
    {"RmcDayZero", "$GPRMC,164020,A,,,,,,,000808,,", kOutOfRange},
    {"RmcEmptyTime", "$GPRMC,,V,,,,,,,200808,,", kEmptyField},
    {"RmcShortTime", "$GPRMC,16402,A,,,,,,,200808,,", kBadField},
    {"RmcTimeLetters", "$GPRMC,1640a0,A,,,,,,,200808,,", kBadField},
    {"RmcTimeJunkAfter", "$GPRMC,164020x5,A,,,,,,,200808,,", kBadField},
    {"RmcHour24", "$GPRMC,240000,A,,,,,,,200808,,", kOutOfRange},
    {"RmcMinute60", "$GPRMC,166000,A,,,,,,,200808,,", kOutOfRange},
    {"RmcEightFields", "$GPRMC,164020,A,4629.919,N,00639.938,E,04.0,252", kTruncated},
    // The magnetic variation, east positive; 2014-04-16 is 16071 + 31 + 28 + 31 + 15.
    {"RmcVariationEast", "$GPRMC,195719,A,5310.8115,N,00525.7025,E,0.0,0.0,160414,0.7,E,A*10",
        kUsed, Time(71839, 16176, 0.7, Track(0, 0))},
    // The track over ground: a fix marked void has none, and a speed without a course is none.
    {"RmcVoidHasNoTrack", "$GPRMC,164020,V,,,,,04.0,252,200808,,", kUsed, Time(60020, k2008_08_20)},
    {"RmcSpeedWithoutCourse", "$GPRMC,164020,A,,,,,04.0,,200808,,", kUsed,
        Time(60020, k2008_08_20)},
    {"RmcCourse360", "$GPRMC,164020,A,,,,,04.0,360,200808,,", kUsed,
        Time(60020, k2008_08_20, {}, Track(4, 0))},
    {"RmcBadSpeed", "$GPRMC,164020,A,,,,,4.x,252,200808,,", kBadField},
    {"RmcSpeedOverLimit", "$GPRMC,164020,A,,,,,60.1,252,200808,,", kOutOfRange},
    {"RmcVariationWest", "$GPRMC,000000,A,,,,,,,010100,3.5,W", kUsed, Time(0, k2000_01_01, -3.5)},
    {"RmcVariationWithoutDate", "$GPRMC,000000,A,,,,,,,,3.5,W", kUsed, Time(0, {}, -3.5)},
    {"RmcVariationWithoutSide", "$GPRMC,000000,A,,,,,,,010100,3.5,", kEmptyField},
    {"RmcVariationUnknownSide", "$GPRMC,000000,A,,,,,,,010100,3.5,N", kBadField},
    {"RmcVariationOverLimit", "$GPRMC,000000,A,,,,,,,010100,180.5,E", kOutOfRange},
    {"RmcBadTimeBeforeBadDate", "$GPRMC,1640a0,A,,,,,,,20o808,,", kBadField},

    // ZDA: time, day, month, year, zone hours, zone minutes. 19:57:19 is 71839 s of the day;
    // 2014-01-01 is 10957 + 14 * 365 + 4 leap days = 16071.
    {"ZdaTwoDigitYear", "$GPZDA,195719,16,04,14,-02,00*63", kUsed,
        Time(71839, 16071 + 31 + 28 + 31 + 15)},
    // 2002-07-04: 2002-01-01 is 10957 + 366 + 365 = 11688, then 181 + 3 days.
    {"ZdaFourDigitYear", "$GPZDA,201530.00,04,07,2002,00,00", kUsed, Time(72930, 11872)},
    {"ZdaFourDigitYear1999", "$GPZDA,000000,31,12,1999,,", kUsed, Time(0, k2000_01_01 - 1)},
    {"ZdaWithoutDate", "$GPZDA,095559,,,,00,*4D", kUsed, Time(35759)},
    {"ZdaFourFieldsWithoutDate", "$GPZDA,095559,,,", kUsed, Time(35759)},
    {"ZdaMonthMissing", "$GPZDA,095559,16,,2014,,", kEmptyField},
    {"ZdaBadDay", "$GPZDA,095559,1a,04,2014,,", kBadField},
    {"ZdaMonthOutOfRange", "$GPZDA,095559,16,13,2014,,", kOutOfRange},
    {"ZdaEmptyTime", "$GPZDA,,16,04,2014,,", kEmptyField},
    {"ZdaThreeFields", "$GPZDA,095559,16,04", kTruncated},

    // VTG: course true, T, course magnetic, M, knots, N, km/h, K, and the mode.
    {"VtgBoth", "$GPVTG,084.4,T,083.2,M,022.4,N,041.5,K,A", kUsed, Track(22.4, 84.4, 83.2)},
    {"VtgTrueOnly", "$GPVTG,084.4,T,,M,022.4,N,,K", kUsed, Track(22.4, 84.4)},
    {"VtgMagneticOnlyInKilometres", "$GPVTG,,T,083.2,M,,N,18.52,K", kUsed,
        Track(10, std::nullopt, 83.2)},
    {"VtgWithoutCourse", "$IIVTG,,T,,M,0.0,N,0.0,K,A", kEmptyField},
    {"VtgModeNotValid", "$GPVTG,084.4,T,083.2,M,022.4,N,041.5,K,N", LineVerdict::kMarkedInvalid},
    {"VtgTrueMarkedMagnetic", "$GPVTG,084.4,M,,M,022.4,N,,K", kBadField},
    {"VtgSevenFields", "$GPVTG,084.4,T,083.2,M,022.4,N,041.5", kTruncated},

    // XDR: the size of a heel or roll angle in degrees, among any other transducers.
    {"XdrHeel", "$IIXDR,A,12.5,D,HEEL", kUsed, SHeel {12.5}},
    {"XdrRollToPort", "$IIXDR,A,-12.5,D,ROLL", kUsed, SHeel {12.5}},
    {"XdrLowerCaseName", "$IIXDR,A,3.0,D,roll", kUsed, SHeel {3}},
    {"XdrAmongOthers", "$IIXDR,C,10.7,C,AIRTEMP,A,-4.2,D,Roll,A,1.0,D,PITCH", kUsed, SHeel {4.2}},
    // An instrument's own form, 90 characters, after a broken temperature transducer.
    {"XdrOfAnInstrument",
        "$IIXDR,C,C,10.7,C,AIRTEMP,A,0.5,D,HEEL,A,-1.-3,D,TRIM,P,1.026,B,BARO,A,A,-4.-3,D,RUDDER*"
        "18",
        kUsed, SHeel {0.5}},
    {"XdrHeelInRadians", "$IIXDR,A,0.2,R,HEEL", LineVerdict::kUnknownSentence},
    {"XdrNoHeel", "$IIXDR,C,10.7,C,AIRTEMP", LineVerdict::kUnknownSentence},
    {"XdrBadHeel", "$IIXDR,A,1.2.3,D,HEEL", kBadField},
    {"XdrHeelOverLimit", "$IIXDR,A,90.5,D,HEEL", kOutOfRange},

    // Sentences it does not read.
    {"Gga", "$GPGGA,195719,5310.8115,N,00525.7025,E,1,00,1.10,-2,M,,M,,*57",
        LineVerdict::kUnknownSentence},
    {"Mwd", "$WIMWD,125.3,T,124.6,M,5.6,N,2.9,M*56", LineVerdict::kUnknownSentence},
    {"Vwt", "$IIVWT,039,L,08.10,N,04.17,M,,*2B", LineVerdict::kUnknownSentence},
    {"Ais", "!AIVDM,1,1,1,,13aI8e?P00PGpU:NR6s00?vT2000,0,0*1C", LineVerdict::kUnknownSentence},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// DecodeCase. Without it a failing row would be printed as raw bytes.
void PrintTo(const DecodeCase& c, std::ostream* out)
{
    *out << c.name;
}

// Holds nothing itself; the base class supplies GetParam with the row.
class DecodeSentenceTest : public testing::TestWithParam<DecodeCase>
{
};

TEST_P(DecodeSentenceTest, VerdictAndReading)
{
    const DecodeCase& c = GetParam();
    SSentence sentence;
    // Most rows carry no checksum, so a rule that requires one would stop them here. The assertion
    // ends the test on failure, because DecodeSentence would have no sentence to work on.
    ASSERT_EQ(ReadSentence(c.line, sentence, ChecksumRule::kOptional), LineVerdict::kUsed)
        << c.line;
    Reading reading;
    // Also an assertion: after a wrong verdict the reading says nothing, and comparing it would
    // only add noise.
    ASSERT_EQ(DecodeSentence(sentence, reading), c.verdict) << c.line;
    if (c.reading)
        NmeaTest::ExpectSameReading(reading, *c.reading);
}

// The function at the end names each test after its row, as in
// Sentences/DecodeSentenceTest.VerdictAndReading/MwvRelative, so that a single row can be run or
// found by name rather than by its position, which shifts when rows are added.
INSTANTIATE_TEST_SUITE_P(Sentences, DecodeSentenceTest, testing::ValuesIn(kDecodeCases),
    [](const testing::TestParamInfo<DecodeCase>& info) { return std::string(info.param.name); });

// The first two characters of the address name the talker and do not affect decoding. That holds
// for a talker no standard device uses, and for P1, although NMEA 0183 starts proprietary
// sentences with P. This test runs under the plain suite name, without the prefix Sentences of the
// rows above.
TEST(DecodeSentenceTest, AnyTalkerIsRead)
{
    for (const char* line : {"$IIMWV,090,R,10,N,A", "$WIMWV,090,R,10,N,A", "$ZZMWV,090,R,10,N,A",
             "$P1MWV,090,R,10,N,A"}) {
        // Made anew for each line, so that nothing from the line before can make this one pass.
        SSentence sentence;
        ASSERT_EQ(ReadSentence(line, sentence, ChecksumRule::kOptional), LineVerdict::kUsed)
            << line;
        Reading reading;
        ASSERT_EQ(DecodeSentence(sentence, reading), LineVerdict::kUsed) << line;
        NmeaTest::ExpectSameReading(reading, Apparent(90, 10));
    }
}

TEST(ParseDecimalFieldTest, DecimalsOnlyAndWithinADouble)
{
    // Far above the largest double, which is about 1.8e308.
    const std::string huge(400, '9');
    const struct
    {
        // A std::string rather than a literal, because the longest texts are put together at run
        // time.
        std::string text;
        // std::nullopt means that the text must be refused. This goes for numbers too small as
        // well: 400 zeros after the point and then a 1 is 1e-401, below the smallest double, and
        // must not pass as 0.
        std::optional<double> value;
    } cases[] = {
        {"12.5", 12.5},
        {"+3", 3},
        {"-0.5", -0.5},
        {"007", 7},
        {"5.", 5},
        {".5", 0.5},
        {"1" + std::string(308, '0'), 1e308},
        // Too large for a double: refused, not taken as 0 or infinity.
        {"1" + std::string(309, '0'), std::nullopt},
        {huge, std::nullopt},
        {"-" + huge, std::nullopt},
        {"0." + std::string(400, '0') + "1", std::nullopt},
        {"1e3", std::nullopt},
        {"0x10", std::nullopt},
        {"", std::nullopt},
        {".", std::nullopt},
        {"+", std::nullopt},
        {"1.2.3", std::nullopt},
        {" 1", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
    };
    // The values are compared exactly, and a refusal equals only a refusal. The message is cut to
    // 20 characters to keep 400 digits out of it.
    for (const auto& c : cases)
        EXPECT_EQ(ParseDecimalField(c.text), c.value) << c.text.substr(0, 20);
}

// Every field the instruments write, and longer ones, reads as the C library's strtod reads it,
// to the last bit: 1 to 20 digits with the point anywhere among them, and a sign.
TEST(ParseDecimalFieldTest, SameDoubleAsStrtod)
{
    // A fixed seed lets a failure be repeated with the same standard library. Another library may
    // draw other digits, since the standard leaves the method of uniform_int_distribution open.
    std::mt19937 random(20270103);
    // The sign is drawn from 0, 1 and 2 and only 0 gives a minus, so about a third of the numbers
    // are negative.
    std::uniform_int_distribution<int> digit(0, 9), sign(0, 2);
    // The lengths go past what plain arithmetic holds exactly: a double keeps whole numbers
    // exactly up to 2^53, which has 16 digits, and 20 digits can exceed an unsigned 64-bit
    // integer. Rounding errors in the last bit would show there.
    for (int length = 1; length <= 20; ++length) {
        for (int trial = 0; trial < 500; ++trial) {
            std::string digits;
            for (int i = 0; i < length; ++i)
                digits += static_cast<char>('0' + digit(random));
            // Moves the point through every place in turn, before the first digit and after the
            // last included. With 3 digits there are 4 places; with 20 there are 21, and 500
            // trials visit each at least 23 times.
            const std::size_t point = static_cast<std::size_t>(trial) % (digits.size() + 1);
            // With the digits 1234 and the point at 1 this gives 1.234 or -1.234.
            const std::string text = std::string(sign(random) == 0 ? "-" : "")
                + digits.substr(0, point) + "." + digits.substr(point);
            if (text == "." || text == "-.")
                continue;
            const std::optional<double> parsed = ParseDecimalField(text);
            // Must come before the value is read below, as reading an empty optional is undefined.
            ASSERT_TRUE(parsed) << text;
            // Takes the point as the decimal mark only in a locale that uses one, such as the C
            // locale in which a program starts.
            const double expected = std::strtod(text.c_str(), nullptr);
            // Compares the bytes instead of using ==, which would take -0 and 0 as equal. A text
            // such as -.0 must give the negative zero that strtod gives.
            EXPECT_EQ(std::memcmp(&*parsed, &expected, sizeof expected), 0)
                << text << ": " << *parsed << " against " << expected;
        }
    }
}

// The question is answered from the address and, for MWV, the reference field alone. A wrong
// checksum, status V or blank values change nothing, and MWD and VWT count although DecodeSentence
// does not read them. A star ends the body, so a T behind it is no reference, and an address of
// the wrong length or without a comma or star after it does not match.
TEST(IsInstrumentTrueWindLineTest, ByAddressAndReference)
{
    const struct
    {
        // The raw line, not passed through ReadSentence first, so that lines it might refuse can
        // be asked about too.
        const char* line;
        bool trueWind;
    } cases[] = {
        {"$IIMWV,254,T,05.0,N,A*13", true},
        {"$WIMWV,254,T,05.0,N,A", true},
        {"$IIMWV,254,T", true},
        {"$IIMWV,,T,,N,V", true},
        {"$IIMWV,254,T*00", true},
        {"$IIVWT,039,L,08.10,N,04.17,M,,*2B", true},
        {"$WIMWD,125.3,T,124.6,M,5.6,N,2.9,M*56", true},
        {"$IIMWV,295,R,05.4,N,A*1C", false},
        {"$IIMWV,295,TR,05.4,N,A", false},
        {"$IIMWV,254", false},
        {"$IIVWR,065,L,05.4,N,,,,*7D", false},
        {"!AIMWD,1,2", false},
        {"$IIMWDX,1", false},
        {"$I,MWV,x,T", false},
        {"$I*MWD,1", false},
        {"$IIMWD", false},
        {"$WIMWD*18", true},
        {"$IIMWV,*54,T,05.0,N,A", false},
        {"$IIMWV*300,T,9.0,N,A", false},
        {"IIMWV,254,T", false},
        {"", false},
        // After a TAG block, whether the block is sound or not: it is read by itself.
        {"\\s:r1*0A\\$IIMWV,135.0,T,14.0,N,A*09", true},
        {"\\s:r1*00\\$IIMWD,125.3,T,124.6,M,5.6,N,2.9,M*56", true},
        {"\\s:r1*0A\\$IIMWV,295,R,05.4,N,A*1C", false},
        {"\\s:r1,$IIMWV,135.0,T,14.0,N,A*09", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsInstrumentTrueWindLine(c.line), c.trueWind) << c.line;
}

// Results lie from 0 up to but not including 360, also for negative angles and for more than one
// full turn: 720.5 less two turns is 0.5.
TEST(WrapDegreesTest, IntoZeroTo360)
{
    const struct
    {
        double in, out;
    } cases[] = {{0, 0}, {359.5, 359.5}, {360, 0}, {361, 1}, {-1, 359}, {-360, 0}, {720.5, 0.5},
        {-0.5, 359.5}};
    // EXPECT_DOUBLE_EQ allows a few units in the last place and takes -0 as 0, but still tells 360
    // from 0.
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(WrapDegrees(c.in), c.out) << c.in;
    // A remainder so small that adding 360 rounds to 360 is 0, not 360.
    const double tiny = WrapDegrees(-1e-14);
    // Doubles just below 360 lie about 5.7e-14 apart, so 360 - 1e-14 rounds to 360 itself. Only
    // the range is checked, since any result within it keeps the rule.
    EXPECT_GE(tiny, 0);
    EXPECT_LT(tiny, 360);
}

} // namespace
