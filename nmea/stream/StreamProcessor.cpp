/*
 * Runs the lines of a log through decoding, instrument state and the true wind calculation, and
 * tells the outputs what came of them. Readings other than winds update the state, and an apparent
 * wind is solved with what the state holds at that moment, so the order of lines matters. The
 * pairing hears of the lines by number, to set the instruments' own true wind beside the computed
 * one. EndOfLog must follow each log, to flush the pairing and clear what the next log must not
 * inherit.
 */
#include "StreamProcessor.h"

#include "ByteScan.h"
#include "CurrentMean.h"
#include "InstrumentPairing.h"
#include "InstrumentState.h"
#include "LineCounts.h"
#include "LineDecoder.h"
#include "TrueWindChain.h"
#include "WindDamper.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Below this speed through water a zero apparent wind is a calm; at it or above, the sensor
// gave out.
constexpr double kDropoutKnots = 0.5;

// The second a value came in, by the log's clock when it has one.
double SecondOf(const SStamp& stamp)
{
    return std::floor(stamp.logSeconds.value_or(stamp.arrivalSeconds));
}

} // namespace

// Holds the outputs as plain pointers and does not own them, so they must outlive it. The
// pairing's callback keeps this, so the object must stay at one address, as it does behind the
// unique_ptr.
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
    bool WroteLately(std::string_view text) const;
    void Use(const Reading& reading, const SStamp& now);
    void OnApparentWind(const SApparentWind& apparent, const SStamp& now);
    // The same wind as the one before, in the same second, from the other of MWV and VWR.
    bool IsRepeat(const SApparentWind& apparent, const SStamp& now);
    void Tell(const SComputedWind& computed);

    SInstrumentCorrections m_corrections;
    bool m_gpsFallback;
    CWindDamper m_damper;
    CCurrentMean m_current;
    // Empty at the start of a log and after a repeat, when there is nothing to compare with.
    std::optional<SApparentWind> m_lastApparent;
    double m_lastApparentSecond = 0;
    CInstrumentState m_state;
    CInstrumentPairing m_pairing;
    std::vector<CWindOutput*> m_outputs;
    SLineCounts m_counts;
    CLineDecoder m_decoder;
    SDecodedLine m_decoded;
    // Runs on from one log to the next, as the counts do.
    long m_line = 0;
};

CStreamProcessor::CStreamProcessor(const SReadingRules& rules, std::vector<CWindOutput*> outputs)
    : m_private(std::make_unique<CPrivate>(rules, std::move(outputs)))
{ }

// Defined here, where CPrivate is a complete type, as the unique_ptr needs to destroy it.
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
    : m_corrections(rules.corrections)
    , m_gpsFallback(rules.gpsFallback)
    , m_damper(rules.dampingSeconds)
    , m_current(rules.currentWindowSeconds)
    , m_state(rules.maxAgeSeconds, rules.boatVariation, rules.variation)
    , m_pairing([this](const SComparedWind& row) {
        for (CWindOutput* output : m_outputs)
            output->OnComparedWind(row);
    })
    , m_outputs(std::move(outputs))
    , m_decoder(rules.checksum)
{ }

void CStreamProcessor::CPrivate::ProcessPiece(const SLinePiece& piece, double arrivalSeconds)
{
    if (piece.Whole()) {
        ProcessLine(piece.text, piece.ending, arrivalSeconds);
        return;
    }
    // A long line comes in several pieces but counts as one line, so the number and the count move
    // on its first piece alone. The outputs get each piece.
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
    // Left out of the line numbers too, which pair the instruments' own true wind with the
    // apparent wind nearest it.
    if (WroteLately(text)) {
        ++m_counts[LineVerdict::kOwnSentence];
        return;
    }
    ++m_line;
    const LineVerdict verdict = m_decoder.Decode(text, m_decoded);
    // The time of a TAG block or of a gateway's frame is the log's clock, as RMC's is; a TAG
    // block's is taken even when the sentence after it is not read.
    if (m_decoded.time)
        m_state.Apply(*m_decoded.time, m_state.Stamp(arrivalSeconds));
    // The sentence check has found every other line printable.
    const bool binary = (verdict == LineVerdict::kBadCharacter || verdict == LineVerdict::kOverlong)
        && ByteScan::FirstControl(text.data(), text.size()) != text.size();
    // The outputs get the line itself before its readings and any wind computed from it.
    for (CWindOutput* output : m_outputs) {
        if (binary)
            output->OnBinaryLine(text, ending);
        else
            output->OnInputLine(text, ending);
    }
    ++m_counts[verdict];
    // A line can be used and still give no reading, as when half of a Signal K value waits for the
    // other.
    if (verdict != LineVerdict::kUsed || m_decoded.readings.empty()) {
        m_pairing.OnOtherLine(m_line);
        return;
    }
    for (const Reading& reading : m_decoded.readings) {
        for (CWindOutput* output : m_outputs)
            output->OnReading(reading);
        // Stamped anew for each reading, since a time among them moves the log clock for those
        // that follow.
        Use(reading, m_state.Stamp(arrivalSeconds));
    }
}

bool CStreamProcessor::CPrivate::WroteLately(std::string_view text) const
{
    return std::any_of(m_outputs.begin(), m_outputs.end(),
        [text](const CWindOutput* output) { return output->WroteLately(text); });
}

