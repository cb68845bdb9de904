#pragma once

#include "LogData.h"
#include "LogReader.h"

#include <cstdint>
#include <functional>
#include <string>

// Reads a recorded log into new rows as quorvane-nmea reads a file, timed by the log alone.
// progress is told the bytes read so far; an interruption of the loop ends the reading.
CLogReader::Result LoadLog(int fd, const SReadingRules& rules, CPollLoop& loop,
    const std::function<void(std::uint64_t)>& progress, CLogData& data, std::string& error);
