/*
 * Collects how far the instruments' own true wind lies from the computed one and reports the
 * median and 95th percentile of the differences. OnComparedWind stores absolute differences row by
 * row; Report reads them without changing them, so more rows may follow it.
 */
#include "DifferenceSummary.h"

#include "FieldFormat.h"
#include "TrueWind.h"

#include <algorithm>
#include <cmath>
#include <limits>

void CDifferenceSummary::OnComparedWind(const SComparedWind& row)
{
    if (!row.instruments)
        return;
    const STrueWind& wind = row.computed.wind;
    const double angle
        = std::fabs(SignedFromClockwise(row.instruments->angle) - wind.SignedAngle());
    // Differences go the short way round: 345 counts as 15. NaN is left out, as it would break the
    // sort in Percentile, so there may be fewer angles than speeds.
    if (!std::isnan(angle))
        m_angles.push_back(angle > 180 ? 360 - angle : angle);
    m_speeds.push_back(std::fabs(row.instruments->knots - wind.knots));
}

double Percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return std::numeric_limits<double>::quiet_NaN();
    std::sort(values.begin(), values.end());
    // Interpolates between neighbours, for p from 0 to 100: of 1, 2, 4, 8 the 95th has rank 2.85,
    // giving 4 + 4 * 0.85 = 7.4.
    const double rank = p / 100 * static_cast<double>(values.size() - 1);
    const std::size_t below = static_cast<std::size_t>(rank);
    const std::size_t above = std::min(below + 1, values.size() - 1);
    return values[below] + (values[above] - values[below]) * (rank - static_cast<double>(below));
}

std::string CDifferenceSummary::Report() const
{
    if (m_speeds.empty())
        return "No true wind of the instruments lies next to a computed one.\n";
    std::string report = "Instruments' true wind against the computed one, "
        + std::to_string(m_speeds.size()) + " pairs\n";
    const auto line = [&report](const char* what, const std::vector<double>& values,
                          const char* unit, int decimals) {
        report += what;
        if (values.empty()) {
            report += ": no pair has an angle\n";
            return;
        }
        report += ": median difference ";
        AppendFixed(report, Percentile(values, 50), decimals);
        report += unit;
        report += ", 95th percentile ";
        AppendFixed(report, Percentile(values, 95), decimals);
        report += unit;
        report += '\n';
    };
    line("angle", m_angles, " degrees", 1);
    line("speed", m_speeds, " knots", 2);
    return report;
}
