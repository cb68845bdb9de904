#pragma once

#include "Clock.h"

// A clock that stands still until the test steps it; each step ticks once.
class CSteppedClock : public CClock
{
public:
    double Now() const override { return m_now; }
    void Step(double seconds)
    {
        m_now += seconds;
        emit Ticked();
    }

private:
    // Any time will do; the window only takes differences.
    double m_now = 1000;
};
