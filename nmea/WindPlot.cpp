/*
 * Draws a wind history as the text of one SVG picture, with a panel for direction above one for
 * speed on a shared time axis. Each span of the history is solved into points of up to three
 * series: as read, corrected, and the instruments' own. The directions are then unwrapped about a
 * common reference, and only after that are the axes scaled. Everything is appended to the one
 * string in CPicture, so the order of the calls is the order of painting, and later shapes cover
 * earlier ones.
 */
#include "WindPlot.h"

#include "DifferenceSummary.h"
#include "FieldFormat.h"

#include <algorithm>
#include <cmath>
#include <ctime>

namespace {

constexpr double kWidth = 1000, kHeight = 640;
constexpr double kLeft = 72, kRight = 24;
// The direction panel runs from y 92 to 372 and the speed panel from 412 to 582. The 40 between
// them holds the speed title, and the time labels at 600 and the clock's name at 622 must still
// fit above 640.
constexpr double kDirectionTop = 92, kDirectionHeight = 280;
constexpr double kSpeedTop = 412, kSpeedHeight = 170;
// Points further apart than this in time are not joined.
constexpr double kMinBreakSeconds = 15;

struct SPoint
{
    double seconds = 0;
    double value = 0;
};

using Series = std::vector<SPoint>;

// Kept as two lists because a span may give a speed without a direction, so their indices do not
// match.
struct SSeries
{
    Series directions, speeds;
};

// How the time of the logs is shown: the local time of this computer, or the logs' own.
struct SClock
{
    double offsetSeconds = 0;
    std::string name;

    explicit SClock(bool dated, double at)
    {
        if (!dated) {
            name = "log time of day, UTC";
            return;
        }
        const std::time_t t = static_cast<std::time_t>(at);
        std::tm local {};
        localtime_r(&t, &local);
        // Seconds east of UTC, so it is added to a log time: 7200 for a zone two hours ahead. It
        // is taken once, at the start of the picture, and serves every label.
        offsetSeconds = static_cast<double>(local.tm_gmtoff);
        char zone[32] = "";
        std::strftime(zone, sizeof zone, "%Z", &local);
        name = std::string("local time, ") + zone;
    }

    std::string Label(double seconds) const
    {
        // Rounds to the nearest minute: 89 seconds gives 1 and 90 gives 2.
        const long long minutes
            = static_cast<long long>(std::floor((seconds + offsetSeconds) / 60 + 0.5));
        // The remainder of a negative number is negative in C++, hence the second turn: -30
        // minutes becomes 1410, shown as 23:30.
        const long long ofDay = ((minutes % 1440) + 1440) % 1440;
        char text[8];
        std::snprintf(text, sizeof text, "%02lld:%02lld", ofDay / 60, ofDay % 60);
        return text;
    }
};

// A step of 1, 2 or 5 times a power of ten, or one of the given ones, that cuts a range into
// about the number of parts asked for.
double NiceStep(double range, double parts, const std::vector<double>& steps)
{
    // The steps must be in rising order and not empty. The first that needs no more than the parts
    // wins: for a range of 40 in 7 parts, 5 would need 8 and 10 needs 4, so 10 is taken.
    for (const double step : steps) {
        if (range / step <= parts)
            return step;
    }
    // Past the largest step, a whole multiple of it: twelve days in 10 parts with a largest step
    // of one day gives two days.
    return steps.back() * std::ceil(range / parts / steps.back());
}

// Collects the SVG text and places times across the panels. The end must be later than the start,
// or X would divide by zero.
class CPicture
{
public:
    CPicture(double from, double to)
        : m_from(from)
        , m_to(to)
    { }

    double X(double seconds) const
    {
        return kLeft + (seconds - m_from) / (m_to - m_from) * (kWidth - kLeft - kRight);
    }

    // Handed out by reference so that markup written directly lands in sequence with what the
    // methods append.
    std::string& Out() { return m_out; }

    void Number(double value) { AppendFixed(m_out, value, 1); }

