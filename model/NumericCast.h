#pragma once

#include <climits>
#include <cmath>

// Double to int, truncating toward zero. A plain cast of NaN or of a value outside the int range
// is undefined behaviour; here NaN gives 0 and out-of-range values saturate.
inline int TruncateToInt(double value)
{
    if (std::isnan(value))
        return 0;
    if (value >= 2147483648.0)
        return INT_MAX;
    if (value <= -2147483649.0)
        return INT_MIN;
    return static_cast<int>(value);
}

// Narrows a wide intermediate back to int, saturating instead of wrapping.
inline int ClampToInt(long long value)
{
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}
