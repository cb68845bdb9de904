#include "InstrumentPairing.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// The lines of a log, one character each, numbered from 1: 'A' an apparent wind that gave a
// true wind, 'a' one that did not, 'T' the instruments' true wind, '.' any other line, and
// '|' the end of a log (not a line). Each row is (apparent line, instruments' line or 0).
using Row = std::pair<long, long>;

struct Run
{
    std::vector<Row> rows;
    // How many rows had come out before each line was handed in, by line.
    std::vector<std::size_t> rowsAfterLine;
};

Run Pair(const std::string& script)
{
    Run run;
    CInstrumentPairing pairing([&run](const SComparedWind& row) {
        // The computed wind and the instruments' wind carry their line numbers.
        run.rows.emplace_back(static_cast<long>(row.computed.wind.input.angle),
            row.instruments ? static_cast<long>(row.instruments->knots) : 0);
    });
    long line = 0;
    for (const char c : script) {
        if (c == '|') {
            pairing.Finish();
            continue;
        }
        ++line;
        if (c == 'A') {
            SComputedWind computed;
            computed.wind.input.angle = static_cast<double>(line);
            pairing.OnApparentWind(line, computed);
        } else if (c == 'a') {
            pairing.OnApparentWind(line, std::nullopt);
        } else if (c == 'T') {
            pairing.OnInstrumentTrueWind(line, {0, static_cast<double>(line)});
        } else {
            pairing.OnOtherLine(line);
        }
        run.rowsAfterLine.push_back(run.rows.size());
    }
    return run;
}

struct PairingCase
{
    const char* name;
    const char* script;
    std::vector<Row> rows;
};

void PrintTo(const PairingCase& c, std::ostream* out)
{
    *out << c.name;
}

class PairingTest : public testing::TestWithParam<PairingCase>
{
};

TEST_P(PairingTest, EachApparentWindGetsTheNearestTrueWind)
{
    const PairingCase& c = GetParam();
    EXPECT_EQ(Pair(c.script).rows, c.rows) << c.script;
}

const PairingCase kPairingCases[] = {
    {"RightAfter", "AT|", {{1, 2}}},
    {"RightBefore", "TA|", {{2, 1}}},
    {"TieGoesToTheLater", "TAT|", {{2, 3}}},
    {"TieTwoLinesAway", "T.A.T|", {{3, 5}}},
    {"FarTie", "T...A...T|", {{5, 9}}},
    {"BeforeIsNearer", "TA.T|", {{2, 1}}},
    {"AfterIsNearer", "T..A.T|", {{4, 6}}},
    {"FirstAfterIsTaken", "ATT|", {{1, 2}}},
    {"LatestBeforeIsTaken", "TTA|", {{3, 2}}},
    {"ApparentBetweenBlocksBoth", "TAAT|", {{2, 1}, {3, 4}}},
    {"ApparentBetweenBlocksAfter", "AAT|", {{1, 0}, {2, 3}}},
    {"ApparentBetweenBlocksBefore", "TAA|", {{2, 1}, {3, 0}}},
    {"NoTrueWindAtAll", "A..A.|", {{1, 0}, {4, 0}}},
    {"ApparentWithoutWindSeparatesAfter", "TAaT|", {{2, 1}}},
    {"ApparentWithoutWindSeparatesBefore", "TaA|", {{3, 0}}},
    {"ApparentWithoutWindAlone", "AaT|", {{1, 0}}},
    {"SharedByBothNeighbours", "ATA|", {{1, 2}, {3, 2}}},
    {"SharedAcrossOtherLines", "A.T.A|", {{1, 3}, {5, 3}}},
    {"FinishReleasesWithoutPairing", "A|T", {{1, 0}}},
    {"NothingPairsBackAcrossFinish", "T|A|", {{2, 0}}},
    {"EachLogOnItsOwn", "TA|AT|", {{2, 1}, {3, 4}}},
};

INSTANTIATE_TEST_SUITE_P(Scripts, PairingTest, testing::ValuesIn(kPairingCases),
    [](const testing::TestParamInfo<PairingCase>& info) { return std::string(info.param.name); });

TEST(PairingTimingTest, RowLeavesOnceNothingNearerCanCome)
{
    // A true wind right after: at once.
    EXPECT_EQ(Pair("AT").rowsAfterLine, (std::vector<std::size_t> {0, 1}));
    // One line before it: after one line more, when a later one could only tie or lose.
    EXPECT_EQ(Pair("TA..").rowsAfterLine, (std::vector<std::size_t> {0, 0, 1, 1}));
    // Two lines before: two lines more.
    EXPECT_EQ(Pair("T.A...").rowsAfterLine, (std::vector<std::size_t> {0, 0, 0, 0, 1, 1}));
    // Nothing before: it waits, however long, for one after or for the next apparent wind.
    EXPECT_EQ(Pair("A.....").rowsAfterLine.back(), 0u);
    EXPECT_EQ(Pair("A....a").rowsAfterLine.back(), 1u);
    EXPECT_EQ(Pair("A").rows.size(), 0u);
    EXPECT_EQ(Pair("A|").rows.size(), 1u);
}

TEST(PairingTimingTest, RowCarriesItsComputedWindAndTheInstruments)
{
    SComparedWind seen;
    int count = 0;
    CInstrumentPairing pairing([&](const SComparedWind& row) {
        seen = row;
        ++count;
    });
    SComputedWind computed;
    computed.wind.knots = 12.5;
    computed.wind.angle = 40;
    computed.logSeconds = 3600;
    computed.logDated = true;
    pairing.OnApparentWind(7, computed);
    pairing.OnInstrumentTrueWind(8, {41, 12.0});
    ASSERT_EQ(count, 1);
    EXPECT_EQ(seen.computed.wind.knots, 12.5);
    EXPECT_EQ(seen.computed.wind.angle, 40);
    EXPECT_EQ(seen.computed.logSeconds, 3600);
    EXPECT_TRUE(seen.computed.logDated);
    ASSERT_TRUE(seen.instruments);
    EXPECT_EQ(seen.instruments->angle, 41);
    EXPECT_EQ(seen.instruments->knots, 12.0);
}

} // namespace
