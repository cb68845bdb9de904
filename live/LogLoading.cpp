/*
 * Feeds a log through a stream processor into row data. The recorder counts input lines and true
 * winds as the processor calls it, queues the line of each true wind, and adds a row once the
 * compared wind arrives. LoadLog finishes the data only after the processor has been told that the
 * log has ended.
 */
#include "LogLoading.h"

#include <deque>

namespace {

// Builds the rows from what the processor tells.
class CLogRecorder : public CWindOutput
{
public:
    explicit CLogRecorder(CLogData& data)
        : m_data(data)
    { }

    void SetProcessor(const CStreamProcessor& processor) { m_processor = &processor; }

    void OnInputLine(std::string_view, std::string_view) override { ++m_lines; }
    // A long line can come in several pieces; only its first one counts as a line.
    void OnOverlongPiece(const SLinePiece& piece) override { m_lines += piece.first; }

    void OnReading(const Reading& reading) override
    {
        const std::optional<double> seconds = m_processor->LogSeconds();
        // What comes at the time of the last true wind adds nothing to it.
        if (seconds && (!m_lastTrueWind || *seconds > *m_lastTrueWind))
            m_data.AddSentence(
                *seconds, std::holds_alternative<SApparentWind>(reading), m_trueWinds);
    }

    void OnTrueWind(const SComputedWind& computed) override
    {
        ++m_trueWinds;
        m_lastTrueWind = computed.logSeconds;
        m_rowLines.push_back(m_lines);
    }

    void OnComparedWind(const SComparedWind& row) override
    {
        m_data.AddRow(row, static_cast<std::uint32_t>(m_rowLines.front()));
        m_rowLines.pop_front();
    }

    std::uint64_t Lines() const { return m_lines; }

private:
    CLogData& m_data;
    const CStreamProcessor* m_processor = nullptr;
    std::uint64_t m_lines = 0;
    std::size_t m_trueWinds = 0;
    std::optional<double> m_lastTrueWind;
    // The lines of the true winds still waiting for their pairing.
    std::deque<std::uint64_t> m_rowLines;
};

} // namespace

CLogFileReader::Result LoadLog(int fd, const SReadingRules& rules, CLogFileReader& reader,
    const std::function<void(std::uint64_t)>& progress, CLogData& data, std::string& error)
{
    data = CLogData(rules.corrections);
    CLogRecorder recorder(data);
    CStreamProcessor processor(rules, {&recorder});
    // The processor needs the recorder to be built, so the recorder gets its processor afterwards,
    // before Read can lead to OnReading.
    recorder.SetProcessor(processor);
    const CLogFileReader::Result result = reader.Read(fd, processor, progress, error);
    processor.EndOfLog();
    data.SetLines(recorder.Lines());
    data.Finish();
    return result;
}
