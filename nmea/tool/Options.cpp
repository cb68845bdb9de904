/*
 * Turns the command line into an SOptions and prints the help, both from the one table kOptions.
 * ParseOptions walks the arguments, looks each option up in the table and either runs the row's
 * apply on the SOptions or passes the row's reading option to a rules builder; arguments that are
 * not options become sources. Errors travel back as text, with nothing meaning success, and the
 * first one ends the parsing. Only after the last argument are the rules taken from the builder
 * and the options checked against each other, so their order on the command line does not matter
 * to that check.
 */
#include "Options.h"

#include "Characters.h"
#include "ReadingOptions.h"
#include "ValueRange.h"

#include <algorithm>

namespace {

using Apply = std::optional<std::string> (*)(SOptions&, const std::string& value);

// One option: its names, the name of its value (none for a flag), its help, and what it does:
// apply, or for a reading option, its row, which the rules' builder takes.
struct SOption
{
    // Null in the rows without a short form, so test it before comparing or printing it.
    const char* shortName;
    const char* longName;
    // Also decides the parsing: with a name here ParseOptions insists on a value, with null it
    // refuses one.
    const char* valueName;
    const char* help;
    // Null in the rows made by ReadingOptionRow. ParseOptions looks at reading first and calls
    // apply only when that is null, so each row needs one of the two.
    Apply apply;
    const SReadingOption* reading = nullptr;
};

// Exactly two characters, and P is barred only in first place: "AP" passes, "PA" does not.
bool IsTalker(const std::string& text)
{
    return text.size() == 2 && text[0] != 'P'
        && std::all_of(text.begin(), text.end(), IsAddressCharacter);
}

// The flag is a template argument because Apply is a plain function pointer and cannot carry a
// captured member; each flag thus gets a function of its own.
template <bool SOptions::* flag>
std::optional<std::string> Set(SOptions& options, const std::string&)
{
    options.*flag = true;
    return std::nullopt;
}

// The result keeps the address of row, so row must live as long as kOptions. A temporary would
// bind to the parameter and leave the pointer dangling.
SOption ReadingOptionRow(const SReadingOption& row)
{
    return {nullptr, row.name, row.valueName, row.help, nullptr, &row};
}

SOption ReadingOptionRow(ReadingOptionIndex index)
{
    return ReadingOptionRow(kReadingOptions[index]);
}

// Only quorvane-nmea damps the apparent winds by an option: the window has its View, Damping.
const SReadingOption kDampingOption = {"--damping", "SECONDS",
    "compute from the vector mean of the apparent winds over this span (0 to 3600 seconds, "
    "default 0 for none), as the window's damping",
    [](SReadingRules& rules, const std::string& v) {
        return TakeOptionNumber("--damping", kDampingRange, v, rules.dampingSeconds);
    }};

// Shared by the plain arguments and --udp. Sources are appended in the order given, which is the
// order files are read in, and a source given twice is kept twice.
std::optional<std::string> AddSource(SOptions& options, const std::string& text)
{
    std::string error;
    const std::optional<SEndpoint> source = ParseSource(text, error);
    if (!source)
        return error;
    options.sources.push_back(*source);
    return std::nullopt;
}

// The order of the rows is the order of the help. A repeated option overwrites its earlier value,
// except that --to and --udp add to a list. Defaults named in the help are plain text, so a change
// to an initialiser in SOptions needs the same change here.
const SOption kOptions[] = {
    {nullptr, "--format", "FORMAT",
        "nmea: the input lines, with a true wind MWV and MWD after each apparent wind (the "
        "default); csv: one row per true wind, beside the instruments' own",
        [](SOptions& o, const std::string& v) -> std::optional<std::string> {
            // Lets CheckCombination tell a --format nmea that was typed from the default, which
            // has the same value in format.
            o.formatGiven = true;
            if (v == "nmea")
                o.format = SOptions::Format::kNmea;
            else if (v == "csv")
                o.format = SOptions::Format::kCsv;
            else
                return "--format must be nmea or csv, not '" + v + "'";
            return std::nullopt;
        }},
    {nullptr, "--to", "DEST",
        "where the output goes, repeatable: - (standard output, the default), "
        "udp://HOST:PORT[?interface=IF] (unicast, broadcast or multicast), tcp://[ADDRESS:]PORT (a "
        "server for any number of clients, address 127.0.0.1 unless given), "
        "serial://DEVICE[?baud=N] (a serial port); signalk+udp://HOST:PORT and "
        "signalk+tcp://[ADDRESS:]PORT send the computed values as Signal K deltas, for a Signal K "
        "server's data connection",
        [](SOptions& o, const std::string& v) -> std::optional<std::string> {
            std::string error;
            const std::optional<SEndpoint> destination = ParseDestination(v, error);
            if (!destination)
                return error;
            o.destinations.push_back(*destination);
            return std::nullopt;
        }},
    {nullptr, "--udp", "[ADDRESS:]PORT", "the same as the source udp://[ADDRESS:]PORT",
        [](SOptions& o, const std::string& v) { return AddSource(o, "udp://" + v); }},
    {nullptr, "--replace", nullptr,
        "leave out the instruments' own true wind (MWV with T, VWT, MWD), so that a plotter sees "
        "one true wind",
        [](SOptions& o, const std::string&) -> std::optional<std::string> {
            // Steps down from kAll only, so that --replace after --only-computed does not bring
            // input lines back. Since --only-computed sets kNone regardless, the two together give
            // kNone in either order.
            if (o.passThrough == PassThrough::kAll)
                o.passThrough = PassThrough::kAllButInstrumentTrueWind;
            return std::nullopt;
        }},
    {nullptr, "--only-computed", nullptr,
        "write only the sentences computed here, none of the input (to feed a multiplexer that "
        "sends back all it receives)",
        [](SOptions& o, const std::string&) -> std::optional<std::string> {
            o.passThrough = PassThrough::kNone;
            return std::nullopt;
        }},
    {nullptr, "--talker", "XX", "the talker of the sentences written (default II)",
        [](SOptions& o, const std::string& v) -> std::optional<std::string> {
            if (!IsTalker(v))
                return "--talker must be two capital letters or digits, not beginning with P "
                       "(proprietary), not '"
                    + v + "'";
            o.talker = v;
            return std::nullopt;
        }},
    ReadingOptionRow(kBoatOption),
    ReadingOptionRow(kMaxAgeOption),
    ReadingOptionRow(kVariationOption),
    ReadingOptionRow(kAwaOffsetOption),
    ReadingOptionRow(kAwsFactorOption),
    ReadingOptionRow(kStwFactorOption),
    ReadingOptionRow(kHeadingOffsetOption),
    ReadingOptionRow(kLeewayCoefficientOption),
    ReadingOptionRow(kCurrentWindowOption),
    ReadingOptionRow(kGpsFallbackOption),
    ReadingOptionRow(kDampingOption),
    ReadingOptionRow(kAcceptNoChecksumOption),
    {nullptr, "--replay", "SPEED",
        "send the lines of files at the pace of the log's own time (RMC, ZDA), SPEED times as fast "
        "(1: as recorded)",
        [](SOptions& o, const std::string& v) -> std::optional<std::string> {
            const std::optional<double> speed = OptionNumber(v);
            // Written as a negated comparison so that a NaN is refused along with 0 and negative
            // speeds. Fractions are fine: 0.5 plays at half the pace.
            if (!speed || !(*speed > 0))
                return "--replay must be a speed above 0, not '" + v + "'";
            o.replaySpeed = *speed;
            return std::nullopt;
        }},
    {nullptr, "--idle", "SECONDS",
        "a TCP source that has sent nothing for this long, 1 to 86400, is told and connected "
        "again (default 30)",
        [](SOptions& o, const std::string& v) -> std::optional<std::string> {
            const std::optional<double> seconds = OptionNumber(v);
            // Both ends are allowed. The comparison with floor refuses fractions, such as 1.5
            // against 1, and a NaN too, which is unequal even to itself.
            if (!seconds || *seconds < 1 || *seconds > 86400 || *seconds != std::floor(*seconds))
                return "--idle must be a whole number of seconds from 1 to 86400, not '" + v + "'";
            o.idleSeconds = *seconds;
            return std::nullopt;
        }},
    {nullptr, "--summary", nullptr,
        "how far the instruments' true wind lies from the computed one, on standard error at the "
        "end",
        Set<&SOptions::summary>},
    {nullptr, "--stats", nullptr,
        "counts of the lines read and skipped, and sent and lost per destination, on standard "
        "error at the end",
        Set<&SOptions::stats>},
    {nullptr, "--calibrate", nullptr,
        "find the tacks and gybes, and from them the corrections that the wind angle and the "
        "speed through water still need: a report on standard output instead of the lines of "
        "--format",
        Set<&SOptions::calibrate>},
    {nullptr, "--plot", "FILE.svg",
        "with --calibrate or --format csv: a picture of the true wind direction and speed over "
        "time, without and with the corrections",
        [](SOptions& o, const std::string& v) -> std::optional<std::string> {
            // An empty value gets here from --plot= or from an empty argument after --plot, as
            // ParseOptions counts both as a value given.
            if (v.empty())
                return "--plot needs the name of a file to write";
            o.plot = v;
            return std::nullopt;
        }},
    {nullptr, "--write-boat", "FILE",
        "with --calibrate: write the corrections found as a boat file, for --boat",
        [](SOptions& o, const std::string& v) -> std::optional<std::string> {
            if (v.empty())
                return "--write-boat needs the name of a file to write";
            o.writeBoat = v;
            return std::nullopt;
        }},
    {"-h", "--help", nullptr, "show this help and exit", Set<&SOptions::help>},
    {"-v", "--version", nullptr, "show the version and exit", Set<&SOptions::version>},
};

// Names must match in full; there are no abbreviations. The long name is compared without a null
// test, so every row needs one. The pointer returned is into kOptions and stays valid.
const SOption* FindOption(const std::string& name)
{
    for (const SOption& option : kOptions) {
        if (name == option.longName || (option.shortName && name == option.shortName))
            return &option;
    }
    return nullptr;
}

// What the options given together cannot do.
std::optional<std::string> CheckCombination(const SOptions& options)
{
    const bool network = options.ReadsNetwork();
    // The run reads either files or live sources, never both: as soon as one live source is open,
    // CRun::Read goes to ReadNetwork and the files would be passed over without a word.
    if (network
        && std::any_of(options.sources.begin(), options.sources.end(),
            [](const SEndpoint& source) { return !source.IsLive(); }))
        return "files and network or serial sources cannot be read together; give one or the "
               "other";
    // The speed is handed only to the reader of files, so with live sources it would have no
    // effect.
    if (network && options.replaySpeed)
        return "--replay paces files, not network or serial sources";
    // The choice of lines reaches only CNmeaWriter, which is not made for CSV or for a
    // calibration.
    if ((options.format == SOptions::Format::kCsv || options.calibrate)
        && options.passThrough != PassThrough::kAll)
        return "--replace and --only-computed choose the lines of --format nmea";
    // CRun::Report writes through m_standardOutput, which is set only when there is no destination
    // or one of them is "-". With --calibrate and just a UDP destination, that pointer would be
    // null.
    if (options.calibrate && (options.formatGiven || !options.destinations.empty()))
        return "--calibrate writes a report on standard output instead of the lines of --format; "
               "it takes no --format or --to";
    // The format is kNmea unless given, so --plot on its own is refused.
    if (options.plot && !options.calibrate && options.format != SOptions::Format::kCsv)
        return "--plot draws with --calibrate or --format csv";
    if (options.writeBoat && !options.calibrate)
        return "--write-boat writes what --calibrate finds";
    return std::nullopt;
}

} // namespace

