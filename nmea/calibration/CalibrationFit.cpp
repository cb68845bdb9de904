#include "CalibrationFit.h"

#include "Angles.h"
#include "Percentile.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

using namespace CalibrationRules;

// The report judges the corrections by the medians of the jump and the mirror, so the fit
// answers to them. A least-median search over the whole range gives a start that no wind shift
// can drag; a Cauchy M-estimate from there, at the residual scales of the start, gives the
// efficiency that medians lack, but its loss is not the report's measure: on a few manoeuvres
// it can lower the sums and raise the medians. So it stands only where neither median of the
// report grows; else the correction of least loss within a few standard errors of it that
// keeps them, or else the start. No correction at all is always a candidate, so the report
// never shows the corrections worsening what it measures.

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
// The Cauchy loss with its usual constant, on residuals in units of their robust scale.
constexpr double kCauchy = 2.385;
// The start is looked for on no more manoeuvres than this, spread over the logs.
constexpr std::size_t kSearchManoeuvres = 256;
// Residuals are given in whole degrees; no scale is taken as finer than this.
constexpr double kMinScale = 0.5;
// What vanes and logs usually are off by: a weak preference for small corrections, which
// matters only when the manoeuvres tell little.
constexpr double kOffsetPrior = 5;
constexpr double kFactorPrior = 0.1;
// Where the refinement makes a median larger, a correction that does not is looked for up to
// this many standard errors from it, in steps of a quarter of one.
constexpr int kNearbyErrors = 4;
constexpr int kStepsPerError = 4;

// A mean as the search uses it: the apparent wind as a vector off the bow, x ahead and y to
// starboard, the speed through water and the heading.
struct SVectors
{
    double x = 0, y = 0;
    double waterKnots = 0;
    double heading = 0;
};

SVectors VectorsOf(const CWindMean& mean)
{
    const SApparentInput input = mean.Input({});
    const double angle = DegreesToRadians(input.angle);
    return {input.knots * std::cos(angle), input.knots * std::sin(angle), input.waterKnots,
        HeadingUsed(input).value_or(0)};
}

struct SPair
{
    SVectors before, after;
    // Whether the directions can be compared: both with a heading in the same reference.
    bool directions = false;
};

struct SParameters
{
    double offset = 0;
    double factor = 1;
};

// Signed true wind angle, and direction from the heading, for corrections.
struct STrueOfMean
{
    double angle = 0;
    double direction = 0;
};

STrueOfMean TrueOf(const SVectors& v, double cosine, double sine, double factor)
{
    // The apparent angle less the offset, less the wind of the boat's own speed.
    const double x = v.x * cosine + v.y * sine - factor * v.waterKnots;
    const double y = v.y * cosine - v.x * sine;
    const double angle = RadiansToDegrees(std::atan2(y, x));
    return {angle, v.heading + angle};
}

SInstrumentCorrections CorrectionsOf(const SParameters& p)
{
    return SInstrumentCorrections::VaneAndLog(p.offset, p.factor);
}

bool NotLarger(double with, double without)
{
    return std::isnan(without) || with <= without;
}

bool NotLarger(const SManoeuvreChanges& with, const SManoeuvreChanges& without)
{
    return NotLarger(with.jump, without.jump) && NotLarger(with.mirror, without.mirror);
}

class CFit
{
public:
    explicit CFit(const std::vector<SManoeuvre>& manoeuvres)
        : m_manoeuvres(manoeuvres)
        , m_none(MedianChanges(manoeuvres, {}))
    {
        for (const SManoeuvre& m : manoeuvres) {
            const bool directions = m.DirectionsComparable();
            m_pairs.push_back({VectorsOf(m.before), VectorsOf(m.after), directions});
            m_directions += directions;
        }
        const std::size_t every = (manoeuvres.size() + kSearchManoeuvres - 1) / kSearchManoeuvres;
        for (std::size_t i = 0; i < manoeuvres.size(); i += every)
            m_spread.push_back(manoeuvres[i]);
        m_spreadNone = MedianChanges(m_spread, {});
    }

