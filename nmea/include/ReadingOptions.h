#pragma once

#include "ReadingRules.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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
    kBoatOption,
    kMaxAgeOption,
    kVariationOption,
    kAwaOffsetOption,
    kAwsFactorOption,
    kStwFactorOption,
    kHeadingOffsetOption,
    kLeewayCoefficientOption,
    kCurrentWindowOption,
    kGpsFallbackOption,
    kAcceptNoChecksumOption,
    kReadingOptionCount
};

extern const SReadingOption kReadingOptions[kReadingOptionCount];

// The rules of a command line: those of its boat file, and over them every other reading
// option in its order, whether it comes before the file or after it.
class CReadingRulesBuilder
{
public:
    // What is wrong with the option's value, or nothing; the rules change only when nothing is.
    std::optional<std::string> Take(const SReadingOption& option, const std::string& value);
    const SReadingRules& Rules() const { return m_rules; }

private:
    SReadingRules m_rules;
    // Every option taken but the boat file, to lay again over a file named after it.
    std::vector<std::pair<SReadingOption::Apply, std::string>> m_overrides;
};

// The number an option is given, written as the fields of a sentence are: digits with at most
// one point and a sign, no exponent; nothing when it is not one, or too large for a double.
std::optional<double> OptionNumber(const std::string& text);

// The row of an option by its name, or nothing.
const SReadingOption* FindReadingOption(std::string_view name);

// The lines of --help for one option: its help beside its names, or below them when they are
// too long, wrapped at words to 80 columns.
std::string OptionHelp(const std::string& names, const std::string& help);
