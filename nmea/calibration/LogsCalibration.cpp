/*
 * Runs any number of logs through one stream processor, which is set up with a calibrator and a
 * wind history, and then makes a report, a boat file and a wind plot from them. Read is called
 * once for each log and Finish after the last.
 */
#include "LogsCalibration.h"

#include "BoatFileWriter.h"
#include "Calibrator.h"
#include "WindHistory.h"
#include "WindPlot.h"

#include <vector>

class CLogsCalibration::CPrivate
{
public:
    explicit CPrivate(const SReadingRules& rules)
        : calibrator(rules.corrections)
        , processor(rules, {&calibrator, &history})
    { }

    // Declared before the processor, which holds their addresses: members are destroyed in reverse
    // order, so both outlive it.
    CCalibrator calibrator;
    CWindHistory history;
    CStreamProcessor processor;
    std::vector<std::string> logs;
};

CLogsCalibration::CLogsCalibration(const SReadingRules& rules)
    : m_private(std::make_unique<CPrivate>(rules))
{ }

CLogsCalibration::~CLogsCalibration() = default;

CLogFileReader::Result CLogsCalibration::Read(int fd, const std::string& name,
    CLogFileReader& reader, const CLogFileReader::Progress& progress, std::string& error)
{
    const CLogFileReader::Result result = reader.Read(fd, m_private->processor, progress, error);
    // Done whatever the result, so a log whose reading failed part way is still ended and named
    // among the sources.
    m_private->processor.EndOfLog();
    m_private->logs.push_back(name);
    return result;
}

CLogsCalibration::SResult CLogsCalibration::Finish() const
{
    const CCalibrator& calibrator = m_private->calibrator;
    const SCalibration calibration = calibrator.Calibrate();
    SCalibrationSources sources;
    sources.logs = m_private->logs;
    sources.manoeuvres = calibrator.Manoeuvres().size();
    sources.roundings = calibrator.Roundings().size();
    return {calibrator.Report(calibration), BoatFileText(calibration, sources),
        WindPlotSvg(m_private->history, calibrator.Manoeuvres(), calibration.found)};
}
