#include "FieldText.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

struct ParseCase
{
    const char* text;
    std::optional<double> value;
};

std::ostream& operator<<(std::ostream& out, const ParseCase& c)
{
    return out << '"' << c.text << '"';
}

class ParseFieldNumberTest : public testing::TestWithParam<ParseCase>
{
};

TEST_P(ParseFieldNumberTest, AcceptanceRule)
{
    EXPECT_EQ(ParseFieldNumber(GetParam().text), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Accepted, ParseFieldNumberTest,
    testing::Values(ParseCase {".5", 0.5}, ParseCase {"0", 0.0}, ParseCase {"00", 0.0},
        ParseCase {"0.0", 0.0}, ParseCase {"12.34", 12.34}, ParseCase {"1.", 1.0},
        ParseCase {" \t 7.5\t ", 7.5}, ParseCase {"+5", 5.0}, ParseCase {"-3", -3.0},
        ParseCase {"1e2", 100.0}, ParseCase {"2.5E-1", 0.25}, ParseCase {"180.5", 180.5},
        ParseCase {"1e999", std::numeric_limits<double>::infinity()},
        // Only the first 31 characters count: the junk after them is never seen.
        ParseCase {"1                              x", 1.0}));

INSTANTIATE_TEST_SUITE_P(Rejected, ParseFieldNumberTest,
    testing::Values(ParseCase {"", std::nullopt}, ParseCase {"   ", std::nullopt},
        ParseCase {".", std::nullopt}, ParseCase {".0", std::nullopt},
        ParseCase {"-0", std::nullopt}, ParseCase {"1.2.3", std::nullopt},
        ParseCase {"1,5", std::nullopt}, ParseCase {"abc", std::nullopt},
        ParseCase {"5 knots", std::nullopt}, ParseCase {"1e", std::nullopt},
        ParseCase {"1e+", std::nullopt}, ParseCase {"- 5", std::nullopt},
        ParseCase {"inf", std::nullopt}, ParseCase {"nan", std::nullopt},
        ParseCase {"0x1A", std::nullopt}, ParseCase {"---", std::nullopt},
        ParseCase {"1\n", std::nullopt}, ParseCase {"12\xC2\xB0", std::nullopt}));

TEST(ParseFieldNumberTest, StopsAtEmbeddedNul)
{
    EXPECT_EQ(ParseFieldNumber(std::string_view("4\0"
                                                "5",
                  3)),
        std::nullopt);
}

struct FormatCase
{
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
    testing::Values(FormatCase {kHeadingFormat, 5, "005"}, FormatCase {kSpeedFormat, 7, " 7.0"},
        FormatCase {kSpeedFormat, 12.34, "12.3"}, FormatCase {kAngleInputFormat, 45.6, " 46"},
        FormatCase {kAngleFormat, 7, "  7\u00B0"}, FormatCase {kAngleFormat, 135, "135\u00B0"},
        FormatCase {kSpeedFormat, std::numeric_limits<double>::quiet_NaN(), "---"}));

TEST(FormatFieldTest, HugeValueIsNotCut)
{
    const std::string text = FormatField(kSpeedFormat, 1e300);
    EXPECT_EQ(text.size(), 303u);
    EXPECT_EQ(text.substr(0, 4), "1000");
    EXPECT_EQ(text.substr(301), ".0");
}

TEST(FormatDirectionTest, StaysWithinTheCompass)
{
    EXPECT_EQ(FormatDirection(5.4), "005\u00B0");
    EXPECT_EQ(FormatDirection(359.4), "359\u00B0");
    EXPECT_EQ(FormatDirection(359.5), "000\u00B0");
    EXPECT_EQ(FormatDirection(359.99), "000\u00B0");
    EXPECT_EQ(FormatDirection(0), "000\u00B0");
    EXPECT_EQ(FormatDirection(std::numeric_limits<double>::quiet_NaN()), "---");
}

} // namespace
