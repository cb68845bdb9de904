#pragma once

#include "Calibrator.h"

#include <string>
#include <vector>

// What the corrections were found from, for the comments of the boat file.
struct SCalibrationSources
{
    std::vector<std::string> logs;
    std::size_t manoeuvres = 0;
    std::size_t roundings = 0;
};

// The corrections found as a boat file that both programs read, each the whole correction the
// readings need, with a comment of where it came from and its error; what was not fitted is
// left out, so that the file can be merged into another by hand.
std::string BoatFileText(const SCalibration& calibration, const SCalibrationSources& sources);
