#pragma once

#include "Corrections.h"
#include "ReadingOptions.h"
#include "Readings.h"

#include <limits>
#include <optional>
#include <string>

// The values that a setting of the reading rules takes, the same from an option and from the
// boat file, and the words that say so: "--stw-factor must be WORDS, not 'x'".
struct SValueRange
{
    double min;
    double max;
    const char* words;

    // Never for nan.
    bool Holds(double value) const { return value >= min && value <= max; }
};

inline constexpr SValueRange kAgeRange {
    0, std::numeric_limits<double>::max(), "a number of seconds"};
inline constexpr SValueRange kVariationRange {
    -kMaxVariation, kMaxVariation, "a number of degrees from -180 to 180, east positive"};
inline constexpr SValueRange kAwaOffsetRange {
    -kMaxAwaOffset, kMaxAwaOffset, "degrees from -45 to 45"};
inline constexpr SValueRange kAwsFactorRange {
    kMinAwsFactor, kMaxAwsFactor, "a number from 0.5 to 1.5"};
inline constexpr SValueRange kStwFactorRange {
    kMinStwFactor, kMaxStwFactor, "a number from 0.5 to 1.5"};
inline constexpr SValueRange kHeadingOffsetRange {
    -kMaxHeadingOffset, kMaxHeadingOffset, "degrees from -45 to 45"};
inline constexpr SValueRange kLeewayCoefficientRange {
    0, kMaxLeewayCoefficient, "a number from 0 to 100"};
// A span longer than an hour would average across the turn of a tide.
inline constexpr SValueRange kCurrentWindowRange {1, 3600, "a number of seconds from 1 to 3600"};
inline constexpr SValueRange kDampingRange {0, 3600, "a number of seconds from 0 to 3600"};
// The points of the true wind angle table: no true wind is stronger than the strongest apparent
// wind with the fastest boat, 60 and 40 knots.
inline constexpr SValueRange kTableKnotsRange {0, 100, "knots from 0 to 100"};
inline constexpr SValueRange kTableDegreesRange {0, 180, "degrees from 0 to 180"};
inline constexpr SValueRange kTwaWidenRange {-kMaxTwaWiden, kMaxTwaWiden, "degrees from -30 to 30"};

// The number of an option, within its range, into value; what is wrong, or nothing.
template <typename Value>
std::optional<std::string> TakeOptionNumber(
    const char* option, const SValueRange& range, const std::string& text, Value& value)
{
    const std::optional<double> number = OptionNumber(text);
    if (!number || !range.Holds(*number))
        return std::string(option) + " must be " + range.words + ", not '" + text + "'";
    value = *number;
    return std::nullopt;
}