    // The text goes in as it stands, which lets a label carry a character entity; plain text with
    // special characters must be escaped by the caller. A style that is not empty must begin with
    // a space, as it follows the closing quote of the last attribute.
    void Text(double x, double y, const std::string& text, const char* anchor = "middle",
        const char* style = "")
    {
        m_out += "<text x=\"";
        Number(x);
        m_out += "\" y=\"";
        Number(y);
        m_out += "\" text-anchor=\"";
        m_out += anchor;
        m_out += "\"";
        m_out += style;
        m_out += ">" + text + "</text>\n";
    }

    void Line(double x1, double y1, double x2, double y2, const char* style)
    {
        m_out += "<line x1=\"";
        Number(x1);
        m_out += "\" y1=\"";
        Number(y1);
        m_out += "\" x2=\"";
        Number(x2);
        m_out += "\" y2=\"";
        Number(y2);
        m_out += "\" ";
        m_out += style;
        m_out += "/>\n";
    }

    // The series as lines, broken where the readings stop for a while.
    template <typename ToY>
    void Polylines(const Series& series, double gapSeconds, ToY&& toY, const char* style)
    {
        // Whether a polyline element still lacks its closing quote and bracket. It is false for
        // the first point, so the look back at i - 1 stays within the series.
        bool open = false;
        for (std::size_t i = 0; i < series.size(); ++i) {
            if (open && series[i].seconds - series[i - 1].seconds > gapSeconds) {
                m_out += "\"/>\n";
                open = false;
            }
            if (!open) {
                m_out += "<polyline ";
                m_out += style;
                m_out += " points=\"";
                open = true;
            } else {
                m_out += ' ';
            }
            Number(X(series[i].seconds));
            m_out += ',';
            Number(toY(series[i].value));
        }
        if (open)
            m_out += "\"/>\n";
    }

private:
    double m_from, m_to;
    std::string m_out;
};

struct SAxis
{
    double low = 0, high = 1;
    double top = 0, height = 0;

    // SVG's y grows downwards, so high lands on top and low on top + height. The two must differ
    // before this is called.
    double Y(double value) const { return top + (high - value) / (high - low) * height; }
};

// Direction and speed are tested apart, so that one missing or not finite does not lose the other.
// A NaN let through would end up in the percentiles and the polyline points.
void AddPoint(SSeries& series, double seconds, const std::optional<double>& direction, double knots)
{
    if (direction && std::isfinite(*direction))
        series.directions.push_back({seconds, *direction});
    if (std::isfinite(knots))
        series.speeds.push_back({seconds, knots});
}

std::optional<double> DirectionOf(const STrueWind& wind)
{
    return wind.directionTrue ? wind.directionTrue : wind.directionMagnetic;
}

// Directions as values near a reference, so that a line does not jump from 359 to 0.
void Unwrap(Series& directions, double reference)
{
    // With a reference of 350, a direction of 10 becomes 370. The values may leave the compass
    // range, so the axis labels are wrapped again when written.
    for (SPoint& point : directions)
        point.value = reference + DirectionChange(reference, point.value);
}

std::string CorrectionsText(const SInstrumentCorrections& c)
{
    std::string text = "with --awa-offset ";
    AppendFixed(text, c.awaOffset, 2);
    text += " --stw-factor ";
    AppendFixed(text, c.stwFactor, 3);
    return text;
}

} // namespace

