#pragma once

#include "LineSink.h"
#include "WindOutput.h"

#include <string>

// One row per computed true wind, under a header: the log time, the apparent wind and speed
// through water it came from, the heading used, the true wind, the instruments' own, the
// variation that turned one heading into the other, the heel and leeway, the ground wind, the
// current, the VMG, and which values the GPS stood in for.
class CCsvWriter : public CWindOutput
{
public:
    explicit CCsvWriter(CLineSink& out);

    void OnComparedWind(const SComparedWind& row) override;

private:
    CLineSink& m_out;
    std::string m_row;
};
