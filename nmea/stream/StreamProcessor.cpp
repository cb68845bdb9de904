#include "StreamProcessor.h"

#include "ByteScan.h"
#include "InstrumentPairing.h"
#include "InstrumentState.h"
#include "LineCounts.h"
#include "SentenceDecoding.h"

class CStreamProcessor::CPrivate
{
public:
    CPrivate(const SReadingRules& rules, std::vector<CWindOutput*> outputs);

    void ProcessPiece(const SLinePiece& piece, double arrivalSeconds);
    void EndOfLog();

    const SLineCounts& Counts() const { return m_counts; }
    const CInstrumentState& State() const { return m_state; }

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

CStreamProcessor::CStreamProcessor(const SReadingRules& rules, std::vector<CWindOutput*> outputs)
    : m_private(std::make_unique<CPrivate>(rules, std::move(outputs)))
{ }

CStreamProcessor::~CStreamProcessor() = default;

void CStreamProcessor::ProcessPiece(const SLinePiece& piece, double arrivalSeconds)
{
    m_private->ProcessPiece(piece, arrivalSeconds);
}

void CStreamProcessor::EndOfLog()
{
    m_private->EndOfLog();
}

const SLineCounts& CStreamProcessor::Counts() const
{
    return m_private->Counts();
}

std::optional<double> CStreamProcessor::LogSeconds() const
{
    return m_private->State().LogSeconds();
}

bool CStreamProcessor::LogDated() const
{
    return m_private->State().LogDated();
}

CStreamProcessor::CPrivate::CPrivate(const SReadingRules& rules, std::vector<CWindOutput*> outputs)
    : m_checksum(rules.checksum)
    , m_corrections(rules.corrections)
    , m_state(rules.maxAgeSeconds, rules.variation)
    , m_pairing([this](const SComparedWind& row) {
        for (CWindOutput* output : m_outputs)
            output->OnComparedWind(row);
    })
    , m_outputs(std::move(outputs))
{ }

void CStreamProcessor::CPrivate::ProcessPiece(const SLinePiece& piece, double arrivalSeconds)
{
    if (piece.Whole()) {
        ProcessLine(piece.text, piece.ending, arrivalSeconds);
        return;
    }
    if (piece.first) {
        ++m_line;
        ++m_counts[LineVerdict::kOverlong];
        m_pairing.OnOtherLine(m_line);
    }
    for (CWindOutput* output : m_outputs)
        output->OnOverlongPiece(piece);
}

void CStreamProcessor::CPrivate::ProcessLine(
    std::string_view text, std::string_view ending, double arrivalSeconds)
{
    ++m_line;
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
        Use(m_state.Stamp(arrivalSeconds));
    } else {
        m_pairing.OnOtherLine(m_line);
    }
}

LineVerdict CStreamProcessor::CPrivate::Read(std::string_view text)
{
    const LineVerdict verdict = ReadSentence(text, m_sentence, m_checksum);
    return verdict == LineVerdict::kUsed ? DecodeSentence(m_sentence, m_reading) : verdict;
}

void CStreamProcessor::CPrivate::Use(const SStamp& now)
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

void CStreamProcessor::CPrivate::OnApparentWind(const SApparentWind& apparent, const SStamp& now)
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
    SApparentInput input = measured;
    input.angle = m_corrections.Angle(measured.angle);
    input.waterKnots = m_corrections.WaterKnots(measured.waterKnots, input.angle > 180);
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

void CStreamProcessor::CPrivate::EndOfLog()
{
    m_pairing.Finish();
    m_state.Reset();
    for (CWindOutput* output : m_outputs)
        output->OnEndOfLog();
}
