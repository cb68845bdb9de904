#include "FieldFormat.h"

#include <charconv>
#include <cmath>
#include <string_view>

void AppendFixed(std::string& out, double value, int decimals)
{
    if (!std::isfinite(value))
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
