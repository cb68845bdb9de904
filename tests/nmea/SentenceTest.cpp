/*
 * Tests how lines of NMEA text are taken apart and put together: ReadSentence splits a line into
 * talker, type and fields or says why it is refused, ReadTagBlock takes off a leading block of
 * tags, and AppendSentence frames a body with its checksum. Two tables hold the lines with the
 * verdict expected for them, and each row runs as a test of its own. The verdict table is also
 * read a second time, to compare the two checksum rules. What the fields hold is tested
 * separately, and the byte search of ByteScan runs over all 256 byte values at the end.
 */
#include "Sentence.h"
#include "ByteScan.h"
#include "NmeaTestSupport.h"
#include "SentenceDecoding.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace {

using NmeaTest::Checked;

constexpr auto kOptional = ChecksumRule::kOptional;

struct VerdictCase
{
    const char* name;
    // A std::string rather than a C string, so that a row can hold a NUL byte by giving its
    // length.
    std::string line;
    LineVerdict verdict;
    // Last and with a default, so that only the rows that accept a missing checksum need to name a
    // rule.
    ChecksumRule rule = ChecksumRule::kRequired;
};

// GoogleTest finds this by its name and the argument's type; without it a failing case would be
// printed as raw bytes.
void PrintTo(const VerdictCase& c, std::ostream* out)
{
    *out << c.name;
}

// The result becomes part of the test's name, so row names must be unique and made of letters,
// digits and underscores only.
std::string PrintCaseName(const testing::TestParamInfo<VerdictCase>& info)
{
    return info.param.name;
}

class ReadSentenceVerdictTest : public testing::TestWithParam<VerdictCase>
{
};

TEST_P(ReadSentenceVerdictTest, Verdict)
{
    const VerdictCase& c = GetParam();
    SSentence sentence;
    EXPECT_EQ(ReadSentence(c.line, sentence, c.rule), c.verdict) << c.line;
}

// A body of exactly n characters between "$" and "*HH": 7 of address and comma, the rest text.
std::string BodyOfLength(std::size_t n)
{
    // "ZZTXT," is 6 characters, so n = 74 adds 68 times 'A'. With n below 6 the unsigned
    // subtraction would wrap round to a huge count.
    return "ZZTXT," + std::string(n - 6, 'A');
}

