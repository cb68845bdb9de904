// The sentences written lately: known again exactly, behind a TAG block too, for as long as
// the last kRemembered sentences written hold one of them.
#include "WrittenSentences.h"
#include "NmeaTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <random>
#include <string>

namespace {

std::string Sentence(int knots)
{
    return NmeaTest::Checked("ZZMWV,135.0,T," + std::to_string(knots) + ".0,N,A");
}

TEST(WrittenSentencesTest, KnowsExactlyWhatWasWritten)
{
    CWrittenSentences written;
    EXPECT_FALSE(written.Contains(Sentence(5)));
    written.Add(Sentence(5));
    EXPECT_TRUE(written.Contains(Sentence(5)));
    EXPECT_TRUE(written.Contains("\\s:mux*1C\\" + Sentence(5)));
    EXPECT_FALSE(written.Contains(Sentence(6)));
    EXPECT_FALSE(written.Contains(Sentence(5) + " "));
    EXPECT_FALSE(written.Contains(Sentence(5).substr(0, 20)));
}

TEST(WrittenSentencesTest, ForgetsAllButTheLatest)
{
    CWrittenSentences written;
    const int remembered = static_cast<int>(CWrittenSentences::kRemembered);
    // 0 first and again halfway, then as many more as it remembers: the first two are gone.
    written.Add(Sentence(0));
    for (int knots = 1; knots <= remembered + 1; ++knots)
        written.Add(Sentence(knots == remembered / 2 ? 0 : knots));
    EXPECT_FALSE(written.Contains(Sentence(1)));
    EXPECT_TRUE(written.Contains(Sentence(2)));
    EXPECT_TRUE(written.Contains(Sentence(0)));
    EXPECT_TRUE(written.Contains(Sentence(remembered + 1)));
    // Once the later 0 is as far back, it is gone too.
    for (int knots = remembered + 2; knots < remembered + remembered / 2; ++knots)
        written.Add(Sentence(knots));
    EXPECT_TRUE(written.Contains(Sentence(0)));
    written.Add(Sentence(remembered + remembered / 2));
    EXPECT_FALSE(written.Contains(Sentence(0)));
    EXPECT_TRUE(written.Contains(Sentence(remembered / 2 + 1)));
}

// Many sentences, some written again and again, as a long run writes them: known exactly while
// the last kRemembered written hold them, however the hashes crowd together.
TEST(WrittenSentencesTest, KnowsTheLastOnesOfALongRun)
{
    CWrittenSentences written;
    std::deque<int> last;
    std::mt19937 random(11);
    std::uniform_int_distribution<int> pool(0, 3000);
    for (int i = 0; i < 30000; ++i) {
        const int knots = pool(random);
        written.Add(Sentence(knots));
        last.push_back(knots);
        if (last.size() > CWrittenSentences::kRemembered)
            last.pop_front();
        if (i % 7 == 0) {
            const int asked = pool(random);
            const bool held = std::find(last.begin(), last.end(), asked) != last.end();
            ASSERT_EQ(written.Contains(Sentence(asked)), held) << asked << " after " << i;
        }
    }
}

} // namespace
