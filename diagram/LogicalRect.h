#pragma once

// A rectangle in the diagram's logical units: top holds the larger y.
struct SLogicalRect
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};
