#include "NmeaWriter.h"

#include "Angles.h"
#include "ByteScan.h"
#include "CanFrame.h"
#include "FieldFormat.h"
#include "Pgns.h"
#include "SentenceDecoding.h"

#include <cmath>

namespace {

// The source address of the frames written: a gateway that puts them on the bus gives them the
// address it claims instead.
constexpr unsigned kFrameSource = 35;
// Sequence numbers run from 0 to 252.
constexpr unsigned kSequences = 253;

// The instruments' own true wind, as a sentence or a gateway's frame.
bool IsInstrumentTrueWind(std::string_view line)
{
    SCanLine frame;
    if (CanTextFormOf(line))
        return ReadCanLine(line, frame) == LineVerdict::kUsed && IsTrueWindFrame(frame.frame);
    return IsInstrumentTrueWindLine(line);
}

} // namespace

std::string_view CNmeaWriter::EndingFor(std::string_view given)
{
    // Kept as a literal: the given text may not outlive the line.
    if (given == "\r\n")
        m_ending = "\r\n";
    else if (given == "\n")
        m_ending = "\n";
    else if (given == "\r")
        m_ending = "\r";
    return m_ending;
}

void CNmeaWriter::OnInputLine(std::string_view text, std::string_view ending)
{
    const std::string_view end = EndingFor(ending);
    m_lastWasFrame = CanTextFormOf(text).has_value();
    if (m_lastWasFrame)
        m_frameLine = text;
    if (m_passThrough == PassThrough::kNone
        || (m_passThrough == PassThrough::kAllButInstrumentTrueWind && IsInstrumentTrueWind(text)))
        return;
    m_out.Line(text, end);
}

void CNmeaWriter::OnBinaryLine(std::string_view, std::string_view ending)
{
    EndingFor(ending);
}

void CNmeaWriter::OnOverlongPiece(const SLinePiece& piece)
{
    const std::string_view end = piece.last ? EndingFor(piece.ending) : std::string_view();
    if (m_passThrough == PassThrough::kNone)
        return;
    if (piece.first) {
        m_overlongPassed = false;
        m_overlongCut = false;
    }
    SLinePiece passed = piece;
    passed.first = !m_overlongPassed;
    if (m_overlongCut) {
        passed.text = {};
    } else if (const std::size_t control
        = ByteScan::FirstControl(piece.text.data(), piece.text.size());
        control != piece.text.size()) {
        passed.text = piece.text.substr(0, control);
        m_overlongCut = true;
    }
    // Once begun, the line is ended, so that the next one starts on a line of its own.
    if (passed.text.empty() && !(passed.last && m_overlongPassed))
        return;
    m_out.OverlongPiece(passed, end);
    m_overlongPassed = true;
}

void CNmeaWriter::OnTrueWind(const SComputedWind& computed)
{
    if (m_lastWasFrame) {
        WriteFrames(computed);
        return;
    }
    const STrueWind& wind = computed.wind;
    // In a calm the angle is not known: the sentence says so with status V.
    const bool calm = std::isnan(wind.angle);
    m_body = m_talker + "MWV,";
    if (!calm)
        AppendDegrees(m_body, wind.ClockwiseAngle(), 1);
    m_body += ",T,";
    AppendFixed(m_body, wind.knots, 1);
    m_body += calm ? ",N,V" : ",N,A";
    WriteBody();

    const auto known = [](const std::optional<double>& direction) {
        return direction && !std::isnan(*direction);
    };
    if (known(wind.directionTrue) || known(wind.directionMagnetic))
        WriteDirection(wind);
    if (computed.vmg) {
        m_body = m_talker + "VPW,";
        AppendFixed(m_body, *computed.vmg, 2);
        m_body += ",N,";
        AppendFixed(m_body, *computed.vmg * kMetresPerSecondPerKnot, 2);
        m_body += ",M";
        WriteBody();
    }
    if (const std::optional<SFlow>& current = computed.current) {
        m_body = m_talker + "VDR,";
        AppendDegrees(m_body, current->directionTrue, 1);
        m_body += ",T,";
        if (computed.variation)
            AppendDegrees(m_body, WrapDegrees(current->directionTrue - *computed.variation), 1);
        m_body += ",M,";
        AppendFixed(m_body, current->knots, 2);
        m_body += ",N";
        WriteBody();
    }
}

void CNmeaWriter::WriteFrames(const SComputedWind& computed)
{
    SCanLine like;
    if (ReadCanLine(m_frameLine, like) != LineVerdict::kUsed)
        return;
    for (const SCanFrame& frame : TrueWindFrames(computed, m_frameSequence, kFrameSource)) {
        m_sentence.clear();
        AppendCanLine(m_sentence, like, frame);
        m_out.Line(m_sentence, m_ending);
    }
    m_frameSequence = (m_frameSequence + 1) % kSequences;
}

void CNmeaWriter::WriteDirection(const STrueWind& wind)
{
    m_body = m_talker + "MWD,";
    AppendDegrees(m_body, wind.directionTrue, 1);
    m_body += ",T,";
    AppendDegrees(m_body, wind.directionMagnetic, 1);
    m_body += ",M,";
    AppendFixed(m_body, wind.knots, 1);
    m_body += ",N,";
    // Hundredths, as fine as the tenths of a knot of MWV (five hundredths of a metre a second):
    // a receiver that reads the speed from both sentences sees it agree to their rounding.
    AppendFixed(m_body, wind.knots * kMetresPerSecondPerKnot, 2);
    m_body += ",M";
    WriteBody();
}

bool CNmeaWriter::WroteLately(std::string_view line) const
{
    // Most lines are the instruments', of other sentences or another talker, and need no look.
    const std::string_view sentence = WithoutTagBlock(line);
    if (sentence.size() < 6 || sentence.substr(1, 2) != m_talker)
        return false;
    const std::string_view type = sentence.substr(3, 3);
    return (type == "MWV" || type == "MWD" || type == "VPW" || type == "VDR")
        && m_written.Contains(sentence);
}

void CNmeaWriter::WriteBody()
{
    m_sentence.clear();
    AppendSentence(m_sentence, m_body);
    m_written.Add(m_sentence);
    m_out.Line(m_sentence, m_ending);
}
