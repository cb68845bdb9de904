/*
 * Turns a finished calibration into the text a user reads: first a line for each manoeuvre, then
 * lines of a key and its value, then notes and a closing verdict. CalibrationReport hands its
 * arguments to CReport, whose sections append in turn to one string. The values are what is left
 * to correct on top of the corrections given, worked out by SRemaining as ratios for the log's
 * factors and differences for the widening. Doubts judges the same calibration on its own, and the
 * verdict reads the list of doubts stored in the calibration, so that list must be filled before
 * the report is made.
 */
#include "CalibrationReport.h"

#include "FieldFormat.h"
#include "LogTime.h"

#include <cmath>

using namespace TrustRules;

namespace {

// The true winds of a manoeuvre with some corrections.
struct STrueWinds
{
    STrueWind before, after;
    bool directions = false;

    // Solves both stretches with the same corrections, so that the two winds differ by the
    // manoeuvre and not by the correction. Whether the directions can be compared comes from the
    // manoeuvre alone, and so is the same for the given and the found corrections.
    STrueWinds(const SManoeuvre& m, const SInstrumentCorrections& corrections)
        : before(m.before.Solve(corrections))
        , after(m.after.Solve(corrections))
        , directions(m.DirectionsComparable())
    { }
};

void AppendNumber(std::string& out, double value, int decimals)
{
    out += ReportNumber(value, decimals);
}

std::string Number(double value, int decimals)
{
    return ReportNumber(value, decimals);
}

// "X (+- U)", or "X degrees (+- U)".
std::string WithError(double value, double error, int decimals, const char* unit = "")
{
    return Number(value, decimals) + unit + " (+- " + Number(error, decimals) + ")";
}

std::string NotFitted(const std::string& why)
{
    return "not fitted (" + why + ")";
}

// The directions are left out, not printed as a placeholder, when they cannot be compared across
// the manoeuvre; the angles are there in either case.
void AppendWinds(std::string& out, const STrueWinds& winds)
{
    if (winds.directions) {
        out += "twd ";
        AppendDegrees(out, DirectionOf(winds.before), 1);
        out += " -> ";
        AppendDegrees(out, DirectionOf(winds.after), 1);
        out += ", ";
    }
    out += "twa ";
    AppendNumber(out, winds.before.SignedAngle(), 1);
    out += " -> ";
    AppendNumber(out, winds.after.SignedAngle(), 1);
}

// As the report prints it, so that what reads the same counts the same.
double Printed(double degrees)
{
    // Rounds to one decimal, as Number(value, 1) prints: 4.26 and 4.34 both become 4.3.
    return std::round(degrees * 10) / 10;
}

// With nothing to compare against, a before that is not a number counts as not worse. The other
// way round, an after that is not a number against a real before fails the comparison and counts
// as worse. The allowance is added after the rounding, in degrees.
bool NotWorse(double after, double before)
{
    return std::isnan(before) || Printed(after) <= Printed(before) + kHeldOutAllowance;
}

// A negative number stands for a log and not for a date: -3 gives "log 3". Zero and above count
// days of 86400 seconds, and the first ten characters of the formatted time are kept as the name.
std::string DayName(long day)
{
    if (day < 0)
        return "log " + std::to_string(-day);
    return FormatLogTime(static_cast<double>(day) * 86400, true).substr(0, 10);
}

// Builds the report in one pass. It keeps references to its arguments, so it must not outlive
// them.
class CReport
{
public:
    CReport(const SCalibration& c, const std::vector<SManoeuvre>& manoeuvres,
        const SReportCounts& counts)
        : m_c(c)
        , m_manoeuvres(manoeuvres)
        , m_counts(counts)
        , m_remaining {c.given, c.found}
    { }

    // The order of the calls is the order of the report. The text is moved out at the end, which a
    // member needs said explicitly to avoid a copy, so call this once for each object.
    std::string Text()
    {
        Manoeuvres();
        Values();
        Changes();
        Notes();
        Verdict();
        return std::move(m_out);
    }

private:
    void Line(const char* key, const std::string& value)
    {
        m_out += std::string(key) + ": " + value + "\n";
    }

