/*
 * Feeds byte streams to CLineSplitter in chunks of several sizes and checks that the lines put
 * back together do not depend on where the chunks are cut. Split gathers the pieces given to its
 * callback into lines and checks their order on the way, and the one parameterised test compares
 * the result with the lines a table row expects. The rows cover LF, CR and CRLF endings and
 * mixtures of them, empty lines, a last line without an ending, and lines at and over the longest
 * length held whole.
 */
#include "LineSplitter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A line put together from its pieces.
struct SLine
{
    std::string text;
    std::string ending;
    bool overlong = false;

    bool operator==(const SLine& other) const
    {
        return text == other.text && ending == other.ending && overlong == other.overlong;
    }
};

// GoogleTest prints mismatched lines through this. The text is cut to 20 bytes because a long case
// holds over three times kMax bytes, and the ending is named because a bare CR or LF would garble
// the output.
std::ostream& operator<<(std::ostream& out, const SLine& line)
{
    const char* const ending = line.ending == "\r\n" ? "CRLF"
        : line.ending == "\n"                        ? "LF"
        : line.ending == "\r"                        ? "CR"
                                                     : "none";
    return out << "{" << line.text.size() << " bytes \"" << line.text.substr(0, 20) << "\", "
               << ending << (line.overlong ? ", overlong}" : "}");
}

// The lines of a stream fed in chunks of chunkSize bytes; the pieces of each line are checked
// to come in order and to be held whole when they can be.
std::vector<SLine> Split(const std::string& stream, std::size_t chunkSize)
{
    std::vector<SLine> lines;
    // True from a piece that is not the last of its line until the one that is, so a piece must be
    // a first one exactly when this is false.
    bool inLine = false;
    CLineSplitter splitter;
    const auto onPiece = [&](const SLinePiece& piece) {
        EXPECT_EQ(piece.first, !inLine) << "a piece out of order";
        if (piece.first)
            lines.push_back({"", "", piece.overlong});
        EXPECT_EQ(piece.overlong, lines.back().overlong) << "pieces of one line disagree";
        EXPECT_TRUE(piece.overlong || (piece.first && piece.last))
            << "a line that can be held comes whole";
        EXPECT_TRUE(piece.last || piece.ending.empty()) << "an ending before the last piece";
        lines.back().text += piece.text;
        // Assigned rather than appended: earlier pieces of a line carry an empty ending, so what
        // stays is the ending of the last piece.
        lines.back().ending = std::string(piece.ending);
        inLine = !piece.last;
    };
    // substr shortens the last chunk to what is left. An empty stream makes no Feed call at all,
    // only the call to Finish.
    for (std::size_t at = 0; at < stream.size(); at += chunkSize)
        splitter.Feed(std::string_view(stream).substr(at, chunkSize), onPiece);
    splitter.Finish(onPiece);
    EXPECT_FALSE(inLine) << "the last line is not ended";
    return lines;
}

// Counts the text without its ending: kMax bytes followed by CR LF are still expected whole, and
// kMax + 1 bytes are overlong.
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
    // Chunks of one byte part each CR from its LF, and the other small sizes move the cuts around.
    // One more than the stream's size feeds it all in a single call.
    for (const std::size_t chunk : {std::size_t {1}, std::size_t {2}, std::size_t {3},
             std::size_t {7}, std::size_t {4096}, std::size_t {4097}, c.stream.size() + 1}) {
        EXPECT_EQ(Split(c.stream, chunk), c.lines) << "chunks of " << chunk;
    }
}

// A line's overlong flag is left out where it is false. In EmptyLines the six bytes LF, CR LF, LF,
// CR, CR make five lines, since only a CR directly before an LF pairs with it.
const SplitCase kSplitCases[] = {
    {"LfEndings", "$A,1\n$B,2\n", {{"$A,1", "\n"}, {"$B,2", "\n"}}},
    {"CrLfEndings", "$A,1\r\n$B,2\r\n", {{"$A,1", "\r\n"}, {"$B,2", "\r\n"}}},
    {"CrEndings", "$A,1\r$B,2\r", {{"$A,1", "\r"}, {"$B,2", "\r"}}},
    {"MixedEndings", "a\r\nb\nc\rd\r\n", {{"a", "\r\n"}, {"b", "\n"}, {"c", "\r"}, {"d", "\r\n"}}},
    {"LastLineWithoutEnding", "a\nlast", {{"a", "\n"}, {"last", ""}}},
    {"LastLineEndsInCr", "a\nlast\r", {{"a", "\n"}, {"last", "\r"}}},
    {"EmptyLines", "\n\r\n\n\r\r", {{"", "\n"}, {"", "\r\n"}, {"", "\n"}, {"", "\r"}, {"", "\r"}}},
    // LF CR is an LF line end, then a CR one.
    {"LfThenCr", "a\n\rb\n", {{"a", "\n"}, {"", "\r"}, {"b", "\n"}}},
    {"TwoCarriageReturnsThenLf", "a\r\r\n", {{"a", "\r"}, {"", "\r\n"}}},
    {"NulBytesPass", std::string("a\0b\n", 4), {{std::string("a\0b", 3), "\n"}}},
    {"Nothing", "", {}},
    {"LineOfExactlyTheLimit", std::string(kMax, 'x') + "\n", {{std::string(kMax, 'x'), "\n"}}},
    {"LineOfExactlyTheLimitWithCrLf", std::string(kMax, 'x') + "\r\n",
        {{std::string(kMax, 'x'), "\r\n"}}},
    {"LineOfExactlyTheLimitWithCr", std::string(kMax, 'x') + "\rnext",
        {{std::string(kMax, 'x'), "\r"}, {"next", ""}}},
    // Longer lines come in pieces that hold every byte.
    {"LongLine", std::string(kMax + 1, 'x') + "\nnext\n",
        {{std::string(kMax + 1, 'x'), "\n", true}, {"next", "\n"}}},
    {"VeryLongLineWithCrLf", std::string(3 * kMax, 'y') + "\r\nnext\r\n",
        {{std::string(3 * kMax, 'y'), "\r\n", true}, {"next", "\r\n"}}},
    {"VeryLongLineWithCr", std::string(3 * kMax + 7, 'y') + "\rnext\r",
        {{std::string(3 * kMax + 7, 'y'), "\r", true}, {"next", "\r"}}},
    {"LongLastLine", "a\n" + std::string(kMax + 5, 'z'),
        {{"a", "\n"}, {std::string(kMax + 5, 'z'), "", true}}},
    {"LongLastLineEndingInCr", "a\n" + std::string(kMax + 5, 'z') + "\r",
        {{"a", "\n"}, {std::string(kMax + 5, 'z'), "\r", true}}},
};

// The row names become part of the test names, so they have to be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Streams, LineSplitterTest, testing::ValuesIn(kSplitCases),
    [](const testing::TestParamInfo<SplitCase>& info) { return std::string(info.param.name); });

} // namespace
