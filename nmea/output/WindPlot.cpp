/*
 * Draws the gathered true winds as an SVG picture with two panels on one time axis, direction
 * above and speed below. WindPlotSvg() writes the head of the document and, when there is
 * something to draw, hands it to a CWindPlot, which solves each span into points, fits the axes to
 * them and writes the elements from back to front. SAxis turns values into heights, CSvg turns
 * times into places across the width and collects the text, and SClock labels the times. Three
 * SWindSeries hold the winds without corrections, with them, and from the instruments.
 */
#include "WindPlot.h"

#include "Angles.h"
#include "FieldFormat.h"
#include "Percentile.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <initializer_list>

namespace {

constexpr double kWidth = 1000, kHeight = 640;
constexpr double kLeft = 72, kRight = kWidth - 24;
// The panels take up y from 92 to 372 and from 412 to 582; the space left below holds the tick
// labels at 600 and the clock's name at 622.
constexpr double kDirectionTop = 92, kDirectionHeight = 280;
constexpr double kSpeedTop = 412, kSpeedHeight = 170;
// Points further apart than this in time are not joined.
constexpr double kMinBreakSeconds = 15;

constexpr const char* kRawColour = "#9a9a9a";
constexpr const char* kComputedColour = "#1f5fbf";
constexpr const char* kInstrumentColour = "#2e9e44";
constexpr const char* kTackColour = "#c05a00";
constexpr const char* kGybeColour = "#7a3db8";
constexpr const char* kInstrumentDash = "stroke-dasharray=\"5 3\"";
constexpr const char* kManoeuvreDash = "stroke-dasharray=\"2 3\"";
constexpr const char* kGrid = "stroke=\"#e3e3e3\" stroke-width=\"1\"";
constexpr const char* kInk = "fill=\"#333\"";

struct SPoint
{
    double seconds = 0;
    double value = 0;
};

using Series = std::vector<SPoint>;

// One true wind over time: its direction, which not every span has, and its speed.
struct SWindSeries
{
    Series directions, speeds;

    // Each value is checked by itself, since a NaN would spoil the percentiles, the mean and the
    // coordinates; the two series may therefore differ in length.
    void Add(double seconds, const std::optional<double>& direction, double knots)
    {
        if (direction && std::isfinite(*direction))
            directions.push_back({seconds, *direction});
        if (std::isfinite(knots))
            speeds.push_back({seconds, knots});
    }
};

// How the time of the logs is shown: the local time of this computer, or the logs' own.
struct SClock
{
    double offsetSeconds = 0;
    std::string name;

    // The offset and the zone's name are those at the given time and serve for the whole picture.
    // Undated times keep an offset of 0.
    SClock(bool dated, double at)
    {
        if (!dated) {
            name = "log time of day, UTC";
            return;
        }
        const std::time_t t = static_cast<std::time_t>(at);
        std::tm local {};
        localtime_r(&t, &local);
        offsetSeconds = static_cast<double>(local.tm_gmtoff);
        char zone[32] = "";
        std::strftime(zone, sizeof zone, "%Z", &local);
        name = std::string("local time, ") + zone;
    }

    std::string Label(double seconds) const
    {
        // Rounded to the nearest minute. The double remainder brings any count into one day: with
        // no offset, 86390 s is 1440 minutes and shows 00:00, and -60 s shows 23:59.
        const long long minutes
            = static_cast<long long>(std::floor((seconds + offsetSeconds) / 60 + 0.5));
        const long long ofDay = ((minutes % 1440) + 1440) % 1440;
        char text[8];
        std::snprintf(text, sizeof text, "%02lld:%02lld", ofDay / 60, ofDay % 60);
        return text;
    }
};

// The first of the steps that cuts a range into no more than the parts asked for, or a
// multiple of the last.
double NiceStep(double range, double parts, std::initializer_list<double> steps)
{
    // The steps must be in rising order and not empty. A range of 14 in 7 parts with steps 0.5, 1
    // and 2 gives 28, 14 and then 7, so 2 is taken.
    for (const double step : steps) {
        if (range / step <= parts)
            return step;
    }
    // For 1000000 s in 10 parts with a last step of 86400, 100000 / 86400 is rounded up to 2,
    // giving 172800.
    const double last = *(steps.end() - 1);
    return last * std::ceil(range / parts / last);
}

// A value axis of one panel, from low at the bottom to high at the top.
struct SAxis
{
    double top = 0, height = 0;
    double low = 0, high = 1;
    double step = 1;

