#include "WindSpeedFit.h"

#include "Estimate.h"
#include "FieldFormat.h"
#include "Percentile.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace WindSpeedFitRules;

namespace {

// Residuals in units of their scale are taken whole up to this, and beyond it at this size.
constexpr double kHuber = 1.5;
// The true wind speed is given to hundredths of a knot and wanders with the gusts: no scale is
// taken as finer than this, in knots.
constexpr double kMinScale = 0.2;

class CRoundingResiduals
{
public:
    CRoundingResiduals(
        const std::vector<const SRounding*>& roundings, const SInstrumentCorrections& corrections)
        : m_roundings(roundings)
        , m_corrections(corrections)
    { }

    // The true wind speed downwind less that upwind, knots, with a wind speed factor.
    std::vector<double> At(double factor) const
    {
        SInstrumentCorrections c = m_corrections;
        c.awsFactor = factor;
        std::vector<double> residuals;
        for (const SRounding* r : m_roundings) {
            const double change = r->after.Solve(c, SolveExactTrueWind).knots
                - r->before.Solve(c, SolveExactTrueWind).knots;
            residuals.push_back(r->bearAway ? change : -change);
        }
        return residuals;
    }

    // The factor where the Huber sum of the residuals is nil, by halving: a larger factor
    // raises the upwind speed more than the downwind one, so the sum falls as it grows.
    double Solve(double scale) const
    {
        const auto sum = [&](double factor) {
            double total = 0;
            for (const double e : At(factor))
                total += std::clamp(e / scale, -kHuber, kHuber);
            return total;
        };
        double low = kMinFactor, high = kMaxFactor;
        for (int i = 0; i < 40; ++i) {
            const double middle = (low + high) / 2;
            (sum(middle) > 0 ? low : high) = middle;
        }
        return (low + high) / 2;
    }

    // The median size of the residuals where their median is nil, as a standard deviation.
    double Scale() const
    {
        double low = kMinFactor, high = kMaxFactor;
        for (int i = 0; i < 40; ++i) {
            const double middle = (low + high) / 2;
            (Percentile(At(middle), 50) > 0 ? low : high) = middle;
        }
        std::vector<double> sizes;
        for (const double e : At((low + high) / 2))
            sizes.push_back(std::fabs(e));
        return std::max(kMinScale, 1.4826 * Percentile(sizes, 50));
    }

private:
    const std::vector<const SRounding*>& m_roundings;
    SInstrumentCorrections m_corrections;
};

// The fits without each rounding in turn, each one Newton step from the fit to all of them on
// the Huber sum less that rounding's term: the fits differ by little, and the residuals are
// worked out twice rather than once for each rounding.
std::vector<double> FitsWithoutEach(
    const CRoundingResiduals& residuals, double factor, double scale)
{
    constexpr double kStep = 1e-5;
    const std::vector<double> at = residuals.At(factor);
    const std::vector<double> above = residuals.At(factor + kStep);
    const std::vector<double> below = residuals.At(factor - kStep);
    double sum = 0, slope = 0;
    std::vector<double> psi, slopes;
    for (std::size_t r = 0; r < at.size(); ++r) {
        const double u = at[r] / scale;
        psi.push_back(std::clamp(u, -kHuber, kHuber));
        slopes.push_back(std::fabs(u) <= kHuber ? (above[r] - below[r]) / (2 * kStep) / scale : 0);
        sum += psi.back();
        slope += slopes.back();
    }
    std::vector<double> without;
    for (std::size_t i = 0; i < at.size(); ++i) {
        const double others = slope - slopes[i];
        if (others != 0)
            without.push_back(std::clamp(factor - (sum - psi[i]) / others, kMinFactor, kMaxFactor));
    }
    return without;
}

// The jackknife's standard error of the fits without each one, widened by Student's t for the
// few roundings a race has; infinite with fewer than two.
double Jackknife(const std::vector<double>& without)
{
    const auto n = static_cast<double>(without.size());
    if (without.size() < 2)
        return std::numeric_limits<double>::infinity();
    double mean = 0;
    for (const double value : without)
        mean += value / n;
    double squares = 0;
    for (const double value : without)
        squares += (value - mean) * (value - mean);
    return StudentWidening(without.size()) * std::sqrt((n - 1) / n * squares);
}

} // namespace

SWindSpeedFit FitWindSpeed(
    const std::vector<SRounding>& roundings, const SInstrumentCorrections& corrections)
{
    SWindSpeedFit fit;
    if (roundings.size() < kMinRoundings) {
        fit.notFitted = "only " + std::to_string(roundings.size()) + " mark rounding"
            + (roundings.size() == 1 ? "" : "s") + ", and at least " + std::to_string(kMinRoundings)
            + " are needed";
        return fit;
    }
    std::vector<const SRounding*> all;
    for (const SRounding& r : roundings)
        all.push_back(&r);
    const CRoundingResiduals residuals(all, corrections);
    const double scale = residuals.Scale();
    fit.factor.value = residuals.Solve(scale);
    const std::vector<double> without = FitsWithoutEach(residuals, fit.factor.value, scale);
    fit.factor.error = Jackknife(without);
    if (!(fit.factor.error <= kMaxError)) {
        fit.notFitted
            = "the " + std::to_string(roundings.size()) + " mark roundings do not hold it (+- ";
        AppendFixed(fit.notFitted, fit.factor.error, 3);
        fit.notFitted += ")";
    }
    return fit;
}
