#include "WindSpeedFit.h"

#include "Percentile.h"

#include <algorithm>
#include <cmath>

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
    double Solve() const
    {
        const double scale = Scale();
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

private:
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

    const std::vector<const SRounding*>& m_roundings;
    SInstrumentCorrections m_corrections;
};

} // namespace

SWindSpeedFit FitWindSpeed(
    const std::vector<SRounding>& roundings, const SInstrumentCorrections& corrections)
{
    SWindSpeedFit fit;
    if (roundings.size() < kMinRoundings) {
        fit.notFitted = "only " + std::to_string(roundings.size())
            + " mark roundings, and at least " + std::to_string(kMinRoundings) + " are needed";
        return fit;
    }
    std::vector<const SRounding*> all;
    for (const SRounding& r : roundings)
        all.push_back(&r);
    fit.factor.value = CRoundingResiduals(all, corrections).Solve();
    // The jackknife: the fit without each rounding in turn.
    std::vector<double> without;
    for (std::size_t i = 0; i < all.size(); ++i) {
        std::vector<const SRounding*> others = all;
        others.erase(others.begin() + static_cast<std::ptrdiff_t>(i));
        without.push_back(CRoundingResiduals(others, corrections).Solve());
    }
    double mean = 0;
    for (const double value : without)
        mean += value;
    mean /= static_cast<double>(without.size());
    double squares = 0;
    for (const double value : without)
        squares += (value - mean) * (value - mean);
    const double n = static_cast<double>(without.size());
    fit.factor.error = std::sqrt((n - 1) / n * squares);
    if (!(fit.factor.error <= kMaxError))
        fit.notFitted = "the " + std::to_string(roundings.size())
            + " mark roundings do not hold it (+- " + std::to_string(fit.factor.error).substr(0, 5)
            + ")";
    return fit;
}
