#include "CalibrationFit.h"

#include "Percentile.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace CalibrationRules;

// The report judges the corrections by the medians of the jump and the mirror, so the start
// answers to them: a least-median search, value by value over its whole range, which no wind
// shift can drag. A Huber M-estimate from there, at the residual scales of the start, gives the
// efficiency that medians lack; its loss is convex, so that where the wind shifts at every
// manoeuvre, one way or the other by chance, it does not settle on one of the two and call it
// a widening, as a loss that falls off would. Its fits without each manoeuvre in turn are one
// Newton step from it on the residuals made linear about it: they differ from it by little, and
// so cost little.

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
// The Huber loss with its usual constant, on residuals in units of their robust scale.
constexpr double kHuber = 1.345;
// The start is looked for on no more manoeuvres than this, spread over the logs.
constexpr std::size_t kSearchManoeuvres = 256;
// Residuals are given in whole degrees; no scale is taken as finer than this.
constexpr double kMinScale = 0.5;
// What vanes, logs and masts are usually off by: a weak preference for small corrections,
// which matters only when the manoeuvres tell little.
constexpr double kOffsetPrior = 5;
constexpr double kFactorPrior = 0.1;
constexpr double kWidenPrior = 5;

using Vector = std::vector<double>;

enum class Kind { kOffset, kFactor, kUpwind, kDownwind };

// A value the fit changes: what it is, its band for a widening, its range, and the preference
// for small corrections as the value of none and what such values are usually off by.
struct SParameter
{
    Kind kind;
    std::size_t band = 0;
    double low = 0, high = 0;
    double none = 0, prior = 1;
    // The steps of the start's search and of the derivatives.
    double coarse = 0, fine = 0, derivative = 0;
};

SParameter ParameterOf(Kind kind, std::size_t band = 0)
{
    switch (kind) {
    case Kind::kOffset:
        return {kind, 0, -kMaxOffset, kMaxOffset, 0, kOffsetPrior, 1, 0.1, 1e-4};
    case Kind::kFactor:
        return {kind, 0, kMinFactor, kMaxFactor, 1, kFactorPrior, 0.02, 0.002, 1e-6};
    case Kind::kUpwind:
    case Kind::kDownwind:
        break;
    }
    return {kind, band, -kMaxWiden, kMaxWiden, 0, kWidenPrior, 0.5, 0.05, 1e-4};
}

// What a manoeuvre says with some corrections: the signed difference of the sizes of its true
// wind angles, and the change of the true wind direction across it when it has one.
struct SChange
{
    double mirror = 0;
    std::optional<double> jump;
};

SChange ChangeOf(const SManoeuvre& m, const SInstrumentCorrections& c, TrueWindSolver solve)
{
    const STrueWind before = m.before.Solve(c, solve), after = m.after.Solve(c, solve);
    SChange change {after.angle - before.angle, std::nullopt};
    if (m.DirectionsComparable())
        change.jump = DirectionChange(*DirectionOf(before), *DirectionOf(after));
    return change;
}

double Median(const Vector& values)
{
    return Percentile(values, 50);
}

double RobustScale(const Vector& sizes)
{
    return sizes.empty() ? 1 : std::max(1.4826 * Median(sizes), kMinScale);
}

// The loss of a residual, its derivative, and the derivative over the residual, the weight of
// the reweighted steps.
double Rho(double e)
{
    const double size = std::fabs(e);
    return size <= kHuber ? e * e / 2 : kHuber * size - kHuber * kHuber / 2;
}

double Psi(double e)
{
    return std::clamp(e, -kHuber, kHuber);
}

double Weight(double e)
{
    const double size = std::fabs(e);
    return size <= kHuber ? 1 : kHuber / size;
}

class CFit
{
public:
    CFit(const std::vector<SManoeuvre>& manoeuvres, const Vector& weights, const SWindFitPlan& plan)
        : m_manoeuvres(manoeuvres)
        , m_weights(weights)
        , m_plan(plan)
        , m_bandOf(BandsOf(manoeuvres, plan.base, plan.bandEdges))
    {
        LayOut();
        const std::size_t every = (manoeuvres.size() + kSearchManoeuvres - 1) / kSearchManoeuvres;
        for (std::size_t i = 0; i < manoeuvres.size(); i += std::max<std::size_t>(every, 1))
            m_spread.push_back(i);
    }

