/*
 * Defines the command line options that shape how a log is read, and applies them to a set of
 * rules. Each table entry pairs its help text with a function that checks a value and stores it,
 * returning an error text or nothing. FindReadingOption looks an entry up by name, and the
 * builder's Take applies it, replaying earlier options when a boat file comes after them.
 * OptionHelp lays out the help text in two columns.
 */
#include "ReadingOptions.h"

#include "BoatFile.h"
#include "SentenceDecoding.h"
#include "ValueRange.h"

#include <cmath>

// Gives nothing when the text does not parse, and also when it parses to an infinity or NaN, so
// callers get finite numbers alone.
std::optional<double> OptionNumber(const std::string& text)
{
    const std::optional<double> value = ParseDecimalField(text);
    if (!value || !std::isfinite(*value))
        return std::nullopt;
    return value;
}

// A null value name marks an option that takes no value, and its function ignores the string. The
// entry for --boat must stay at index kBoatOption, since Take knows it by its place in the table.
// Functions that return both a text and nullopt spell out their return type, as it cannot be
// deduced from the two.
const SReadingOption kReadingOptions[kReadingOptionCount] = {
    {"--boat", "FILE",
        "the corrections of the boat and its instruments from a TOML file, with the tables and "
        "keys of the man page; the other options override it, before or after it",
        [](SReadingRules& rules, const std::string& v) -> std::optional<std::string> {
            if (v.empty())
                return "--boat needs the name of a file";
            return ReadBoatFile(v, rules);
        }},
    {"--max-age", "SECONDS",
        "ignore a speed or heading older than this (default 5), by the log's time (RMC, ZDA), or "
        "by arrival on the network before it has one",
        [](SReadingRules& rules, const std::string& v) {
            return TakeOptionNumber("--max-age", kAgeRange, v, rules.maxAgeSeconds);
        }},
    {"--variation", "DEGREES",
        "the magnetic variation, east positive, taken before any that HDG or RMC gives",
        [](SReadingRules& rules, const std::string& v) {
            // Goes to rules.variation, which CInstrumentState takes as the given variation that
            // never ages. The boat's own variation is a separate rule, used there as the last
            // resort.
            return TakeOptionNumber("--variation", kVariationRange, v, rules.variation);
        }},
    {"--awa-offset", "DEG",
        "the wind vane reads DEG degrees too far to starboard (-45 to 45): every apparent wind "
        "angle is taken as the one measured less DEG before the true wind is computed",
        [](SReadingRules& rules, const std::string& v) {
            return TakeOptionNumber(
                "--awa-offset", kAwaOffsetRange, v, rules.corrections.awaOffset);
        }},
    {"--aws-factor", "F",
        "every apparent wind speed is multiplied by F (0.5 to 1.5) before the true wind is "
        "computed",
        [](SReadingRules& rules, const std::string& v) {
            return TakeOptionNumber(
                "--aws-factor", kAwsFactorRange, v, rules.corrections.awsFactor);
        }},
    {"--stw-factor", "F",
        "every speed through water is multiplied by F (0.5 to 1.5) before the true wind is "
        "computed",
        [](SReadingRules& rules, const std::string& v) {
            return TakeOptionNumber(
                "--stw-factor", kStwFactorRange, v, rules.corrections.stwFactor);
        }},
    {"--heading-offset", "DEG",
        "the compass reads DEG degrees too far clockwise (-45 to 45): every heading is taken as "
        "the one measured less DEG",
        [](SReadingRules& rules, const std::string& v) {
            return TakeOptionNumber(
                "--heading-offset", kHeadingOffsetRange, v, rules.corrections.headingOffset);
        }},
    {"--leeway-coefficient", "K",
        "the leeway in degrees is K (0 to 100) times the heel in degrees over the square of the "
        "speed through water in knots; 0, the default, for none",
        [](SReadingRules& rules, const std::string& v) {
            // With K 10, a heel of 20 degrees and 5 knots through the water, the leeway is 10 * 20
            // / 25 = 8 degrees.
            return TakeOptionNumber("--leeway-coefficient", kLeewayCoefficientRange, v,
                rules.corrections.leewayCoefficient);
        }},
    {"--current-window", "SECONDS",
        "the span of the vector mean of the current, the boat's motion over ground less its "
        "motion through the water (1 to 3600, default 60)",
        [](SReadingRules& rules, const std::string& v) {
            return TakeOptionNumber(
                "--current-window", kCurrentWindowRange, v, rules.currentWindowSeconds);
        }},
    {"--gps-fallback", nullptr,
        "without a recent speed through water, take the speed over ground instead, and without a "
        "heading the course over ground",
        [](SReadingRules& rules, const std::string&) -> std::optional<std::string> {
            rules.gpsFallback = true;
            return std::nullopt;
        }},
    {"--accept-no-checksum", nullptr,
        "read sentences that have no checksum, as some old instruments send; a line cut short "
        "cannot then be told from a whole one",
        [](SReadingRules& rules, const std::string&) -> std::optional<std::string> {
            rules.checksum = ChecksumRule::kOptional;
            return std::nullopt;
        }},
};

std::optional<std::string> CReadingRulesBuilder::Take(
    const SReadingOption& option, const std::string& value)
{
    // The boat file lays the ground that every other option overrides.
    if (&option == &kReadingOptions[kBoatOption]) {
        // Starts from the defaults, so a second boat file keeps nothing of the first. If the file
        // set a wind speed factor of 1.05 and --aws-factor 1.1 came earlier, the replay puts 1.1
        // back. Replaying in the order given lets the later of two equal options win, as it did at
        // first.
        SReadingRules rules;
        if (std::optional<std::string> error = option.apply(rules, value))
            return error;
        // Each took its value once, so it takes it again.
        for (const auto& [apply, given] : m_overrides)
            apply(rules, given);
        // Replaced only once the file has been read, so an error leaves the earlier rules as they
        // were.
        m_rules = std::move(rules);
        return std::nullopt;
    }
    if (std::optional<std::string> error = option.apply(m_rules, value))
        return error;
    // Recorded after it was accepted, so the replay holds no refused value.
    m_overrides.emplace_back(option.apply, value);
    return std::nullopt;
}

// The name must match in full. The pointer leads into the table itself, and that entry, not a
// copy, must go to Take, which compares addresses to find the boat option.
const SReadingOption* FindReadingOption(std::string_view name)
{
    for (const SReadingOption& option : kReadingOptions) {
        if (name == option.name)
            return &option;
    }
    return nullptr;
}

std::string OptionHelp(const std::string& names, const std::string& help)
{
    constexpr std::size_t kHelpColumn = 25, kWidth = 80;
    std::string text, line = "  " + names;
    // Names need at least two spaces before the help column, or they get a line of their own.
    // "--leeway-coefficient K" with its indent is 24 long, so its help starts on the next line.
    if (line.size() + 1 >= kHelpColumn) {
        text += line + "\n";
        line.clear();
    }
    for (std::size_t at = 0; at < help.size();) {
        std::size_t end = help.find(' ', at);
        end = end == std::string::npos ? help.size() : end;
        const std::string word = help.substr(at, end - at);
        // A line may be exactly 80 long. The first test lets a word too long for the width stand
        // on a line by itself, with no blank line put out before it.
        if (line.size() > kHelpColumn && line.size() + 1 + word.size() > kWidth) {
            text += line + "\n";
            line.clear();
        }
        // Pads a new line up to the help column, and puts one space between words after that.
        line += line.size() < kHelpColumn ? std::string(kHelpColumn - line.size(), ' ') : " ";
        line += word;
        at = end + 1;
    }
    return text + line + "\n";
}