// No sources at all means standard input, which counts as a file, so the answer is then false.
// Once CheckCombination has passed, one live source means that all of them are live.
bool SOptions::ReadsNetwork() const
{
    return std::any_of(
        sources.begin(), sources.end(), [](const SEndpoint& source) { return source.IsLive(); });
}

// With only network destinations this is false, and main then leaves standard output out of its
// search for an output that is also an input.
bool SOptions::WritesStandardOutput() const
{
    return calibrate || destinations.empty()
        || std::any_of(destinations.begin(), destinations.end(), [](const SEndpoint& destination) {
               return destination.kind == SEndpoint::Kind::kStandard;
           });
}

std::string UsageText()
{
    std::string text
        = "Usage: quorvane-nmea [OPTION]... [SOURCE]...\n"
          "Computes the true wind from NMEA 0183 apparent wind, speed through water and\n"
          "heading. A SOURCE is a FILE, - (standard input, the default), tcp://HOST:PORT\n"
          "(a client of a multiplexer, connecting again after a drop),\n"
          "udp://[ADDRESS:]PORT[?interface=IF] (datagrams to a numeric address, 127.0.0.1\n"
          "unless given; IF, a name or an address, the network of a multicast group),\n"
          "signalk+tcp://HOST:PORT (a Signal K server's stream, port 8375 as a rule) or\n"
          "serial://DEVICE[?baud=N] (a serial port, 8N1 at 4800, 9600, 19200, 38400,\n"
          "57600 or 115200 baud, 4800 unless given, opened again after it goes away).\n"
          "Lines may also be NMEA 2000 frames of a gateway, in its RAW form or as\n"
          "candump -L writes them, and Signal K deltas.\n"
          "Files are read in turn, each a log of its own; network and serial sources are\n"
          "read together until interrupted. Lines end in LF, CR LF or CR. A line longer than\n"
          "4096 bytes is counted and passes unchanged to standard output only; the network\n"
          "gets whole lines, ending in CR LF.\n"
          "\n";
    // A new row shows up in the help by itself, while the text on sources above is kept by hand.
    // Names come out as "-h, --help" or "--talker XX".
    for (const SOption& option : kOptions) {
        std::string names;
        if (option.shortName)
            names += std::string(option.shortName) + ", ";
        names += option.longName;
        if (option.valueName)
            names += std::string(" ") + option.valueName;
        text += OptionHelp(names, option.help);
    }
    text += "\nExit status: 0 when done or interrupted, 2 when an option, a source or a\n"
            "destination is wrong or the output cannot be written.\n";
    return text;
}

