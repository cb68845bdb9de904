#pragma once

#include <string>

// The log time as ISO 8601 UTC when the log gives the date, else as the time of day.
std::string FormatLogTime(double logSeconds, bool dated);
