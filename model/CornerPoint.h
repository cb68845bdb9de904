#pragma once

// A corner of the wind triangle in logical units (hundredths of a knot, y upward).
struct SCornerPoint
{
    int x = 0;
    int y = 0;

    friend bool operator==(const SCornerPoint& a, const SCornerPoint& b)
    {
        return a.x == b.x && a.y == b.y;
    }
    friend bool operator!=(const SCornerPoint& a, const SCornerPoint& b) { return !(a == b); }
};
