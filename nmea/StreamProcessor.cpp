/*
 * Takes a log line by line, decodes it and hands the results to the outputs. An output gets the
 * input line first, then the reading, then a true wind computed from it, which is what puts
 * written sentences behind their apparent wind. Speeds, headings and times go into m_state, while
 * winds go to m_pairing, which compares computed and instrument winds and needs word of other
 * lines too.
 */
#include "StreamProcessor.h"

#include "ByteScan.h"

CStreamProcessor::CStreamProcessor(const SReadingRules& rules, std::vector<CWindOutput*> outputs)
    : m_checksum(rules.checksum)
    , m_corrections(rules.corrections)
    , m_state(rules.maxAgeSeconds, rules.variation)
    , m_pairing([this](const SComparedWind& row) {
        // The callback holds this object's address and reads m_outputs when called, so the object
        // must stay where it was built.
        for (CWindOutput* output : m_outputs)
            output->OnComparedWind(row);
    })
    , m_outputs(std::move(outputs))
{ }

void CStreamProcessor::ProcessPiece(const SLinePiece& piece, double arrivalSeconds)
{
    if (piece.Whole()) {
        ProcessLine(piece.text, piece.ending, arrivalSeconds);
        return;
    }
    // An overlong line is numbered and counted once, at its first piece, though all its pieces go
    // to the outputs.
    if (piece.first) {
        ++m_line;
        ++m_counts[LineVerdict::kOverlong];
        m_pairing.OnOtherLine(m_line);
    }
    for (CWindOutput* output : m_outputs)
        output->OnOverlongPiece(piece);
}

void CStreamProcessor::ProcessLine(
    std::string_view text, std::string_view ending, double arrivalSeconds)
{
    ++m_line;
    // Read before the outputs are told, since the verdict helps decide which call they get.
    const LineVerdict verdict = Read(text);
    // The sentence check has found every other line printable.
    const bool binary = (verdict == LineVerdict::kBadCharacter || verdict == LineVerdict::kOverlong)
        && ByteScan::FirstControl(text.data(), text.size()) != text.size();
    for (CWindOutput* output : m_outputs) {
        if (binary)
            output->OnBinaryLine(text, ending);
        else
            output->OnInputLine(text, ending);
    }
    ++m_counts[verdict];
    if (verdict == LineVerdict::kUsed) {
        for (CWindOutput* output : m_outputs)
            output->OnReading(m_reading);
        // The stamp is taken before the reading is applied, so a time sentence is stamped with the
        // log time before it.
        Use(m_state.Stamp(arrivalSeconds));
    } else {
        m_pairing.OnOtherLine(m_line);
    }
}

LineVerdict CStreamProcessor::Read(std::string_view text)
{
    // m_reading belongs to this line only when the verdict is kUsed.
    const LineVerdict verdict = ReadSentence(text, m_sentence, m_checksum);
    return verdict == LineVerdict::kUsed ? DecodeSentence(m_sentence, m_reading) : verdict;
}

void CStreamProcessor::Use(const SStamp& now)
{
    if (const auto* apparent = std::get_if<SApparentWind>(&m_reading)) {
        OnApparentWind(*apparent, now);
    } else if (const auto* instruments = std::get_if<SInstrumentTrueWind>(&m_reading)) {
        m_pairing.OnInstrumentTrueWind(m_line, *instruments);
    } else {
        m_state.Apply(m_reading, now);
        m_pairing.OnOtherLine(m_line);
    }
}

void CStreamProcessor::OnApparentWind(const SApparentWind& apparent, const SStamp& now)
{
    const std::optional<double> waterSpeed = m_state.WaterSpeed(now);
    if (!waterSpeed) {
        ++m_counts.withoutWaterSpeed;
        m_pairing.OnApparentWind(m_line, std::nullopt);
        return;
    }
    const SHeadings headings = m_state.Headings(now);
    const SApparentInput measured {apparent.angle, apparent.knots, *waterSpeed,
        headings.headingTrue, headings.headingMagnetic};
    // The measured values are kept beside the corrected copy, so that outputs get both.
    SApparentInput input = measured;
    input.angle = m_corrections.Angle(measured.angle);
    input.waterKnots = m_corrections.WaterKnots(measured.waterKnots);
    // The decoder limited the measured speed, but the correction can raise it past that limit.
    if (input.waterKnots > kMaxWaterKnots) {
        ++m_counts.correctedOutOfRange;
        m_pairing.OnApparentWind(m_line, std::nullopt);
        return;
    }
    const SComputedWind computed {
        SolveTrueWind(input), measured, now.logSeconds, m_state.LogDated(), headings.variationUsed};
    ++m_counts.trueWinds;
    for (CWindOutput* output : m_outputs)
        output->OnTrueWind(computed);
    m_pairing.OnApparentWind(m_line, computed);
}

void CStreamProcessor::EndOfLog()
{
    // Finish comes before OnEndOfLog, so rows it still yields reach the outputs in time. Line
    // numbers and counts run on into the next log.
    m_pairing.Finish();
    m_state.Reset();
    for (CWindOutput* output : m_outputs)
        output->OnEndOfLog();
}
