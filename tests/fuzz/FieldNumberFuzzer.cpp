// Any bytes as the text of an input field: the number parse and the field formats.
#include "FieldText.h"
#include "FuzzCheck.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <locale.h>
#include <optional>
#include <string>
#include <string_view>

namespace {

constexpr std::size_t kParsedChars = 31;

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

std::string_view TrimBlanks(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// The parse as the form field states it: within the first 31 characters and between blanks,
// a decimal number that strtod reads to its end, and a zero only when written with a '0' first.
std::optional<double> Expected(std::string_view field)
{
    const std::string number(TrimBlanks(field.substr(0, kParsedChars)));
    if (number.empty() || number.find_first_not_of("+-.0123456789eE") != std::string::npos)
        return std::nullopt;
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t {});
    char* end = nullptr;
    const double value = strtod_l(number.c_str(), &end, cLocale);
    if (end != number.c_str() + number.size() || (value == 0 && number.front() != '0'))
        return std::nullopt;
    return value;
}

// Same outcome, and the same bits when a number: -0 and 0 differ.
bool Same(std::optional<double> a, std::optional<double> b)
{
    if (!a || !b)
        return !a && !b;
    return *a == *b && std::signbit(*a) == std::signbit(*b);
}

struct FieldFormat
{
    const char* format;
    double maximum;
    // Half the last place the format writes.
    double rounding;
};

// Every value in a field's range is written in a text that parses back to it, less rounding
// and a trailing degree sign.
void CheckWrittenBack(double value)
{
    static constexpr std::string_view kDegree = "\u00B0";
    static constexpr FieldFormat kFormats[] = {{kSpeedFormat, 40, 0.05}, {kHeadingFormat, 360, 0.5},
        {kSpeedFormat, 60, 0.05}, {kAngleInputFormat, 180, 0.5},
        // A read-back angle reaches acos(-1) in degrees with pi taken as 3.14159.
        {kAngleFormat, 180.00015203962414, 0.5}};
    for (const FieldFormat& field : kFormats) {
        std::string text = FormatField(field.format, value);
        // Outside the range a negative value can read "-0", which is not a number.
        if (value < 0 || value > field.maximum)
            continue;
        if (text.size() >= kDegree.size()
            && text.compare(text.size() - kDegree.size(), kDegree.size(), kDegree) == 0)
            text.resize(text.size() - kDegree.size());
        const std::optional<double> back = ParseFieldNumber(text);
        Require(back.has_value(), "a value in range is written as a number");
        Require(std::abs(*back - value) <= field.rounding + 1e-9, "written back within rounding");
    }

    const std::string direction = FormatDirection(value);
    if (value >= 0 && value < 360) {
        Require(direction.size() == 5 && direction.find_first_not_of("0123456789") == 3
                && direction.compare(3, kDegree.size(), kDegree) == 0,
            "a direction is three digits and the degree sign");
        const int degrees = std::atoi(direction.substr(0, 3).c_str());
        Require(degrees <= 359, "a direction is 000 to 359");
        Require(std::abs(degrees - value) <= 0.5 || (degrees == 0 && value >= 359.5),
            "a direction is rounded to the degree");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string field(reinterpret_cast<const char*>(data), size);
    const std::optional<double> value = ParseFieldNumber(field);

    Require(Same(value, Expected(field)), "parse as the field states it");
    if (field.size() >= kParsedChars)
        Require(Same(value, ParseFieldNumber(field.substr(0, kParsedChars) + "x")),
            "characters after the 31st are ignored");
    if (field.size() + 2 <= kParsedChars)
        Require(Same(value, ParseFieldNumber(" " + field + "\t")), "blanks around are ignored");

    if (value)
        CheckWrittenBack(*value);
    return 0;
}
