/*
 * Gathers the absolute differences between the instruments' true wind and the computed one into
 * two histograms, one pair at a time, then words their medians and 95th percentiles as text.
 */
#include "DifferenceSummary.h"

#include "FieldFormat.h"
#include "TrueWind.h"

#include <cmath>

void CDifferenceSummary::OnComparedWind(const SComparedWind& row)
{
    if (!row.instruments)
        return;
    const STrueWind& wind = row.computed.wind;
    const double angle
        = std::fabs(SignedFromClockwise(row.instruments->angle) - wind.SignedAngle());
    // Two signed angles either side of the stern can differ by more than half a circle: 170
    // against -170 gives 340, counted as 20. A NaN would have no place in the histogram, so such a
    // pair counts for its speed alone.
    if (!std::isnan(angle))
        m_angles.Add(angle > 180 ? 360 - angle : angle);
    m_speeds.Add(std::fabs(row.instruments->knots - wind.knots));
}

std::string CDifferenceSummary::Report() const
{
    // Every pair adds a speed, so this count is that of the pairs.
    if (m_speeds.Count() == 0)
        return "No true wind of the instruments lies next to a computed one.\n";
    std::string report = "Instruments' true wind against the computed one, "
        + std::to_string(m_speeds.Count()) + " pairs\n";
    const auto line = [&report](const char* what, const CQuantileHistogram& values,
                          const char* unit, int decimals) {
        report += what;
        if (values.Count() == 0) {
            report += ": no pair has an angle\n";
            return;
        }
        report += ": median difference ";
        AppendFixed(report, values.Percentile(50), decimals);
        report += unit;
        report += ", 95th percentile ";
        AppendFixed(report, values.Percentile(95), decimals);
        report += unit;
        report += '\n';
    };
    line("angle", m_angles, " degrees", 1);
    line("speed", m_speeds, " knots", 2);
    return report;
}
