#pragma once

#include "Corrections.h"
#include "InstrumentPairing.h"
#include "InstrumentState.h"
#include "LineCounts.h"
#include "LineSplitter.h"
#include "WindOutput.h"

#include <optional>
#include <vector>

// How lines are read and values kept.
struct SReadingRules
{
    // A speed or heading older than this is not used.
    double maxAgeSeconds = 5;
    ChecksumRule checksum = ChecksumRule::kRequired;
    // East positive: turns one heading into the other when no sentence gives a variation.
    std::optional<double> variation;
    // Applied to every apparent wind angle and speed through water before the true wind.
    SInstrumentCorrections corrections;
};

// Reads lines of NMEA 0183: checks and decodes each, keeps the latest instrument values,
// computes a true wind for each apparent wind that has a recent speed through water, with the
// apparent angle and the speed corrected, and tells the outputs. Bad lines are counted by
// reason and never stop it.
class CStreamProcessor
{
public:
    CStreamProcessor(const SReadingRules& rules, std::vector<CWindOutput*> outputs);

    // A line, or a piece of a line too long to be read, as the splitter gives it.
    // arrivalSeconds ages the values until the log gives its own time.
    void ProcessPiece(const SLinePiece& piece, double arrivalSeconds);
    // The end of one log; the next one starts with nothing known.
    void EndOfLog();

    const SLineCounts& Counts() const { return m_counts; }
    // The log's clock, once the log has given a time.
    std::optional<double> LogSeconds() const { return m_state.LogSeconds(); }
    // Whether that time has a date.
    bool LogDated() const { return m_state.LogDated(); }

private:
    void ProcessLine(std::string_view text, std::string_view ending, double arrivalSeconds);
    // Checks and decodes the line into m_reading.
    LineVerdict Read(std::string_view text);
    void Use(const SStamp& now);
    void OnApparentWind(const SApparentWind& apparent, const SStamp& now);

    ChecksumRule m_checksum;
    SInstrumentCorrections m_corrections;
    CInstrumentState m_state;
    CInstrumentPairing m_pairing;
    std::vector<CWindOutput*> m_outputs;
    SLineCounts m_counts;
    SSentence m_sentence;
    Reading m_reading;
    long m_line = 0;
};