// Where a line has several faults, the row fixes which one is reported. Too long comes before a
// bad character, a bad character before a missing checksum, and a second start character inside
// the line gives kTruncated even when the checksum over the whole line is right. A new row is also
// read under both rules by ChecksumRuleChangesOnlyLinesWithoutOne.
const VerdictCase kVerdictCases[] = {
    // Lines from the fixtures with their recorded checksums.
    {"RealMwvWithChecksum", "$IIMWV,295,R,05.4,N,A*1C", LineVerdict::kUsed},
    {"RealVwrWithChecksum", "$IIVWR,065,L,05.4,N,,,,*7D", LineVerdict::kUsed},
    {"RealZdaWithChecksum", "$GPZDA,095559,,,,00,*4D", LineVerdict::kUsed},
    {"ComputedChecksum", Checked("IIHDT,123.4,T"), LineVerdict::kUsed},
    {"NoChecksumRefused", "$IIHDT,123.4,T", LineVerdict::kNoChecksum},
    {"NoChecksumAccepted", "$IIHDT,123.4,T", LineVerdict::kUsed, kOptional},
    // The start of $IIHDT,123.4,T*26, as when a sentence is split over two datagrams.
    {"CutLineRefused", "$IIHDT,12", LineVerdict::kNoChecksum},
    {"CutAtTheStar", "$IIHDT,123.4,T*", LineVerdict::kTruncated},
    {"CutInTheChecksum", "$IIHDT,123.4,T*2", LineVerdict::kTruncated},
    // 0x7D in lower case.
    {"LowerCaseChecksum", "$IIVWR,065,L,05.4,N,,,,*7d", LineVerdict::kUsed},
    {"MixedCaseChecksum", "$IIMWV,338,R,13.41,N,A*2c", LineVerdict::kUsed},
    {"AisSentence", "!AIVDM,1,1,1,,13aI8e?P00PGpU:NR6s00?vT2000,0,0*1C", LineVerdict::kUsed},
    {"OneDigitWrong", "$IIMWV,295,R,05.4,N,A*1D", LineVerdict::kBadChecksum},
    {"BodyAltered", "$IIMWV,296,R,05.4,N,A*1C", LineVerdict::kBadChecksum},
    {"NonHexChecksum", "$IIMWV,295,R,05.4,N,A*1G", LineVerdict::kBadChecksum},
    {"ThreeCharactersAfterStar", "$IIMWV,295,R,05.4,N,A*1C0", LineVerdict::kBadChecksum},
    {"CheckFollowedByText", "$IIMWV,295,R,05.4,N,A*1C,A", LineVerdict::kBadChecksum},
    {"StarWithoutDigits", "$IIMWV,295,R,05.4,N,A*", LineVerdict::kTruncated},
    {"StarWithOneDigit", "$IIMWV,295,R,05.4,N,A*1", LineVerdict::kTruncated},
    {"Empty", "", LineVerdict::kEmpty},
    {"NoStartCharacter", "IIMWV,295,R,05.4,N,A*1C", LineVerdict::kNotASentence},
    {"LeadingSpace", " $IIMWV,295,R,05.4,N,A*1C", LineVerdict::kNotASentence},
    {"Text", "hello, world", LineVerdict::kNotASentence},
    {"NulInside", std::string("$IIHDT,12\0.4,T", 14), LineVerdict::kBadCharacter},
    {"NulAtEnd", std::string("$IIHDT,12.4,T\0", 14), LineVerdict::kBadCharacter},
    {"ByteAbove7F", "$IIHDT,12\x80.4,T", LineVerdict::kBadCharacter},
    {"ByteFF", "$IIHDT,12.4,T\xff", LineVerdict::kBadCharacter},
    {"Delete", "$IIHDT,12.4,T\x7f", LineVerdict::kBadCharacter},
    {"LoneCarriageReturnAtEnd", "$IIHDT,12.4,T\r", LineVerdict::kBadCharacter},
    {"LoneCarriageReturnInside", "$IIHDT,12.4\r,T", LineVerdict::kBadCharacter},
    {"Tab", "$IIHDT,\t12.4,T", LineVerdict::kBadCharacter},
    {"BadCharacterInFirstWord", "$I\x01HDT,12.4,T", LineVerdict::kBadCharacter},
    {"BadCharacterAfterChecksum", Checked("IIHDT,12.4,T") + '\x1b', LineVerdict::kBadCharacter},
    // 1 + 74 + 3 = 78, 1 + 76 + 3 = 80 and 1 + 77 + 3 = 81 characters.
    {"Length78", Checked(BodyOfLength(74)), LineVerdict::kUsed},
    {"Length80", Checked(BodyOfLength(76)), LineVerdict::kUsed},
    {"Length81", Checked(BodyOfLength(77)), LineVerdict::kOverlong},
    {"Length80WithoutChecksum", "$" + BodyOfLength(79), LineVerdict::kUsed, kOptional},
    {"Length81WithoutChecksum", "$" + BodyOfLength(80), LineVerdict::kOverlong},
    {"OverlongWithBadCharacter", "$" + BodyOfLength(80) + '\x01', LineVerdict::kOverlong},
    // One sentence cut off by the next, as in the dock log, with and without a checksum over
    // the whole line.
    {"GluedSentences", Checked("SDVLW,$SDVLW,,N,322.0,N"), LineVerdict::kTruncated},
    {"GluedSentencesNoChecksum", "$SDVLW,$SDVLW,,N,322.0,N", LineVerdict::kTruncated},
    {"GluedAis", "!AIVDM,1,1,!AIVDM,1,1,1,,13aI8e?P00PGpU:NR6s00?vT2000,0,0",
        LineVerdict::kTruncated},
    {"StartCharacterOnly", "$", LineVerdict::kTruncated, kOptional},
    {"ShortAddressWithoutComma", "$IIMW", LineVerdict::kTruncated, kOptional},
    {"ShortAddressWithChecksum", Checked("IIMW"), LineVerdict::kTruncated},
    {"ShortAddressWithComma", "$IIMW,1,2", LineVerdict::kUnknownSentence, kOptional},
    {"LongAddress", "$IIMWVX,1,2", LineVerdict::kUnknownSentence, kOptional},
    {"LowerCaseAddress", "$iimwv,295,R,05.4,N,A", LineVerdict::kUnknownSentence, kOptional},
};

INSTANTIATE_TEST_SUITE_P(
    Lines, ReadSentenceVerdictTest, testing::ValuesIn(kVerdictCases), PrintCaseName);

