/*
 * Converts between the text of a form field and a double, with the same result in any program
 * locale. Parsing skips blanks, measures a decimal prefix by hand and converts just that prefix,
 * so hex, inf and nan spellings are refused. Formatting switches the calling thread to the "C"
 * locale and back. Both directions share one locale object, created on first use.
 */
#include "FieldText.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <locale.h>

namespace {

constexpr std::size_t kMaxParsedChars = 31;

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}
bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::size_t SkipDigits(std::string_view text, std::size_t pos)
{
    while (pos < text.size() && IsDigit(text[pos]))
        ++pos;
    return pos;
}

// Length of the longest prefix that is a decimal floating-point number; 0 when there is none.
std::size_t DecimalPrefixLength(std::string_view text)
{
    std::size_t pos = 0;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-'))
        ++pos;
    const std::size_t intEnd = SkipDigits(text, pos);
    std::size_t end = intEnd;
    bool digits = intEnd > pos;
    if (end < text.size() && text[end] == '.') {
        const std::size_t fracEnd = SkipDigits(text, end + 1);
        digits = digits || fracEnd > end + 1;
        end = fracEnd;
    }
    if (!digits)
        return 0;
    // Without a digit after it the exponent is left out: "2e+" gives length 1, and
    // ParseFieldNumber then refuses the leftover "e+".
    if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
        std::size_t exp = end + 1;
        if (exp < text.size() && (text[exp] == '+' || text[exp] == '-'))
            ++exp;
        const std::size_t expEnd = SkipDigits(text, exp);
        if (expEnd > exp)
            end = expEnd;
    }
    return end;
}

locale_t CLocale()
{
    // Created once and kept for the life of the program, so no caller may free it.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t {});
    return cLocale;
}

double ConvertInCLocale(const std::string& number)
{
    return strtod_l(number.c_str(), nullptr, CLocale());
}

// snprintf in the "C" locale, whatever locale the program runs in: a decimal point always.
int FormatInCLocale(char* buffer, std::size_t size, const char* format, double value)
{
    // uselocale changes the calling thread alone; without the restore below, later code on this
    // thread would keep formatting in the "C" locale.
    const locale_t previous = uselocale(CLocale());
    const int length = std::snprintf(buffer, size, format, value);
    uselocale(previous);
    return length;
}

} // namespace

std::optional<double> ParseFieldNumber(std::string_view text)
{
    text = text.substr(0, kMaxParsedChars);
    std::size_t pos = 0;
    while (pos < text.size() && IsBlank(text[pos]))
        ++pos;
    text.remove_prefix(pos);
    const char first = text.empty() ? '\0' : text.front();

    const std::size_t length = DecimalPrefixLength(text);
    const double value = length ? ConvertInCLocale(std::string(text.substr(0, length))) : 0.0;
    // The value is 0 both for no number and for a real zero, so the first character decides: "0.0"
    // passes, ".0" and "-0" do not.
    if (value == 0 && first != '0')
        return std::nullopt;

    std::size_t rest = length;
    while (rest < text.size() && IsBlank(text[rest]))
        ++rest;
    if (rest != text.size())
        return std::nullopt;
    return value;
}

std::string FormatField(const char* format, double value)
{
    if (std::isnan(value))
        return "---";
    // Fields and labels need a few characters; only a huge value takes a second formatting.
    char buffer[32];
    // The size leaves out the terminating null, so a text of 32 characters is already cut off here
    // and takes the second path.
    const int size = FormatInCLocale(buffer, sizeof buffer, format, value);
    if (size < int(sizeof buffer))
        return std::string(buffer, static_cast<std::size_t>(size));
    std::string text(static_cast<std::size_t>(size), '\0');
    FormatInCLocale(text.data(), text.size() + 1, format, value);
    return text;
}

std::string FormatDirection(double degrees)
{
    std::string text = FormatField(kDirectionFormat, degrees);
    // Directions from 359.5 up round to 360, which is north again.
    if (text.compare(0, 3, "360") == 0)
        text.replace(0, 3, "000");
    return text;
}
