// Writes a synthetic log to standard output, and with --truth its truth as CSV to FILE:
//   nmea_synthetic_log [--seed N] [--hours H] [--awa-offset DEG] [--stw-factor F]
//                      [--heading hdg|hdt|vhw|none] [--clock rmc|zda] [--noise SCALE]
//                      [--wind-shift DEG] [--sudden-shift-every N] [--wider-board-every N]
//                      [--stw-factor-slope S] [--stw-factor-port F] [--stw-factor-starboard F]
//                      [--aws-factor F] [--heading-offset DEG] [--upwash DEG]
//                      [--current-set DEG] [--current-drift KNOTS] [--current-turn DEG_PER_HOUR]
//                      [--heel-scale DEG_PER_KNOT] [--leeway-coefficient K]
//                      [--xdr none|heel|roll] [--damping SECONDS] [--wind-oscillation DEG]
//                      [--wind-oscillation-minutes MIN] [--tack-on-header DEG]
//                      [--dropout-rate SHARE] [--duplicates] [--vtg] [--no-ground-track]
//                      [--no-speed-log] [--truth FILE]
#include "SyntheticLog.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace {

using NmeaTest::SSailingPlan;

// What the command line asks for. ReadArguments fills it starting from the plan's defaults; an
// empty truthPath means that no truth is written, so main tests it before WriteTruth.
struct SRequest
{
    SSailingPlan plan;
    std::string truthPath;
};

// What an option's value sets; false for a value it does not take.
using Setter = std::function<bool(SRequest&, const std::string&)>;

// One row of the table that ReadArguments searches. takesValue decides whether the next argument
// is consumed; where it is false, set is called with an empty text.
struct SOption
{
    const char* name;
    bool takesValue;
    Setter set;
};

// A finite number written whole, and whole where T is.
template <typename T> std::optional<T> ParseNumber(const std::string& text)
{
    // strtod stops at the first character it cannot use, so end tells whether the whole text was
    // read: "12x" leaves it at the x and is refused.
    char* end = nullptr;
    // strtod sets errno on overflow but does not clear it, so an earlier error would otherwise
    // refuse a good number.
    errno = 0;
    const double value = std::strtod(text.c_str(), &end);
    // An empty text needs its own test, since there *end is '\0' as after a full read. isfinite
    // turns away "inf" and "nan", which strtod accepts.
    if (text.empty() || *end != '\0' || errno != 0 || !std::isfinite(value))
        return std::nullopt;
    // The range is checked while the value is still a double, because casting one that does not
    // fit T is undefined. For the unsigned seed, "2.5" fails the floor test and "-1" the lower
    // limit, while "1e3" passes as 1000.
    if constexpr (std::is_integral_v<T>) {
        if (value != std::floor(value) || value < std::numeric_limits<T>::min()
            || value > std::numeric_limits<T>::max())
            return std::nullopt;
    }
    return static_cast<T>(value);
}

// T comes from the member the pointer names, so the same call reads whole numbers for seed and
// fractions for hours. A value that does not parse leaves the plan as it was.
template <typename T> Setter Number(T SSailingPlan::* field)
{
    return [field](SRequest& request, const std::string& text) {
        const std::optional<T> value = ParseNumber<T>(text);
        if (value)
            request.plan.*field = *value;
        return value.has_value();
    };
}

// Giving the option is what makes the optional hold a value, and with it the tack's own factor
// replaces stwFactor. A failed parse empties the field, which does no harm as ReadArguments then
// gives up the whole request.
Setter Tack(std::optional<double> SSailingPlan::* field)
{
    return [field](SRequest& request, const std::string& text) {
        request.plan.*field = ParseNumber<double>(text);
        return (request.plan.*field).has_value();
    };
}

template <typename T>
Setter Choice(T SSailingPlan::* field, std::initializer_list<std::pair<const char*, T>> choices)
{
    // The array behind an initializer_list lives only as long as the call's expression, while the
    // setter stays in kOptions, so the pairs are copied. The names themselves are string literals
    // and may stay pointers.
    const std::vector<std::pair<const char*, T>> kept(choices);
    return [field, kept](SRequest& request, const std::string& text) {
        for (const auto& [name, value] : kept)
            if (text == name) {
                request.plan.*field = value;
                return true;
            }
        return false;
    };
}

// The text is ignored: the option's presence alone writes the value, which is false for the --no-
// options.
Setter Flag(bool SSailingPlan::* field, bool value)
{
    return [field, value](SRequest& request, const std::string&) {
        request.plan.*field = value;
        return true;
    };
}

// Makes a table with one speed, one angle and one cell: "--upwash 3" gives {{0}, {0}, {{3}}}, a
// widening of 3 degrees.
bool SetUpwash(SRequest& request, const std::string& text)
{
    const std::optional<double> degrees = ParseNumber<double>(text);
    if (degrees)
        request.plan.upwash = {{0}, {0}, {{*degrees}}};
    return degrees.has_value();
}

bool SetTruthPath(SRequest& request, const std::string& text)
{
    request.truthPath = text;
    return !text.empty();
}

