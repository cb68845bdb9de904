#include "SpeedFit.h"

#include "Angles.h"
#include "Corrections.h"
#include "Percentile.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

using namespace SpeedFitRules;

namespace {

using Complex = std::complex<double>;
using Vector = std::vector<double>;

// The fit is unsure beyond this.
constexpr double kMaxFactorError = 0.05;
// Residuals of neighbouring stretches share the current's wandering and the GPS's smoothing:
// the errors are widened by as much as their correlation says, up to this correlation.
constexpr double kMaxCorrelation = 0.9;
// The jackknife over the spans takes them in at most this many blocks of neighbouring spans,
// so that a season of logs is not fitted once for each span.
constexpr std::size_t kMaxBlocks = 30;

Complex Towards(double knots, double degrees)
{
    return std::polar(knots, DegreesToRadians(degrees));
}

// One stretch of the fit: its ground velocity, and what multiplies each unknown to give it, a
// complex unknown z taking two real ones (the real and the imaginary part of z) and a real one
// one.
struct SEquation
{
    double seconds = 0;
    // The day and the span of its current.
    std::pair<long, long long> span;
    // The short block it falls in.
    std::pair<long, long long> block;
    long long index = 0;
    Complex ground;
    std::vector<Complex> regressors;
};

// Span by span, in the order of time, so that neighbours in time are neighbours here.
bool InOrder(const SEquation& a, const SEquation& b)
{
    return a.span != b.span ? a.span < b.span : a.seconds < b.seconds;
}

// The unknowns of a fit: which are complex, each its first real one.
struct SUnknowns
{
    std::vector<bool> complex;