    void Manoeuvres()
    {
        for (const SManoeuvre& m : m_manoeuvres) {
            m_out += m.gybe ? "gybe" : "tack";
            m_out += " at " + FormatLogTime(m.seconds, m.dated) + ": ";
            AppendWinds(m_out, STrueWinds(m, m_c.given));
            m_out += "; corrected: ";
            AppendWinds(m_out, STrueWinds(m, m_c.found));
            m_out += '\n';
        }
        std::uint64_t rejected = 0;
        std::string reasons;
        // The index is cast to the rejection it counts, so the array must stay in the order of
        // that enum. The first count that is not zero opens the bracket and later ones add a
        // comma: counts of 0, 3 and 2 give a total of 5 and two reasons. The bracket is closed
        // below only when something was counted.
        for (std::size_t i = 0; i < m_counts.rejections.size(); ++i) {
            const std::uint64_t count = m_counts.rejections[i];
            if (count == 0)
                continue;
            rejected += count;
            reasons += reasons.empty() ? " (" : ", ";
            reasons += RejectionName(static_cast<ManoeuvreRejection>(i));
            reasons += ": " + std::to_string(count);
        }
        if (rejected != 0)
            m_out += "changes of side not used: " + std::to_string(rejected) + reasons + ")\n";
    }

    // Only the error is taken from the estimate, which must hold a value; the factor printed is
    // the one remaining. The error belongs to the whole factor, so it is divided by the given one
    // to fit the ratio: an error of 0.011 with 1.10 given prints as 0.010.
    std::string LogFactor(const std::optional<SEstimate>& tack, std::optional<bool> port) const
    {
        return WithError(m_remaining.LogFactor(port), tack->error / Given(port), 3);
    }

    // One knot put through the given corrections comes out as the factor of that tack; without a
    // tack the common factor serves.
    double Given(std::optional<bool> port) const
    {
        return port ? m_c.given.WaterKnots(1, *port) : m_c.given.stwFactor;
    }

    // A key is printed even when its value was not fitted, with the reason in its place, so that a
    // reader finds the same keys in each report.
    void Values()
    {
        const SSpeedFit& speed = m_c.speed;
        Line("manoeuvres", std::to_string(m_manoeuvres.size()));
        Line("awa-offset",
            m_manoeuvres.empty()
                ? NotFitted("no manoeuvres")
                : WithError(m_remaining.Offset(), m_c.wind.offset.error, 2, " degrees"));
        // The speed over ground takes precedence over the jumps of the manoeuvres. When neither
        // gave a factor, both reasons are printed.
        if (speed.Fitted())
            Line("stw-factor", LogFactor(speed.factor, std::nullopt));
        else if (m_c.FactorFromJumps() && !m_manoeuvres.empty())
            Line("stw-factor", LogFactor(m_c.wind.factor, std::nullopt));
        else
            Line("stw-factor",
                NotFitted(speed.notFitted + "; from the manoeuvres: " + m_c.factorNotFitted));
        // The tacks have factors of their own only from the speed over ground, never from the
        // jumps. Even with that speed one tack may lack a fit, and then only its own line says so.
        for (const bool port : {true, false}) {
            const std::optional<SEstimate>& tack = port ? speed.port : speed.starboard;
            const char* key = port ? "stw-factor-port" : "stw-factor-starboard";
            if (!speed.Fitted())
                Line(key, NotFitted("no speed over ground: " + speed.notFitted));
            else if (!tack)
                Line(key, NotFitted(speed.tacksNotFitted));
            else
                Line(key, LogFactor(tack, port));
        }
        // The error is scaled by the given factor, as for the log.
        Line("aws-factor",
            m_c.windSpeed.Fitted() ? WithError(m_remaining.WindFactor(),
                                         m_c.windSpeed.factor.error / m_c.given.awsFactor, 3)
                                   : NotFitted(m_c.windSpeed.notFitted));
        // An offset adds to the one given, so its error needs no scaling, unlike a factor's.
        if (speed.headingOffset)
            Line("heading-offset",
                WithError(m_remaining.HeadingOffset(), speed.headingOffset->error, 2, " degrees"));
        else
            Line("heading-offset",
                NotFitted(speed.Fitted() ? "the heading is magnetic and no variation is known"
                                         : "no speed over ground: " + speed.notFitted));
        Table();
    }

