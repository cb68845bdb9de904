#pragma once

#include "ReadingRules.h"

#include <optional>
#include <string>
#include <string_view>

// The options that say how lines are read and values kept, the same in every program that reads
// instruments: a row each, with its name, the name of its value (none for a flag), its help and
// what it does to the rules.
struct SReadingOption
{
    using Apply = std::optional<std::string> (*)(SReadingRules& rules, const std::string& value);

    const char* name;
    const char* valueName;
    const char* help;
    // What is wrong with the value, or nothing.
    Apply apply;
};

enum ReadingOptionIndex {
    kMaxAgeOption,
    kVariationOption,
    kAwaOffsetOption,
    kStwFactorOption,
    kAcceptNoChecksumOption,
    kReadingOptionCount
};

extern const SReadingOption kReadingOptions[kReadingOptionCount];

// The number an option is given, written as the fields of a sentence are: digits with at most
// one point and a sign, no exponent; nothing when it is not one, or too large for a double.
std::optional<double> OptionNumber(const std::string& text);

// The row of an option by its name, or nothing.
const SReadingOption* FindReadingOption(std::string_view name);

// The lines of --help for one option: its help beside its names, or below them when they are
// too long, wrapped at words to 80 columns.
std::string OptionHelp(const std::string& names, const std::string& help);