    SCalibrationEstimate Estimate()
    {
        SCalibrationEstimate estimate;
        estimate.factorFitted = m_directions > 0;
        if (m_pairs.empty()) {
            estimate.offsetError = estimate.factorError = kInfinity;
            return estimate;
        }
        const SParameters start = LeastMedians(estimate.factorFitted);
        SetScales(start);
        const SParameters refined = Refine(start, estimate.factorFitted);
        Errors(refined, estimate);
        estimate.corrections = CorrectionsOf(Kept(start, refined, estimate));
        return estimate;
    }

private:
    // The residuals in units of their scales: the mirror of each pair, then the change of
    // direction of those with one.
    void Residuals(const SParameters& p, std::vector<double>& out) const
    {
        out.clear();
        const double cosine = std::cos(DegreesToRadians(p.offset));
        const double sine = std::sin(DegreesToRadians(p.offset));
        for (const SPair& pair : m_pairs) {
            const STrueOfMean before = TrueOf(pair.before, cosine, sine, p.factor);
            const STrueOfMean after = TrueOf(pair.after, cosine, sine, p.factor);
            out.push_back((std::fabs(after.angle) - std::fabs(before.angle)) / m_mirrorScale);
            if (pair.directions)
                out.push_back(DirectionChange(before.direction, after.direction) / m_jumpScale);
        }
    }

    // The robust loss, in the units of a normal one, with the preference for small corrections.
    double Loss(const SParameters& p)
    {
        Residuals(p, m_residuals);
        double loss = 0;
        for (const double e : m_residuals)
            loss += kCauchy * kCauchy / 2 * std::log1p(e * e / (kCauchy * kCauchy));
        const double offset = p.offset / kOffsetPrior, factor = (p.factor - 1) / kFactorPrior;
        return loss + (offset * offset + factor * factor) / 2;
    }

    // The median size of each kind of residual, as degrees, taken as its standard deviation.
    void SetScales(const SParameters& p)
    {
        m_mirrorScale = m_jumpScale = 1;
        Residuals(p, m_residuals);
        std::vector<double> mirrors, jumps;
        std::size_t i = 0;
        for (const SPair& pair : m_pairs) {
            mirrors.push_back(std::fabs(m_residuals[i++]));
            if (pair.directions)
                jumps.push_back(std::fabs(m_residuals[i++]));
        }
        m_mirrorScale = RobustScale(mirrors);
        m_jumpScale = RobustScale(jumps);
    }

    static double RobustScale(const std::vector<double>& sizes)
    {
        return sizes.empty() ? 1 : std::max(1.4826 * Percentile(sizes, 50), kMinScale);
    }

    // How far some corrections are from none, in what vanes and logs are usually off by.
    static double Size(const SParameters& p)
    {
        return std::hypot(p.offset / kOffsetPrior, (p.factor - 1) / kFactorPrior);
    }

    // Over a grid of the whole range, the corrections that most lower the sum of the median
    // mirror and the median jump, each as a share of its size without corrections, among those
    // that make neither larger; no corrections at all among them; the smallest of equals.
    SParameters LeastMedians(bool withFactor) const
    {
        const SManoeuvreChanges& none = m_spreadNone;
        const double mirrorUnit = std::max(none.mirror, kMinScale);
        const double jumpUnit = withFactor ? std::max(none.jump, kMinScale) : 1;
        const auto objective = [&](const SParameters& p) {
            const SManoeuvreChanges with = MedianChanges(m_spread, CorrectionsOf(p));
            if (!NotLarger(with, none))
                return kInfinity;
            return with.mirror / mirrorUnit + (withFactor ? with.jump / jumpUnit : 0);
        };
        SParameters best;
        double bestObjective = objective(best);
        const auto scan = [&](const SParameters centre, double offsetStep, int offsetSteps,
                              double factorStep, int factorSteps) {
            const int factors = withFactor ? factorSteps : 0;
            for (int i = -offsetSteps; i <= offsetSteps; ++i) {
                for (int j = -factors; j <= factors; ++j) {
                    const SParameters p {
                        std::clamp(centre.offset + i * offsetStep, -kMaxOffset, kMaxOffset),
                        std::clamp(centre.factor + j * factorStep, kMinFactor, kMaxFactor)};
                    const double value = objective(p);
                    if (value < bestObjective || (value == bestObjective && Size(p) < Size(best))) {
                        best = p;
                        bestObjective = value;
                    }
                }
            }
        };
        scan({}, 1, static_cast<int>(kMaxOffset), 0.02, 20);
        scan(best, 0.1, 10, 0.002, 10);
        return best;
    }