    // An infinite error marks a cell that was not fitted. For the others the value is read back
    // from the correction tables at the band's own row and column, not from the cell, so that what
    // was given already is taken off.
    std::string Widening(const SWindFitBand& band, bool downwind) const
    {
        const SEstimate& cell = downwind ? band.downwind : band.upwind;
        if (!std::isfinite(cell.error))
            return NotFitted(downwind ? m_c.downwindNotFitted : m_c.upwindNotFitted);
        using namespace CalibrationRules;
        const double remaining
            = m_remaining.Widening(band.knots, downwind ? kDownwindColumn : kUpwindColumn);
        return WithError(remaining, cell.error, 2, " degrees");
    }

    void Table()
    {
        if (m_c.wind.bands.empty()) {
            // With no bands there is one line for the whole table. A reason shared by upwind and
            // downwind is given once, and when both are empty the lack of manoeuvres is the
            // reason.
            std::string why = m_c.upwindNotFitted;
            if (m_c.downwindNotFitted != why)
                why += "; downwind, " + m_c.downwindNotFitted;
            Line("twa-correction", NotFitted(why.empty() ? "no manoeuvres" : why));
            return;
        }
        // The key is repeated, one line for each band, so a reader of the report must not keep
        // just one of them.
        for (const SWindFitBand& band : m_c.wind.bands)
            Line("twa-correction",
                "tws " + Number(band.knots, 1) + " knots: upwind " + Widening(band, false)
                    + ", downwind " + Widening(band, true));
    }

    // A median that does not exist prints as "nan degrees"; the key is not dropped.
    void Changes()
    {
        const auto degrees
            = [this](const char* key, double value) { Line(key, Number(value, 1) + " degrees"); };
        degrees("twd-jump-before", m_c.before.jump);
        degrees("twd-jump-after", m_c.after.jump);
        degrees("twa-mirror-before", m_c.before.mirror);
        degrees("twa-mirror-after", m_c.after.mirror);
        // Nothing is fitted to the readings as they came, so that each manoeuvre's change
        // before the corrections is its own.
        degrees("held-out-jump-before", m_c.before.jump);
        degrees("held-out-jump-after", m_c.heldOutAfter.jump);
        degrees("held-out-mirror-before", m_c.before.mirror);
        degrees("held-out-mirror-after", m_c.heldOutAfter.mirror);
    }

    void Notes()
    {
        // The values above leave out what was given, so they cannot be used alone when something
        // was. This line has the totals, written as options.
        if (!m_c.given.IsIdentity()) {
            m_out += "In all, with the corrections given: --awa-offset ";
            AppendFixed(m_out, m_c.found.awaOffset, 2);
            m_out += " --stw-factor ";
            AppendFixed(m_out, m_c.found.stwFactor, 3);
            // The vane offset and the log's factor are in the line regardless; these two only when
            // they were fitted.
            if (m_c.windSpeed.Fitted()) {
                m_out += " --aws-factor ";
                AppendFixed(m_out, m_c.found.awsFactor, 3);
            }
            if (m_c.speed.headingOffset) {
                m_out += " --heading-offset ";
                AppendFixed(m_out, m_c.found.headingOffset, 2);
            }
            m_out += '\n';
        }
        if (m_c.speed.TacksDiffer())
            m_out += "The log's factors on the two tacks differ by more than their errors: each "
                     "tack takes its own.\n";
        if (m_c.FactorFromJumps() && !m_manoeuvres.empty())
            m_out += "Without a speed over ground (" + m_c.speed.notFitted
                + ") the log's factor rests on the jumps, and takes up any error that widens the "
                  "true wind angles alike on both tacks.\n";
        // A single day would only repeat the fit of the whole.
        if (m_c.days.size() > 1) {
            for (const SDayCalibration& day : m_c.days) {
                m_out += "day " + DayName(day.day) + ": " + std::to_string(day.manoeuvres)
                    + " manoeuvres, awa-offset ";
                m_out += std::isfinite(day.offset.error)
                    ? WithError(day.offset.value, day.offset.error, 2)
                    : std::string("not fitted");
                m_out += ", stw-factor ";
                m_out += std::isfinite(day.factor.error)
                    ? WithError(day.factor.value, day.factor.error, 3)
                    : std::string("not fitted");
                m_out += '\n';
            }
        }
        if (m_counts.repeated != 0)
            m_out += std::to_string(m_counts.repeated)
                + " manoeuvres were found again in another log and count once.\n";
        if (m_counts.untimed != 0)
            m_out += std::to_string(m_counts.untimed)
                + " true winds without a log time (RMC or ZDA) could not be used.\n";
    }

