/*
 * Checks the two directions between field text and numbers. ParseFieldNumber yields a value or
 * nullopt, so a rejected text stays distinct from an entered zero. FormatField prints a value
 * through a printf format and FormatDirection prints a compass direction; both turn NaN into
 * dashes. The cases are tables whose rows carry their own test names.
 */
#include "FieldText.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

struct ParseCase
{
    const char* name;
    const char* text;
    std::optional<double> value;
};

// Google Test prints a failing parameter with this operator, so the message shows the quoted text,
// blanks included.
std::ostream& operator<<(std::ostream& out, const ParseCase& c)
{
    return out << '"' << c.text << '"';
}

// A case of a table is named by its own name.
template <typename Case> std::string CaseName(const testing::TestParamInfo<Case>& info)
{
    return info.param.name;
}

class ParseFieldNumberTest : public testing::TestWithParam<ParseCase>
{
};

TEST_P(ParseFieldNumberTest, AcceptanceRule)
{
    EXPECT_EQ(ParseFieldNumber(GetParam().text), GetParam().value);
}

// A number too large for a double is accepted as infinity, although the word inf is rejected
// below. Blanks and tabs around the number are skipped.
INSTANTIATE_TEST_SUITE_P(Accepted, ParseFieldNumberTest,
    testing::Values(ParseCase {"LeadingDot", ".5", 0.5}, ParseCase {"Zero", "0", 0.0},
        ParseCase {"LeadingZero", "00", 0.0}, ParseCase {"ZeroDecimal", "0.0", 0.0},
        ParseCase {"Decimals", "12.34", 12.34}, ParseCase {"TrailingDot", "1.", 1.0},
        ParseCase {"SurroundingBlanks", " \t 7.5\t ", 7.5}, ParseCase {"PlusSign", "+5", 5.0},
        ParseCase {"MinusSign", "-3", -3.0}, ParseCase {"Exponent", "1e2", 100.0},
        ParseCase {"NegativeCapitalExponent", "2.5E-1", 0.25},
        ParseCase {"BeyondAnAngle", "180.5", 180.5},
        ParseCase {"Overflow", "1e999", std::numeric_limits<double>::infinity()},
        // Only the first 31 characters count: the junk after them is never seen.
        ParseCase {"JunkAfter31Characters", "1                              x", 1.0}),
    CaseName<ParseCase>);

// Some rows pin narrow distinctions: .0 and -0 are refused although .5, 0 and 0.0 are accepted,
// and a trailing newline is refused although trailing blanks and tabs are not.
INSTANTIATE_TEST_SUITE_P(Rejected, ParseFieldNumberTest,
    testing::Values(ParseCase {"Empty", "", std::nullopt},
        ParseCase {"BlanksOnly", "   ", std::nullopt}, ParseCase {"DotOnly", ".", std::nullopt},
        ParseCase {"DotZero", ".0", std::nullopt}, ParseCase {"MinusZero", "-0", std::nullopt},
        ParseCase {"TwoDots", "1.2.3", std::nullopt},
        ParseCase {"DecimalComma", "1,5", std::nullopt}, ParseCase {"Letters", "abc", std::nullopt},
        ParseCase {"TrailingWord", "5 knots", std::nullopt},
        ParseCase {"ExponentWithoutDigits", "1e", std::nullopt},
        ParseCase {"ExponentSignWithoutDigits", "1e+", std::nullopt},
        ParseCase {"BlankAfterSign", "- 5", std::nullopt},
        ParseCase {"Infinity", "inf", std::nullopt}, ParseCase {"NotANumber", "nan", std::nullopt},
        ParseCase {"Hexadecimal", "0x1A", std::nullopt},
        ParseCase {"SignsOnly", "---", std::nullopt},
        ParseCase {"TrailingNewline", "1\n", std::nullopt},
        ParseCase {"DegreeSign", "12\xC2\xB0", std::nullopt}),
    CaseName<ParseCase>);

TEST(ParseFieldNumberTest, StopsAtEmbeddedNul)
{
    // The literal is split because \05 would be read as a single octal escape. The length of 3 is
    // passed explicitly, since a string_view made from the pointer alone would end at the NUL. The
    // text is rejected as a whole rather than read as 4.
    EXPECT_EQ(ParseFieldNumber(std::string_view("4\0"
                                                "5",
                  3)),
        std::nullopt);
}

struct FormatCase
{
    const char* name;
    const char* format;
    double value;
    const char* text;
};

class FormatFieldTest : public testing::TestWithParam<FormatCase>
{
};

TEST_P(FormatFieldTest, PrintfFormats)
{
    EXPECT_EQ(FormatField(GetParam().format, GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Fields, FormatFieldTest,
    testing::Values(FormatCase {"HeadingZeroPadded", kHeadingFormat, 5, "005"},
        FormatCase {"SpeedOneDecimal", kSpeedFormat, 7, " 7.0"},
        FormatCase {"SpeedRounded", kSpeedFormat, 12.34, "12.3"},
        FormatCase {"AngleInputRounded", kAngleInputFormat, 45.6, " 46"},
        FormatCase {"AngleBlankPadded", kAngleFormat, 7, "  7\u00B0"},
        FormatCase {"AngleThreeDigits", kAngleFormat, 135, "135\u00B0"},
        FormatCase {
            "NotANumberAsDashes", kSpeedFormat, std::numeric_limits<double>::quiet_NaN(), "---"}),
    CaseName<FormatCase>);

TEST(FormatFieldTest, HugeValueIsNotCut)
{
    // 1e300 has 301 digits before the point, and the point with one decimal makes 303 characters,
    // so a short fixed buffer would cut it.
    const std::string text = FormatField(kSpeedFormat, 1e300);
    EXPECT_EQ(text.size(), 303u);
    EXPECT_EQ(text.substr(0, 4), "1000");
    EXPECT_EQ(text.substr(301), ".0");
}

TEST(FormatDirectionTest, StaysWithinTheCompass)
{
    EXPECT_EQ(FormatDirection(5.4), "005\u00B0");
    EXPECT_EQ(FormatDirection(359.4), "359\u00B0");
    // Rounding comes before the wrap to north: 359.5 rounds to 360, which must show as 000, while
    // 359.4 stays at 359.
    EXPECT_EQ(FormatDirection(359.5), "000\u00B0");
    EXPECT_EQ(FormatDirection(359.99), "000\u00B0");
    EXPECT_EQ(FormatDirection(0), "000\u00B0");
    EXPECT_EQ(FormatDirection(std::numeric_limits<double>::quiet_NaN()), "---");
}

} // namespace