    // Gauss-Newton steps on the reweighted residuals, halved while they do not lower the loss.
    SParameters Refine(SParameters p, bool withFactor)
    {
        double loss = Loss(p);
        for (int iteration = 0; iteration < 100; ++iteration) {
            std::array<double, 2> step {};
            if (!NormalStep(p, withFactor, step))
                break;
            bool lowered = false;
            for (int halving = 0; halving < 30 && !lowered; ++halving) {
                const SParameters next {std::clamp(p.offset + step[0], -kMaxOffset, kMaxOffset),
                    std::clamp(p.factor + step[1], kMinFactor, kMaxFactor)};
                const double nextLoss = Loss(next);
                if (nextLoss < loss) {
                    lowered = true;
                    const bool settled = std::fabs(next.offset - p.offset) < 1e-7
                        && std::fabs(next.factor - p.factor) < 1e-9;
                    p = next;
                    loss = nextLoss;
                    if (settled)
                        return p;
                }
                step[0] /= 2;
                step[1] /= 2;
            }
            if (!lowered)
                break;
        }
        return p;
    }

    // The refinement, or else the correction of least loss that keeps the report's medians over
    // all the manoeuvres no larger than without corrections: from a grid of a few standard
    // errors around the refinement, then the start, then none at all.
    SParameters Kept(
        const SParameters& start, const SParameters& refined, const SCalibrationEstimate& errors)
    {
        // The few manoeuvres of the start's search tell most candidates at less cost.
        const auto keeps = [this](const SParameters& p) {
            const SInstrumentCorrections c = CorrectionsOf(p);
            return (m_spread.size() == m_manoeuvres.size()
                       || NotLarger(MedianChanges(m_spread, c), m_spreadNone))
                && NotLarger(MedianChanges(m_manoeuvres, c), m_none);
        };
        if (keeps(refined))
            return refined;
        // Only those of less loss than the start, which keeps them.
        std::vector<std::pair<double, SParameters>> nearby;
        const double factorError = errors.factorFitted ? errors.factorError : 0;
        if (std::isfinite(errors.offsetError) && std::isfinite(factorError)) {
            const double startLoss = Loss(start);
            const int span = kNearbyErrors * kStepsPerError;
            const int factors = errors.factorFitted ? span : 0;
            for (int i = -span; i <= span; ++i) {
                for (int j = -factors; j <= factors; ++j) {
                    const SParameters p {
                        std::clamp(refined.offset + i * errors.offsetError / kStepsPerError,
                            -kMaxOffset, kMaxOffset),
                        std::clamp(refined.factor + j * factorError / kStepsPerError, kMinFactor,
                            kMaxFactor)};
                    const double loss = Loss(p);
                    if (loss < startLoss)
                        nearby.emplace_back(loss, p);
                }
            }
            std::sort(nearby.begin(), nearby.end(),
                [](const auto& a, const auto& b) { return a.first < b.first; });
        }
        for (const auto& [loss, p] : nearby)
            if (keeps(p))
                return p;
        return keeps(start) ? start : SParameters {};
    }

    // The derivatives of the residuals by the offset and the factor, by central differences.
    void Jacobian(const SParameters& p, std::vector<std::array<double, 2>>& jacobian)
    {
        constexpr double kOffsetStep = 1e-4, kFactorStep = 1e-6;
        std::vector<double> plus, minus;
        Residuals({p.offset + kOffsetStep, p.factor}, plus);
        Residuals({p.offset - kOffsetStep, p.factor}, minus);
        jacobian.assign(plus.size(), {});
        for (std::size_t k = 0; k < plus.size(); ++k)
            jacobian[k][0] = (plus[k] - minus[k]) / (2 * kOffsetStep);
        Residuals({p.offset, p.factor + kFactorStep}, plus);
        Residuals({p.offset, p.factor - kFactorStep}, minus);
        for (std::size_t k = 0; k < plus.size(); ++k)
            jacobian[k][1] = (plus[k] - minus[k]) / (2 * kFactorStep);
    }

    static double Weight(double e) { return 1 / (1 + e * e / (kCauchy * kCauchy)); }