    // Any doubt replaces the summary altogether, so the two never appear together.
    void Verdict()
    {
        const std::size_t n = m_manoeuvres.size();
        if (!m_c.doubts.empty()) {
            std::string doubts;
            for (const std::string& doubt : m_c.doubts)
                doubts += (doubts.empty() ? "" : "; ") + doubt;
            m_out += "The estimate cannot be trusted: " + doubts + ".\n";
            return;
        }
        m_out += "The estimate rests on " + std::to_string(n)
            + " manoeuvres, each predicted from the others: the median ";
        // Without a median jump the sentence runs straight on to the mirror, and its end says what
        // could not be told.
        if (!std::isnan(m_c.before.jump))
            m_out += "jump goes from " + Number(m_c.before.jump, 1) + " to "
                + Number(m_c.heldOutAfter.jump, 1) + " degrees and the ";
        m_out += "mirror from " + Number(m_c.before.mirror, 1) + " to "
            + Number(m_c.heldOutAfter.mirror, 1) + " degrees";
        m_out += std::isnan(m_c.before.jump)
            ? "; without a heading the steadiness of the wind cannot be told.\n"
            : ".\n";
    }

    const SCalibration& m_c;
    const std::vector<SManoeuvre>& m_manoeuvres;
    const SReportCounts& m_counts;
    SRemaining m_remaining;
    std::string m_out;
};

} // namespace

std::string ReportNumber(double value, int decimals)
{
    // Values that are not finite are spelled out here, so AppendFixed sees only finite ones and
    // the text is the same on every platform.
    if (std::isnan(value))
        return "nan";
    if (std::isinf(value))
        return value > 0 ? "inf" : "-inf";
    std::string text;
    AppendFixed(text, value, decimals);
    // A small negative value that rounds to nothing.
    if (text.find_first_not_of("-0.") == std::string::npos && text[0] == '-')
        text.erase(0, 1);
    // By now -0.004 at two decimals, formatted as "-0.00", has lost its sign and reads "0.00".
    return text;
}

// The factor still to apply after the given one: 1.10 given and 1.155 found leave 1.05. The given
// factor must not be zero.
double SRemaining::LogFactor(std::optional<bool> port) const
{
    if (!port)
        return found.stwFactor / given.stwFactor;
    return found.WaterKnots(1, *port) / given.WaterKnots(1, *port);
}

// Both tables are read at the same speed and angle: 3.5 degrees found against 1.0 given leave 2.5.
double SRemaining::Widening(double knots, double degrees) const
{
    return found.twaCorrection.WidenAt(knots, degrees)
        - given.twaCorrection.WidenAt(knots, degrees);
}