    std::size_t Reals() const
    {
        std::size_t n = 0;
        for (const bool c : complex)
            n += c ? 2 : 1;
        return n;
    }
    // The rows of the real system for the north and east parts of one equation.
    void Rows(const std::vector<Complex>& regressors, Vector& north, Vector& east) const
    {
        north.clear();
        east.clear();
        for (std::size_t k = 0; k < complex.size(); ++k) {
            const Complex x = regressors[k];
            // (a + i b) x = (a re x - b im x) + i (a im x + b re x)
            north.push_back(x.real());
            east.push_back(x.imag());
            if (complex[k]) {
                north.push_back(-x.imag());
                east.push_back(x.real());
            }
        }
    }
};

struct SSolution
{
    Vector values;
    // Of least squares, and of the jackknife over the spans or the scores' scatter over the
    // short blocks: the errors are the larger.
    Vector covariance, blockCovariance;
    // The size of each equation's residual, in the order of InOrder.
    Vector residuals;
    bool solved = false;
};

using Span = std::pair<long, long long>;

// In order, each once.
std::vector<Span> Distinct(std::vector<Span> spans)
{
    std::sort(spans.begin(), spans.end());
    spans.erase(std::unique(spans.begin(), spans.end()), spans.end());
    return spans;
}

// The part of the day of kShortBlockSeconds that a stretch falls in.
Span ShortBlock(long day, double seconds)
{
    return {day, static_cast<long long>(std::floor(seconds / kShortBlockSeconds))};
}

// Takes out of the ground velocities and the regressors, span by span, their least-squares part
// along a basis value of each equation.
template <typename Basis>
void TakeOut(std::vector<SEquation>& equations, std::size_t count, Basis basis)
{
    struct SAlong
    {
        double squares = 0;
        Complex ground;
        std::vector<Complex> regressors;
    };
    std::map<Span, SAlong> along;
    for (const SEquation& e : equations) {
        SAlong& a = along[e.span];
        const double b = basis(e);
        a.squares += b * b;
        a.ground += b * e.ground;
        a.regressors.resize(count);
        for (std::size_t k = 0; k < count; ++k)
            a.regressors[k] += b * e.regressors[k];
    }
    for (SEquation& e : equations) {
        const SAlong& a = along.at(e.span);
        if (a.squares == 0)
            continue;
        const double share = basis(e) / a.squares;
        e.ground -= share * a.ground;
        for (std::size_t k = 0; k < count; ++k)
            e.regressors[k] -= share * a.regressors[k];
    }
}

// The covariance of least squares with the scores summed over each short block, as if the
// blocks were independent, widened by Student's t for the few blocks; empty with fewer than
// kMinBlocks. Fitting again without each block would not do: what is left of its span may be
// one tack and its change, which the drift of the span's current then takes up.
Vector ClusteredCovariance(const std::map<Span, Vector>& scores, const Vector& inverse)
{
    if (scores.size() < kMinBlocks)
        return {};
    const std::size_t n = scores.begin()->second.size();
    Vector middle(n * n);
    for (const auto& [block, score] : scores)
        for (std::size_t a = 0; a < n; ++a)
            for (std::size_t b = 0; b < n; ++b)
                middle[a * n + b] += score[a] * score[b];
    const auto blocks = static_cast<double>(scores.size());
    const double widening = StudentWidening(scores.size());
    const double scale = blocks / (blocks - 1) * widening * widening;
    Vector covariance(n * n);
    for (std::size_t a = 0; a < n; ++a)
        for (std::size_t b = 0; b < n; ++b)
            for (std::size_t c = 0; c < n; ++c)
                for (std::size_t d = 0; d < n; ++d)
                    covariance[a * n + d]
                        += scale * inverse[a * n + b] * middle[b * n + c] * inverse[c * n + d];
    return covariance;
}

// Least squares of ground = sum unknown_k regressor_k + the current of its span, which may
// change at a steady rate through the span, as a tidal stream turns and grows: a current held
// still for the span would put its change on whichever tack was sailed at the time. The
// currents are taken out by subtracting each span's means and its drift with time.
SSolution Solve(
    std::vector<SEquation> equations, const SUnknowns& unknowns, bool byShortBlocks = false)
{
    SSolution solution;
    const std::size_t count = unknowns.complex.size(), n = unknowns.Reals();
    std::map<Span, std::pair<double, double>> times;
    for (const SEquation& e : equations) {
        auto& [members, sum] = times[e.span];
        members += 1;
        sum += e.seconds;
    }
    TakeOut(equations, count, [](const SEquation&) { return 1.0; });
    TakeOut(equations, count, [&times](const SEquation& e) {
        const auto& [members, sum] = times.at(e.span);
        return e.seconds - sum / members;
    });
    const std::size_t rows = 2 * equations.size(), lost = 4 * times.size() + n;
    if (rows <= lost)
        return solution;
    Vector matrix(n * n), right(n), north, east;
    for (const SEquation& e : equations) {
        unknowns.Rows(e.regressors, north, east);
        for (std::size_t a = 0; a < n; ++a) {
            right[a] += north[a] * e.ground.real() + east[a] * e.ground.imag();
            for (std::size_t b = 0; b < n; ++b)
                matrix[a * n + b] += north[a] * north[b] + east[a] * east[b];
        }
    }
    Vector inverse;
    if (!InvertSymmetric(matrix, n, inverse))
        return solution;
    solution.values.assign(n, 0);
    for (std::size_t a = 0; a < n; ++a)
        for (std::size_t b = 0; b < n; ++b)
            solution.values[a] += inverse[a * n + b] * right[b];
    std::sort(equations.begin(), equations.end(), InOrder);
    double squares = 0, neighbours = 0;
    Complex previous;
    std::map<Span, Vector> scores;
    for (std::size_t i = 0; i < equations.size(); ++i) {
        const SEquation& e = equations[i];
        unknowns.Rows(e.regressors, north, east);
        Complex residual = e.ground;
        for (std::size_t a = 0; a < n; ++a)
            residual -= Complex(north[a], east[a]) * solution.values[a];
        solution.residuals.push_back(std::abs(residual));
        if (byShortBlocks) {
            Vector& score = scores.try_emplace(e.block, n).first->second;
            for (std::size_t a = 0; a < n; ++a)
                score[a] += north[a] * residual.real() + east[a] * residual.imag();
        }
        squares += std::norm(residual);
        if (i > 0 && equations[i - 1].span == e.span && equations[i - 1].index + 1 == e.index)
            neighbours += std::real(residual * std::conj(previous));
        previous = residual;
    }
    const double correlation
        = squares > 0 ? std::clamp(neighbours / squares, 0.0, kMaxCorrelation) : 0;
    const double scale
        = squares / static_cast<double>(rows - lost) * (1 + correlation) / (1 - correlation);
    if (byShortBlocks)
        solution.blockCovariance = ClusteredCovariance(scores, inverse);
    solution.covariance = inverse;
    for (double& c : solution.covariance)
        c *= scale;
    solution.solved = true;
    return solution;
}

// The blocks of the error: the spans, or the short blocks when there are fewer than
// kMinBlocks spans.
std::vector<Span> ErrorBlocks(std::vector<Span> spans, std::vector<Span> shorts)
{
    return Distinct(spans).size() >= kMinBlocks ? spans : shorts;
}

// The covariance of the fits without each block of spans in turn, widened by Student's t for
// the few blocks; empty with fewer than kMinBlocks.
Vector BlockJackknife(const std::vector<SEquation>& equations, const SUnknowns& unknowns)
{
    std::vector<Span> all;
    for (const SEquation& e : equations)
        all.push_back(e.span);
    const std::vector<Span> spans = Distinct(all);
    if (spans.size() < kMinBlocks)
        return {};
    const std::size_t blocks = std::min(spans.size(), kMaxBlocks);
    const auto blockOf = [&](const Span& span) {
        const auto at = static_cast<std::size_t>(
            std::lower_bound(spans.begin(), spans.end(), span) - spans.begin());
        return at * blocks / spans.size();
    };
    std::vector<Vector> fits;
    for (std::size_t b = 0; b < blocks; ++b) {
        std::vector<SEquation> others;
        for (const SEquation& e : equations) {
            if (blockOf(e.span) != b)
                others.push_back(e);
        }
        const SSolution without = Solve(std::move(others), unknowns);
        if (without.solved)
            fits.push_back(without.values);
    }
    if (fits.size() < kMinBlocks)
        return {};
    const std::size_t n = unknowns.Reals();
    const auto count = static_cast<double>(fits.size());
    Vector mean(n);
    for (const Vector& fit : fits)
        for (std::size_t a = 0; a < n; ++a)
            mean[a] += fit[a] / count;
    const double widening = StudentWidening(fits.size());
    const double scale = (count - 1) / count * widening * widening;
    Vector covariance(n * n);
    for (const Vector& fit : fits)
        for (std::size_t a = 0; a < n; ++a)
            for (std::size_t b = 0; b < n; ++b)
                covariance[a * n + b] += scale * (fit[a] - mean[a]) * (fit[b] - mean[b]);
    return covariance;
}

// The solution, made again without the glitches when there are any, with the error of its
// blocks when asked; a fit only made linear about needs none, and the jackknife's refits are
// the most of the time a long log takes.
SSolution SolveWithoutGlitches(
    std::vector<SEquation> equations, const SUnknowns& unknowns, bool blockErrors)
{
    std::vector<Span> spans;
    for (const SEquation& e : equations)
        spans.push_back(e.span);
    const bool fewSpans = Distinct(spans).size() < kMinBlocks;
    SSolution solution = Solve(equations, unknowns, blockErrors && fewSpans);
    if (!solution.solved)
        return solution;
    const double limit = kGlitch * Percentile(solution.residuals, 50);
    std::sort(equations.begin(), equations.end(), InOrder);
    std::vector<SEquation> kept;
    for (std::size_t i = 0; i < equations.size(); ++i) {
        if (solution.residuals[i] <= limit)
            kept.push_back(equations[i]);
    }
    if (kept.size() != equations.size())
        solution = Solve(kept, unknowns, blockErrors && fewSpans);
    if (solution.solved && blockErrors && !fewSpans)
        solution.blockCovariance = BlockJackknife(kept, unknowns);
    return solution;
}

// The factor and the turn from the heading to the course, degrees, of the complex unknown
// whose real part is the real unknown k.
struct SFactorAndTurn
{
    SEstimate factor, turn;
    Complex z;
};

SFactorAndTurn FactorAndTurn(const SSolution& solution, std::size_t k)
{
    const std::size_t n = solution.values.size();
    const double a = solution.values[k], b = solution.values[k + 1];
    const double size = std::hypot(a, b);
    const auto spread = [&](const Vector& covariance, double x, double y) {
        if (covariance.empty())
            return std::numeric_limits<double>::infinity();
        const double aa = covariance[k * n + k], ab = covariance[k * n + k + 1],
                     bb = covariance[(k + 1) * n + k + 1];
        return std::sqrt(std::max(0.0, x * x * aa + 2 * x * y * ab + y * y * bb));
    };
    const auto along = [&](double x, double y) {
        return std::max(spread(solution.covariance, x, y), spread(solution.blockCovariance, x, y));
    };
    return {{size, along(a / size, b / size)},
        {RadiansToDegrees(std::atan2(b, a)), RadiansToDegrees(along(-b / size, a / size) / size)},
        {a, b}};
}

// The shape of the leeway of a stretch, to leeward: to port on starboard tack.
double LeewayShape(const SSpeedStretch& s, bool heeled)
{
    const double shape = heeled ? *s.heelShape : s.upwind ? 1 : 0;
    return s.port ? shape : -shape;
}

// Where the fit with the leeway is made linear: about the z of a fit before it, and the
// leeway found so far, radians a unit of the shape.
struct SLinearAbout
{
    Complex z;
    double leeway = 0;
};

// The equations of the stretches: the water velocity for the factor of all, or of each tack;
// and about a fit, the water velocity turned by the leeway found so far, with i z shape for the
// leeway's change. A leeway taken only to first order would leave its cosine, some thousandths,
// in the factor.
std::vector<SEquation> Equations(const std::vector<const SSpeedStretch*>& stretches, bool tacks,
    std::optional<SLinearAbout> about, bool heeled)
{
    std::vector<SEquation> equations;
    for (const SSpeedStretch* s : stretches) {
        SEquation& e = equations.emplace_back();
        e.seconds = s->seconds;
        e.span = {s->day, s->span};
        e.block = ShortBlock(s->day, s->seconds);
        e.index = s->index;
        e.ground = s->ground;
        const double shape = LeewayShape(*s, heeled);
        const Complex water = about ? s->water * std::polar(1.0, about->leeway * shape) : s->water;
        if (tacks)
            e.regressors = {s->port ? water : Complex {}, s->port ? Complex {} : water};
        else
            e.regressors = {water};
        if (about)
            e.regressors.push_back(Complex(0, shape) * about->z * water);
    }
    return equations;
}

SUnknowns UnknownsOf(bool tacks, bool leeway)
{
    SUnknowns unknowns;
    unknowns.complex.assign(tacks ? 2 : 1, true);
    if (leeway)
        unknowns.complex.push_back(false);
    return unknowns;
}

std::string Stretches(std::size_t count)
{
    return std::to_string(count) + " steady stretch" + (count == 1 ? "" : "es");
}

} // namespace

