/*
 * Judges how well estimates from separate days agree, widens standard errors to match, and solves
 * or inverts small symmetric systems. Matrices are flat vectors, row by row; both solvers factor a
 * copy once and then substitute through the triangle.
 */
#include "Estimate.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace {

// The 99th percentile of the chi-squared distribution, by the Wilson and Hilferty cube.
double ChiSquared99(double degrees)
{
    constexpr double kNormal99 = 2.3263;
    // For 1 degree of freedom the spread is 0.222 and the cube's root 1.874, which gives about
    // 6.59.
    const double spread = 2 / (9 * degrees);
    const double cube = 1 - spread + kNormal99 * std::sqrt(spread);
    return degrees * cube * cube * cube;
}

// The Cholesky factor of a, in place, lower triangle; false when a is not positive definite.
bool Factor(std::vector<double>& a, std::size_t n)
{
    // Only the lower triangle is read and written; the upper keeps the old values of a, so
    // Substitute must not read it.
    for (std::size_t j = 0; j < n; ++j) {
        double diagonal = a[j * n + j];
        for (std::size_t k = 0; k < j; ++k)
            diagonal -= a[j * n + k] * a[j * n + k];
        // Negated so that a NaN fails here too, before the square root and the divisions below.
        if (!(diagonal > 0))
            return false;
        a[j * n + j] = std::sqrt(diagonal);
        for (std::size_t i = j + 1; i < n; ++i) {
            double value = a[i * n + j];
            for (std::size_t k = 0; k < j; ++k)
                value -= a[i * n + k] * a[j * n + k];
            a[i * n + j] = value / a[j * n + j];
        }
    }
    return true;
}

// x from the factor of a and b: forward, then back.
void Substitute(const std::vector<double>& l, std::size_t n, std::vector<double>& x)
{
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t k = 0; k < i; ++k)
            x[i] -= l[i * n + k] * x[k];
        x[i] /= l[i * n + i];
    }
    // The back pass needs the transpose, so it reads l[k * n + i], still in the lower triangle.
    for (std::size_t i = n; i-- > 0;) {
        for (std::size_t k = i + 1; k < n; ++k)
            x[i] -= l[k * n + i] * x[k];
        x[i] /= l[i * n + i];
    }
}

} // namespace

double StudentWidening(std::size_t blocks)
{
    constexpr double kNormal975 = 1.959964;
    // Student's t at 97.5 per cent for 1 to 30 degrees of freedom.
    constexpr std::array<double, 30> kStudent975 {12.706, 4.303, 3.182, 2.776, 2.571, 2.447, 2.365,
        2.306, 2.262, 2.228, 2.201, 2.179, 2.160, 2.145, 2.131, 2.120, 2.110, 2.101, 2.093, 2.086,
        2.080, 2.074, 2.069, 2.064, 2.060, 2.056, 2.052, 2.048, 2.045, 2.042};
    // A single block leaves no degrees of freedom, so its error has no bound.
    if (blocks < 2)
        return std::numeric_limits<double>::infinity();
    const std::size_t degrees = blocks - 1;
    // Seven blocks have 6 degrees of freedom: 2.447 / 1.96 widens by about 1.25.
    if (degrees <= kStudent975.size())
        return kStudent975[degrees - 1] / kNormal975;
    // Beyond the table, the first terms of the Cornish-Fisher expansion about the normal.
    const double z = kNormal975, v = static_cast<double>(degrees);
    const double t = z + (z * z * z + z) / (4 * v)
        + (5 * std::pow(z, 5) + 16 * z * z * z + 3 * z) / (96 * v * v);
    return t / z;
}

// Days weigh by the inverse square of their errors. For 1.0 and 1.4, each with an error of 0.1,
// the mean is 1.2 and chi-squared 4 + 4 = 8 on 1 degree of freedom: the ratio is 2.83, and as 8
// exceeds 6.59 they do not agree.
SDaysAgreement AgreementOf(const std::vector<SEstimate>& days)
{
    double weights = 0, weighted = 0;
    SDaysAgreement agreement;
    for (const SEstimate& day : days) {
        // A zero error would divide by zero. The second loop must skip the same days, or the
        // degrees of freedom would not match the sum.
        if (!std::isfinite(day.error) || !(day.error > 0))
            continue;
        const double weight = 1 / (day.error * day.error);
        weights += weight;
        weighted += weight * day.value;
        ++agreement.days;
    }
    if (agreement.days < 2)
        return agreement;
    const double mean = weighted / weights;
    double chiSquared = 0;
    for (const SEstimate& day : days) {
        if (std::isfinite(day.error) && day.error > 0)
            chiSquared += (day.value - mean) * (day.value - mean) / (day.error * day.error);
    }
    const auto degrees = static_cast<double>(agreement.days - 1);
    agreement.spreadRatio = std::sqrt(chiSquared / degrees);
    agreement.agree = chiSquared <= ChiSquared99(degrees);
    return agreement;
}

// Only ever widens: days closer together than their errors suggest, with a ratio below 1, leave
// the error as it was.
SEstimate Inflated(const SEstimate& estimate, const SDaysAgreement& agreement)
{
    return {estimate.value, estimate.error * std::max(1.0, agreement.spreadRatio)};
}

// Takes a by value because the factoring overwrites it; on failure x is left untouched.
bool SolveSymmetric(std::vector<double> a, std::vector<double>& x, const std::vector<double>& b)
{
    const std::size_t n = b.size();
    if (a.size() != n * n || !Factor(a, n))
        return false;
    x = b;
    Substitute(a, n, x);
    return true;
}

bool InvertSymmetric(const std::vector<double>& a, std::size_t n, std::vector<double>& inverse)
{
    std::vector<double> l = a;
    if (a.size() != n * n || !Factor(l, n))
        return false;
    inverse.assign(n * n, 0);
    std::vector<double> column(n);
    // Each column of the inverse is the solution for the same column of the identity, all from the
    // one factor.
    for (std::size_t j = 0; j < n; ++j) {
        std::fill(column.begin(), column.end(), 0.0);
        column[j] = 1;
        Substitute(l, n, column);
        for (std::size_t i = 0; i < n; ++i)
            inverse[i * n + j] = column[i];
    }
    return true;
}
