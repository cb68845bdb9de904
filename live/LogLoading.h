#pragma once

#include "LogData.h"
#include "LogFileReader.h"

#include <cstdint>
#include <functional>
#include <string>

// Reads a recorded log into new rows as quorvane-nmea reads a file, timed by the log alone.
// progress is told the bytes read so far; the reader's Stop() ends the reading.
CLogFileReader::Result LoadLog(int fd, const SReadingRules& rules, CLogFileReader& reader,
    const std::function<void(std::uint64_t)>& progress, CLogData& data, std::string& error);
