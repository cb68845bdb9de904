#pragma once

#include "LogFileReader.h"
#include "ReadingRules.h"

#include <memory>
#include <string>

// What --calibrate finds in recorded logs, for the window: the logs read in turn, each a log of
// its own, then the report, the boat file of --write-boat and the picture of --plot.
class CLogsCalibration
{
public:
    struct SResult
    {
        std::string report;
        std::string boatFile;
        std::string plotSvg;
    };

    explicit CLogsCalibration(const SReadingRules& rules);
    ~CLogsCalibration();

    // Reads one log, named for the boat file, to its end; error tells why the reading failed.
    CLogFileReader::Result Read(int fd, const std::string& name, CLogFileReader& reader,
        const CLogFileReader::Progress& progress, std::string& error);
    // Once the logs are read.
    SResult Finish() const;

private:
    class CPrivate;
    std::unique_ptr<CPrivate> m_private;
};
