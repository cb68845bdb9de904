/*
 * Checks that a boat file given on the command line yields the expected reading rules, and that
 * single options win over it wherever they stand. The fixture writes the same boat file to a
 * temporary folder for each test, and the tests parse a command line that names it. Expected rules
 * start from a hand-written copy of the file's values, which each override case then changes
 * before all fields are compared.
 */
#include "CommandLine.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

constexpr char kBoatFile[] = R"([wind]
offset_deg = -3
speed_factor = 1.05

[speed]
factor = 1.1

[heading]
offset_deg = 2
variation_deg = 2.5

[leeway]
coefficient = 9

[twa_correction]
tws_kn = [6, 20]
twa_deg = [40]
widen_deg = [[2], [3]]
)";

// The rules the file gives, worked out by hand.
SReadingRules FileRules()
{
    // Rules that the file does not mention keep the defaults of SReadingRules, so the comparison
    // also shows that loading leaves them alone.
    SReadingRules rules;
    rules.boatVariation = 2.5;
    SInstrumentCorrections& c = rules.corrections;
    c.awaOffset = -3;
    c.awsFactor = 1.05;
    c.stwFactor = 1.1;
    c.headingOffset = 2;
    c.leewayCoefficient = 9;
    // One row of widening for each wind speed, one column for each angle: 2 at 6 knots and 3 at 20
    // knots, both at 40 degrees.
    c.twaCorrection = {{6, 20}, {40}, {{2}, {3}}};
    return rules;
}

// Compares field by field with EXPECT, so one run reports every difference. A rule added to the
// structs goes unnoticed until it gets a line here.
void ExpectSameRules(const SReadingRules& expected, const SReadingRules& rules)
{
    EXPECT_EQ(rules.maxAgeSeconds, expected.maxAgeSeconds);
    EXPECT_EQ(rules.checksum, expected.checksum);
    EXPECT_EQ(rules.variation, expected.variation);
    EXPECT_EQ(rules.boatVariation, expected.boatVariation);
    EXPECT_EQ(rules.currentWindowSeconds, expected.currentWindowSeconds);
    EXPECT_EQ(rules.dampingSeconds, expected.dampingSeconds);
    EXPECT_EQ(rules.gpsFallback, expected.gpsFallback);
    const SInstrumentCorrections& c = rules.corrections;
    const SInstrumentCorrections& e = expected.corrections;
    EXPECT_EQ(c.awaOffset, e.awaOffset);
    EXPECT_EQ(c.awsFactor, e.awsFactor);
    EXPECT_EQ(c.stwFactor, e.stwFactor);
    EXPECT_EQ(c.stwFactorPort, e.stwFactorPort);
    EXPECT_EQ(c.stwFactorStarboard, e.stwFactorStarboard);
    EXPECT_EQ(c.headingOffset, e.headingOffset);
    EXPECT_EQ(c.leewayCoefficient, e.leewayCoefficient);
    EXPECT_EQ(c.twaCorrection.trueKnots, e.twaCorrection.trueKnots);
    EXPECT_EQ(c.twaCorrection.trueDegrees, e.twaCorrection.trueDegrees);
    EXPECT_EQ(c.twaCorrection.widenDegrees, e.twaCorrection.widenDegrees);
}

struct SOverrideCase
{
    const char* what;
    QStringList options;
    // Turns the file's rules into the expected ones. As a plain function pointer it takes only
    // lambdas without captures.
    void (*expect)(SReadingRules& rules);
};

const SOverrideCase kOverrideCases[] = {
    {"corrections of the file", {"--aws-factor", "1.2", "--heading-offset=-1", "--variation", "0"},
        [](SReadingRules& r) {
            r.corrections.awsFactor = 1.2;
            r.corrections.headingOffset = -1;
            // The option sets variation, while the file's 2.5 stays in boatVariation.
            r.variation = 0;
        }},
    {"a correction back to none", {"--leeway-coefficient", "0", "--awa-offset", "0"},
        [](SReadingRules& r) {
            // An explicit 0 must replace the file's 9, not count as an option left out.
            r.corrections.leewayCoefficient = 0;
            r.corrections.awaOffset = 0;
        }},
    {"rules the file has not",
        {"--current-window", "30", "--gps-fallback", "--max-age", "2", "--accept-no-checksum"},
        [](SReadingRules& r) {
            r.currentWindowSeconds = 30;
            r.gpsFallback = true;
            r.maxAgeSeconds = 2;
            r.checksum = ChecksumRule::kOptional;
        }},
};

class CommandLineTest : public testing::Test
{
protected:
    // The file object closes at the end of this method, so the contents are on disk before a test
    // parses them.
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        QFile file(BoatFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(kBoatFile);
    }

    QString BoatFile() const { return m_folder.filePath(QStringLiteral("boat.toml")); }

    SReadingRules RulesOf(const QStringList& arguments) const
    {
        // The list starts with a program name, as a real argument list does.
        const CCommandLine commandLine
            = CCommandLine::Parse(QStringList {QStringLiteral("quorvane")} + arguments);
        // ASSERT_EQ cannot be used in a function that returns a value, so a failed parse is
        // recorded and the comparison still runs.
        EXPECT_EQ(commandLine.GetAction(), CCommandLine::Action::Run)
            << commandLine.Error().toStdString();
        return commandLine.ReadingRules();
    }

private:
    QTemporaryDir m_folder;
};

TEST_F(CommandLineTest, TakesTheBoatFile)
{
    ExpectSameRules(FileRules(), RulesOf({"--boat", BoatFile()}));
}

TEST_F(CommandLineTest, OptionsOverrideTheBoatFileBeforeOrAfterIt)
{
    for (const SOverrideCase& c : kOverrideCases) {
        // Built anew for each case, so that one case's changes do not reach the next.
        SReadingRules expected = FileRules();
        c.expect(expected);
        {
            SCOPED_TRACE(std::string(c.what) + ", before the file");
            ExpectSameRules(expected, RulesOf(c.options + QStringList {"--boat", BoatFile()}));
        }
        {
            SCOPED_TRACE(std::string(c.what) + ", after the file");
            // This order also uses the --boat=path spelling, where the other passes the path as a
            // separate argument.
            ExpectSameRules(expected, RulesOf(QStringList {"--boat=" + BoatFile()} + c.options));
        }
    }
}

} // namespace