std::string WindPlotSvg(const CWindHistory& history, const std::vector<SManoeuvre>& manoeuvres,
    const SInstrumentCorrections& corrections)
{
    const bool corrected = !corrections.IsIdentity();
    const double span = history.SpanSeconds();
    SSeries raw, fixed, instruments;
    bool trueHeading = true;
    for (const auto& [key, s] : history.Spans()) {
        // A key numbers a span of time, and its point is drawn in the middle: key 100 with spans
        // of 10 seconds covers 1000 to 1010 and is drawn at 1005.
        const double seconds = (static_cast<double>(key) + 0.5) * span;
        const STrueWind wind = s.measured.Solve({});
        AddPoint(raw, seconds, DirectionOf(wind), wind.knots);
        // One span with a heading that is not true makes the title say magnetic; spans without a
        // heading have no say.
        trueHeading = trueHeading && (!s.measured.HasHeading() || s.measured.HeadingIsTrue());
        if (corrected) {
            const STrueWind better = s.measured.Solve(corrections);
            AddPoint(fixed, seconds, DirectionOf(better), better.knots);
        }
        if (s.instrumentSpeeds > 0) {
            std::optional<double> direction;
            // The angle of a sum of vectors is also that of their mean, so this is not divided by
            // the count as the speed is.
            if (s.instrumentDirections > 0)
                direction = WrapDegrees(
                    std::atan2(s.instrumentY, s.instrumentX) * 180 / 3.141592653589793);
            AddPoint(instruments, seconds, direction,
                s.instrumentKnots / static_cast<double>(s.instrumentSpeeds));
        }
    }

    std::string width, height;
    AppendFixed(width, kWidth, 0);
    AppendFixed(height, kHeight, 0);
    const std::string size = "width=\"" + width + "\" height=\"" + height + "\"";
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" "
        + size + " viewBox=\"0 0 " + width + " " + height
        + "\" font-family=\"DejaVu Sans, Liberation Sans, Arial, sans-serif\" font-size=\"13\">\n"
          "<rect "
        + size + " fill=\"white\"/>\n";
    // Must come before the first and last spans are read below, which an empty history does not
    // have.
    if (history.Spans().empty()) {
        svg += "<text x=\"50%\" y=\"50%\" text-anchor=\"middle\">No true wind with a log time "
               "(RMC or ZDA) to draw.</text>\n</svg>\n";
        return svg;
    }

    const double from = static_cast<double>(history.Spans().begin()->first) * span;
    double to = static_cast<double>(history.Spans().rbegin()->first + 1) * span;
    // At least a minute wide, so that a single short span still gives a time axis.
    to = std::max(to, from + 60);
    CPicture picture(from, to);
    const SClock clock(history.Dated(), from);

    // The reference of the directions: the mean direction of the readings as they came.
    double x = 0, y = 0;
    // Summed as unit vectors, since 350 and 10 must average to 0 and not to 180. The instruments'
    // directions stand in when none was computed; with neither, atan2 of two zeros gives a
    // reference of 0.
    for (const SPoint& p : raw.directions.empty() ? instruments.directions : raw.directions) {
        x += std::cos(p.value * 3.141592653589793 / 180);
        y += std::sin(p.value * 3.141592653589793 / 180);
    }
    const double reference = WrapDegrees(std::atan2(y, x) * 180 / 3.141592653589793);
    // The axes leave out the rarest values, such as a reading of no wind at all; the lines are
    // clipped at the edges.
    std::vector<double> directions, speeds;
    // Unwrapped in place, so the polylines below draw the same values the axis is scaled by. All
    // the series share one reference, or equal directions could be drawn a full turn apart.
    for (SSeries* series : {&raw, &fixed, &instruments}) {
        Unwrap(series->directions, reference);
        for (const SPoint& p : series->directions)
            directions.push_back(p.value);
        for (const SPoint& p : series->speeds)
            speeds.push_back(p.value);
    }
    SAxis directionAxis {reference, reference, kDirectionTop, kDirectionHeight};
    if (!directions.empty()) {
        directionAxis.low = Percentile(directions, 0.5);
        directionAxis.high = Percentile(directions, 99.5);
    }
    // The floor of 1 knot keeps a calm log from flattening the axis. As the first argument, 1.0 is
    // also the result if the percentile is NaN, because the comparison then fails.
    SAxis speedAxis {0, std::max(1.0, Percentile(speeds, 99.5)), kSpeedTop, kSpeedHeight};
    // The extra 10 allows for the margins added below. Directions from 200 to 230 ask for 40 in 7
    // parts, which gives steps of 10 and an axis from 190 to 240.
    const double directionStep = NiceStep(
        directionAxis.high - directionAxis.low + 10, 7, {1, 2, 5, 10, 15, 20, 30, 45, 60, 90});
    // The margin of 2 on each side keeps low below high even when all directions are equal: 200
    // alone gives 198 to 202.
    directionAxis.low = std::floor((directionAxis.low - 2) / directionStep) * directionStep;
    directionAxis.high = std::ceil((directionAxis.high + 2) / directionStep) * directionStep;
    // A speed of 18 becomes 19.8 with its headroom, which gives steps of 5 and a top of 20.
    const double speedStep = NiceStep(speedAxis.high * 1.1, 6, {0.5, 1, 2, 5, 10, 20});
    speedAxis.high = std::ceil(speedAxis.high * 1.1 / speedStep) * speedStep;

    std::string& out = picture.Out();
    // Replaces the picture's whole text with the header, so it has to precede any drawing.
    out = svg;
    const double right = kWidth - kRight;
    const char* grid = "stroke=\"#e3e3e3\" stroke-width=\"1\"";
    const char* text = " fill=\"#333\"";

    // Titles and the legend.
    picture.Text(
        kLeft, 28, "True wind over time", "start", " font-size=\"18\" font-weight=\"bold\"");
    double legend = kLeft;
    const auto key = [&](const char* colour, const std::string& name, const char* dash) {
        out += "<line x1=\"";
        picture.Number(legend);
        out += "\" y1=\"52\" x2=\"";
        picture.Number(legend + 28);
        out += "\" y2=\"52\" stroke=\"";
        out += colour;
        out += "\" stroke-width=\"2.5\"";
        out += dash;
        out += "/>\n";
        picture.Text(legend + 34, 56, name, "start", text);
        // SVG gives no measured text width here, so the next entry is placed by an estimate of 7.2
        // per character: "computed" takes 103.6 and the next starts at 175.6.
        legend += 46 + 7.2 * static_cast<double>(name.size());
    };
    // Blue marks the computed wind with whatever corrections there are; the uncorrected line turns
    // grey only when a corrected one joins it. The line styles further down must use the same
    // colours.
    key(corrected ? "#9a9a9a" : "#1f5fbf", corrected ? "without corrections" : "computed", "");
    if (corrected)
        key("#1f5fbf", CorrectionsText(corrections), "");
    if (!instruments.speeds.empty())
        key("#2e9e44", "instruments' own", " stroke-dasharray=\"5 3\"");
    key("#c05a00", "tack", " stroke-dasharray=\"2 3\"");
    key("#7a3db8", "gybe", " stroke-dasharray=\"2 3\"");

    // Grids and axes.
    for (double v = directionAxis.low; v <= directionAxis.high + 1e-9; v += directionStep) {
        picture.Line(kLeft, directionAxis.Y(v), right, directionAxis.Y(v), grid);
        std::string label;
        AppendFixed(label, WrapDegrees(v), 0);
        picture.Text(kLeft - 8, directionAxis.Y(v) + 4, label + "&#176;", "end", text);
    }
    for (double v = 0; v <= speedAxis.high + 1e-9; v += speedStep) {
        picture.Line(kLeft, speedAxis.Y(v), right, speedAxis.Y(v), grid);
        std::string label;
        AppendFixed(label, v, speedStep < 1 ? 1 : 0);
        picture.Text(kLeft - 8, speedAxis.Y(v) + 4, label, "end", text);
    }
    const double timeStep = NiceStep(
        to - from, 10, {60, 120, 300, 600, 900, 1800, 3600, 7200, 10800, 21600, 43200, 86400});
    // Ticks fall on round times of the shown clock, not of UTC. With an offset of 19800, a step of
    // 3600 and a start at 1000, the first tick is at 1800, which is labelled 06:00.
    const double firstTick
        = std::ceil((from + clock.offsetSeconds) / timeStep) * timeStep - clock.offsetSeconds;
    for (double t = firstTick; t <= to; t += timeStep) {
        for (const SAxis* axis : {&directionAxis, &speedAxis})
            picture.Line(picture.X(t), axis->top, picture.X(t), axis->top + axis->height, grid);
        picture.Text(picture.X(t), kSpeedTop + kSpeedHeight + 18, clock.Label(t), "middle", text);
    }
    picture.Text((kLeft + right) / 2, kSpeedTop + kSpeedHeight + 40, clock.name, "middle", text);
    picture.Text(kLeft, kDirectionTop - 10,
        std::string("True wind direction, degrees ") + (trueHeading ? "true" : "magnetic"), "start",
        " font-weight=\"bold\" fill=\"#333\"");
    picture.Text(kLeft, kSpeedTop - 10, "True wind speed, knots", "start",
        " font-weight=\"bold\" fill=\"#333\"");

    // The manoeuvres.
    for (const SManoeuvre& m : manoeuvres) {
        // The markers are drawn outside the clipped groups, so one beyond the time range would
        // land outside the panels.
        if (m.seconds < from || m.seconds > to)
            continue;
        const char* colour = m.gybe ? "#7a3db8" : "#c05a00";
        const std::string style = std::string("stroke=\"") + colour
            + "\" stroke-width=\"1.2\" stroke-dasharray=\"2 3\"";
        for (const SAxis* axis : {&directionAxis, &speedAxis})
            picture.Line(picture.X(m.seconds), axis->top, picture.X(m.seconds),
                axis->top + axis->height, style.c_str());
        picture.Text(picture.X(m.seconds), kDirectionTop + 12, m.gybe ? "G" : "T", "middle",
            (std::string(" font-size=\"11\" fill=\"") + colour + "\"").c_str());
    }

    // The lines, the instruments' first so that the computed ones are drawn over them.
    for (const SAxis* axis : {&directionAxis, &speedAxis}) {
        // The groups below refer to these two ids, so they must be changed together.
        out += axis == &directionAxis ? "<clipPath id=\"direction\">" : "<clipPath id=\"speed\">";
        out += "<rect x=\"";
        picture.Number(kLeft);
        out += "\" y=\"";
        picture.Number(axis->top);
        out += "\" width=\"";
        picture.Number(right - kLeft);
        out += "\" height=\"";
        picture.Number(axis->height);
        out += "\"/></clipPath>\n";
    }
    // Spans of 10 seconds break a line after 40 seconds without a point; spans of 1 second after
    // 15, not 4.
    const double gap = std::max(4 * span, kMinBreakSeconds);
    const auto directionY = [&](double v) { return directionAxis.Y(v); };
    const auto speedY = [&](double v) { return speedAxis.Y(v); };
    const char* instrumentStyle
        = "fill=\"none\" stroke=\"#2e9e44\" stroke-width=\"1.2\" stroke-dasharray=\"5 3\"";
    const char* rawStyle = corrected ? "fill=\"none\" stroke=\"#9a9a9a\" stroke-width=\"1.4\""
                                     : "fill=\"none\" stroke=\"#1f5fbf\" stroke-width=\"1.6\"";
    const char* fixedStyle = "fill=\"none\" stroke=\"#1f5fbf\" stroke-width=\"1.6\"";
    out += "<g clip-path=\"url(#direction)\">\n";
    picture.Polylines(instruments.directions, gap, directionY, instrumentStyle);
    picture.Polylines(raw.directions, gap, directionY, rawStyle);
    // Without corrections this series is empty and nothing is written for it.
    picture.Polylines(fixed.directions, gap, directionY, fixedStyle);
    out += "</g>\n<g clip-path=\"url(#speed)\">\n";
    picture.Polylines(instruments.speeds, gap, speedY, instrumentStyle);
    picture.Polylines(raw.speeds, gap, speedY, rawStyle);
    picture.Polylines(fixed.speeds, gap, speedY, fixedStyle);
    out += "</g>\n";

    // The frames come last, over the grid and the ends of the lines.
    for (const SAxis* axis : {&directionAxis, &speedAxis}) {
        out += "<rect x=\"";
        picture.Number(kLeft);
        out += "\" y=\"";
        picture.Number(axis->top);
        out += "\" width=\"";
        picture.Number(right - kLeft);
        out += "\" height=\"";
        picture.Number(axis->height);
        out += "\" fill=\"none\" stroke=\"#666\"/>\n";
    }
    out += "</svg>\n";
    // Returned as a copy, since out refers to text owned by the local picture.
    return out;
}