    // SVG's y grows downwards, so high lies at top and low at top + height. The two must differ,
    // which Fit() sees to.
    double Y(double value) const { return top + (high - value) / (high - low) * height; }

    // From the values it shows, leaving out the rarest such as a reading of no wind at all,
    // with a margin and out to whole steps; from the bottom given, when there is one.
    void Fit(std::vector<double> values, const std::optional<double>& bottom, double margin,
        std::initializer_list<double> steps)
    {
        if (!values.empty()) {
            low = Percentile(values, 0.5);
            high = Percentile(values, 99.5);
        }
        if (bottom)
            low = std::min(low, *bottom);
        // For 200 to 230 with a margin of 2 the range is 34, and 5 is the first step that cuts it
        // into 7 parts or fewer, so the axis runs from 195 to 235.
        step = NiceStep(high - low + 2 * margin, 7, steps);
        low = bottom ? low : std::floor((low - margin) / step) * step;
        // At least one step above low, whatever the values and the margin, since Y() divides by
        // the difference.
        high = std::max(std::ceil((high + margin) / step) * step, low + step);
    }
};

// SVG elements written one after the other, the times across the width of the panels.
class CSvg
{
public:
    CSvg(double from, double to)
        : m_from(from)
        , m_to(to)
    { }

    // m_from lies at the left edge, 72, and m_to at the right, 976. Times outside are not held
    // back: Manoeuvres() skips them itself.
    double X(double seconds) const
    {
        return kLeft + (seconds - m_from) / (m_to - m_from) * (kRight - kLeft);
    }

    std::string& Out() { return m_out; }

    struct SAttribute
    {
        const char* name;
        double value;
    };

    // An element with attributes in numbers and others as text, empty or around some text.
    void Element(const char* name, std::initializer_list<SAttribute> attributes,
        const std::string& style, const std::string* text = nullptr)
    {
        m_out += '<';
        m_out += name;
        for (const SAttribute& attribute : attributes) {
            m_out += ' ';
            m_out += attribute.name;
            m_out += "=\"";
            AppendFixed(m_out, attribute.value, 1);
            m_out += '"';
        }
        if (!style.empty())
            m_out += ' ' + style;
        // The text goes in as it stands, which lets Grid() give the degree sign as a character
        // entity.
        if (text)
            m_out += '>' + *text + "</" + name + ">\n";
        else
            m_out += "/>\n";
    }

    void Text(double x, double y, const std::string& text, const char* anchor,
        const std::string& style = kInk)
    {
        Element("text", {{"x", x}, {"y", y}},
            std::string("text-anchor=\"") + anchor + "\" " + style, &text);
    }

    void Rect(double x, double y, double width, double height, const std::string& style)
    {
        Element("rect", {{"x", x}, {"y", y}, {"width", width}, {"height", height}}, style);
    }

    void Line(double x1, double y1, double x2, double y2, const std::string& style)
    {
        Element("line", {{"x1", x1}, {"y1", y1}, {"x2", x2}, {"y2", y2}}, style);
    }

