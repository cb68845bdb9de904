#include "FieldFormat.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string_view>

namespace {

constexpr int kFastDecimals = 6;
constexpr double kPowersOfTen[kFastDecimals + 1] = {1, 10, 100, 1e3, 1e4, 1e5, 1e6};

// The digits of a value that is not near a tie, from one product with its power of ten: below
// 1e9 the product is within 1e-7 of the exact one, so a fraction more than 1e-6 from one half
// rounds the same as the exact decimal expansion that to_chars rounds. False, leaving out
// untouched, for any other value.
bool AppendFixedFast(std::string& out, double value, int decimals)
{
    if (decimals < 0 || decimals > kFastDecimals)
        return false;
    const double scaled = std::fabs(value) * kPowersOfTen[decimals];
    if (!(scaled < 1e9))
        return false;
    const double whole = std::floor(scaled);
    const double fraction = scaled - whole;
    if (std::fabs(fraction - 0.5) < 1e-6)
        return false;
    auto units = static_cast<std::uint64_t>(whole) + (fraction > 0.5 ? 1 : 0);
    char digits[24];
    char* end = digits + sizeof digits;
    char* at = end;
    for (int place = 0; place <= decimals || units != 0; ++place) {
        if (place == decimals && decimals > 0)
            *--at = '.';
        *--at = static_cast<char>('0' + units % 10);
        units /= 10;
    }
    if (std::signbit(value))
        *--at = '-';
    out.append(at, end);
    return true;
}

} // namespace

void AppendFixed(std::string& out, double value, int decimals)
{
    if (!std::isfinite(value))
        return;
    // to_chars is exact, but takes some five hundred instructions for a number.
    if (AppendFixedFast(out, value, decimals))
        return;
    char buffer[64];
    const auto result
        = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    if (result.ec == std::errc())
        out.append(buffer, result.ptr);
}

void AppendFixed(std::string& out, const std::optional<double>& value, int decimals)
{
    if (value)
        AppendFixed(out, *value, decimals);
}

void AppendDegrees(std::string& out, const std::optional<double>& degrees, int decimals)
{
    const std::size_t start = out.size();
    AppendFixed(out, degrees, decimals);
    if (std::string_view(out).substr(start).substr(0, 4) == "360."
        || std::string_view(out).substr(start) == "360") {
        out.resize(start);
        AppendFixed(out, 0.0, decimals);
    }
}