// The tests are independent and each adds its own sentence, so one calibration may gather several.
// An empty list means that no test failed. The result is only returned; the caller has to store it
// for the verdict.
std::vector<std::string> Doubts(const SCalibration& c, std::size_t manoeuvres)
{
    std::vector<std::string> doubts;
    if (manoeuvres < kMinManoeuvres)
        doubts.push_back("only " + std::to_string(manoeuvres) + " usable manoeuvres, and at least "
            + std::to_string(kMinManoeuvres) + " are needed");
    // Either measure getting worse is enough, and both are then quoted. Where there is no median
    // before, as without manoeuvres, that measure raises nothing.
    if (!NotWorse(c.heldOutAfter.jump, c.before.jump)
        || !NotWorse(c.heldOutAfter.mirror, c.before.mirror)) {
        std::string doubt = "the corrections do not hold for manoeuvres left out of the fit (the "
                            "median ";
        if (!std::isnan(c.before.jump))
            doubt += "jump goes from " + Number(c.before.jump, 1) + " to "
                + Number(c.heldOutAfter.jump, 1) + " degrees, the ";
        doubt += "mirror from " + Number(c.before.mirror, 1) + " to "
            + Number(c.heldOutAfter.mirror, 1) + ")";
        doubts.push_back(doubt);
    }
    // Twice the error is held against the limit and quoted: an error of 0.4 reads as 0.80. An
    // infinite error exceeds the limit too. Without manoeuvres the first doubt has said enough.
    if (manoeuvres > 0 && 2 * c.wind.offset.error > kMaxOffsetUncertainty)
        doubts.push_back("the vane offset is known only to +- " + Number(2 * c.wind.offset.error, 2)
            + " degrees (twice its error, from " + std::to_string(manoeuvres) + " manoeuvres), and "
            + Number(kMaxOffsetUncertainty, 2) + " is needed");
    // The same precedence as in the report's values. The pointer stays null when no factor was
    // fitted, and its uncertainty then raises no doubt.
    const SEstimate* factor = c.speed.Fitted()  ? &c.speed.factor
        : c.FactorFromJumps() && manoeuvres > 0 ? &c.wind.factor
                                                : nullptr;
    if (factor && 2 * factor->error > kMaxFactorUncertainty)
        doubts.push_back("the log's factor is known only to +- " + Number(2 * factor->error, 3)
            + " (twice its error, from "
            + (c.speed.Fitted() ? "the speed over ground" : "the jumps") + "), and "
            + Number(kMaxFactorUncertainty, 3) + " is needed");
    // Building the pairs turns both texts into plain pointers, which gives the two pairs one type
    // although the texts differ in length; the list in the loop needs that.
    for (const auto& [agreement, what] :
        {std::pair {&c.offsetDays, "offsets"}, std::pair {&c.factorDays, "log's factors"}}) {
        if (!agreement->agree)
            doubts.push_back("the days disagree: their " + std::string(what) + " spread "
                + Number(agreement->spreadRatio, 1) + " times as much as their errors allow");
    }
    // The median jump is not a number when no manoeuvre has comparable directions, so it tells
    // whether there are any.
    const bool directions = !std::isnan(c.before.jump);
    // An unsteady wind counts here only when the log's factor rests on the jumps, since a shift of
    // the wind would then pass for an error of the log.
    if (directions && c.FactorFromJumps()
        && (c.directionSpread > kMaxDirectionSpread || c.after.jump > kMaxJumpAfter))
        doubts.push_back("the wind was unsteady (its direction moved by a median "
            + Number(c.directionSpread, 1) + " degrees while sailing steadily, and by "
            + Number(c.after.jump, 1) + " degrees across a manoeuvre after the corrections)");
    // Without directions the mirror of the angles is the only sign of unsteadiness left, so it has
    // a limit of its own.
    if (!directions && manoeuvres > 0 && c.after.mirror > kMaxMirrorAfter)
        doubts.push_back("the wind or the sailing was unsteady (the true wind angles still differ "
                         "by a median "
            + Number(c.after.mirror, 1) + " degrees across a manoeuvre after the corrections)");
    return doubts;
}

// The report object is a temporary that lives until the text has been returned by value, so its
// references to the arguments stay valid throughout.
std::string CalibrationReport(const SCalibration& calibration,
    const std::vector<SManoeuvre>& manoeuvres, const SReportCounts& counts)
{
    return CReport(calibration, manoeuvres, counts).Text();
}
