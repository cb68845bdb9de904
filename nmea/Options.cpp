/*
 * Turns the command line into SOptions and holds the help text. ParseOptions walks the arguments
 * from left to right, storing a value once it has passed its check, and stops at the first mistake
 * with a message. Rules between options are checked after the walk, since they need the whole
 * line. The options may be partly filled when a message comes back, so they are meant for use when
 * nothing is returned. SplitListenAddress both checks the --udp text here and yields its two
 * parts.
 */
#include "Options.h"

#include "Readings.h"

#include <cmath>

namespace {

bool IsTalker(const std::string& text)
{
    if (text.size() != 2)
        return false;
    for (char c : text) {
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return false;
    }
    return true;
}

bool IsPort(const std::string& text)
{
    // At most five digits keep the sum at 99999 or less, so it cannot overflow before the last
    // test. Port 0 passes.
    if (text.empty() || text.size() > 5)
        return false;
    long port = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
        port = port * 10 + (c - '0');
    }
    return port <= 65535;
}

} // namespace

bool SplitListenAddress(const std::string& text, std::string& host, std::string& port)
{
    host = "127.0.0.1";
    port = text;
    if (!text.empty() && text[0] == '[') {
        const std::size_t close = text.find(']');
        // A colon must follow the closing bracket; the size is tested first so that there is a
        // character to compare.
        if (close == std::string::npos || close + 1 >= text.size() || text[close + 1] != ':')
            return false;
        host = text.substr(1, close - 1);
        port = text.substr(close + 2);
    } else if (const std::size_t colon = text.rfind(':'); colon != std::string::npos) {
        host = text.substr(0, colon);
        port = text.substr(colon + 1);
        // A colon left in the host means an IPv6 address without brackets, where the split is
        // ambiguous: ::1 would become host ":" and port 1, and is refused.
        if (host.find(':') != std::string::npos)
            return false;
    }
    return !host.empty() && IsPort(port);
}

std::string UsageText()
{
    // The ranges and defaults are spelled out by hand, so they have to be changed together with
    // kMaxAwaOffset, the factor limits and the initial values in SOptions.
    return "Usage: quorvane-nmea [OPTION]... [FILE]...\n"
           "       quorvane-nmea [OPTION]... --udp [ADDRESS:]PORT\n"
           "Computes the true wind from NMEA 0183 apparent wind, speed through water and heading.\n"
           "Reads the FILEs in turn, or standard input when there is none or FILE is -.\n"
           "\n"
           "  --format nmea    the input unchanged, with a true wind MWV and MWD after each\n"
           "                   apparent wind (the default)\n"
           "  --format csv     one row per true wind, beside the instruments' own\n"
           "  --summary        how far the instruments' true wind lies from the computed one,\n"
           "                   on standard error at the end\n"
           "  --stats          counts of the lines read and skipped, on standard error at the end\n"
           "  --calibrate      find the tacks and gybes, and from them the corrections the wind\n"
           "                   angle and the speed through water need; a report instead of the\n"
           "                   output of --format\n"
           "  --max-age SECONDS  ignore a speed or heading older than this (default 5)\n"
           "  --talker XX      the talker of the sentences written (default II)\n"
           "  --awa-offset DEG  the wind vane reads DEG degrees too far to starboard (-45 to 45);\n"
           "                   every apparent wind angle is corrected by it\n"
           "  --stw-factor F   every speed through water is multiplied by F (0.5 to 1.5)\n"
           "  --plot FILE.svg  with --calibrate or --format csv: a picture of the true wind\n"
           "                   direction and speed over time, with and without the corrections\n"
           "  --udp [ADDRESS:]PORT  listen for datagrams instead (address default 127.0.0.1)\n"
           "  -h, --help       show this help and exit\n"
           "  -v, --version    show the version and exit\n"
           "\n"
           "Exit status: 0 when done, 2 when an option, a file or the address is wrong.\n";
}

