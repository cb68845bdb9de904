#include "WindDamper.h"

#include "Readings.h"

#include <cmath>

namespace {

constexpr double kRadiansPerDegree = 3.141592653589793 / 180;

// The direction of the sum of vectors, 0 to 360 clockwise from y.
double DirectionOf(double x, double y)
{
    return WrapDegrees(std::atan2(x, y) / kRadiansPerDegree);
}

} // namespace

void CWindDamper::SetSeconds(double seconds)
{
    m_seconds = seconds;
    Clear();
}

void CWindDamper::Add(double seconds, const SApparentInput& input)
{
    if (!m_inputs.empty() && seconds < m_inputs.back().first)
        Clear();
    m_inputs.emplace_back(seconds, input);
    while (m_inputs.size() > 1 && seconds - m_inputs.front().first >= m_seconds)
        m_inputs.pop_front();
}

SApparentInput CWindDamper::Mean() const
{
    if (m_inputs.size() == 1)
        return m_inputs.front().second;
    SApparentInput mean;
    if (m_inputs.empty())
        return mean;
    double windX = 0, windY = 0, waterKnots = 0, headingX = 0, headingY = 0;
    std::size_t trueHeadings = 0, magneticHeadings = 0;
    for (const auto& [seconds, input] : m_inputs) {
        const double angle = input.angle * kRadiansPerDegree;
        windX += input.knots * std::sin(angle);
        windY += input.knots * std::cos(angle);
        waterKnots += input.waterKnots;
        const std::optional<double> heading
            = input.headingTrue ? input.headingTrue : input.headingMagnetic;
        if (heading) {
            trueHeadings += input.headingTrue.has_value();
            magneticHeadings += !input.headingTrue.has_value();
            headingX += std::sin(*heading * kRadiansPerDegree);
            headingY += std::cos(*heading * kRadiansPerDegree);
        }
    }
    const double count = static_cast<double>(m_inputs.size());
    mean.angle = DirectionOf(windX, windY);
    mean.knots = std::hypot(windX, windY) / count;
    mean.waterKnots = waterKnots / count;
    if (trueHeadings == m_inputs.size())
        mean.headingTrue = DirectionOf(headingX, headingY);
    else if (magneticHeadings == m_inputs.size())
        mean.headingMagnetic = DirectionOf(headingX, headingY);
    return mean;
}