    bool NormalStep(const SParameters& p, bool withFactor, std::array<double, 2>& step)
    {
        std::vector<std::array<double, 2>> jacobian;
        Jacobian(p, jacobian);
        Residuals(p, m_residuals);
        double a = 0, b = 0, c = 0, g0 = 0, g1 = 0;
        for (std::size_t k = 0; k < m_residuals.size(); ++k) {
            const double w = Weight(m_residuals[k]);
            const std::array<double, 2>& j = jacobian[k];
            a += w * j[0] * j[0];
            b += w * j[0] * j[1];
            c += w * j[1] * j[1];
            g0 += w * j[0] * m_residuals[k];
            g1 += w * j[1] * m_residuals[k];
        }
        a += 1 / (kOffsetPrior * kOffsetPrior);
        c += 1 / (kFactorPrior * kFactorPrior);
        g0 += p.offset / (kOffsetPrior * kOffsetPrior);
        g1 += (p.factor - 1) / (kFactorPrior * kFactorPrior);
        if (!withFactor) {
            if (a <= 0)
                return false;
            step = {-g0 / a, 0};
            return true;
        }
        const double determinant = a * c - b * b;
        if (!(determinant > 0))
            return false;
        step = {-(c * g0 - b * g1) / determinant, -(a * g1 - b * g0) / determinant};
        return true;
    }

    // The sandwich estimate of an M-estimator's covariance.
    void Errors(const SParameters& p, SCalibrationEstimate& estimate)
    {
        estimate.offsetError = estimate.factorError = kInfinity;
        std::vector<std::array<double, 2>> jacobian;
        Jacobian(p, jacobian);
        Residuals(p, m_residuals);
        const std::size_t parameters = estimate.factorFitted ? 2 : 1;
        const std::size_t n = m_residuals.size();
        if (n <= parameters)
            return;
        // bread = sum psi'(e) J'J, meat = sum psi(e)^2 J'J
        double bread[3] = {}, meat[3] = {};
        for (std::size_t k = 0; k < n; ++k) {
            const double e = m_residuals[k];
            const double u = e * e / (kCauchy * kCauchy);
            const double psi = e / (1 + u);
            const double slope = (1 - u) / ((1 + u) * (1 + u));
            const std::array<double, 2>& j = jacobian[k];
            const double products[3] = {j[0] * j[0], j[0] * j[1], j[1] * j[1]};
            for (int i = 0; i < 3; ++i) {
                bread[i] += slope * products[i];
                meat[i] += psi * psi * products[i];
            }
        }
        const double dof = static_cast<double>(n) / static_cast<double>(n - parameters);
        if (parameters == 1) {
            if (bread[0] > 0)
                estimate.offsetError = std::sqrt(meat[0] * dof) / bread[0];
            return;
        }
        const double determinant = bread[0] * bread[2] - bread[1] * bread[1];
        if (!(determinant > 0) || !(bread[0] > 0))
            return;
        // inverse of the bread, then inverse * meat * inverse
        const double i0 = bread[2] / determinant, i1 = -bread[1] / determinant,
                     i2 = bread[0] / determinant;
        const double m0 = meat[0], m1 = meat[1], m2 = meat[2];
        const double c00 = i0 * (m0 * i0 + m1 * i1) + i1 * (m1 * i0 + m2 * i1);
        const double c11 = i1 * (m0 * i1 + m1 * i2) + i2 * (m1 * i1 + m2 * i2);
        estimate.offsetError = std::sqrt(c00 * dof);
        estimate.factorError = std::sqrt(c11 * dof);
    }

    const std::vector<SManoeuvre>& m_manoeuvres;
    // The medians of the report without corrections.
    SManoeuvreChanges m_none;
    // No more than kSearchManoeuvres of the manoeuvres, spread over the logs.
    std::vector<SManoeuvre> m_spread;
    SManoeuvreChanges m_spreadNone;
    std::vector<SPair> m_pairs;
    std::size_t m_directions = 0;
    double m_mirrorScale = 1, m_jumpScale = 1;
    std::vector<double> m_residuals;
};

} // namespace

SManoeuvreChanges MedianChanges(
    const std::vector<SManoeuvre>& manoeuvres, const SInstrumentCorrections& corrections)
{
    std::vector<double> jumps, mirrors;
    for (const SManoeuvre& m : manoeuvres) {
        const STrueWind before = m.before.Solve(corrections), after = m.after.Solve(corrections);
        mirrors.push_back(std::fabs(after.angle - before.angle));
        if (m.DirectionsComparable())
            jumps.push_back(std::fabs(DirectionChange(*DirectionOf(before), *DirectionOf(after))));
    }
    return {Percentile(jumps, 50), Percentile(mirrors, 50)};
}

SCalibrationEstimate EstimateCorrections(const std::vector<SManoeuvre>& manoeuvres)
{
    return CFit(manoeuvres).Estimate();
}
