#include "LineSplitter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct SLine
{
    std::string text;
    std::string ending;
    bool cut = false;

    bool operator==(const SLine& other) const
    {
        return text == other.text && ending == other.ending && cut == other.cut;
    }
};

std::ostream& operator<<(std::ostream& out, const SLine& line)
{
    return out << "{" << line.text.size() << " bytes \"" << line.text.substr(0, 20) << "\", "
               << (line.ending == "\r\n"        ? "CRLF"
                          : line.ending == "\n" ? "LF"
                                                : "none")
               << (line.cut ? ", cut}" : "}");
}

std::vector<SLine> Split(const std::string& stream, std::size_t chunkSize)
{
    std::vector<SLine> lines;
    CLineSplitter splitter;
    const auto onLine = [&lines](std::string_view text, std::string_view ending, bool cut) {
        lines.push_back({std::string(text), std::string(ending), cut});
    };
    for (std::size_t at = 0; at < stream.size(); at += chunkSize)
        splitter.Feed(std::string_view(stream).substr(at, chunkSize), onLine);
    splitter.Finish(onLine);
    return lines;
}

const std::size_t kMax = CLineSplitter::kMaxHeldLine;

struct SplitCase
{
    const char* name;
    std::string stream;
    std::vector<SLine> lines;
};

void PrintTo(const SplitCase& c, std::ostream* out)
{
    *out << c.name;
}

class LineSplitterTest : public testing::TestWithParam<SplitCase>
{
};

TEST_P(LineSplitterTest, SameLinesForAnyChunkSize)
{
    const SplitCase& c = GetParam();
    for (const std::size_t chunk : {std::size_t {1}, std::size_t {2}, std::size_t {7},
             std::size_t {4096}, std::size_t {4097}, c.stream.size() + 1}) {
        EXPECT_EQ(Split(c.stream, chunk), c.lines) << "chunks of " << chunk;
    }
}

const SplitCase kSplitCases[] = {
    {"LfEndings", "$A,1\n$B,2\n", {{"$A,1", "\n"}, {"$B,2", "\n"}}},
    {"CrLfEndings", "$A,1\r\n$B,2\r\n", {{"$A,1", "\r\n"}, {"$B,2", "\r\n"}}},
    {"MixedEndings", "a\r\nb\nc\r\n", {{"a", "\r\n"}, {"b", "\n"}, {"c", "\r\n"}}},
    {"LastLineWithoutEnding", "a\nlast", {{"a", "\n"}, {"last", ""}}},
    {"EmptyLines", "\n\r\n\n", {{"", "\n"}, {"", "\r\n"}, {"", "\n"}}},
    {"LoneCarriageReturnStaysInTheText", "a\rb\n", {{"a\rb", "\n"}}},
    {"TwoCarriageReturns", "a\r\r\n", {{"a\r", "\r\n"}}},
    {"NulBytesPass", std::string("a\0b\n", 4), {{std::string("a\0b", 3), "\n"}}},
    {"Nothing", "", {}},
    {"LineOfExactlyTheLimit", std::string(kMax, 'x') + "\n", {{std::string(kMax, 'x'), "\n"}}},
    {"LineOfExactlyTheLimitWithCrLf", std::string(kMax, 'x') + "\r\n",
        {{std::string(kMax, 'x'), "\r\n"}}},
    {"LongLineIsCut", std::string(kMax + 1, 'x') + "\nnext\n",
        {{std::string(kMax, 'x'), "\n", true}, {"next", "\n"}}},
    {"VeryLongLineIsCut", std::string(3 * kMax, 'y') + "\r\nnext\r\n",
        {{std::string(kMax, 'y'), "\r\n", true}, {"next", "\r\n"}}},
    {"LongLastLineIsCut", "a\n" + std::string(kMax + 5, 'z'),
        {{"a", "\n"}, {std::string(kMax, 'z'), "", true}}},
};

INSTANTIATE_TEST_SUITE_P(Streams, LineSplitterTest, testing::ValuesIn(kSplitCases),
    [](const testing::TestParamInfo<SplitCase>& info) { return std::string(info.param.name); });

} // namespace