    // A series as lines, broken where the readings stop for a while.
    void Polylines(
        const Series& series, const SAxis& axis, double gapSeconds, const std::string& style)
    {
        // Tells whether a polyline's list of points is still being written. It is false at the
        // first point, so series[i - 1] is read only from the second on.
        bool open = false;
        for (std::size_t i = 0; i < series.size(); ++i) {
            if (open && series[i].seconds - series[i - 1].seconds > gapSeconds) {
                m_out += "\"/>\n";
                open = false;
            }
            m_out += open ? " " : "<polyline fill=\"none\" " + style + " points=\"";
            open = true;
            AppendFixed(m_out, X(series[i].seconds), 1);
            m_out += ',';
            AppendFixed(m_out, axis.Y(series[i].value), 1);
        }
        if (open)
            m_out += "\"/>\n";
    }

private:
    double m_from, m_to;
    std::string m_out;
};

std::string Stroke(const char* colour, double width, const char* dash = "")
{
    std::string style = std::string("stroke=\"") + colour + "\" stroke-width=\"";
    AppendFixed(style, width, 1);
    style += '"';
    if (*dash)
        style += std::string(" ") + dash;
    return style;
}

// Averages unit vectors, as plain numbers would put the mean of 350 and 10 at 180 rather than 0.
// An empty series gives atan2(0, 0), which is 0.
double MeanDirection(const Series& directions)
{
    double x = 0, y = 0;
    for (const SPoint& p : directions) {
        x += std::cos(DegreesToRadians(p.value));
        y += std::sin(DegreesToRadians(p.value));
    }
    return WrapDegrees(RadiansToDegrees(std::atan2(y, x)));
}

class CWindPlot
{
public:
    // The history must hold at least one span, as its first and last keys set the range of time,
    // and it must outlive this object, as must the manoeuvres. The end is put at least a minute
    // after the start, so that X() has a width to divide by.
    CWindPlot(const CWindHistory& history, const std::vector<SManoeuvre>& manoeuvres,
        const SInstrumentCorrections& corrections)
        : m_history(history)
        , m_manoeuvres(manoeuvres)
        , m_corrections(corrections)
        , m_corrected(!corrections.IsIdentity())
        , m_from(static_cast<double>(history.Spans().begin()->first) * history.SpanSeconds())
        , m_to(std::max(
              static_cast<double>(history.Spans().rbegin()->first + 1) * history.SpanSeconds(),
              m_from + 60))
        , m_svg(m_from, m_to)
        , m_clock(history.Dated(), m_from)
    { }

    // To be called once, as Gather() appends to the series and the text is moved out at the end.
    // Gather() comes first, since the axes, the legend and the heading's label depend on what it
    // finds, and FitAxes() before anything that calls Y(). Later elements cover earlier ones, so
    // the frames go last.
    std::string Svg(std::string head)
    {
        m_svg.Out() = std::move(head);
        Gather();
        FitAxes();
        Legend();
        Grid();
        Manoeuvres();
        Lines();
        for (const SAxis* axis : {&m_directionAxis, &m_speedAxis})
            m_svg.Rect(
                kLeft, axis->top, kRight - kLeft, axis->height, "fill=\"none\" stroke=\"#666\"");
        return std::move(m_svg.Out()) + "</svg>\n";
    }

private:
    // The true winds of each span: from the readings as they came, with the corrections, and
    // the instruments' own.
    void Gather()
    {
        const double span = m_history.SpanSeconds();
        for (const auto& [key, s] : m_history.Spans()) {
            // A span's point is drawn at its middle: key 10 of 4 s spans stands at 42 s.
            const double seconds = (static_cast<double>(key) + 0.5) * span;
            const STrueWind wind = s.measured.Solve({});
            m_raw.Add(seconds, DirectionOf(wind), wind.knots);
            // One span with a magnetic heading is enough to label the panel magnetic; spans
            // without a heading have no say.
            m_trueHeading
                = m_trueHeading && (!s.measured.HasHeading() || s.measured.HeadingIsTrue());
            // Without corrections this line would lie on the raw one, so m_fixed stays empty.
            if (m_corrected) {
                const STrueWind corrected = s.measured.Solve(m_corrections);
                m_fixed.Add(seconds, DirectionOf(corrected), corrected.knots);
            }
            // Guards the division below. Directions have a count of their own: without any, the
            // direction stays unset while the speed is still drawn.
            if (s.instrumentSpeeds > 0) {
                std::optional<double> direction;
                if (s.instrumentDirections > 0)
                    direction
                        = WrapDegrees(RadiansToDegrees(std::atan2(s.instrumentY, s.instrumentX)));
                m_instruments.Add(seconds, direction,
                    s.instrumentKnots / static_cast<double>(s.instrumentSpeeds));
            }
        }
    }

