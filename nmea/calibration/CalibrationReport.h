#pragma once

#include "Calibrator.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// What the calibrator counted as it read, for the report.
struct SReportCounts
{
    std::array<std::uint64_t, kManoeuvreRejectionCount> rejections {};
    std::uint64_t repeated = 0;
    std::uint64_t untimed = 0;
};

// A number as the report writes it: fixed decimals, never -0, nan and inf as such.
std::string ReportNumber(double value, int decimals);

// Why the estimate cannot be trusted; none when it can.
std::vector<std::string> Doubts(const SCalibration& calibration, std::size_t manoeuvres);

// The text of --calibrate: the manoeuvres, then the lines for scripts, each value as what
// remains to correct beyond the corrections given, then the verdict.
std::string CalibrationReport(const SCalibration& calibration,
    const std::vector<SManoeuvre>& manoeuvres, const SReportCounts& counts);

// What remains of the found corrections beyond the given ones: the offsets less, the factors
// over, and the widening of the table less at a point.
struct SRemaining
{
    const SInstrumentCorrections& given;
    const SInstrumentCorrections& found;

    double Offset() const { return found.awaOffset - given.awaOffset; }
    double HeadingOffset() const { return found.headingOffset - given.headingOffset; }
    double WindFactor() const { return found.awsFactor / given.awsFactor; }
    // The log's factor on a tack, or on both when port is none.
    double LogFactor(std::optional<bool> port = std::nullopt) const;
    double Widening(double knots, double degrees) const;
};