// The rule is about lines without a checksum alone: a line that has one, or that is refused
// for a reason found before, is read the same under both.
TEST(ReadSentenceTest, ChecksumRuleChangesOnlyLinesWithoutOne)
{
    // The row's own rule and verdict are left aside here: each line is read once under each rule
    // and the two results are compared with each other.
    for (const VerdictCase& c : kVerdictCases) {
        SSentence required, optional;
        const LineVerdict strict = ReadSentence(c.line, required, ChecksumRule::kRequired);
        const LineVerdict lenient = ReadSentence(c.line, optional, kOptional);
        // Here the lenient verdict may differ, as NoChecksumRefused and NoChecksumAccepted show
        // for one and the same line, so all that is asked is that the line has no '*'.
        if (strict == LineVerdict::kNoChecksum)
            EXPECT_EQ(c.line.find('*'), std::string::npos) << c.name;
        else
            EXPECT_EQ(strict, lenient) << c.name;
    }
}

TEST(ReadSentenceTest, AddressAndFieldsIncludingEmptyOnes)
{
    SSentence s;
    // The views in s point into the literal, which lasts as long as the program. A line built at
    // run time has to be kept in a variable for as long as s is used.
    ASSERT_EQ(
        ReadSentence("$IIVWR,065,L,05.4,N,,,,*7D", s, ChecksumRule::kRequired), LineVerdict::kUsed);
    EXPECT_EQ(s.talker, "II");
    EXPECT_EQ(s.type, "VWR");
    // Each comma starts a field, even with nothing after it: the four commas after "N" give four
    // empty fields, eight in all.
    const std::vector<std::string_view> expected {"065", "L", "05.4", "N", "", "", "", ""};
    ASSERT_EQ(s.fieldCount, expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(s.Field(i + 1), expected[i]) << "field " << i + 1;
    // Fields are numbered from 1. Numbers outside 1 to fieldCount give an empty view, so only
    // fieldCount tells a missing field from an empty one.
    EXPECT_EQ(s.Field(0), "");
    EXPECT_EQ(s.Field(9), "");
}

TEST(ReadSentenceTest, FieldsWithoutChecksumRunToTheEnd)
{
    SSentence s;
    ASSERT_EQ(ReadSentence("$GPZDA,095559,,,,00,", s, kOptional), LineVerdict::kUsed);
    EXPECT_EQ(s.talker, "GP");
    EXPECT_EQ(s.type, "ZDA");
    // The comma that ends the line opens a sixth, empty field.
    ASSERT_EQ(s.fieldCount, 6u);
    EXPECT_EQ(s.Field(1), "095559");
    EXPECT_EQ(s.Field(5), "00");
    EXPECT_EQ(s.Field(6), "");

    // The same s is filled again, going from six fields to two, so a count left over from the line
    // before would show.
    ASSERT_EQ(ReadSentence("$IIHDT,123.4,T", s, kOptional), LineVerdict::kUsed);
    ASSERT_EQ(s.fieldCount, 2u);
    EXPECT_EQ(s.Field(1), "123.4");
    EXPECT_EQ(s.Field(2), "T");
}

TEST(ReadSentenceTest, FieldsLongerThanAWord)
{
    // Commas on both sides of the eight-character boundaries.
    // The sentence views the line, which must outlive it.
    const std::string line = Checked("GPGLL,4629.919,N,00639.938,E,164020,A,A");
    SSentence s;
    ASSERT_EQ(ReadSentence(line, s, ChecksumRule::kRequired), LineVerdict::kUsed);
    // Counted from '$' at 0, the commas stand at 6, 15, 17, 27, 29, 36 and 38: those at 15 and 17
    // lie on either side of the boundary at 16, and the nine characters of "00639.938", at 18 to
    // 26, run across the one at 24.
    const std::vector<std::string_view> expected {
        "4629.919", "N", "00639.938", "E", "164020", "A", "A"};
    ASSERT_EQ(s.fieldCount, expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(s.Field(i + 1), expected[i]) << "field " << i + 1;
}

TEST(ReadSentenceTest, AddressWithoutFields)
{
    // Five characters of address are enough without a comma; the four of ShortAddressWithChecksum
    // are reported as cut off.
    const std::string line = Checked("GPGGA");
    SSentence s;
    ASSERT_EQ(ReadSentence(line, s, ChecksumRule::kRequired), LineVerdict::kUsed);
    EXPECT_EQ(s.type, "GGA");
    EXPECT_EQ(s.fieldCount, 0u);
}

TEST(ReadSentenceTest, AisIsReadButNotDecoded)
{
    SSentence s;
    ASSERT_EQ(ReadSentence(
                  "!AIVDM,1,1,1,,13aI8e?P00PGpU:NR6s00?vT2000,0,0*1C", s, ChecksumRule::kRequired),
        LineVerdict::kUsed);
    EXPECT_EQ(s.talker, "AI");
    EXPECT_EQ(s.type, "VDM");
    EXPECT_EQ(s.fieldCount, 7u);
    EXPECT_EQ(s.Field(5), "13aI8e?P00PGpU:NR6s00?vT2000");
    // A verdict of kUsed from ReadSentence speaks of the line's form alone; whether the type can
    // be turned into a reading is decided by DecodeSentence.
    Reading reading;
    EXPECT_EQ(DecodeSentence(s, reading), LineVerdict::kUnknownSentence);
}

// "\" tags "*HH\" with the checksum of tags, then the sentence.
std::string Tagged(std::string_view tags, std::string_view sentence)
{
    // Two hex digits and the closing NUL. The width in "%02X" keeps the leading zero of a sum
    // below 0x10, as the checksum must have two digits.
    char hex[3];
    std::snprintf(hex, sizeof hex, "%02X", NmeaTest::XorOf(tags));
    return "\\" + std::string(tags) + "*" + hex + "\\" + std::string(sentence);
}

struct STagBlockCase
{
    const char* name;
    std::string line;
    LineVerdict verdict;
    // Compared in kUsed rows only, where leaving it out means that no time may be found. In a
    // refused row it has no effect.
    std::optional<double> unixSeconds = std::nullopt;
    ChecksumRule rule = ChecksumRule::kRequired;
};

void PrintTo(const STagBlockCase& c, std::ostream* out)
{
    *out << c.name;
}

class TagBlockTest : public testing::TestWithParam<STagBlockCase>
{
};

// Must stay above kTagBlockCases, whose rows are built from it when the program starts, in the
// order of definition.
const std::string kHdt = "$IIHDT,123.4,T*26";

// The sentence after the block, and the time of its c: in seconds since 1970.
TEST_P(TagBlockTest, TimeAndSentence)
{
    const STagBlockCase& c = GetParam();
    STagBlock block;
    ASSERT_EQ(ReadTagBlock(c.line, block, c.rule), c.verdict) << c.line;
    // A refused line is tested for its verdict alone; nothing is expected of what it leaves in
    // block.
    if (c.verdict != LineVerdict::kUsed)
        return;
    // Exact comparison works because the expected times are whole numbers or end in .5, which a
    // double holds without rounding.
    EXPECT_EQ(block.unixSeconds, c.unixSeconds);
    // Every kUsed row must therefore carry kHdt as its sentence. In NoBlock it is the whole line.
    EXPECT_EQ(block.sentence, kHdt);
}

// The size of the count tells its unit: up to 99999999999 it is seconds, from 100000000000 on
// milliseconds, so 1704110402500 becomes 1704110402.5. The number of digits is limited too:
// SixteenDigits is out of range although its value is 1.
const STagBlockCase kTagBlockCases[] = {
    {"NoBlock", kHdt, LineVerdict::kUsed},
    {"Seconds", Tagged("c:1704110400", kHdt), LineVerdict::kUsed, 1704110400},
    {"Milliseconds", Tagged("c:1704110402500", kHdt), LineVerdict::kUsed, 1704110402.5},
    {"AmongOtherTags", Tagged("s:r003669945,c:1241544035,n:12", kHdt), LineVerdict::kUsed,
        1241544035},
    {"WithoutTime", Tagged("s:r1,g:1-2-73", kHdt), LineVerdict::kUsed},
    // The largest count of seconds, and the smallest of milliseconds: 1973-03-03.
    {"LargestSeconds", Tagged("c:99999999999", kHdt), LineVerdict::kUsed, 99999999999},
    {"SmallestMilliseconds", Tagged("c:100000000000", kHdt), LineVerdict::kUsed, 100000000},
    // 10000-01-01, and a millisecond after it.
    {"LastMillisecond", Tagged("c:253402300800000", kHdt), LineVerdict::kUsed, 253402300800},
    {"AfterTheLast", Tagged("c:253402300800001", kHdt), LineVerdict::kOutOfRange},
    {"SixteenDigits", Tagged("c:0000000000000001", kHdt), LineVerdict::kOutOfRange},
    {"EmptyTime", Tagged("c:", kHdt), LineVerdict::kEmptyField},
    {"TimeNotDigits", Tagged("c:17041104x", kHdt), LineVerdict::kBadField},
    {"NegativeTime", Tagged("c:-1", kHdt), LineVerdict::kBadField},
    {"FractionOfSeconds", Tagged("c:1704110400.5", kHdt), LineVerdict::kBadField},
    {"WrongChecksum", "\\c:1704110400*00\\" + kHdt, LineVerdict::kBadChecksum},
    {"CutChecksum", "\\c:1704110400*7\\" + kHdt, LineVerdict::kTruncated},
    {"NoChecksum", "\\c:1704110400\\" + kHdt, LineVerdict::kNoChecksum},
    {"NoChecksumAccepted", "\\c:1704110400\\" + kHdt, LineVerdict::kUsed, 1704110400, kOptional},
    {"NotClosed", "\\c:1704110400*79" + kHdt, LineVerdict::kNotASentence},
    {"NoSentence", Tagged("c:1704110400", ""), LineVerdict::kNotASentence},
    // Binary bytes anywhere, even where the block fails otherwise, so that the line is never
    // passed on as text.
    {"ControlCharacter", Tagged("s:r\x01", kHdt), LineVerdict::kBadCharacter},
    {"HighByteInTheSentence", Tagged("s:r1", "$IIHDT,1\xB5"), LineVerdict::kBadCharacter},
    {"BinaryAfterABlockNotClosed", std::string("\\s:r1\0$IIHDT", 12), LineVerdict::kBadCharacter},
};

INSTANTIATE_TEST_SUITE_P(Lines, TagBlockTest, testing::ValuesIn(kTagBlockCases),
    [](const testing::TestParamInfo<STagBlockCase>& info) { return std::string(info.param.name); });

TEST(AppendSentenceTest, FramesBodyWithItsChecksum)
{
    // Text already in the string must stay, and no line ending is added after the checksum.
    std::string out = "before\n";
    AppendSentence(out, "IIMWV,295,R,05.4,N,A");
    EXPECT_EQ(out, "before\n$IIMWV,295,R,05.4,N,A*1C");
}

TEST(AppendSentenceTest, OutputReadsBackAsUsed)
{
    const char* const bodies[] = {
        "ZZMWV,135.0,T,14.1,N,A",
        "ZZMWD,125.0,T,,M,14.1,N,7.28,M",
        // Sums of 0x00 and 0x01: the leading zero is written.
        "ZZTXT,t",
        "ZZTXT,u",
    };
    for (const char* body : bodies) {
        // A fresh string for each body, since AppendSentence adds to what is there.
        std::string line;
        AppendSentence(line, body);
        EXPECT_EQ(line, Checked(body));
        SSentence s;
        // Read under kRequired, so that a line written without its checksum would fail here as
        // well.
        EXPECT_EQ(ReadSentence(line, s, ChecksumRule::kRequired), LineVerdict::kUsed) << line;
    }
}

// Every byte at every place of a word, between neighbours that could fool a word at a time:
// a control character is found where it is, and nothing else is one.
TEST(ByteScanTest, FirstControlIsExactForEveryByte)
{
    // An int, because a char could not count up to 256 and end the loop.
    for (int value = 0; value < 256; ++value) {
        const char c = static_cast<char>(value);
        // Worked out from value and not from c, since where char is signed the bytes from 0x80 up
        // are negative and would pass for less than 0x20. Tab and those high bytes are not
        // controls here, though ReadSentence refuses them in the Tab and ByteFF rows.
        const bool control = (value < 0x20 && c != '\t') || value == 0x7F;
        // None of the neighbours is a control itself, so the byte under test is the only one that
        // can be found.
        for (const char neighbour : {' ', '\t', '\x80', '!'}) {
            for (std::size_t at = 0; at < 11; ++at) {
                // Eleven bytes make one word of eight and a rest of three, so the byte is tried
                // both inside a whole word and in the tail.
                std::string text(11, neighbour);
                text[at] = c;
                // The length stands for "none found": 0x1B at 9 must give 9, and 'A' at 9 must
                // give 11.
                EXPECT_EQ(
                    ByteScan::FirstControl(text.data(), text.size()), control ? at : text.size())
                    << "byte " << value << " at " << at << " among " << int(neighbour);
            }
        }
    }
}

} // namespace