// On an error, options keeps what was set before it, and its rules are still those it came with.
// Parsing does not stop at --help, so a wrong argument after it is still reported instead of the
// help.
std::optional<std::string> ParseOptions(
    const std::vector<std::string>& arguments, SOptions& options)
{
    bool onlySources = false;
    CReadingRulesBuilder rules;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        // A copy, because an inline value is cut off it below.
        std::string argument = arguments[i];
        // A lone "-" is standard input, not an option. After "--" everything is a source, so that
        // a file named -a.log can be read.
        if (onlySources || argument == "-" || argument.empty() || argument[0] != '-') {
            if (std::optional<std::string> error = AddSource(options, argument))
                return error;
            continue;
        }
        if (argument == "--") {
            onlySources = true;
            continue;
        }
        std::optional<std::string> inlineValue;
        if (const std::size_t equals = argument.find('=');
            argument.rfind("--", 0) == 0 && equals != std::string::npos) {
            inlineValue = argument.substr(equals + 1);
            argument.resize(equals);
        }
        const SOption* option = FindOption(argument);
        if (!option)
            return "unknown option " + argument;
        // The test is whether there was an "=", not whether text followed it, so --stats= is
        // refused as well.
        if (!option->valueName && inlineValue)
            return "option " + argument + " takes no value";
        std::string value;
        // Without an inline value the next argument is taken whatever it looks like, and the loop
        // skips it. That lets "--to -" work, but also makes "--plot --stats" name a file
        // "--stats".
        if (option->valueName) {
            if (inlineValue)
                value = *inlineValue;
            else if (i + 1 < arguments.size())
                value = arguments[++i];
            else
                return "option " + argument + " needs a value";
        }
        if (std::optional<std::string> error
            = option->reading ? rules.Take(*option->reading, value) : option->apply(options, value))
            return error;
    }
    options.rules = rules.Rules();
    return CheckCombination(options);
}
