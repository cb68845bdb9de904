#pragma once

#include "WindOutput.h"

#include <string>

// One row per computed true wind, under a header: the log time, the apparent wind and speed
// through water it came from, the heading used, the true wind, and the instruments' own.
class CCsvWriter : public CWindOutput
{
public:
    explicit CCsvWriter(std::string& out);

    void OnComparedWind(const SComparedWind& row) override;

private:
    std::string& m_out;
};

// The log time as ISO 8601 UTC when the log gives the date, else as the time of day.
std::string FormatLogTime(double logSeconds, bool dated);
