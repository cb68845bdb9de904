/*
 * Checks how a boat's TOML file is read into the corrections of SReadingRules. ReadBoatText takes
 * the text and the name to show in messages, ReadBoatFile a path; both change the rules passed in
 * and return no value on success, or a message with the reason. The tests start from rules that
 * are already filled in, so that they can tell a key that was read from one left alone. They go
 * from accepted files through wrong keys and values, broken TOML and characters beyond ASCII to
 * files that cannot be read at all.
 */
#include "BoatFile.h"
#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <string_view>
#include <sys/stat.h>

namespace {

using NmeaTest::CTemporaryFolder;

// Rules that no boat file sets, away from their defaults, so that a reader that resets them shows.
SReadingRules RulesOfTheCommandLine()
{
    SReadingRules rules;
    rules.maxAgeSeconds = 2;
    rules.checksum = ChecksumRule::kOptional;
    rules.currentWindowSeconds = 120;
    rules.dampingSeconds = 5;
    rules.gpsFallback = true;
    rules.variation = 3;
    // Unlike the settings above, this one can be set by a boat file, through wind.offset_deg. It
    // shows whether a file has replaced it, as in the first test, or left it at 1.5.
    rules.corrections.awaOffset = 1.5;
    return rules;
}

// awaOffset is left out here because a boat file may rightly change it; the tests check it
// themselves.
void ExpectCommandLineRulesKept(const SReadingRules& rules)
{
    EXPECT_EQ(rules.maxAgeSeconds, 2);
    EXPECT_EQ(rules.checksum, ChecksumRule::kOptional);
    EXPECT_EQ(rules.currentWindowSeconds, 120);
    EXPECT_EQ(rules.dampingSeconds, 5);
    EXPECT_TRUE(rules.gpsFallback);
    // The file's variation is a fallback of its own, and leaves the one of --variation.
    EXPECT_EQ(rules.variation, 3);
}

TEST(BoatFileTest, EveryKeyGivesItsCorrection)
{
    // The values differ from one another within a table, so a key stored in its neighbour's field
    // would show. Some are written as integers, such as -12 and 9, and must be taken as doubles.
    SReadingRules rules = RulesOfTheCommandLine();
    const std::optional<std::string> error = ReadBoatText(R"(# Every key, integers among them
[wind]
offset_deg = -3.5
speed_factor = 1.08

[speed]
factor = 0.94
factor_port = 0.96
factor_starboard = 0.92

[heading]
offset_deg = 2.5
variation_deg = -12

[leeway]
coefficient = 9

[twa_correction]
tws_kn = [6, 12.5, 20]
twa_deg = [40, 90, 150]
widen_deg = [[2, 1, 0],
             [3.5, 1.5, 0],
             [4, 2, -0.5]]
)",
        "boat.toml", rules);
    // Comparing with nullopt, rather than testing for a value, makes a failure print the message
    // that the reader gave.
    ASSERT_EQ(error, std::nullopt);
    const SInstrumentCorrections& c = rules.corrections;
    EXPECT_EQ(c.awaOffset, -3.5);
    EXPECT_EQ(c.awsFactor, 1.08);
    EXPECT_EQ(c.stwFactor, 0.94);
    EXPECT_EQ(c.stwFactorPort, 0.96);
    EXPECT_EQ(c.stwFactorStarboard, 0.92);
    EXPECT_EQ(c.headingOffset, 2.5);
    // The file's variation goes to boatVariation, a field apart from rules.variation, which stays
    // 3.
    EXPECT_EQ(rules.boatVariation, -12);
    EXPECT_EQ(c.leewayCoefficient, 9);
    EXPECT_EQ(c.twaCorrection.trueKnots, (std::vector<double> {6, 12.5, 20}));
    EXPECT_EQ(c.twaCorrection.trueDegrees, (std::vector<double> {40, 90, 150}));
    // There is one row for each wind speed and one column for each angle: 3.5 opens the second
    // row, so it belongs to 12.5 knots and 40 degrees.
    EXPECT_EQ(c.twaCorrection.widenDegrees,
        (std::vector<std::vector<double>> {{2, 1, 0}, {3.5, 1.5, 0}, {4, 2, -0.5}}));
    ExpectCommandLineRulesKept(rules);
}