    // Directions near the mean of the readings, so that a line does not jump from 359 to 0.
    void FitAxes()
    {
        const double reference
            = MeanDirection(m_raw.directions.empty() ? m_instruments.directions : m_raw.directions);
        std::vector<double> directions, speeds;
        for (SWindSeries* series : {&m_raw, &m_fixed, &m_instruments}) {
            for (SPoint& p : series->directions) {
                // With a reference of 350 and a change of +20 the value becomes 370; Grid() wraps
                // it again for the label.
                p.value = reference + DirectionChange(reference, p.value);
                directions.push_back(p.value);
            }
            for (const SPoint& p : series->speeds)
                speeds.push_back(p.value);
        }
        // Gives Fit() a place to start from when there are no directions: a reference of 0 then
        // makes an axis from -2 to 2 in steps of 1.
        m_directionAxis.low = m_directionAxis.high = reference;
        m_directionAxis.Fit(directions, std::nullopt, 2, {1, 2, 5, 10, 15, 20, 30, 45, 60, 90});
        // Rooted at 0: with 18.3 as the high percentile the range is 19.3, which gives steps of 5
        // and an axis up to 20.
        m_speedAxis.Fit(speeds, 0.0, 0.5, {0.5, 1, 2, 5, 10, 20});
    }

    void Legend()
    {
        m_svg.Text(kLeft, 28, "True wind over time", "start",
            "font-size=\"18\" font-weight=\"bold\" fill=\"#333\"");
        double x = kLeft;
        const auto key = [&](const std::string& stroke, const std::string& name) {
            m_svg.Line(x, 52, x + 28, 52, stroke);
            m_svg.Text(x + 34, 56, name, "start");
            // The width of the name is only estimated, at 7.2 a character, as no font is measured
            // here: "tack" moves x on by 74.8.
            x += 46 + 7.2 * static_cast<double>(name.size());
        };
        key(Stroke(m_corrected ? kRawColour : kComputedColour, 2.5),
            m_corrected ? "without corrections" : "computed");
        if (m_corrected) {
            std::string name = "with --awa-offset ";
            AppendFixed(name, m_corrections.awaOffset, 2);
            name += " --stw-factor ";
            AppendFixed(name, m_corrections.stwFactor, 3);
            key(Stroke(kComputedColour, 2.5), name);
        }
        if (!m_instruments.speeds.empty())
            key(Stroke(kInstrumentColour, 2.5, kInstrumentDash), "instruments' own");
        key(Stroke(kTackColour, 2.5, kManoeuvreDash), "tack");
        key(Stroke(kGybeColour, 2.5, kManoeuvreDash), "gybe");
    }

    void Grid()
    {
        const SAxis& d = m_directionAxis;
        // The small excess keeps the top line when adding up the steps has rounded to just above
        // high.
        for (double v = d.low; v <= d.high + 1e-9; v += d.step) {
            m_svg.Line(kLeft, d.Y(v), kRight, d.Y(v), kGrid);
            std::string label;
            AppendFixed(label, WrapDegrees(v), 0);
            m_svg.Text(kLeft - 8, d.Y(v) + 4, label + "&#176;", "end");
        }
        const SAxis& s = m_speedAxis;
        for (double v = s.low; v <= s.high + 1e-9; v += s.step) {
            m_svg.Line(kLeft, s.Y(v), kRight, s.Y(v), kGrid);
            std::string label;
            AppendFixed(label, v, s.step < 1 ? 1 : 0);
            m_svg.Text(kLeft - 8, s.Y(v) + 4, label, "end");
        }
        const double step = NiceStep(m_to - m_from, 10,
            {60, 120, 300, 600, 900, 1800, 3600, 7200, 10800, 21600, 43200, 86400});
        // Ticks at whole steps of the time shown.
        const double first
            = std::ceil((m_from + m_clock.offsetSeconds) / step) * step - m_clock.offsetSeconds;
        // With an offset of 3600, a start at 1000 and steps of 600, the first tick is at 1200,
        // shown as 01:20.
        for (double t = first; t <= m_to; t += step) {
            ThroughPanels(t, kGrid);
            m_svg.Text(m_svg.X(t), kSpeedTop + kSpeedHeight + 18, m_clock.Label(t), "middle");
        }
        m_svg.Text((kLeft + kRight) / 2, kSpeedTop + kSpeedHeight + 40, m_clock.name, "middle");
        const std::string bold = "font-weight=\"bold\" fill=\"#333\"";
        m_svg.Text(kLeft, kDirectionTop - 10,
            std::string("True wind direction, degrees ") + (m_trueHeading ? "true" : "magnetic"),
            "start", bold);
        m_svg.Text(kLeft, kSpeedTop - 10, "True wind speed, knots", "start", bold);
    }