    SWindFit Run()
    {
        SWindFit fit;
        Vector p = Start();
        if (!m_manoeuvres.empty()) {
            SetScales(p);
            p = Refine(p);
        }
        fit.corrections = CorrectionsOf(p);
        const Vector errors = Errors(p, fit);
        for (std::size_t k = 0; k < m_parameters.size(); ++k) {
            const SParameter& parameter = m_parameters[k];
            const SEstimate estimate {p[k], errors[k]};
            switch (parameter.kind) {
            case Kind::kOffset:
                fit.offset = estimate;
                break;
            case Kind::kFactor:
                fit.factor = estimate;
                break;
            case Kind::kUpwind:
                m_bands[parameter.band].upwind = estimate;
                break;
            case Kind::kDownwind:
                m_bands[parameter.band].downwind = estimate;
                break;
            }
        }
        if (m_plan.upwind || m_plan.downwind)
            fit.bands = m_bands;
        return fit;
    }

private:
    void LayOut()
    {
        m_parameters.push_back(ParameterOf(Kind::kOffset));
        if (m_plan.factor)
            m_parameters.push_back(ParameterOf(Kind::kFactor));
        if (!m_plan.upwind && !m_plan.downwind)
            return;
        m_bands.resize(m_plan.bandEdges.size() + 1);
        std::vector<Vector> knots(m_bands.size());
        for (std::size_t i = 0; i < m_manoeuvres.size(); ++i) {
            SWindFitBand& band = m_bands[m_bandOf[i]];
            (m_manoeuvres[i].gybe ? band.gybes : band.tacks) += 1;
            knots[m_bandOf[i]].push_back(TrueKnots(m_manoeuvres[i], m_plan.base));
        }
        for (std::size_t b = 0; b < m_bands.size(); ++b) {
            // To the tenth of a knot the boat file writes, and rising.
            const double middle
                = std::round((knots[b].empty() ? BandMiddle(b) : Median(knots[b])) * 10) / 10;
            m_bands[b].knots = b > 0 ? std::max(middle, m_bands[b - 1].knots + 0.1) : middle;
            if (m_plan.upwind)
                m_parameters.push_back(ParameterOf(Kind::kUpwind, b));
            if (m_plan.downwind)
                m_parameters.push_back(ParameterOf(Kind::kDownwind, b));
        }
    }

    double BandMiddle(std::size_t b) const
    {
        const Vector& edges = m_plan.bandEdges;
        if (b == 0)
            return edges.front() / 2;
        if (b == edges.size())
            return edges.back() + 2;
        return (edges[b - 1] + edges[b]) / 2;
    }

    SInstrumentCorrections CorrectionsOf(const Vector& p) const
    {
        SInstrumentCorrections c = m_plan.base;
        STwaCorrection table;
        if (!m_bands.empty()) {
            table.trueDegrees = {kUpwindColumn, kDownwindColumn};
            for (const SWindFitBand& band : m_bands) {
                table.trueKnots.push_back(band.knots);
                const STwaCorrection& base = m_plan.base.twaCorrection;
                table.widenDegrees.push_back({base.WidenAt(band.knots, kUpwindColumn),
                    base.WidenAt(band.knots, kDownwindColumn)});
            }
        }
        for (std::size_t k = 0; k < m_parameters.size(); ++k) {
            const SParameter& parameter = m_parameters[k];
            switch (parameter.kind) {
            case Kind::kOffset:
                c.awaOffset = p[k];
                break;
            case Kind::kFactor:
                c.stwFactor = p[k];
                c.stwFactorPort.reset();
                c.stwFactorStarboard.reset();
                break;
            case Kind::kUpwind:
                table.widenDegrees[parameter.band][0] = p[k];
                break;
            case Kind::kDownwind:
                table.widenDegrees[parameter.band][1] = p[k];
                break;
            }
        }
        if (!table.Empty())
            c.twaCorrection = table;
        return c;
    }

    // Whether a manoeuvre tells a value: the offset and the factor all of them, a widening those
    // of its band and its column.
    bool Tells(const SParameter& parameter, std::size_t i) const
    {
        switch (parameter.kind) {
        case Kind::kOffset:
        case Kind::kFactor:
            return true;
        case Kind::kUpwind:
            return m_bandOf[i] == parameter.band && !m_manoeuvres[i].gybe;
        case Kind::kDownwind:
            return m_bandOf[i] == parameter.band && m_manoeuvres[i].gybe;
        }
        return false;
    }