// A key left out keeps the value the rules had; a table may hold only some of its keys, or none.
TEST(BoatFileTest, KeysLeftOutKeepTheirValues)
{
    // The file sets a single key. Its [heading] and [twa_correction] tables are empty, which is
    // allowed, although a [twa_correction] with some of its three keys must have them all.
    SReadingRules rules = RulesOfTheCommandLine();
    ASSERT_EQ(ReadBoatText(
                  "[speed]\nfactor_port = 1.1\n[heading]\n[twa_correction]\n", "boat.toml", rules),
        std::nullopt);
    EXPECT_EQ(rules.corrections.stwFactorPort, 1.1);
    EXPECT_EQ(rules.corrections.stwFactor, 1);
    // No value, rather than 1, tells that this tack has no factor of its own; setting the port
    // factor must not fill in the starboard one.
    EXPECT_EQ(rules.corrections.stwFactorStarboard, std::nullopt);
    EXPECT_EQ(rules.corrections.awaOffset, 1.5);
    EXPECT_EQ(rules.boatVariation, std::nullopt);
    EXPECT_TRUE(rules.corrections.twaCorrection.Empty());
    ExpectCommandLineRulesKept(rules);
}

// A boat file with a mistake and the exact message expected for it; what names the case in a
// failure.
struct SRefusedFile
{
    const char* what;
    const char* text;
    const char* message;
};

const SRefusedFile kRefusedFiles[] = {
    {"a vane offset out of range", "[wind]\noffset_deg = 50\n",
        "boat.toml:2: wind.offset_deg must be degrees from -45 to 45, not 50"},
    {"a wind speed factor of nan", "[wind]\nspeed_factor = nan\n",
        "boat.toml:2: wind.speed_factor must be a number from 0.5 to 1.5, not nan"},
    {"a speed factor as a string", "[speed]\nfactor = \"0.95\"\n",
        "boat.toml:2: speed.factor must be a number from 0.5 to 1.5, not a string"},
    {"a tack's factor as a boolean", "[speed]\n\nfactor_starboard = true\n",
        "boat.toml:3: speed.factor_starboard must be a number from 0.5 to 1.5, not true"},
    {"a compass offset below the range", "[heading]\noffset_deg = -45.5\n",
        "boat.toml:2: heading.offset_deg must be degrees from -45 to 45, not -45.5"},
    {"a variation as a date", "[heading]\nvariation_deg = 2026-07-10\n",
        "boat.toml:2: heading.variation_deg must be a number of degrees from -180 to 180, east "
        "positive, not a date or time"},
    {"a negative leeway coefficient", "[leeway]\ncoefficient = -1\n",
        "boat.toml:2: leeway.coefficient must be a number from 0 to 100, not -1"},
    {"an infinite leeway coefficient", "[leeway]\ncoefficient = inf\n",
        "boat.toml:2: leeway.coefficient must be a number from 0 to 100, not inf"},
    {"a key misspelt", "[speed]\nfactor = 1\nfactr = 1.1\n",
        "boat.toml:3: unknown key speed.factr"},
    {"a key outside the tables", "offset_deg = 1\n", "boat.toml:1: unknown key offset_deg"},
    {"a table of its own", "[wind]\n[sails]\njib = 1\n", "boat.toml:2: unknown table [sails]"},
    {"a table inside a table", "[wind.vane]\noffset_deg = 1\n",
        "boat.toml:1: unknown key wind.vane"},
    {"a table as a number", "wind = 3\n", "boat.toml:1: wind must be a table, not 3"},
    {"a key with control characters", "[speed]\n\"f\\u001b[2J\" = 1\n",
        "boat.toml:2: unknown key speed.f?[2J"},
    {"an axis that stays",
        "[twa_correction]\ntws_kn = [6, 6.0, 20]\ntwa_deg = [40]\n"
        "widen_deg = [[0], [0], [0]]\n",
        "boat.toml:2: twa_correction.tws_kn must rise, but 6 follows 6"},
    {"an axis that falls",
        "[twa_correction]\ntws_kn = [6]\ntwa_deg = [90,\n  40]\n"
        "widen_deg = [[0, 0]]\n",
        "boat.toml:4: twa_correction.twa_deg must rise, but 40 follows 90"},
    {"an angle past the stern",
        "[twa_correction]\ntws_kn = [6]\ntwa_deg = [40, 190]\n"
        "widen_deg = [[0, 0]]\n",
        "boat.toml:3: twa_correction.twa_deg[1] must be degrees from 0 to 180, not 190"},
    {"a negative wind speed",
        "[twa_correction]\ntws_kn = [-1]\ntwa_deg = [40]\n"
        "widen_deg = [[0]]\n",
        "boat.toml:2: twa_correction.tws_kn[0] must be knots from 0 to 100, not -1"},
    {"an axis as a number", "[twa_correction]\ntws_kn = 6\ntwa_deg = [40]\nwiden_deg = [[0]]\n",
        "boat.toml:2: twa_correction.tws_kn must be a rising array of knots from 0 to 100, not 6"},
    {"an empty axis", "[twa_correction]\ntws_kn = [6]\ntwa_deg = []\nwiden_deg = [[]]\n",
        "boat.toml:3: twa_correction.twa_deg must be a rising array of degrees from 0 to 180, not "
        "an empty one"},
    {"a row too few", "[twa_correction]\ntws_kn = [6, 12]\ntwa_deg = [40]\nwiden_deg = [[0]]\n",
        "boat.toml:4: twa_correction.widen_deg must be 2 rows, one for each tws_kn, not 1"},
    {"a row as a number",
        "[twa_correction]\ntws_kn = [6, 12]\ntwa_deg = [40]\n"
        "widen_deg = [[0],\n  0]\n",
        "boat.toml:5: twa_correction.widen_deg[1] must be 1 value, one for each twa_deg, not a "
        "number"},
    {"a row too long",
        "[twa_correction]\ntws_kn = [6]\ntwa_deg = [40, 90]\n"
        "widen_deg = [[0, 1, 2]]\n",
        "boat.toml:4: twa_correction.widen_deg[0] must be 2 values, one for each twa_deg, not 3"},
    {"a widening out of range",
        "[twa_correction]\ntws_kn = [6]\ntwa_deg = [40, 90]\n"
        "widen_deg = [[0, 31]]\n",
        "boat.toml:4: twa_correction.widen_deg[0][1] must be degrees from -30 to 30, not 31"},
    {"a table without its rows", "\n[twa_correction]\ntws_kn = [6]\ntwa_deg = [40]\n",
        "boat.toml:2: twa_correction has no widen_deg; it needs tws_kn, twa_deg and widen_deg "
        "together"},
    {"a key of its own in the table",
        "[twa_correction]\ntws_kn = [6]\ntwa_deg = [40]\n"
        "widen_deg = [[0]]\nheel_deg = [10]\n",
        "boat.toml:5: unknown key twa_correction.heel_deg"},
    // toml++ gives the tables in the order of their names, heading, speed, wind: the first mistake
    // of the file is neither the first nor the last met.
    {"three mistakes",
        "[speed]\nfactor = 2\n[heading]\noffset_deg = 50\n[wind]\nspeed_factor = 0\n",
        "boat.toml:2: speed.factor must be a number from 0.5 to 1.5, not 2"},
};

