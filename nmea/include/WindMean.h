#pragma once

#include "ComputedWind.h"
#include "Corrections.h"
#include "TrueWind.h"

#include <cstddef>
#include <optional>

// The mean of the apparent winds, speeds through water, headings and heels over a stretch of a
// log, kept as sums: the apparent wind as a vector off the bow, the heading as a unit vector. The
// true wind of the mean can then be worked out for any corrections.
class CWindMean
{
public:
    void Add(const SApparentInput& input);
    // A reading with the heel it came with and what the GPS stood in for.
    void Add(
        const SApparentInput& input, std::optional<double> heel, const SGroundStandIns& fromGround);
    void Merge(const CWindMean& other);

    std::size_t Count() const { return m_count; }
    // The same readings, to the last bit.
    bool operator==(const CWindMean& other) const;
    // Whether every reading had a heading, and all of them true or all magnetic.
    bool HasHeading() const;
    bool HeadingIsTrue() const { return m_trueHeadings == m_count; }

    // The mean size of the heel, when at least half the readings had one.
    std::optional<double> Heel() const;
    // What the GPS stood in for in any of the readings.
    SGroundStandIns StandIns() const;

    // The mean apparent wind, speed and heading, with the vane's and the log's corrections.
    SApparentInput Input(const SInstrumentCorrections& corrections) const;
    // The true wind of the mean readings with every correction, as the stream corrects a reading
    // with the mean heel, the triangle the window's unless another is given.
    STrueWind Solve(
        const SInstrumentCorrections& corrections, TrueWindSolver solve = SolveTrueWind) const;

private:
    // The mean apparent angle, 0 to 360 clockwise, and the mean heading, when known.
    double MeanAngle() const;
    double MeanHeading() const;

    std::size_t m_count = 0;
    std::size_t m_headings = 0;
    std::size_t m_trueHeadings = 0;
    double m_apparentX = 0, m_apparentY = 0;
    double m_waterKnots = 0;
    double m_headingX = 0, m_headingY = 0;
    std::size_t m_heels = 0;
    double m_heelSum = 0;
    std::size_t m_groundSpeeds = 0, m_groundHeadings = 0;
};

// The heading a true wind direction is given in: the true one when known, else the magnetic.
std::optional<double> HeadingUsed(const SApparentInput& input);

// The true wind direction in the reference of HeadingUsed.
std::optional<double> DirectionOf(const STrueWind& wind);

// The difference of two directions the short way round, -180 to 180.
double DirectionChange(double from, double to);
