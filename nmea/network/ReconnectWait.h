#pragma once

#include <algorithm>
#include <cmath>
#include <string>

// How long a source waits before it tries again, after a failure or the loss of what it reads
// from: 1 s, then twice as long after each failure up to 30 s, and 1 s again once it has given
// data, so that one that opens only to close at once is not tried every second.
class CReconnectWait
{
public:
    static constexpr double kFirstSeconds = 1;
    static constexpr double kLongestSeconds = 30;

    // The wait now; the next one is twice as long.
    double Next()
    {
        const double wait = m_seconds;
        m_seconds = std::min(m_seconds * 2, kLongestSeconds);
        return wait;
    }
    void Reset() { m_seconds = kFirstSeconds; }

private:
    double m_seconds = kFirstSeconds;
};

// A time as the messages give it, in whole seconds: "30 s".
inline std::string SecondsText(double seconds)
{
    return std::to_string(static_cast<int>(std::lround(seconds))) + " s";
}
