/*
 * Reduces a run of apparent wind inputs to sums and counts, from which the mean input and its true
 * wind are worked out on demand. Because only sums are held, two runs merge by addition, and the
 * same run can be solved again under other corrections without its readings.
 */
#include "WindMean.h"

#include "Angles.h"
#include "TrueWindChain.h"

#include <cmath>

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
    // The shorter way round, clockwise positive: 350 to 10 gives 20, 10 to 350 gives 340 and so
    // -20, and a half turn stays 180.
    const double change = WrapDegrees(to - from);
    return change > 180 ? change - 360 : change;
}

void CWindMean::Add(const SApparentInput& input)
{
    ++m_count;
    const double angle = DegreesToRadians(input.angle);
    // Summed as vectors, since angles of 350 and 10 must average to 0 and not 180.
    m_apparentX += input.knots * std::cos(angle);
    m_apparentY += input.knots * std::sin(angle);
    m_waterKnots += input.waterKnots;
    if (const std::optional<double> heading = HeadingUsed(input)) {
        ++m_headings;
        m_trueHeadings += input.headingTrue.has_value();
        // Unit vectors, so that each heading weighs the same whatever the wind or boat speed.
        m_headingX += std::cos(DegreesToRadians(*heading));
        m_headingY += std::sin(DegreesToRadians(*heading));
    }
}

void CWindMean::Add(
    const SApparentInput& input, std::optional<double> heel, const SGroundStandIns& fromGround)
{
    Add(input);
    if (heel) {
        ++m_heels;
        m_heelSum += *heel;
    }
    m_groundSpeeds += fromGround.speed;
    m_groundHeadings += fromGround.heading;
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
    m_heels += other.m_heels;
    m_heelSum += other.m_heelSum;
    m_groundSpeeds += other.m_groundSpeeds;
    m_groundHeadings += other.m_groundHeadings;
}

bool CWindMean::operator==(const CWindMean& other) const
{
    // The sums are compared exactly, so the same inputs added in another order may compare unequal
    // through rounding.
    return m_count == other.m_count && m_headings == other.m_headings
        && m_trueHeadings == other.m_trueHeadings && m_apparentX == other.m_apparentX
        && m_apparentY == other.m_apparentY && m_waterKnots == other.m_waterKnots
        && m_headingX == other.m_headingX && m_headingY == other.m_headingY
        && m_heels == other.m_heels && m_heelSum == other.m_heelSum
        && m_groundSpeeds == other.m_groundSpeeds && m_groundHeadings == other.m_groundHeadings;
}

bool CWindMean::HasHeading() const
{
    // One input without a heading, or a mix of true and magnetic, leaves the mean without one, as
    // the sums cannot be split again.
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
    // The length of the mean vector, so shifts lower it: 10 knots at 0 and 10 at 90 give 7.07.
    input.knots = std::hypot(m_apparentX, m_apparentY) / count;
    // The side comes from the corrected angle, which must therefore be set first.
    input.waterKnots = corrections.WaterKnots(m_waterKnots / count, input.angle > 180);
    if (HasHeading())
        (HeadingIsTrue() ? input.headingTrue : input.headingMagnetic) = MeanHeading();
    return input;
}

std::optional<double> CWindMean::Heel() const
{
    // At least half the inputs must have a heel: 2 of 4 will do, 1 of 3 will not.
    if (m_heels == 0 || 2 * m_heels < m_count)
        return std::nullopt;
    return m_heelSum / static_cast<double>(m_heels);
}

SGroundStandIns CWindMean::StandIns() const
{
    return {m_groundSpeeds > 0, m_groundHeadings > 0};
}

STrueWind CWindMean::Solve(const SInstrumentCorrections& corrections, TrueWindSolver solve) const
{
    const std::optional<double> heel = Heel();
    // The mean is taken with default corrections because CorrectInput applies the given ones;
    // handing them to Input too would apply them twice.
    const SApparentInput input = CorrectInput(Input({}), heel, corrections, StandIns());
    return SolveCorrected(input, heel, std::nullopt, corrections, solve).wind;
}