bool SSpeedFit::TacksDiffer() const
{
    return port && starboard
        && std::fabs(port->value - starboard->value)
        > 2 * std::hypot(port->error, starboard->error);
}

void CSpeedFit::Add(const SSpeedReading& r)
{
    const auto index = static_cast<long long>(std::floor(r.seconds / kStretchSeconds));
    if (m_open
        && (m_open->index != index || m_open->day != r.day || r.seconds < m_open->last
            || r.seconds - m_open->last > kMaxGapSeconds))
        Close();
    if (!m_open) {
        m_open = SOpen {};
        m_open->index = index;
        m_open->first = r.seconds;
        m_open->day = r.day;
        m_open->port = r.port;
        m_open->upwind = r.upwind;
        m_open->sameReference = r.sameReference;
    }
    SOpen& open = *m_open;
    open.mixed = open.mixed || open.port != r.port || open.upwind != r.upwind
        || open.sameReference != r.sameReference;
    open.last = r.seconds;
    ++open.count;
    open.water += Towards(r.waterKnots, r.heading);
    open.ground += Towards(r.groundKnots, r.course);
    open.heading += Towards(1, r.heading);
    open.knots += r.waterKnots;
    if (r.seconds - static_cast<double>(index) * kStretchSeconds < kStretchSeconds / 2) {
        open.earlyKnots += r.waterKnots;
        ++open.early;
    }
    open.knotsSquared += r.waterKnots * r.waterKnots;
    open.groundKnots += r.groundKnots;
    if (r.heel && r.waterKnots > 0) {
        ++open.heels;
        open.heelShape += *r.heel / (r.waterKnots * r.waterKnots);
    }
}

