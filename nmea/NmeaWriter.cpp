/*
 * Appends everything to one output string: an input line goes in as it came, and OnTrueWind builds
 * its sentences in m_body, which AppendSentence then adds behind the line they were computed from.
 */
#include "NmeaWriter.h"

#include "FieldFormat.h"
#include "Readings.h"

void CNmeaWriter::OnInputLine(std::string_view text, std::string_view ending)
{
    m_out.append(text);
    // A line that came without an ending gets one, so that what follows starts a line.
    m_out.append(ending.empty() ? std::string_view("\r\n") : ending);
}

void CNmeaWriter::OnTrueWind(const SComputedWind& computed)
{
    const STrueWind& wind = computed.wind;
    m_body = m_talker + "MWV,";
    AppendDegrees(m_body, wind.ClockwiseAngle(), 1);
    m_body += ",T,";
    AppendFixed(m_body, wind.knots, 1);
    m_body += ",N,A";
    AppendSentence(m_out, m_body);

    // With neither direction known the MWV stands alone; one of the two is enough for an MWD.
    if (!wind.directionTrue && !wind.directionMagnetic)
        return;
    m_body = m_talker + "MWD,";
    AppendDegrees(m_body, wind.directionTrue, 1);
    m_body += ",T,";
    AppendDegrees(m_body, wind.directionMagnetic, 1);
    m_body += ",M,";
    AppendFixed(m_body, wind.knots, 1);
    m_body += ",N,";
    AppendFixed(m_body, wind.knots * kMetresPerSecondPerKnot, 1);
    m_body += ",M";
    AppendSentence(m_out, m_body);
}