void CStreamProcessor::CPrivate::Use(const Reading& reading, const SStamp& now)
{
    if (const auto* apparent = std::get_if<SApparentWind>(&reading)) {
        OnApparentWind(*apparent, now);
    } else if (const auto* instruments = std::get_if<SInstrumentTrueWind>(&reading)) {
        m_pairing.OnInstrumentTrueWind(m_line, *instruments);
    } else {
        m_state.Apply(reading, now);
        m_pairing.OnOtherLine(m_line);
    }
}

// Remembers this wind as the last one whatever the answer, so it must be called once for each
// apparent wind. An MWV at 100.2 and an equal VWR at 100.9 share second 100 and are a repeat; a
// VWR at 101.0 is not. Angle and speed must match exactly.
bool CStreamProcessor::CPrivate::IsRepeat(const SApparentWind& apparent, const SStamp& now)
{
    const std::optional<SApparentWind> last = std::exchange(m_lastApparent, apparent);
    const double second = std::exchange(m_lastApparentSecond, SecondOf(now));
    return last && last->vwr != apparent.vwr && last->angle == apparent.angle
        && last->knots == apparent.knots && second == m_lastApparentSecond;
}

void CStreamProcessor::CPrivate::OnApparentWind(const SApparentWind& apparent, const SStamp& now)
{
    if (IsRepeat(apparent, now)) {
        ++m_counts.repeatedWinds;
        // A pair is closed once matched. Of MWV, VWR, MWV, VWR, all equal within one second, the
        // first and third are used; without this the third would count as a repeat of the second.
        m_lastApparent.reset();
        m_pairing.OnOtherLine(m_line);
        return;
    }
    const std::optional<SGroundTrack> track = m_state.Track(now);
    SComputedWind computed;
    std::optional<double> waterSpeed = m_state.WaterSpeed(now);
    // The fallback needs a track, which has at least one course as well as a speed.
    if (!waterSpeed && m_gpsFallback && track) {
        waterSpeed = track->knots;
        computed.fromGround.speed = true;
    }
    if (!waterSpeed) {
        ++m_counts.withoutWaterSpeed;
        // The pairing still learns that this line held an apparent wind, though none could be
        // computed. The other early ends below do the same.
        m_pairing.OnApparentWind(m_line, std::nullopt);
        return;
    }
    // Tested on the speed before correction: a zero wind at 3 knots is a dropout, while at 0.4
    // knots it goes on as a calm.
    if (apparent.knots == 0 && *waterSpeed >= kDropoutKnots) {
        ++m_counts.dropouts;
        m_pairing.OnApparentWind(m_line, std::nullopt);
        return;
    }
    const SHeadings headings = m_state.Headings(now);
    // Keeps the instruments' own values for the outputs; the corrections and the damping go into
    // input alone.
    computed.measured = {apparent.angle, apparent.knots, *waterSpeed, headings.headingTrue,
        headings.headingMagnetic};
    // Taken only when neither heading is known. One heading without a variation is kept, and the
    // course does not fill in the other.
    if (!headings.headingTrue && !headings.headingMagnetic && m_gpsFallback && track) {
        computed.measured.headingTrue = track->courseTrue;
        computed.measured.headingMagnetic = track->courseMagnetic;
        computed.fromGround.heading = true;
    }
    computed.heel = m_state.Heel(now);
    computed.track = track;
    SApparentInput input
        = CorrectInput(computed.measured, computed.heel, m_corrections, computed.fromGround);
    // Checked after the correction, since the factor can take a speed over the limit. It comes
    // before the damper, so that such a value never enters the mean.
    if (input.waterKnots > kMaxWaterKnots) {
        ++m_counts.correctedOutOfRange;
        m_pairing.OnApparentWind(m_line, std::nullopt);
        return;
    }
    // The damper and the current mean share this clock: log time once there is one, arrival
    // before.
    const double seconds = now.logSeconds.value_or(now.arrivalSeconds);
    if (m_damper.Seconds() > 0) {
        // Added first, so the mean includes this wind. With no damping the corrected input goes on
        // unchanged.
        m_damper.Add(seconds, input);
        input = m_damper.Mean();
    }
    const SSolvedWind solved = SolveCorrected(input, computed.heel, track, m_corrections);
    computed.wind = solved.wind;
    computed.leeway = solved.leeway;
    computed.groundWind = solved.groundWind;
    computed.vmg = solved.vmg;
    if (solved.currentNow) {
        m_current.Add(seconds, *solved.currentNow);
        computed.current = m_current.Mean();
    } else if (track && !input.headingTrue && input.headingMagnetic) {
        ++m_counts.groundWithoutTrueHeading;
    }
    computed.logSeconds = now.logSeconds;
    computed.logDated = m_state.LogDated();
    computed.variation = headings.variationUsed;
    Tell(computed);
}

// The outputs hear of the wind before the pairing does, so a compared row that this wind completes
// reaches them after it.
void CStreamProcessor::CPrivate::Tell(const SComputedWind& computed)
{
    ++m_counts.trueWinds;
    for (CWindOutput* output : m_outputs)
        output->OnTrueWind(computed);
    m_pairing.OnApparentWind(m_line, computed);
}

void CStreamProcessor::CPrivate::EndOfLog()
{
    // Comes first, as rows still held can go to the outputs before they are told that the log has
    // ended.
    m_pairing.Finish();
    m_state.Reset();
    m_damper.Clear();
    m_current.Clear();
    // Keeps the first wind of the next log from passing for a repeat of the last one here.
    m_lastApparent.reset();
    m_decoder.Reset();
    for (CWindOutput* output : m_outputs)
        output->OnEndOfLog();
}