void CSpeedFit::EndOfLog()
{
    Close();
}

void CSpeedFit::Close()
{
    if (!m_open)
        return;
    const SOpen open = *m_open;
    m_open.reset();
    const double count = static_cast<double>(open.count);
    const double knots = open.knots / count;
    const double knotsSpread = std::sqrt(std::max(0.0, open.knotsSquared / count - knots * knots));
    // The circular standard deviation of the heading.
    const double headingLength = std::min(1.0, std::abs(open.heading) / count);
    const double headingSpread = RadiansToDegrees(std::sqrt(-2 * std::log(headingLength)));
    const std::size_t late = open.count - open.early;
    const double change = open.early == 0 || late == 0
        ? knots
        : (open.knots - open.earlyKnots) / static_cast<double>(late)
            - open.earlyKnots / static_cast<double>(open.early);
    const bool steady = !open.mixed && open.last - open.first >= kStretchSeconds / 2 - 1
        && std::fabs(change) <= kMaxSpeedChange * knots && headingSpread <= kMaxHeadingSpread
        && knots >= kMinKnots && open.groundKnots / count >= kMinKnots
        && knotsSpread <= kMaxSpeedSpread * knots;
    if (!steady)
        return;
    SSpeedStretch stretch {(open.first + open.last) / 2, open.day, open.index,
        static_cast<long long>(std::floor(open.first / kCurrentSeconds)), open.port, open.upwind,
        open.sameReference, count, open.water / count, open.ground / count, std::nullopt};
    if (open.heels == open.count)
        stretch.heelShape = open.heelShape / count;
    const auto [at, added] = m_stretches.emplace(std::make_pair(open.day, open.index), stretch);
    if (added)
        return;
    const SSpeedStretch& found = at->second;
    if (found.weight == stretch.weight && found.water == stretch.water
        && found.ground == stretch.ground)
        ++m_repeated;
    else if (stretch.weight > found.weight)
        at->second = stretch;
}

