#pragma once

#include <vector>

// The p-th percentile (0 to 100) of some values, with linear interpolation between the nearest
// ranks; not a number for no values.
double Percentile(std::vector<double> values, double p);