std::optional<std::string> ParseOptions(
    const std::vector<std::string>& arguments, SOptions& options)
{
    bool onlyFiles = false;
    // An option given twice keeps its last value, while file names add up in the order given.
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string argument = arguments[i];
        // A lone dash and an empty argument count as files too, and after "--" so does a name that
        // starts with a dash.
        if (onlyFiles || argument == "-" || argument.empty() || argument[0] != '-') {
            options.files.push_back(argument);
            continue;
        }
        if (argument == "--") {
            onlyFiles = true;
            continue;
        }
        std::optional<std::string> inlineValue;
        if (const std::size_t equals = argument.find('=');
            argument.rfind("--", 0) == 0 && equals != std::string::npos) {
            // A long option is split at its first equals sign, so --plot=a=b.svg has the value
            // a=b.svg. The argument is then cut to the bare name, which the comparisons below rely
            // on.
            inlineValue = argument.substr(equals + 1);
            argument.resize(equals);
        }
        // Taking the next argument moves i on, so that the loop does not read it again as an
        // option; call this once per option. The next argument is taken whatever it starts with,
        // which lets --awa-offset -3 work.
        const auto value = [&]() -> std::optional<std::string> {
            if (inlineValue)
                return inlineValue;
            if (i + 1 < arguments.size())
                return arguments[++i];
            return std::nullopt;
        };
        const bool takesValue = argument == "--format" || argument == "--max-age"
            || argument == "--talker" || argument == "--udp" || argument == "--awa-offset"
            || argument == "--stw-factor" || argument == "--plot";
        // Refuses --stats=yes, for example, instead of dropping the value silently.
        if (!takesValue && inlineValue)
            return "option " + argument + " takes no value";

        // Help and version just set a flag, so a mistake later in the line is still reported.
        if (argument == "-h" || argument == "--help") {
            options.help = true;
        } else if (argument == "-v" || argument == "--version") {
            options.version = true;
        } else if (argument == "--summary") {
            options.summary = true;
        } else if (argument == "--stats") {
            options.stats = true;
        } else if (argument == "--calibrate") {
            options.calibrate = true;
        } else if (takesValue) {
            const std::optional<std::string> given = value();
            if (!given)
                return "option " + argument + " needs a value";
            if (argument == "--format") {
                // Noted apart from the format itself, since --format nmea equals the default and
                // --calibrate must refuse it all the same.
                options.formatGiven = true;
                if (*given == "nmea")
                    options.format = SOptions::Format::kNmea;
                else if (*given == "csv")
                    options.format = SOptions::Format::kCsv;
                else
                    return "--format must be nmea or csv, not '" + *given + "'";
            } else if (argument == "--max-age") {
                const std::optional<double> seconds = ParseDecimalField(*given);
                if (!seconds || *seconds < 0 || !std::isfinite(*seconds))
                    return "--max-age must be a number of seconds, not '" + *given + "'";
                options.maxAgeSeconds = *seconds;
            } else if (argument == "--talker") {
                if (!IsTalker(*given))
                    return "--talker must be two capital letters or digits, not '" + *given + "'";
                options.talker = *given;
            } else if (argument == "--awa-offset") {
                const std::optional<double> degrees = ParseDecimalField(*given);
                if (!degrees || std::fabs(*degrees) > kMaxAwaOffset)
                    return "--awa-offset must be degrees from -45 to 45, not '" + *given + "'";
                options.corrections.awaOffset = *degrees;
            } else if (argument == "--stw-factor") {
                const std::optional<double> factor = ParseDecimalField(*given);
                if (!factor || *factor < kMinStwFactor || *factor > kMaxStwFactor)
                    return "--stw-factor must be a number from 0.5 to 1.5, not '" + *given + "'";
                options.corrections.stwFactor = *factor;
            } else if (argument == "--plot") {
                if (given->empty())
                    return "--plot needs the name of a file to write";
                options.plot = *given;
            } else {
                // The parts serve to check the form and are then dropped; the option keeps the
                // text as given.
                std::string host, port;
                if (!SplitListenAddress(*given, host, port))
                    return "--udp must be [ADDRESS:]PORT with a port of 0 to 65535, not '" + *given
                        + "'";
                options.udp = *given;
            }
        } else {
            return "unknown option " + argument;
        }
    }
    if (options.calibrate && options.formatGiven)
        return "--calibrate writes a report instead of --format output; give one or the other";
    // The default format is nmea, so --plot with neither of the two others is refused.
    if (options.plot && !options.calibrate && options.format != SOptions::Format::kCsv)
        return "--plot draws with --calibrate or --format csv";
    if (options.udp && !options.files.empty())
        return "--udp reads the network, not files; give one or the other";
    return std::nullopt;
}
