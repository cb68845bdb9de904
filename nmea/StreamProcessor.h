#pragma once

#include "Corrections.h"
#include "InstrumentPairing.h"
#include "InstrumentState.h"
#include "LineCounts.h"
#include "WindOutput.h"

#include <string_view>
#include <vector>

// Reads lines of NMEA 0183: checks and decodes each, keeps the latest instrument values,
// computes a true wind for each apparent wind that has a recent speed through water, with the
// apparent angle and the speed corrected, and tells the outputs. Bad lines are counted by
// reason and never stop it.
class CStreamProcessor
{
public:
    CStreamProcessor(double maxAgeSeconds, std::vector<CWindOutput*> outputs,
        const SInstrumentCorrections& corrections = {});

    // One line, without its ending; cut when only its start could be kept.
    void ProcessLine(
        std::string_view text, std::string_view ending, bool cut, double arrivalSeconds);
    // The end of one log; the next one starts with nothing known.
    void EndOfLog();

    const SLineCounts& Counts() const { return m_counts; }

private:
    // Checks and decodes the line into m_reading.
    LineVerdict Read(std::string_view text);
    void Use(const SStamp& now);
    void OnApparentWind(const SApparentWind& apparent, const SStamp& now);

    SInstrumentCorrections m_corrections;
    CInstrumentState m_state;
    CInstrumentPairing m_pairing;
    std::vector<CWindOutput*> m_outputs;
    SLineCounts m_counts;
    SSentence m_sentence;
    Reading m_reading;
    long m_line = 0;
};