    void Manoeuvres()
    {
        for (const SManoeuvre& m : m_manoeuvres) {
            if (m.seconds < m_from || m.seconds > m_to)
                continue;
            const char* colour = m.gybe ? kGybeColour : kTackColour;
            ThroughPanels(m.seconds, Stroke(colour, 1.2, kManoeuvreDash));
            m_svg.Text(m_svg.X(m.seconds), kDirectionTop + 12, m.gybe ? "G" : "T", "middle",
                std::string("font-size=\"11\" fill=\"") + colour + "\"");
        }
    }

    // The instruments' lines first, so that the computed ones are drawn over them.
    void Lines()
    {
        // The gap allowed grows with the spans: 15 s for spans of 1 s, 32 s for spans of 8 s.
        const double gap = std::max(4 * m_history.SpanSeconds(), kMinBreakSeconds);
        const std::string instruments = Stroke(kInstrumentColour, 1.2, kInstrumentDash);
        const std::string raw
            = m_corrected ? Stroke(kRawColour, 1.4) : Stroke(kComputedColour, 1.6);
        const std::string fixed = Stroke(kComputedColour, 1.6);
        for (const bool direction : {true, false}) {
            const SAxis& axis = direction ? m_directionAxis : m_speedAxis;
            // Fit() leaves out the rarest values, so a line may run past its panel and is clipped
            // to it. Each panel needs an id of its own, as the group finds its clip path by it.
            const char* id = direction ? "direction" : "speed";
            std::string& out = m_svg.Out();
            out += std::string("<clipPath id=\"") + id + "\">";
            m_svg.Rect(kLeft, axis.top, kRight - kLeft, axis.height, "");
            out += std::string("</clipPath>\n<g clip-path=\"url(#") + id + ")\">\n";
            const auto series = [direction](const SWindSeries& s) -> const Series& {
                return direction ? s.directions : s.speeds;
            };
            m_svg.Polylines(series(m_instruments), axis, gap, instruments);
            m_svg.Polylines(series(m_raw), axis, gap, raw);
            m_svg.Polylines(series(m_fixed), axis, gap, fixed);
            out += "</g>\n";
        }
    }

    // One line for each panel, so that the space between them, where the speed title stands, is
    // left free.
    void ThroughPanels(double seconds, const std::string& style)
    {
        for (const SAxis* axis : {&m_directionAxis, &m_speedAxis})
            m_svg.Line(
                m_svg.X(seconds), axis->top, m_svg.X(seconds), axis->top + axis->height, style);
    }

    const CWindHistory& m_history;
    const std::vector<SManoeuvre>& m_manoeuvres;
    SInstrumentCorrections m_corrections;
    bool m_corrected;
    // Declared before m_svg and m_clock, which are built from them: members are initialised in the
    // order of declaration, whatever the constructor's list says.
    double m_from, m_to;
    CSvg m_svg;
    SClock m_clock;
    SWindSeries m_raw, m_fixed, m_instruments;
    bool m_trueHeading = true;
    SAxis m_directionAxis {kDirectionTop, kDirectionHeight};
    SAxis m_speedAxis {kSpeedTop, kSpeedHeight};
};

} // namespace

std::string WindPlotSvg(const CWindHistory& history, const std::vector<SManoeuvre>& manoeuvres,
    const SInstrumentCorrections& corrections)
{
    std::string width, height;
    AppendFixed(width, kWidth, 0);
    AppendFixed(height, kHeight, 0);
    const std::string size = "width=\"" + width + "\" height=\"" + height + "\"";
    const std::string head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                             "<svg xmlns=\"http://www.w3.org/2000/svg\" "
        + size + " viewBox=\"0 0 " + width + " " + height
        + "\" font-family=\"DejaVu Sans, Liberation Sans, Arial, sans-serif\" font-size=\"13\">\n"
          "<rect "
        + size + " fill=\"white\"/>\n";
    // CWindPlot reads the first and the last span as it is built, so an empty history must be
    // turned away here.
    if (history.Spans().empty())
        return head
            + "<text x=\"50%\" y=\"50%\" text-anchor=\"middle\">No true wind with a log time "
              "(RMC or ZDA) to draw.</text>\n</svg>\n";
    return CWindPlot(history, manoeuvres, corrections).Svg(head);
}
