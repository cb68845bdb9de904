#pragma once

#include "LineSink.h"
#include "WindOutput.h"

#include <string>

// The label of the values sent, as a Signal K server shows their source.
inline constexpr const char* kSignalKSource = "quorvane-nmea";

// Sends each true wind as one Signal K delta, a line of JSON, for a server's data connection:
// the true wind, the ground wind, the current, the leeway and the VMG that are known, in SI
// units, stamped with the log's time when it has a date (else the server stamps them).
class CSignalKWriter : public CWindOutput
{
public:
    explicit CSignalKWriter(CLineSink& out)
        : m_out(out)
    { }

    void OnTrueWind(const SComputedWind& computed) override;

private:
    CLineSink& m_out;
    std::string m_line;
};
