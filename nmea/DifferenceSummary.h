#pragma once

#include "WindOutput.h"

#include <string>
#include <vector>

// How far the instruments' own true wind lies from the computed one, over every pair.
class CDifferenceSummary : public CWindOutput
{
public:
    void OnComparedWind(const SComparedWind& row) override;

    // The text that --summary writes.
    std::string Report() const;

    // Absolute differences: degrees the shorter way round, and knots.
    const std::vector<double>& AngleDifferences() const { return m_angles; }
    const std::vector<double>& SpeedDifferences() const { return m_speeds; }

private:
    std::vector<double> m_angles;
    std::vector<double> m_speeds;
};

// The p-th percentile (0 to 100) with linear interpolation between the nearest ranks; not a
// number for no values.
double Percentile(std::vector<double> values, double p);
