/*
 * Turns the text of a TOML boat file into reading rules, or into one message that says what is
 * wrong and where. ReadBoatFile loads the file and hands it to ReadBoatText, which looks for
 * characters beyond ASCII, parses, and lets a CBoatReader walk the tables. The reader writes into
 * a copy of the rules and goes on after a problem, so the copy may be half filled; it replaces the
 * caller's rules only when no problem was kept. In the functions that return an optional string, a
 * string is the failure and nothing means success.
 */
#include "BoatFile.h"
#include "SystemError.h"

#include "FileDescriptor.h"
#include "ValueRange.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

// Header-only, so that the programs need no toml++ library where they run; without exceptions,
// so that a file that is not TOML is an answer like any other.
#define TOML_HEADER_ONLY 1
// Must stand before the include. With 0, toml::parse returns a result to be tested for failure
// instead of throwing.
#define TOML_EXCEPTIONS 0
#define TOML_ENABLE_FORMATTERS 0
#include <toml++/toml.h>

namespace {

// A boat file is a few lines.
constexpr std::size_t kMaxBytes = 1024 * 1024;

// A number of the file and where it goes in the rules.
struct SNumberKey
{
    const char* table;
    const char* name;
    const SValueRange& range;
    // Called only with a value that the range holds, so it stores without a test of its own.
    void (*set)(SReadingRules& rules, double value);
};

// A row here is all that a new number needs: IsNumberTable takes the known tables from the rows,
// and ReadNumbers finds range and setter by table and name together. The name alone is not enough,
// since offset_deg stands under both wind and heading.
const SNumberKey kNumberKeys[] = {
    {"wind", "offset_deg", kAwaOffsetRange,
        [](SReadingRules& r, double v) { r.corrections.awaOffset = v; }},
    {"wind", "speed_factor", kAwsFactorRange,
        [](SReadingRules& r, double v) { r.corrections.awsFactor = v; }},
    {"speed", "factor", kStwFactorRange,
        [](SReadingRules& r, double v) { r.corrections.stwFactor = v; }},
    {"speed", "factor_port", kStwFactorRange,
        [](SReadingRules& r, double v) { r.corrections.stwFactorPort = v; }},
    {"speed", "factor_starboard", kStwFactorRange,
        [](SReadingRules& r, double v) { r.corrections.stwFactorStarboard = v; }},
    {"heading", "offset_deg", kHeadingOffsetRange,
        [](SReadingRules& r, double v) { r.corrections.headingOffset = v; }},
    {"heading", "variation_deg", kVariationRange,
        [](SReadingRules& r, double v) { r.boatVariation = v; }},
    {"leeway", "coefficient", kLeewayCoefficientRange,
        [](SReadingRules& r, double v) { r.corrections.leewayCoefficient = v; }},
};

constexpr std::string_view kTwaTable = "twa_correction";
constexpr std::string_view kKnotsKey = "tws_kn";
constexpr std::string_view kDegreesKey = "twa_deg";
constexpr std::string_view kWidenKey = "widen_deg";

bool IsNumberTable(std::string_view name)
{
    return std::any_of(std::begin(kNumberKeys), std::end(kNumberKeys),
        [name](const SNumberKey& key) { return name == key.table; });
}

// The shortest digits that read back as the same double, whatever the locale: 45.0 becomes "45"
// and 0.5 stays "0.5". The longest such text has 24 characters, so the buffer cannot run out and
// the error code needs no look.
std::string NumberText(double value)
{
    char text[32];
    return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

// A key as the messages show it; a quoted key may hold control characters, shown as '?'.
std::string Printable(std::string_view key)
{
    std::string text(key);
    std::replace_if(
        text.begin(), text.end(),
        [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; }, '?');
    return text;
}

// TOML keeps integers and floating-point numbers apart, so both are tried: 1 and 1.0 give the same
// value. A number in quotes is a string and gives nothing.
std::optional<double> NumberOf(const toml::node& node)
{
    if (const toml::value<std::int64_t>* integer = node.as_integer())
        return static_cast<double>(integer->get());
    if (const toml::value<double>* floating = node.as_floating_point())
        return floating->get();
    return std::nullopt;
}

std::string KindWords(const toml::node& node)
{
    switch (node.type()) {
    case toml::node_type::integer:
    case toml::node_type::floating_point:
        return "a number";
    case toml::node_type::boolean:
        return "a boolean";
    case toml::node_type::string:
        return "a string";
    case toml::node_type::table:
        return "a table";
    case toml::node_type::array:
        return "an array";
    // Dates, times and the two together are the kinds of TOML value left over.
    default:
        return "a date or time";
    }
}

// A value as a message names it: a number or a boolean as it is, anything else by its kind.
std::string ValueWords(const toml::node& node)
{
    if (const toml::value<std::int64_t>* integer = node.as_integer())
        return std::to_string(integer->get());
    if (const toml::value<double>* floating = node.as_floating_point())
        return NumberText(floating->get());
    if (const toml::value<bool>* boolean = node.as_boolean())
        return boolean->get() ? "true" : "false";
    return KindWords(node);
}

// How many things an array holds, or what it is instead of an array.
std::string SizeWords(const toml::node& node)
{
    const toml::array* array = node.as_array();
    return array ? std::to_string(array->size()) : KindWords(node);
}

// Count(1, "row") gives "1 row" and Count(3, "row") gives "3 rows", so thing must be a word whose
// plural takes a plain s.
std::string Count(std::size_t count, const std::string& thing)
{
    return std::to_string(count) + " " + thing + (count == 1 ? "" : "s");
}

// Reads a parsed boat file into rules, and tells its first problem. toml++ gives the keys in the
// order of their names, so the problem nearest the top of the file is kept.
class CBoatReader
{
public:
    // Keeps a reference to name, not a copy, so the string must outlive the reader.
    explicit CBoatReader(const std::string& name)
        : m_name(name)
    { }

    // Rules may be partly changed even when something was refused, so ask Problem() before using
    // them.
    void Read(const toml::table& document, SReadingRules& rules);
    // With the file's name and line; nothing when there is none.
    std::optional<std::string> Problem() const;

private:
    void Refuse(const toml::source_region& where, const std::string& what);
    void ReadNumbers(std::string_view table, const toml::table& keys, SReadingRules& rules);
    std::optional<double> Number(
        const toml::node& node, const std::string& key, const SValueRange& range);
    std::optional<std::vector<double>> Axis(
        const toml::node& node, const std::string& key, const SValueRange& range);
    std::optional<std::vector<std::vector<double>>> Widening(
        const toml::node& node, std::size_t rows, std::size_t columns);
    void ReadTwaCorrection(const toml::table& table, STwaCorrection& correction);

    const std::string& m_name;
    // Line and column of the problem kept so far; empty as long as nothing was refused.
    std::optional<std::pair<toml::source_index, toml::source_index>> m_at;
    std::string m_problem;
};

void CBoatReader::Read(const toml::table& document, SReadingRules& rules)
{
    for (const auto& [key, node] : document) {
        const std::string_view name = key.str();
        const toml::table* table = node.as_table();
        // The name is tested before the kind of value, so a misspelt table is told as unknown
        // whatever it holds. Past this test the name is one of the known ones and needs no
        // Printable.
        if (name != kTwaTable && !IsNumberTable(name))
            Refuse(key.source(),
                table ? "unknown table [" + Printable(name) + "]"
                      : "unknown key " + Printable(name));
        else if (!table)
            Refuse(node.source(), std::string(name) + " must be a table, not " + ValueWords(node));
        else if (name == kTwaTable)
            ReadTwaCorrection(*table, rules.corrections.twaCorrection);
        else
            ReadNumbers(name, *table, rules);
    }
}

std::optional<std::string> CBoatReader::Problem() const
{
    if (!m_at)
        return std::nullopt;
    // The column serves only to order the problems and is not shown.
    return m_name + ":" + std::to_string(m_at->first) + ": " + m_problem;
}

void CBoatReader::Refuse(const toml::source_region& where, const std::string& what)
{
    const std::pair at(where.begin.line, where.begin.column);
    if (m_at && *m_at <= at)
        return;
    m_at = at;
    m_problem = what;
}

void CBoatReader::ReadNumbers(std::string_view table, const toml::table& keys, SReadingRules& rules)
{
    // A refused key does not end the loop, since a key that comes later by name may stand higher
    // in the file.
    for (const auto& [key, node] : keys) {
        const std::string_view name = key.str();
        const std::string path = std::string(table) + "." + std::string(name);
        const SNumberKey* number = std::find_if(std::begin(kNumberKeys), std::end(kNumberKeys),
            [&](const SNumberKey& k) { return table == k.table && name == k.name; });
        if (number == std::end(kNumberKeys))
            Refuse(key.source(), "unknown key " + Printable(path));
        else if (const std::optional<double> value = Number(node, path, number->range))
            number->set(rules, *value);
    }
}

std::optional<double> CBoatReader::Number(
    const toml::node& node, const std::string& key, const SValueRange& range)
{
    const std::optional<double> value = NumberOf(node);
    // TOML can write nan and inf. Holds is false for nan, and the ranges used in this file are
    // finite, so neither gets through. A speed.factor of 2 is told as "speed.factor must be a
    // number from 0.5 to 1.5, not 2".
    if (value && range.Holds(*value))
        return value;
    Refuse(node.source(), key + " must be " + range.words + ", not " + ValueWords(node));
    return std::nullopt;
}

// Gives at least one point, each in range and strictly above the one before. Stopping at the first
// bad point is enough, because array elements come in file order and later ones could not be
// nearer the top.
std::optional<std::vector<double>> CBoatReader::Axis(
    const toml::node& node, const std::string& key, const SValueRange& range)
{
    const toml::array* points = node.as_array();
    if (!points || points->empty()) {
        Refuse(node.source(),
            key + " must be a rising array of " + range.words + ", not "
                + (points ? "an empty one" : ValueWords(node)));
        return std::nullopt;
    }
    std::vector<double> values;
    for (std::size_t i = 0; i < points->size(); ++i) {
        const toml::node& point = *points->get(i);
        const std::optional<double> value
            = Number(point, key + "[" + std::to_string(i) + "]", range);
        // Number has already refused the point with its index, such as "[2]" for the third.
        if (!value)
            return std::nullopt;
        // Equal neighbours are refused too: 6, 10, 10 is told as "must rise, but 10 follows 10".
        if (!values.empty() && *value <= values.back()) {
            Refuse(point.source(),
                key + " must rise, but " + NumberText(*value) + " follows "
                    + NumberText(values.back()));
            return std::nullopt;
        }
        values.push_back(*value);
    }
    return values;
}

// Rows follow the wind speeds and columns the wind angles: two speeds and three angles need two
// rows of three values. Both lengths are checked before the values are read, so get() stays within
// the arrays.
std::optional<std::vector<std::vector<double>>> CBoatReader::Widening(
    const toml::node& node, std::size_t rows, std::size_t columns)
{
    const std::string key = std::string(kTwaTable) + "." + std::string(kWidenKey);
    const toml::array* table = node.as_array();
    if (!table || table->size() != rows) {
        Refuse(node.source(),
            key + " must be " + Count(rows, "row") + ", one for each " + std::string(kKnotsKey)
                + ", not " + SizeWords(node));
        return std::nullopt;
    }
    std::vector<std::vector<double>> widen;
    for (std::size_t r = 0; r < rows; ++r) {
        const std::string rowKey = key + "[" + std::to_string(r) + "]";
        const toml::node& rowNode = *table->get(r);
        const toml::array* row = rowNode.as_array();
        if (!row || row->size() != columns) {
            Refuse(rowNode.source(),
                rowKey + " must be " + Count(columns, "value") + ", one for each "
                    + std::string(kDegreesKey) + ", not " + SizeWords(rowNode));
            return std::nullopt;
        }
        // The reference holds through the inner loop, as widen grows again only in the next round.
        std::vector<double>& values = widen.emplace_back();
        for (std::size_t c = 0; c < columns; ++c) {
            const std::optional<double> value
                = Number(*row->get(c), rowKey + "[" + std::to_string(c) + "]", kTwaWidenRange);
            if (!value)
                return std::nullopt;
            values.push_back(*value);
        }
    }
    return widen;
}

// Takes the table whole or not at all: correction is touched only after both axes and the grid
// have passed.
void CBoatReader::ReadTwaCorrection(const toml::table& table, STwaCorrection& correction)
{
    const std::string prefix = std::string(kTwaTable) + ".";
    // An unknown key is refused without leaving, so that the known keys are still checked and a
    // problem nearer the top can win.
    for (const auto& [key, node] : table) {
        if (key.str() != kKnotsKey && key.str() != kDegreesKey && key.str() != kWidenKey)
            Refuse(key.source(), "unknown key " + Printable(prefix + std::string(key.str())));
    }
    const toml::node* knots = table.get(kKnotsKey);
    const toml::node* degrees = table.get(kDegreesKey);
    const toml::node* widen = table.get(kWidenKey);
    // A table without any of the three keys leaves the correction as it came in.
    if (!knots && !degrees && !widen)
        return;
    if (!knots || !degrees || !widen) {
        // Names the first one missing, in the order speeds, angles, widening; with twa_deg alone
        // in the file that is tws_kn.
        const std::string_view missing = !knots ? kKnotsKey : !degrees ? kDegreesKey : kWidenKey;
        Refuse(table.source(),
            std::string(kTwaTable) + " has no " + std::string(missing) + "; it needs "
                + std::string(kKnotsKey) + ", " + std::string(kDegreesKey) + " and "
                + std::string(kWidenKey) + " together");
        return;
    }
    std::optional<std::vector<double>> trueKnots
        = Axis(*knots, prefix + std::string(kKnotsKey), kTableKnotsRange);
    std::optional<std::vector<double>> trueDegrees
        = Axis(*degrees, prefix + std::string(kDegreesKey), kTableDegreesRange);
    // Tested only after both axes were read, so that of two bad axes the one nearer the top is
    // told. The grid has to wait for them, since its size comes from theirs.
    if (!trueKnots || !trueDegrees)
        return;
    std::optional<std::vector<std::vector<double>>> widenDegrees
        = Widening(*widen, trueKnots->size(), trueDegrees->size());
    if (!widenDegrees)
        return;
    // Moved in together, which keeps the rows and columns of the grid equal in number to the
    // points of the axes.
    correction.trueKnots = std::move(*trueKnots);
    correction.trueDegrees = std::move(*trueDegrees);
    correction.widenDegrees = std::move(*widenDegrees);
}

// toml++ 3.3 and 3.4 reach __builtin_unreachable when some characters beyond ASCII stand where
// TOML allows whitespace (its issue 295). A boat file needs them in its comments alone, where
// toml++ tests no whitespace: the line of the first one outside a comment, or nothing.
std::optional<std::size_t> LineBeyondAscii(std::string_view text)
{
    // What the scan stands in: bare text, a comment, or one of TOML's four kinds of string. The
    // basic kinds know the backslash, the literal ones do not; the multi-line kinds go on past the
    // end of a line.
    enum class Context { kBare, kComment, kBasic, kLiteral, kMultiBasic, kMultiLiteral };
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    // A byte order mark is beyond ASCII but may open a file, so it is dropped before the scan;
    // anywhere later outside a comment it is refused.
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark)
        text.remove_prefix(kByteOrderMark.size());
    Context context = Context::kBare;
    bool escaped = false;
    std::size_t line = 1;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Whether the quotes stand here; if so, past them.
        const auto quotes = [&](std::string_view marks) {
            // Near the end of the text compare sees fewer characters than marks has, and finds
            // them unequal.
            if (text.compare(i, marks.size(), marks) != 0)
                return false;
            // One less than the length, because the loop's own ++i takes the last quote.
            i += marks.size() - 1;
            return true;
        };
        if (c == '\n') {
            ++line;
            // A backslash may end a line in a multi-line string. Left set, the flag would swallow
            // the first character of the next line, perhaps a quote that closes the string.
            escaped = false;
            if (context != Context::kMultiBasic && context != Context::kMultiLiteral)
                context = Context::kBare;
            continue;
        }
        if (context == Context::kComment)
            continue;
        // In UTF-8 each byte of a character beyond ASCII has its top bit set, so one byte is
        // enough to tell. This comes before the escape test, so a backslash in front does not hide
        // it.
        if (static_cast<unsigned char>(c) >= 0x80)
            return line;
        // Reads and clears the flag in one step, so a backslash covers just one character: in
        // "a\"b" the middle quote does not close the string, while in "a\\" the last one does.
        if (std::exchange(escaped, false))
            continue;
        switch (context) {
        case Context::kBare:
            // Three quotes are tried before one, or the opening of a multi-line string would pass
            // for an empty string and the start of another. An empty "" fails that test, opens at
            // its first quote and closes at its second.
            if (c == '#')
                context = Context::kComment;
            else if (quotes(R"(""")"))
                context = Context::kMultiBasic;
            else if (quotes("'''"))
                context = Context::kMultiLiteral;
            else if (c == '"')
                context = Context::kBasic;
            else if (c == '\'')
                context = Context::kLiteral;
            break;
        case Context::kBasic:
        case Context::kMultiBasic:
            if (c == '\\')
                escaped = true;
            else if (context == Context::kBasic ? c == '"' : quotes(R"(""")"))
                context = Context::kBare;
            break;
        case Context::kLiteral:
        case Context::kMultiLiteral:
            if (context == Context::kLiteral ? c == '\'' : quotes("'''"))
                context = Context::kBare;
            break;
        case Context::kComment:
            break;
        }
    }
    return std::nullopt;
}

// The whole of a regular file into text; what is wrong, or nothing.
std::optional<std::string> ReadWhole(const std::string& path, std::string& text)
{
    // Without O_NONBLOCK a named pipe would wait for a writer before it could be refused.
    const CFd fd(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat status {};
    // When the open fails, fstat is not run and cannot overwrite errno.
    if (!fd || fstat(fd.Get(), &status) != 0)
        return SystemErrorText(errno);
    // A folder can be opened for reading, so it has to be told apart here.
    if (S_ISDIR(status.st_mode))
        return "it is a folder";
    if (!S_ISREG(status.st_mode))
        return "it is not a regular file";
    char buffer[4096];
    for (;;) {
        const ssize_t got = read(fd.Get(), buffer, sizeof buffer);
        if (got == 0)
            return std::nullopt;
        // A signal broke off the read before it got anything; try again.
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return SystemErrorText(errno);
        // Counted while reading, not taken from the size in status, so a file that grows meanwhile
        // is bounded too. The test comes before the append: exactly 1048576 bytes pass, one more
        // does not.
        if (text.size() + static_cast<std::size_t>(got) > kMaxBytes)
            return "it is larger than 1 MiB, which no boat file is";
        text.append(buffer, static_cast<std::size_t>(got));
    }
}

} // namespace

// The path also serves as the name in the messages about the content.
std::optional<std::string> ReadBoatFile(const std::string& path, SReadingRules& rules)
{
    std::string text;
    if (const std::optional<std::string> error = ReadWhole(path, text))
        return "cannot read the boat file " + path + ": " + *error;
    return ReadBoatText(text, path, rules);
}

std::optional<std::string> ReadBoatText(
    std::string_view text, const std::string& name, SReadingRules& rules)
{
    // Has to come before toml::parse, which is what such characters must not reach.
    if (const std::optional<std::size_t> line = LineBeyondAscii(text))
        return name + ":" + std::to_string(*line)
            + ": only a comment may hold a character beyond ASCII";
    const toml::parse_result document = toml::parse(text);
    if (!document) {
        const toml::parse_error& error = document.error();
        return name + ":" + std::to_string(error.source().begin.line) + ":"
            + std::to_string(error.source().begin.column) + ": " + std::string(error.description());
    }
    // Starts from the caller's values, so a setting that the file does not name keeps the one it
    // had.
    SReadingRules read = rules;
    CBoatReader reader(name);
    reader.Read(document.table(), read);
    if (std::optional<std::string> problem = reader.Problem())
        return problem;
    // Reached only without a problem; on each earlier return the caller's rules are as they were.
    rules = std::move(read);
    return std::nullopt;
}
