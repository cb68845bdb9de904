#pragma once

#include "LineSplitter.h"
#include "ReadingRules.h"
#include "WindOutput.h"

#include <memory>
#include <optional>
#include <vector>

struct SLineCounts;

// Reads lines of NMEA 0183: checks and decodes each, keeps the latest instrument values,
// computes a true wind for each apparent wind that has a recent speed through water, with the
// apparent angle and the speed corrected, and tells the outputs. Bad lines are counted by
// reason and never stop it.
class CStreamProcessor
{
public:
    CStreamProcessor(const SReadingRules& rules, std::vector<CWindOutput*> outputs);
    ~CStreamProcessor();

    // A line, or a piece of a line too long to be read, as the splitter gives it.
    // arrivalSeconds ages the values until the log gives its own time.
    void ProcessPiece(const SLinePiece& piece, double arrivalSeconds);
    // The end of one log; the next one starts with nothing known.
    void EndOfLog();

    const SLineCounts& Counts() const;
    // The log's clock, once the log has given a time.
    std::optional<double> LogSeconds() const;
    // Whether that time has a date.
    bool LogDated() const;

private:
    class CPrivate;
    std::unique_ptr<CPrivate> m_private;
};
