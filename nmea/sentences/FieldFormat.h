#pragma once

#include <optional>
#include <string>

// Numbers as output fields: fixed decimals in the "C" locale, empty when unknown or not a number.
void AppendFixed(std::string& out, double value, int decimals);
void AppendFixed(std::string& out, const std::optional<double>& value, int decimals);
// An angle that reads 0 rather than 360 once rounded.
void AppendDegrees(std::string& out, const std::optional<double>& degrees, int decimals);
