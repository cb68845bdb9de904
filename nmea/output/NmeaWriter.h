#pragma once

#include "LineSink.h"
#include "WindOutput.h"
#include "WrittenSentences.h"

#include <string>

// Which input lines the filter passes on beside the sentences it writes.
enum class PassThrough {
    kAll,
    // All but the instruments' own true wind, so that a plotter sees one true wind.
    kAllButInstrumentTrueWind,
    // None: only the sentences written here.
    kNone,
};

// The filter output: the input lines as they came, and after each apparent wind that gave a
// true wind, an MWV with T and, when a direction is known, an MWD, with the talker given; after
// a gateway's frame, wind data frames in the same text form instead. The lines written end as
// the line before them ended. A binary line is not passed on; of a
// line too long to be held, which goes on as it comes, what comes before its first control
// character is, ended as the line.
class CNmeaWriter : public CWindOutput
{
public:
    CNmeaWriter(CLineSink& out, std::string talker, PassThrough passThrough = PassThrough::kAll)
        : m_out(out)
        , m_talker(std::move(talker))
        , m_passThrough(passThrough)
    { }

    void OnInputLine(std::string_view text, std::string_view ending) override;
    void OnBinaryLine(std::string_view text, std::string_view ending) override;
    void OnOverlongPiece(const SLinePiece& piece) override;
    void OnTrueWind(const SComputedWind& computed) override;
    bool WroteLately(std::string_view line) const override;

private:
    // The ending a line is to end in: its own, or for a line that came without one, the last
    // one seen (CR LF before any).
    std::string_view EndingFor(std::string_view given);
    // MWD: the true wind's directions, true and magnetic, and its speed.
    void WriteDirection(const STrueWind& wind);
    // The true wind as wind data, in the form of the gateway's line it came from.
    void WriteFrames(const SComputedWind& computed);
    // m_body as a sentence with its checksum, ending as the line before.
    void WriteBody();

    CLineSink& m_out;
    std::string m_talker;
    PassThrough m_passThrough;
    std::string_view m_ending = "\r\n";
    // Of the line too long to be held that is coming: whether some of it was passed on, and
    // whether a control character has ended what is.
    bool m_overlongPassed = false;
    bool m_overlongCut = false;
    std::string m_body;
    std::string m_sentence;
    CWrittenSentences m_written;
    // The last input line when it was a gateway's frame, which the frames written follow.
    std::string m_frameLine;
    bool m_lastWasFrame = false;
    unsigned m_frameSequence = 0;
};