    // The least median, over the start's manoeuvres that tell the value, of the mirror for the
    // offset and of the jump for the others; the value nearest none of equals.
    void Search(Vector& p, std::size_t k) const
    {
        const SParameter& parameter = m_parameters[k];
        std::vector<std::size_t> telling;
        for (const std::size_t i : m_spread) {
            if (m_weights[i] > 0 && Tells(parameter, i))
                telling.push_back(i);
        }
        const bool mirror = parameter.kind == Kind::kOffset;
        const auto objective = [&](double value) {
            Vector q = p;
            q[k] = value;
            const SInstrumentCorrections c = CorrectionsOf(q);
            Vector sizes;
            for (const std::size_t i : telling) {
                const SChange change = ChangeOf(m_manoeuvres[i], c, SolveExactTrueWind);
                if (mirror)
                    sizes.push_back(std::fabs(change.mirror));
                else if (change.jump)
                    sizes.push_back(std::fabs(*change.jump));
            }
            const double median = Median(sizes);
            return std::isnan(median) ? kInfinity : median;
        };
        double best = p[k], bestObjective = objective(best);
        const auto scan = [&](double centre, double step, double span) {
            for (double value = centre - span; value <= centre + span + step / 2; value += step) {
                const double clamped = std::clamp(value, parameter.low, parameter.high);
                const double o = objective(clamped);
                if (o < bestObjective
                    || (o == bestObjective
                        && std::fabs(clamped - parameter.none)
                            < std::fabs(best - parameter.none))) {
                    best = clamped;
                    bestObjective = o;
                }
            }
        };
        scan((parameter.low + parameter.high) / 2, parameter.coarse,
            (parameter.high - parameter.low) / 2);
        scan(best, parameter.fine, parameter.coarse);
        p[k] = best;
    }

    Vector Start() const
    {
        // From none, whatever the corrections given, so that the fit does not depend on them.
        Vector p;
        for (const SParameter& parameter : m_parameters)
            p.push_back(parameter.none);
        if (m_manoeuvres.empty())
            return p;
        for (std::size_t k = 0; k < p.size(); ++k)
            Search(p, k);
        // The offset once more, with the others found.
        Search(p, 0);
        return p;
    }

    // The residuals in units of their scales: the mirror of each manoeuvre, then its jump (0
    // without one), and their weights.
    void Residuals(const Vector& p, Vector& residuals, Vector& weights) const
    {
        residuals.clear();
        weights.clear();
        const SInstrumentCorrections c = CorrectionsOf(p);
        for (std::size_t i = 0; i < m_manoeuvres.size(); ++i) {
            const SChange change = ChangeOf(m_manoeuvres[i], c, SolveExactTrueWind);
            const bool mirror = !std::isnan(change.mirror);
            const bool jump = change.jump && !std::isnan(*change.jump);
            residuals.push_back(mirror ? change.mirror / m_mirrorScale : 0);
            weights.push_back(mirror ? m_weights[i] : 0);
            residuals.push_back(jump ? *change.jump / m_jumpScale : 0);
            weights.push_back(jump ? m_weights[i] : 0);
        }
    }

    void SetScales(const Vector& p)
    {
        Vector residuals, weights;
        Residuals(p, residuals, weights);
        Vector mirrors, jumps;
        for (std::size_t r = 0; r < residuals.size(); ++r) {
            if (weights[r] > 0)
                (r % 2 == 0 ? mirrors : jumps).push_back(std::fabs(residuals[r]));
        }
        m_mirrorScale = RobustScale(mirrors);
        m_jumpScale = RobustScale(jumps);
    }

    double Prior(const Vector& p) const
    {
        double sum = 0;
        for (std::size_t k = 0; k < p.size(); ++k) {
            const double e = (p[k] - m_parameters[k].none) / m_parameters[k].prior;
            sum += e * e / 2;
        }
        return sum;
    }

    double Loss(const Vector& p) const
    {
        Vector residuals, weights;
        Residuals(p, residuals, weights);
        double loss = Prior(p);
        for (std::size_t r = 0; r < residuals.size(); ++r)
            loss += weights[r] * Rho(residuals[r]);
        return loss;
    }

    // The derivatives of the residuals by each value, by central differences: a row of the
    // values for each residual.
    void Jacobian(const Vector& p, std::vector<Vector>& jacobian) const
    {
        const std::size_t n = p.size();
        Vector plus, minus, unused;
        for (std::size_t k = 0; k < n; ++k) {
            const double step = m_parameters[k].derivative;
            Vector q = p;
            q[k] = p[k] + step;
            Residuals(q, plus, unused);
            q[k] = p[k] - step;
            Residuals(q, minus, unused);
            jacobian.resize(plus.size(), Vector(n));
            for (std::size_t r = 0; r < plus.size(); ++r)
                jacobian[r][k] = (plus[r] - minus[r]) / (2 * step);
        }
    }

