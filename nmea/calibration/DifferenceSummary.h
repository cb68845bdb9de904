#pragma once

#include "QuantileHistogram.h"
#include "WindOutput.h"

#include <string>

// How far the instruments' own true wind lies from the computed one, over every pair, in
// bounded memory: the percentiles are within a thousandth of the digit they are printed to.
class CDifferenceSummary : public CWindOutput
{
public:
    void OnComparedWind(const SComparedWind& row) override;

    // The text that --summary writes.
    std::string Report() const;

    // Absolute differences: degrees the shorter way round, and knots.
    const CQuantileHistogram& AngleDifferences() const { return m_angles; }
    const CQuantileHistogram& SpeedDifferences() const { return m_speeds; }

private:
    CQuantileHistogram m_angles {0.0001, 180};
    // A computed true wind is at most 60 + 40 knots, the instruments' at most 60.
    CQuantileHistogram m_speeds {0.00001, 160};
};
