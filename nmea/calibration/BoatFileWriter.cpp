/*
 * Writes the result of a calibration as the text of a boat file: a header of comments, then a
 * section for each kind of correction. Each section has its own function, which returns an empty
 * string when its values were not fitted, so BoatFileText can simply join them. The values written
 * come from the corrections found, while the errors in the comments come from the estimates of the
 * separate fits.
 */
#include "BoatFileWriter.h"

#include "CalibrationReport.h"
#include "LogTime.h"

#include <cmath>

namespace {

std::string Fixed(double value, int decimals)
{
    return ReportNumber(value, decimals);
}

std::string Key(const char* name, double value, int decimals)
{
    return std::string(name) + " = " + Fixed(value, decimals) + "\n";
}

std::string Error(const SEstimate& estimate, int decimals)
{
    return "+- " + Fixed(estimate.error, decimals);
}

std::string Plural(std::size_t count, const std::string& thing, const std::string& plural)
{
    return std::to_string(count) + " " + (count == 1 ? thing : plural);
}

// The days of the logs, as dates.
std::string Dates(const SCalibration& c)
{
    std::string dates;
    for (const SDayCalibration& day : c.days) {
        // A negative day has no date to show. If that leaves none, the header drops its brackets
        // too.
        if (day.day < 0)
            continue;
        dates += dates.empty() ? "" : ", ";
        // The day number becomes the seconds at its start, and the first ten characters of the
        // formatted time are the date.
        dates += FormatLogTime(static_cast<double>(day.day) * 86400, true).substr(0, 10);
    }
    return dates;
}

// The report's verdict when it could not trust the values, so that whoever merges the file
// knows it.
std::string Doubts(const SCalibration& c)
{
    std::string text;
    for (const std::string& doubt : c.doubts)
        text += (text.empty() ? "" : "; ") + doubt;
    // With no doubts not even a comment sign is written, so the header gains no blank line.
    return text.empty() ? text : "# The estimate cannot be trusted: " + text + ".\n";
}

std::string Header(const SCalibration& c, const SCalibrationSources& sources)
{
    std::string logs;
    for (const std::string& log : sources.logs)
        logs += (logs.empty() ? "" : ", ") + log;
    const std::string dates = Dates(c);
    // An empty list of logs means the readings came from standard input.
    return "# The corrections quorvane-nmea --calibrate found in "
        + (logs.empty() ? "standard input" : logs) + (dates.empty() ? "" : " (" + dates + ")")
        + ", from " + Plural(sources.manoeuvres, "manoeuvre", "manoeuvres") + ", "
        + Plural(sources.roundings, "mark rounding", "mark roundings") + " and "
        + Plural(c.speed.stretches, "steady stretch", "steady stretches")
        + " with a ground track.\n"
        + "# Each value is the whole correction the readings need, with one standard error.\n"
        + Doubts(c);
}

std::string Wind(const SCalibration& c, const SCalibrationSources& sources)
{
    // Either fit is enough for the section; returning early avoids a bare section heading with no
    // keys under it.
    if (sources.manoeuvres == 0 && !c.windSpeed.Fitted())
        return {};
    std::string text = "\n[wind]\n";
    if (sources.manoeuvres != 0)
        text += "# The vane, from the mirror of the true wind angle across the manoeuvres: "
            + Error(c.wind.offset, 2) + " degrees\n" + Key("offset_deg", c.found.awaOffset, 2);
    if (c.windSpeed.Fitted())
        text += "# The anemometer, from the true wind speed across the mark roundings: "
            + Error(c.windSpeed.factor, 3) + "\n" + Key("speed_factor", c.found.awsFactor, 4);
    return text;
}

std::string Speed(const SCalibration& c)
{
    // The fit against the speed over ground takes precedence, and the jumps serve only when it is
    // missing. The two branches exclude each other, so the section and its factor are written once
    // at most.
    if (c.speed.Fitted()) {
        std::string text = "\n[speed]\n# The log, from the speed over ground: "
            + Error(c.speed.factor, 4) + "\n" + Key("factor", c.found.stwFactor, 4);
        // Both tacks or neither. The estimates in c.speed are read without a test of their own, so
        // whoever sets these two factors must have set those as well.
        if (c.found.stwFactorPort && c.found.stwFactorStarboard)
            text += "# Each tack's own, which differ by more than their errors: "
                + Error(*c.speed.port, 4) + " and " + Error(*c.speed.starboard, 4) + "\n"
                + Key("factor_port", *c.found.stwFactorPort, 4)
                + Key("factor_starboard", *c.found.stwFactorStarboard, 4);
        return text;
    }
    if (!c.FactorFromJumps())
        return {};
    return "\n[speed]\n# The log, from the jumps of the true wind direction across the "
           "manoeuvres, without a speed over ground: "
        + Error(c.wind.factor, 4) + "\n" + Key("factor", c.found.stwFactor, 4);
}

std::string Heading(const SCalibration& c)
{
    if (!c.speed.headingOffset)
        return {};
    return "\n[heading]\n# The compass, from the course over ground: "
        + Error(*c.speed.headingOffset, 2) + " degrees\n"
        + Key("offset_deg", c.found.headingOffset, 2);
}

std::string Array(const std::vector<double>& values, int decimals)
{
    std::string text = "[";
    for (std::size_t i = 0; i < values.size(); ++i)
        text += (i == 0 ? "" : ", ") + Fixed(values[i], decimals);
    return text + "]";
}

std::string Table(const SCalibration& c)
{
    const STwaCorrection& table = c.found.twaCorrection;
    // The bands supply the comment and the table supplies the values, so both are needed.
    if (c.wind.bands.empty() || table.Empty())
        return {};
    std::string text = "\n[twa_correction]\n# Upwind and downwind, from the jumps of the true wind "
                       "direction across the tacks and the gybes, by true wind speed:";
    for (const SWindFitBand& band : c.wind.bands) {
        text += "\n#   " + Fixed(band.knots, 1) + " knots: ";
        // Upwind comes first, and the separating comma goes before downwind only.
        for (const bool downwind : {false, true}) {
            const SEstimate& cell = downwind ? band.downwind : band.upwind;
            text += downwind ? ", " : "";
            // The fit starts its errors at infinity, so one that is still not finite was never
            // estimated.
            text += std::isfinite(cell.error) ? Error(cell, 2) + " degrees"
                                              : std::string("not fitted");
        }
    }
    // One decimal loses nothing of the fit's wind speeds: it rounds them to a tenth and keeps each
    // at least a tenth above the last.
    text += "\n" + std::string("tws_kn = ") + Array(table.trueKnots, 1) + "\n";
    text += "twa_deg = " + Array(table.trueDegrees, 0) + "\n";
    text += "widen_deg = [";
    // One row for each wind speed and one column for each angle. The 13 spaces match the length of
    // the key and its bracket, so the rows line up.
    for (std::size_t r = 0; r < table.widenDegrees.size(); ++r)
        text += (r == 0 ? "" : ",\n             ") + Array(table.widenDegrees[r], 2);
    return text + "]\n";
}

} // namespace

std::string BoatFileText(const SCalibration& c, const SCalibrationSources& sources)
{
    // The header is written even when nothing was fitted, so the text is never empty.
    return Header(c, sources) + Wind(c, sources) + Speed(c) + Heading(c) + Table(c);
}