    // The reweighted normal equations of the residuals e + J d about p: their matrix and the
    // right side whose solution is the step d.
    void Normal(const Vector& p, const Vector& e, const Vector& weights,
        const std::vector<Vector>& jacobian, const Vector& d, Vector& matrix, Vector& right) const
    {
        const std::size_t n = p.size();
        matrix.assign(n * n, 0);
        right.assign(n, 0);
        for (std::size_t r = 0; r < e.size(); ++r) {
            if (weights[r] == 0)
                continue;
            double value = e[r];
            for (std::size_t k = 0; k < n; ++k)
                value += jacobian[r][k] * d[k];
            AddResidual(jacobian[r], value, weights[r] * Weight(value), matrix, right);
        }
        for (std::size_t k = 0; k < n; ++k) {
            const double prior = m_parameters[k].prior;
            matrix[k * n + k] += 1 / (prior * prior);
            right[k] -= (p[k] + d[k] - m_parameters[k].none) / (prior * prior);
        }
    }

    // Adds a residual of that value and weight to the normal equations; a negative weight
    // takes it out again.
    static void AddResidual(const Vector& j, double value, double w, Vector& matrix, Vector& right)
    {
        const std::size_t n = j.size();
        for (std::size_t a = 0; a < n; ++a) {
            right[a] -= w * j[a] * value;
            for (std::size_t b = 0; b < n; ++b)
                matrix[a * n + b] += w * j[a] * j[b];
        }
    }

    Vector Clamped(Vector p) const
    {
        for (std::size_t k = 0; k < p.size(); ++k)
            p[k] = std::clamp(p[k], m_parameters[k].low, m_parameters[k].high);
        return p;
    }

    // Gauss-Newton steps on the reweighted residuals, halved while they do not lower the loss.
    Vector Refine(Vector p) const
    {
        double loss = Loss(p);
        const Vector none(p.size());
        for (int iteration = 0; iteration < 100; ++iteration) {
            Vector e, weights, matrix, right, step;
            std::vector<Vector> jacobian;
            Residuals(p, e, weights);
            Jacobian(p, jacobian);
            Normal(p, e, weights, jacobian, none, matrix, right);
            if (!SolveSymmetric(matrix, step, right))
                break;
            bool lowered = false;
            for (int halving = 0; halving < 30 && !lowered; ++halving) {
                Vector next = p;
                for (std::size_t k = 0; k < p.size(); ++k)
                    next[k] += step[k];
                next = Clamped(next);
                const double nextLoss = Loss(next);
                if (nextLoss < loss) {
                    lowered = true;
                    bool settled = true;
                    for (std::size_t k = 0; k < p.size(); ++k)
                        settled = settled && std::fabs(next[k] - p[k]) < 1e-7;
                    p = next;
                    loss = nextLoss;
                    if (settled)
                        return p;
                }
                for (double& s : step)
                    s /= 2;
            }
            if (!lowered)
                break;
        }
        return p;
    }

    // The sandwich estimate of an M-estimator's covariance, the fits without each manoeuvre on
    // the linear residuals, their jackknife and their held-out changes; the larger error of
    // each value.
    Vector Errors(const Vector& p, SWindFit& fit) const
    {
        const std::size_t n = p.size();
        Vector errors(n, kInfinity);
        if (m_manoeuvres.empty())
            return errors;
        Vector e, weights;
        std::vector<Vector> jacobian;
        Residuals(p, e, weights);
        Jacobian(p, jacobian);
        Vector bread(n * n), meat(n * n);
        double used = 0;
        for (std::size_t r = 0; r < e.size(); ++r) {
            if (weights[r] == 0)
                continue;
            used += 1;
            const double psi = weights[r] * Psi(e[r]);
            const double slope = std::fabs(e[r]) <= kHuber ? weights[r] : 0;
            for (std::size_t a = 0; a < n; ++a) {
                for (std::size_t b = 0; b < n; ++b) {
                    bread[a * n + b] += slope * jacobian[r][a] * jacobian[r][b];
                    meat[a * n + b] += psi * psi * jacobian[r][a] * jacobian[r][b];
                }
            }
        }
        Vector inverse;
        if (used > static_cast<double>(n) && InvertSymmetric(bread, n, inverse)) {
            const double dof = used / (used - static_cast<double>(n));
            for (std::size_t k = 0; k < n; ++k) {
                double variance = 0;
                for (std::size_t a = 0; a < n; ++a)
                    for (std::size_t b = 0; b < n; ++b)
                        variance += inverse[k * n + a] * meat[a * n + b] * inverse[b * n + k];
                errors[k] = std::sqrt(variance * dof);
            }
        }
        const std::vector<Vector> without = LeaveEachOut(p, e, weights, jacobian, fit);
        const double count = static_cast<double>(without.size());
        if (count < 2)
            return errors;
        for (std::size_t k = 0; k < n; ++k) {
            double mean = 0, squares = 0;
            for (const Vector& q : without)
                mean += q[k] / count;
            for (const Vector& q : without)
                squares += (q[k] - mean) * (q[k] - mean);
            const double jackknife = std::sqrt((count - 1) / count * squares);
            errors[k] = std::isfinite(errors[k]) ? std::max(errors[k], jackknife) : jackknife;
        }
        return errors;
    }

