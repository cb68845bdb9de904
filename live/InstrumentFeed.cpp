/*
 * Carries instrument data from the reader's thread to another in batches. The reader's pieces go
 * through OnLine() to the processor, which calls COutput to count into m_arrival and to keep wind
 * inputs in m_gathering, without the lock. Publish() merges these into m_waiting under the mutex,
 * and Take() empties it and lets the next notification out.
 */
#include "InstrumentFeed.h"

#include <utility>

namespace {

// Puts an arrival after the others, into the last one when it is of the same hundredth.
void AppendArrival(
    std::vector<CInstrumentFeed::SArrival>& arrivals, const CInstrumentFeed::SArrival& arrival)
{
    if (arrivals.empty() || !SWindSlot::Same(arrivals.back().seconds, arrival.seconds)) {
        arrivals.push_back(arrival);
        return;
    }
    CInstrumentFeed::SArrival& merged = arrivals.back();
    // The later time replaces the earlier, so the next arrival is compared with the newest one
    // merged in.
    merged.seconds = arrival.seconds;
    merged.lines += arrival.lines;
    merged.sentences += arrival.sentences;
    merged.apparentWinds += arrival.apparentWinds;
    merged.trueWinds += arrival.trueWinds;
}

} // namespace

// Counts what the processor reads, and keeps the true winds' inputs.
class CInstrumentFeed::COutput : public CWindOutput
{
public:
    explicit COutput(CInstrumentFeed& feed)
        : m_feed(feed)
    { }

    void OnReading(const Reading& reading) override
    {
        ++m_feed.m_arrival.sentences;
        m_feed.m_arrival.apparentWinds += std::holds_alternative<SApparentWind>(reading);
    }
    void OnTrueWind(const SComputedWind& computed) override
    {
        ++m_feed.m_arrival.trueWinds;
        AppendSlot(
            m_feed.m_gathering.winds, SWindSlot::Of(m_feed.m_arrival.seconds, computed.wind.input));
        // Replaced with each true wind, so that it belongs to the newest input, the one that
        // Publish() solves.
        m_feed.m_gathering.newestContext = {computed.heel, computed.track, computed.current};
    }

private:
    CInstrumentFeed& m_feed;
};

// Members are made in the order of their declaration: the output before the processor that points
// to it, and last the reader, whose callbacks use the others.
CInstrumentFeed::CInstrumentFeed(SEndpoint source, const SReadingRules& rules, Notify notify)
    : m_notify(std::move(notify))
    , m_corrections(rules.corrections)
    , m_output(std::make_unique<COutput>(*this))
    , m_processor(
          std::make_unique<CStreamProcessor>(rules, std::vector<CWindOutput*> {m_output.get()}))
    , m_reader(std::make_unique<CLiveReader>(
          std::move(source),
          [this](const SLinePiece& piece, double arrival) { OnLine(piece, arrival); },
          [this](const std::string& source, const std::string& text) {
              m_gathering.messages.push_back({source, text});
          },
          [this] { Publish(); }))
{ }

// Defaulted here, where COutput is complete, as its unique_ptr needs.
CInstrumentFeed::~CInstrumentFeed() = default;

bool CInstrumentFeed::Start(std::string& error)
{
    return m_reader->Start(error);
}

void CInstrumentFeed::OnLine(const SLinePiece& piece, double arrival)
{
    if (arrival != m_arrival.seconds) {
        if (m_arrival.lines > 0)
            m_gathering.arrivals.push_back(m_arrival);
        // Set before ProcessPiece(), because COutput counts into m_arrival and stamps winds with
        // its seconds.
        m_arrival = {arrival, 0, 0, 0, 0};
    }
    // A line in three pieces adds 0, 0 and 1, so it counts once.
    m_arrival.lines += piece.last;
    m_processor->ProcessPiece(piece, arrival);
}

void CInstrumentFeed::Publish()
{
    if (m_arrival.lines > 0)
        m_gathering.arrivals.push_back(m_arrival);
    // Emptied so that the next call does not hand on the same counts again.
    m_arrival = {};
    if (m_gathering.arrivals.empty() && m_gathering.messages.empty())
        return;
    // Solved before the lock is taken, so that Take() does not wait for the work.
    std::optional<SShownWind> newest;
    if (!m_gathering.winds.empty())
        newest = SolveShownWind(
            m_gathering.winds.back().input, m_gathering.newestContext, m_corrections);
    bool notify = false;
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        for (const SArrival& arrival : m_gathering.arrivals)
            AppendArrival(m_waiting.arrivals, arrival);
        for (const SWindSlot& slot : m_gathering.winds)
            AppendSlot(m_waiting.winds, slot);
        // Without new winds, the newest one still waiting stays.
        if (newest) {
            m_waiting.newest = newest;
            m_waiting.newestContext = m_gathering.newestContext;
        }
        m_waiting.messages.insert(m_waiting.messages.end(),
            std::make_move_iterator(m_gathering.messages.begin()),
            std::make_move_iterator(m_gathering.messages.end()));
        m_gathering.arrivals.clear();
        m_gathering.winds.clear();
        m_gathering.messages.clear();
        // Three calls before a Take() notify once; the later two just add to the waiting batch.
        notify = !m_notified;
        m_notified = true;
    }
    // Called with the mutex released, so that the receiver may call Take() at once.
    if (notify)
        m_notify();
}

CInstrumentFeed::SBatch CInstrumentFeed::Take()
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    // Reset under the same lock that empties the batch, so that whatever is published next
    // notifies again.
    m_notified = false;
    return std::exchange(m_waiting, {});
}
