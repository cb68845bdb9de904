#pragma once

#include <optional>
#include <string>
#include <string_view>

// Text of the form's fields, independent of any toolkit.

// The number parse of an input field: at most the first 31 characters, blanks and tabs around a
// decimal number in the "C" locale. A zero whose text does not start with '0' is not a number.
std::optional<double> ParseFieldNumber(std::string_view text);

// printf-style formatting of one value in the "C" locale, whatever the program's locale; a
// value that is not a number reads "---".
std::string FormatField(const char* format, double value);

// The true wind direction as "%03.0f°", always 000° to 359°.
std::string FormatDirection(double degrees);

// The fields' formats; the degree sign is U+00B0 in UTF-8.
inline constexpr const char* kSpeedFormat = "%4.1f";
inline constexpr const char* kHeadingFormat = "%03.0f";
inline constexpr const char* kAngleInputFormat = "%3.0f";
inline constexpr const char* kAngleFormat = "%3.0f\u00B0";
inline constexpr const char* kDirectionFormat = "%03.0f\u00B0";