// The first row with the same name wins, so names must differ. A new option needs only a row here,
// with a setter that returns false for a value it refuses.
const SOption kOptions[] = {
    {"--seed", true, Number(&SSailingPlan::seed)},
    {"--hours", true, Number(&SSailingPlan::hours)},
    {"--awa-offset", true, Number(&SSailingPlan::awaOffset)},
    {"--stw-factor", true, Number(&SSailingPlan::stwFactor)},
    {"--noise", true, Number(&SSailingPlan::noise)},
    {"--wind-shift", true, Number(&SSailingPlan::windShift)},
    {"--sudden-shift-every", true, Number(&SSailingPlan::suddenShiftEvery)},
    {"--wider-board-every", true, Number(&SSailingPlan::widerBoardEvery)},
    {"--heading", true,
        Choice(&SSailingPlan::heading,
            {{"hdg", SSailingPlan::Heading::kHdg}, {"hdt", SSailingPlan::Heading::kHdt},
                {"vhw", SSailingPlan::Heading::kVhw}, {"none", SSailingPlan::Heading::kNone}})},
    {"--clock", true,
        Choice(&SSailingPlan::clock,
            {{"rmc", SSailingPlan::Clock::kRmc}, {"zda", SSailingPlan::Clock::kZda}})},
    {"--stw-factor-slope", true, Number(&SSailingPlan::stwFactorSlope)},
    {"--stw-factor-port", true, Tack(&SSailingPlan::stwFactorPort)},
    {"--stw-factor-starboard", true, Tack(&SSailingPlan::stwFactorStarboard)},
    {"--aws-factor", true, Number(&SSailingPlan::awsFactor)},
    {"--heading-offset", true, Number(&SSailingPlan::headingOffset)},
    {"--upwash", true, SetUpwash},
    {"--current-set", true, Number(&SSailingPlan::currentSet)},
    {"--current-drift", true, Number(&SSailingPlan::currentDrift)},
    {"--current-turn", true, Number(&SSailingPlan::currentTurnPerHour)},
    {"--heel-scale", true, Number(&SSailingPlan::heelScale)},
    {"--leeway-coefficient", true, Number(&SSailingPlan::leewayCoefficient)},
    {"--xdr", true,
        Choice(&SSailingPlan::heelSentence,
            {{"none", SSailingPlan::HeelSentence::kNone},
                {"heel", SSailingPlan::HeelSentence::kHeel},
                {"roll", SSailingPlan::HeelSentence::kRoll}})},
    {"--damping", true, Number(&SSailingPlan::damping)},
    {"--wind-oscillation", true, Number(&SSailingPlan::windOscillation)},
    {"--wind-oscillation-minutes", true, Number(&SSailingPlan::windOscillationMinutes)},
    {"--tack-on-header", true, Number(&SSailingPlan::tackOnHeader)},
    {"--dropout-rate", true, Number(&SSailingPlan::dropoutRate)},
    {"--duplicates", false, Flag(&SSailingPlan::duplicateApparent, true)},
    {"--vtg", false, Flag(&SSailingPlan::vtg, true)},
    {"--no-ground-track", false, Flag(&SSailingPlan::groundTrack, false)},
    {"--no-speed-log", false, Flag(&SSailingPlan::speedLog, false)},
    {"--truth", true, SetTruthPath},
};

// The request of the arguments, or none after saying which one is wrong.
std::optional<SRequest> ReadArguments(int argc, char** argv)
{
    SRequest request;
    // Options are applied in order, so one given twice keeps the later value.
    for (int i = 1; i < argc; ++i) {
        const std::string name = argv[i];
        const auto option = std::find_if(std::begin(kOptions), std::end(kOptions),
            [&name](const SOption& o) { return name == o.name; });
        const bool known = option != std::end(kOptions);
        // The next argument is taken as the value whatever it looks like: in "--hours --vtg" the
        // text "--vtg" goes to hours and fails as a number. At the end of the line the value stays
        // empty, which the next test refuses.
        const std::string value = known && option->takesValue && i + 1 < argc ? argv[++i] : "";
        // known must be tested first, because option is the end of the table for an unknown name
        // and must not be dereferenced.
        if (!known || (option->takesValue && value.empty()) || !option->set(request, value)) {
            std::fprintf(stderr, "nmea_synthetic_log: bad argument %s%s%s\n", name.c_str(),
                value.empty() ? "" : " ", value.c_str());
            return std::nullopt;
        }
    }
    return request;
}

// False when the file cannot be opened or closed. Closing writes out what is still buffered, so an
// error at that last step counts too.
bool WriteTruth(const std::string& path, const std::vector<NmeaTest::SSyntheticTruth>& truth)
{
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (!file)
        return false;
    // The names stand in the order of the values printed below, one for one; a new field has to go
    // into both and into the format.
    std::fputs(
        "seconds,heading,ctw,stw,leeway,heel,twd,tws,twa,gwd,gws,set,drift,vmg,variation\n", file);
    for (const NmeaTest::SSyntheticTruth& t : truth)
        std::fprintf(file,
            "%.0f,%.3f,%.3f,%.3f,%.3f,%.3f,%.3f,%.3f,%.3f,%.3f,%.3f,%.3f,%.3f,%.3f,%.1f\n",
            t.seconds, t.heading, t.courseThroughWater, t.waterKnots, t.leeway, t.heel,
            t.trueDirection, t.trueKnots, t.trueAngle, t.groundDirection, t.groundKnots,
            t.currentSet, t.currentDrift, t.vmg, t.variation);
    return std::fclose(file) == 0;
}

} // namespace

// Exits with 0 once the text is written whole, and with 2 for a bad argument or a failed write.
int main(int argc, char** argv)
{
    const std::optional<SRequest> request = ReadArguments(argc, argv);
    if (!request)
        return 2;
    const NmeaTest::SSyntheticLog log = NmeaTest::MakeSyntheticLog(request->plan);
    // The truth goes first, so that when its file cannot be written nothing has yet gone to
    // standard output.
    if (!request->truthPath.empty() && !WriteTruth(request->truthPath, log.truth)) {
        std::fprintf(stderr, "nmea_synthetic_log: cannot write %s\n", request->truthPath.c_str());
        return 2;
    }
    // fwrite returns how many bytes it took, and fewer than the text has, as on a full disk, is a
    // failure.
    return std::fwrite(log.text.data(), 1, log.text.size(), stdout) == log.text.size() ? 0 : 2;
}
