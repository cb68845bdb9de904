#pragma once

#include <cstddef>
#include <limits>
#include <vector>

// A value fitted from the logs, with one standard error of it; infinite when it cannot be told.
struct SEstimate
{
    double value = 0;
    double error = std::numeric_limits<double>::infinity();
};

// How estimates of one value from several days agree: the ratio of their spread about their
// weighted mean to what their errors allow (1 for as much as they allow), and whether the spread
// is within what chance gives at the 99th percentile. Days without a finite error do not count.
struct SDaysAgreement
{
    double spreadRatio = 1;
    bool agree = true;
    std::size_t days = 0;
};
SDaysAgreement AgreementOf(const std::vector<SEstimate>& days);

// The error widened by a spread ratio above 1.
SEstimate Inflated(const SEstimate& estimate, const SDaysAgreement& agreement);

// How much to widen a standard error found from the scatter of this many independent blocks,
// as a jackknife over them is, so that twice it holds the truth 19 times in 20 as twice a
// known standard error does: Student's t at 97.5 per cent over the normal's. Infinite below 2.
double StudentWidening(std::size_t blocks);

// Solves a x = b for a symmetric positive definite matrix of n rows, given row after row;
// false when it is not positive definite.
bool SolveSymmetric(std::vector<double> a, std::vector<double>& x, const std::vector<double>& b);
// The inverse of such a matrix, or false.
bool InvertSymmetric(const std::vector<double>& a, std::size_t n, std::vector<double>& inverse);
