#include "WindMean.h"

#include "Angles.h"

#include <cmath>

namespace { } // namespace

std::optional<double> HeadingUsed(const SApparentInput& input)
{
    return input.headingTrue ? input.headingTrue : input.headingMagnetic;
}

std::optional<double> DirectionOf(const STrueWind& wind)
{
    return wind.directionTrue ? wind.directionTrue : wind.directionMagnetic;
}

double DirectionChange(double from, double to)
{
    const double change = WrapDegrees(to - from);
    return change > 180 ? change - 360 : change;
}

void CWindMean::Add(const SApparentInput& input)
{
    ++m_count;
    const double angle = DegreesToRadians(input.angle);
    m_apparentX += input.knots * std::cos(angle);
    m_apparentY += input.knots * std::sin(angle);
    m_waterKnots += input.waterKnots;
    if (const std::optional<double> heading = HeadingUsed(input)) {
        ++m_headings;
        m_trueHeadings += input.headingTrue.has_value();
        m_headingX += std::cos(DegreesToRadians(*heading));
        m_headingY += std::sin(DegreesToRadians(*heading));
    }
}

void CWindMean::Merge(const CWindMean& other)
{
    m_count += other.m_count;
    m_headings += other.m_headings;
    m_trueHeadings += other.m_trueHeadings;
    m_apparentX += other.m_apparentX;
    m_apparentY += other.m_apparentY;
    m_waterKnots += other.m_waterKnots;
    m_headingX += other.m_headingX;
    m_headingY += other.m_headingY;
}

bool CWindMean::operator==(const CWindMean& other) const
{
    return m_count == other.m_count && m_headings == other.m_headings
        && m_trueHeadings == other.m_trueHeadings && m_apparentX == other.m_apparentX
        && m_apparentY == other.m_apparentY && m_waterKnots == other.m_waterKnots
        && m_headingX == other.m_headingX && m_headingY == other.m_headingY;
}

bool CWindMean::HasHeading() const
{
    return m_count > 0 && m_headings == m_count
        && (m_trueHeadings == 0 || m_trueHeadings == m_count);
}

double CWindMean::MeanAngle() const
{
    return WrapDegrees(RadiansToDegrees(std::atan2(m_apparentY, m_apparentX)));
}

double CWindMean::MeanHeading() const
{
    return WrapDegrees(RadiansToDegrees(std::atan2(m_headingY, m_headingX)));
}

SApparentInput CWindMean::Input(const SInstrumentCorrections& corrections) const
{
    SApparentInput input;
    if (m_count == 0)
        return input;
    const double count = static_cast<double>(m_count);
    input.angle = corrections.Angle(MeanAngle());
    input.knots = std::hypot(m_apparentX, m_apparentY) / count;
    input.waterKnots = corrections.WaterKnots(m_waterKnots / count, input.angle > 180);
    if (HasHeading())
        (HeadingIsTrue() ? input.headingTrue : input.headingMagnetic) = MeanHeading();
    return input;
}

STrueWind CWindMean::Solve(const SInstrumentCorrections& corrections) const
{
    return SolveTrueWind(Input(corrections));
}