std::vector<long> CSpeedFit::Days() const
{
    std::vector<long> days;
    for (const auto& [key, stretch] : m_stretches) {
        if (days.empty() || days.back() != key.first)
            days.push_back(key.first);
    }
    return days;
}

SSpeedFit CSpeedFit::Fit(std::optional<long> day) const
{
    SSpeedFit fit;
    std::vector<const SSpeedStretch*> chosen;
    std::size_t sameReference = 0;
    for (const auto& [key, stretch] : m_stretches) {
        if (!day || key.first == *day) {
            chosen.push_back(&stretch);
            sameReference += stretch.sameReference;
        }
    }
    // A log whose variation became known part way: the reference of most stretches.
    const bool reference = 2 * sameReference >= chosen.size();
    chosen.erase(std::remove_if(chosen.begin(), chosen.end(),
                     [reference](const SSpeedStretch* s) { return s->sameReference != reference; }),
        chosen.end());
    const auto onPort = static_cast<std::size_t>(std::count_if(
        chosen.begin(), chosen.end(), [](const SSpeedStretch* s) { return s->port; }));
    const std::size_t onStarboard = chosen.size() - onPort;
    const auto upwind = static_cast<std::size_t>(std::count_if(
        chosen.begin(), chosen.end(), [](const SSpeedStretch* s) { return s->upwind; }));
    fit.stretches = chosen.size();
    if (chosen.size() < kMinStretches) {
        fit.notFitted = "only " + Stretches(chosen.size())
            + " with a heading and a speed and course over ground, and at least "
            + std::to_string(kMinStretches) + " are needed";
        return fit;
    }
    std::vector<Span> spans, shorts;
    for (const SSpeedStretch* s : chosen) {
        spans.emplace_back(s->day, s->span);
        shorts.push_back(ShortBlock(s->day, s->seconds));
    }
    const std::size_t parts = Distinct(ErrorBlocks(std::move(spans), std::move(shorts))).size();
    if (parts < kMinBlocks) {
        fit.notFitted = "the steady stretches fall in only " + std::to_string(parts) + " spells of "
            + std::to_string(static_cast<int>(kShortBlockSeconds / 60)) + " minutes, and at least "
            + std::to_string(kMinBlocks) + " are needed";
        return fit;
    }
    // The leeway where the boat sailed on both tacks, upwind or heeled; made linear about the
    // fit without it, then again about the leeway that found.
    const bool heeled = std::all_of(chosen.begin(), chosen.end(),
        [](const SSpeedStretch* s) { return s->heelShape.has_value(); });
    const bool leeway = (heeled || upwind > 0) && onPort > 0 && onStarboard > 0;
    constexpr int kPasses = 2;
    SSolution whole = SolveWithoutGlitches(
        Equations(chosen, false, {}, heeled), UnknownsOf(false, false), !leeway);
    SLinearAbout about;
    for (int pass = 0; pass < kPasses && whole.solved && leeway; ++pass) {
        about.leeway += pass == 0 ? 0 : whole.values[2];
        about.z = FactorAndTurn(whole, 0).z;
        whole = SolveWithoutGlitches(
            Equations(chosen, false, about, heeled), UnknownsOf(false, true), pass == kPasses - 1);
    }
    if (whole.solved && leeway) {
        about.leeway += whole.values[2];
        about.z = FactorAndTurn(whole, 0).z;
    }
    if (!whole.solved || !(FactorAndTurn(whole, 0).factor.error <= kMaxFactorError)) {
        fit.notFitted = "the courses sailed over ground do not tell it";
        return fit;
    }
    const SFactorAndTurn all = FactorAndTurn(whole, 0);
    fit.factor = all.factor;
    if (fit.factor.value < kMinStwFactor || fit.factor.value > kMaxStwFactor) {
        fit.notFitted = "the speed over ground is not that of a log off by a factor";
        return fit;
    }
    SEstimate turn = all.turn;
    if (onPort >= kMinStretches && onStarboard >= kMinStretches) {
        const SSolution apart = SolveWithoutGlitches(
            Equations(chosen, true, leeway ? std::optional(about) : std::nullopt, heeled),
            UnknownsOf(true, leeway), true);
        if (apart.solved) {
            const SFactorAndTurn port = FactorAndTurn(apart, 0),
                                 starboard = FactorAndTurn(apart, 2);
            fit.port = port.factor;
            fit.starboard = starboard.factor;
            // Tacks of their own factors would turn the course of one factor for both.
            if (fit.TacksDiffer())
                turn = {(port.turn.value + starboard.turn.value) / 2,
                    std::hypot(port.turn.error, starboard.turn.error) / 2};
        }
    }
    if (!fit.port)
        fit.tacksNotFitted = "only " + Stretches(onPort) + " on port and " + Stretches(onStarboard)
            + " on starboard";
    if (reference && std::fabs(turn.value) <= kMaxHeadingOffset)
        fit.headingOffset = SEstimate {-turn.value, turn.error};
    return fit;
}