TEST(BoatFileTest, RefusesWithTheLineAndKey)
{
    for (const SRefusedFile& c : kRefusedFiles) {
        SCOPED_TRACE(c.what);
        // Fresh rules for each case, so that values taken wrongly from one file cannot affect the
        // checks of the next.
        SReadingRules rules = RulesOfTheCommandLine();
        // A file accepted by mistake returns no value, which never equals a message, so it fails
        // here too.
        EXPECT_EQ(ReadBoatText(c.text, "boat.toml", rules), c.message);
        // Nothing of a refused file is taken, not even its keys before the wrong one.
        EXPECT_EQ(rules.corrections.awaOffset, 1.5);
        EXPECT_EQ(rules.corrections.stwFactor, 1);
        // The case with heel_deg tests this best: its three correction keys are complete and
        // valid, and still must not be stored, because an unknown key follows them.
        EXPECT_TRUE(rules.corrections.twaCorrection.Empty());
    }
}

// The words after the position are toml++'s own, which change between its versions.
TEST(BoatFileTest, RefusesWhatIsNotToml)
{
    using namespace std::string_view_literals;
    const std::pair<std::string_view, const char*> kNotToml[] = {
        {"[wind]\noffset_deg = \n"sv, "boat.toml:2:"},
        {"[speed]\nfactor = 1\nfactor = 1.1\n"sv, "boat.toml:3:"},
        {"[wind\n"sv, "boat.toml:1:"},
        {"[speed]\nfactor = 1e400\n"sv, "boat.toml:2:"},
        {"[speed]\nfactor = 1\r\r\n"sv, "boat.toml:2:"},
        {"[speed]\nfactor = 1\0\n"sv, "boat.toml:2:"},
    };
    for (const auto& [text, where] : kNotToml) {
        SCOPED_TRACE(std::string(text));
        SReadingRules rules;
        const std::optional<std::string> error = ReadBoatText(text, "boat.toml", rules);
        // Stops the test when the text was accepted, since the next lines dereference the error.
        ASSERT_TRUE(error);
        // rfind from position 0 can match only at the start, so this asks whether the message
        // begins with the position.
        EXPECT_EQ(error->rfind(where, 0), 0u) << *error;
        // The message must be more than two characters longer than its position, so a colon with a
        // space and a single letter after it would not do.
        EXPECT_GT(error->size(), std::string(where).size() + 2) << "a reason follows";
    }
}

