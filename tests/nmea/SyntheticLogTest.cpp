// The synthetic races themselves: their sentences read plainly here, against the truth they were
// made from.
#include "SyntheticLog.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

namespace {

using NmeaTest::MakeSyntheticLog;
using NmeaTest::SSailingPlan;

// FNV-1a, 64 bits.
std::uint64_t Fingerprint(const std::string& text)
{
    std::uint64_t hash = 0xcbf29ce484222325u;
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 0x100000001b3u;
    }
    return hash;
}

SSailingPlan PlanWith(const std::function<void(SSailingPlan&)>& change)
{
    SSailingPlan plan;
    change(plan);
    return plan;
}

struct SGoldenCase
{
    const char* name;
    SSailingPlan plan;
    std::size_t size;
    std::uint64_t fingerprint;
};

class GoldenLogTest : public testing::TestWithParam<SGoldenCase>
{
};

// Every test built on a synthetic race counts on its text: a plan that uses none of the later
// fields gives the log it gave before they came, to the byte.
TEST_P(GoldenLogTest, PlanWithoutTheLaterFieldsGivesTheSameBytes)
{
    const std::string text = MakeSyntheticLog(GetParam().plan).text;
    EXPECT_EQ(text.size(), GetParam().size);
    EXPECT_EQ(Fingerprint(text), GetParam().fingerprint);
}

INSTANTIATE_TEST_SUITE_P(Plans, GoldenLogTest,
    testing::Values(SGoldenCase {"Defaults", {}, 1216800, 0xd50a8f559c92f5dbu},
        SGoldenCase {"VaneAndLogFourHours", PlanWith([](SSailingPlan& plan) {
                         plan.hours = 4;
                         plan.awaOffset = 3;
                         plan.stwFactor = 1.05;
                     }),
            2433600, 0x6b6d9118657a6e2cu},
        SGoldenCase {"HdtAndZda", PlanWith([](SSailingPlan& plan) {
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
                         plan.hours = 1;
                         plan.noise = 0;
                     }),
            608400, 0x1c2ee0b5dd81dc29u},
        SGoldenCase {"SuddenShiftsAndWiderBoards", PlanWith([](SSailingPlan& plan) {
                         plan.seed = 9;
                         plan.windShift = 4;
                         plan.suddenShiftEvery = 3;
                         plan.widerBoardEvery = 4;
                     }),
            1216800, 0x543c0e1bb0b43c27u},
        SGoldenCase {"PastMidnight", PlanWith([](SSailingPlan& plan) {
                         plan.seed = 4;
                         plan.hours = 26;
                     }),
            15818400, 0x89ed95ea0a8087bbu}),
    [](const testing::TestParamInfo<SGoldenCase>& info) { return info.param.name; });

TEST(SyntheticLogTest, SameSeedGivesTheSameLogAndAnotherSeedAnother)
{
    SSailingPlan plan;
    plan.hours = 0.5;
    const NmeaTest::SSyntheticLog first = MakeSyntheticLog(plan);
    const NmeaTest::SSyntheticLog again = MakeSyntheticLog(plan);
    EXPECT_EQ(first.text, again.text);
    ASSERT_EQ(first.manoeuvres.size(), again.manoeuvres.size());
    plan.seed = 2;
    EXPECT_NE(MakeSyntheticLog(plan).text, first.text);
}

} // namespace