    // Each fit without one manoeuvre: the normal equations at the fit, summed once, less that
    // manoeuvre's residuals, with the weights of the fit.
    std::vector<Vector> LeaveEachOut(const Vector& p, const Vector& e, const Vector& weights,
        const std::vector<Vector>& jacobian, SWindFit& fit) const
    {
        Vector allMatrix, allRight;
        Normal(p, e, weights, jacobian, Vector(p.size()), allMatrix, allRight);
        std::vector<Vector> without;
        for (std::size_t i = 0; i < m_manoeuvres.size(); ++i) {
            if (m_weights[i] == 0)
                continue;
            Vector matrix = allMatrix, right = allRight, step;
            for (const std::size_t r : {2 * i, 2 * i + 1}) {
                if (weights[r] != 0)
                    AddResidual(jacobian[r], e[r], -weights[r] * Weight(e[r]), matrix, right);
            }
            Vector q = p;
            if (SolveSymmetric(matrix, step, right)) {
                for (std::size_t k = 0; k < q.size(); ++k)
                    q[k] += step[k];
            }
            q = Clamped(q);
            const SChange change = ChangeOf(m_manoeuvres[i], CorrectionsOf(q), SolveTrueWind);
            fit.heldOutMirrors.push_back(std::fabs(change.mirror));
            if (change.jump)
                fit.heldOutJumps.push_back(std::fabs(*change.jump));
            without.push_back(q);
        }
        return without;
    }

    const std::vector<SManoeuvre>& m_manoeuvres;
    const Vector& m_weights;
    const SWindFitPlan& m_plan;
    std::vector<std::size_t> m_bandOf;
    std::vector<SParameter> m_parameters;
    std::vector<SWindFitBand> m_bands;
    // No more than kSearchManoeuvres of the manoeuvres, spread over the logs.
    std::vector<std::size_t> m_spread;
    double m_mirrorScale = 1, m_jumpScale = 1;
};

} // namespace

double TrueKnots(const SManoeuvre& m, const SInstrumentCorrections& corrections)
{
    return (m.before.Solve(corrections, SolveExactTrueWind).knots
               + m.after.Solve(corrections, SolveExactTrueWind).knots)
        / 2;
}

SManoeuvreChanges MedianChanges(
    const std::vector<SManoeuvre>& manoeuvres, const SInstrumentCorrections& corrections)
{
    Vector jumps, mirrors;
    for (const SManoeuvre& m : manoeuvres) {
        const SChange change = ChangeOf(m, corrections, SolveTrueWind);
        mirrors.push_back(std::fabs(change.mirror));
        if (change.jump)
            jumps.push_back(std::fabs(*change.jump));
    }
    return {Median(jumps), Median(mirrors)};
}

std::vector<std::size_t> BandsOf(const std::vector<SManoeuvre>& manoeuvres,
    const SInstrumentCorrections& corrections, const std::vector<double>& bandEdges)
{
    std::vector<std::size_t> bands;
    for (const SManoeuvre& m : manoeuvres) {
        const double knots = TrueKnots(m, corrections);
        bands.push_back(static_cast<std::size_t>(
            std::upper_bound(bandEdges.begin(), bandEdges.end(), knots) - bandEdges.begin()));
    }
    return bands;
}

SWindFit FitWind(
    const std::vector<SManoeuvre>& manoeuvres, const Vector& weights, const SWindFitPlan& plan)
{
    return CFit(manoeuvres, weights, plan).Run();
}