// Characters beyond ASCII stand in comments alone, whatever a '#' in a string says.
TEST(BoatFileTest, TakesCharactersBeyondAsciiInCommentsAlone)
{
    // The same message is expected even where the key is unknown, such as note or vent, or where
    // the line is not valid TOML, so this reason takes precedence over those.
    const std::string kRefused = "only a comment may hold a character beyond ASCII";
    const std::pair<const char*, std::optional<std::string>> kTexts[] = {
        {"# Irène, réglée en août\n[wind] # girouette\noffset_deg = 1 # ±\n", std::nullopt},
        {"\xEF\xBB\xBF[wind]\noffset_deg = 1\n", std::nullopt},
        {"[wind]\noffset_deg = 1 §\n", "boat.toml:2: " + kRefused},
        {"[wind]\n\"vent\" = \"#\" §\n", "boat.toml:2: " + kRefused},
        {"[wind]\nnote = \"\\\"# §\"\n", "boat.toml:2: " + kRefused},
        {"note = \"\"\"\\\n  §\"\"\"\n", "boat.toml:2: " + kRefused},
        {"note = '''\n# é\n'''\n", "boat.toml:2: " + kRefused},
    };
    for (const auto& [text, message] : kTexts) {
        SCOPED_TRACE(text);
        SReadingRules rules;
        EXPECT_EQ(ReadBoatText(text, "boat.toml", rules), message);
        // Accepted texts set the offset to 1; refused ones must leave it at its default of 0.
        EXPECT_EQ(rules.corrections.awaOffset, message ? 0 : 1);
    }
}

void Write(const std::string& path, const std::string& text)
{
    // The temporary stream truncates an existing file, and closes it at the end of the statement,
    // so the reader finds the whole text.
    std::ofstream(path, std::ios::binary) << text;
}

TEST(BoatFileTest, ReadsAFileByItsName)
{
    const CTemporaryFolder folder;
    const std::string path = folder.Path("irene.toml");
    Write(path, "[speed]\nfactor = 0.94\n");
    SReadingRules rules;
    ASSERT_EQ(ReadBoatFile(path, rules), std::nullopt);
    EXPECT_EQ(rules.corrections.stwFactor, 0.94);

    // The same path is written again, now with a factor below the least allowed, 0.5. The message
    // must begin with the full path, where the texts above gave the name "boat.toml".
    Write(path, "[speed]\nfactor = 0.4\n");
    EXPECT_EQ(ReadBoatFile(path, rules),
        path + ":2: speed.factor must be a number from 0.5 to 1.5, not 0.4");
}

TEST(BoatFileTest, RefusesWhatCannotBeABoatFile)
{
    const CTemporaryFolder folder;
    const std::string pipe = folder.Path("pipe");
    // Opening a pipe to read normally blocks until something opens it to write. Nothing does so
    // here, so a reader that simply opened the path would hang the test instead of failing it.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // Comments alone make a good file, but not a megabyte of them.
    const std::string large = folder.Path("large.toml");
    // Exactly 1 MiB, or 1048576 bytes, is still accepted, and one byte more is refused. As the
    // text is a single long comment, the size alone makes the difference.
    Write(large, std::string(1024 * 1024, '#'));
    const std::string larger = folder.Path("larger.toml");
    Write(larger, std::string(1024 * 1024 + 1, '#'));
    SReadingRules rules;
    EXPECT_EQ(ReadBoatFile(large, rules), std::nullopt);
    const std::string kCannot = "cannot read the boat file ";
    const std::string absent = folder.Path("absent.toml");
    // These messages have no line number, since the reading fails before there is any text to
    // point into; they name the path and the reason instead.
    EXPECT_EQ(ReadBoatFile(absent, rules), kCannot + absent + ": No such file or directory");
    // An empty name gives the path of the temporary folder itself, which must be refused with a
    // reason of its own, not as just another file that is not regular.
    const std::string here = folder.Path("");
    EXPECT_EQ(ReadBoatFile(here, rules), kCannot + here + ": it is a folder");
    // Refused at once, without waiting for a writer.
    EXPECT_EQ(ReadBoatFile(pipe, rules), kCannot + pipe + ": it is not a regular file");
    EXPECT_EQ(ReadBoatFile(larger, rules),
        kCannot + larger + ": it is larger than 1 MiB, which no boat file is");
}

} // namespace
