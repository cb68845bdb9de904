#include "ReadingOptions.h"

#include "Corrections.h"
#include "SentenceDecoding.h"

#include <cmath>

std::optional<double> OptionNumber(const std::string& text)
{
    const std::optional<double> value = ParseDecimalField(text);
    if (!value || !std::isfinite(*value))
        return std::nullopt;
    return value;
}

const SReadingOption kReadingOptions[kReadingOptionCount] = {
    {"--max-age", "SECONDS",
        "ignore a speed or heading older than this (default 5), by the log's time (RMC, ZDA), or "
        "by arrival on the network before it has one",
        [](SReadingRules& rules, const std::string& v) -> std::optional<std::string> {
            const std::optional<double> seconds = OptionNumber(v);
            if (!seconds || *seconds < 0)
                return "--max-age must be a number of seconds, not '" + v + "'";
            rules.maxAgeSeconds = *seconds;
            return std::nullopt;
        }},
    {"--variation", "DEGREES",
        "the magnetic variation, east positive, when no HDG or RMC gives one",
        [](SReadingRules& rules, const std::string& v) -> std::optional<std::string> {
            const std::optional<double> degrees = OptionNumber(v);
            if (!degrees || std::fabs(*degrees) > kMaxVariation)
                return "--variation must be a number of degrees from -180 to 180, east positive, "
                       "not '"
                    + v + "'";
            rules.variation = *degrees;
            return std::nullopt;
        }},
    {"--awa-offset", "DEG",
        "the wind vane reads DEG degrees too far to starboard (-45 to 45): every apparent wind "
        "angle is taken as the one measured less DEG before the true wind is computed",
        [](SReadingRules& rules, const std::string& v) -> std::optional<std::string> {
            const std::optional<double> degrees = OptionNumber(v);
            if (!degrees || std::fabs(*degrees) > kMaxAwaOffset)
                return "--awa-offset must be degrees from -45 to 45, not '" + v + "'";
            rules.corrections.awaOffset = *degrees;
            return std::nullopt;
        }},
    {"--stw-factor", "F",
        "every speed through water is multiplied by F (0.5 to 1.5) before the true wind is "
        "computed",
        [](SReadingRules& rules, const std::string& v) -> std::optional<std::string> {
            const std::optional<double> factor = OptionNumber(v);
            if (!factor || *factor < kMinStwFactor || *factor > kMaxStwFactor)
                return "--stw-factor must be a number from 0.5 to 1.5, not '" + v + "'";
            rules.corrections.stwFactor = *factor;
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
    if (line.size() + 1 >= kHelpColumn) {
        text += line + "\n";
        line.clear();
    }
    for (std::size_t at = 0; at < help.size();) {
        std::size_t end = help.find(' ', at);
        end = end == std::string::npos ? help.size() : end;
        const std::string word = help.substr(at, end - at);
        if (line.size() > kHelpColumn && line.size() + 1 + word.size() > kWidth) {
            text += line + "\n";
            line.clear();
        }
        line += line.size() < kHelpColumn ? std::string(kHelpColumn - line.size(), ' ') : " ";
        line += word;
        at = end + 1;
    }
    return text + line + "\n";
}
