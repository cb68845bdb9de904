/*
 * Takes batches of winds, arrivals and messages from a feed on another thread and turns them into
 * the wind to show, its freshness and the status line. The feed's callback queues TakeBatch on the
 * session's own thread, which updates the state there and emits Updated. Reading and StatusParts
 * then answer from that state for the time they are given.
 */
#include "LiveSession.h"

#include "Clock.h"
#include "ReaderText.h"
#include "SteadySeconds.h"

CLiveSession::CLiveSession(const SEndpoint& source, const SReadingRules& rules,
    double dampingSeconds, const CClock& clock, QObject* parent)
    : CInstrumentSession(parent)
    , m_clock(clock)
    , m_maxAge(rules.maxAgeSeconds)
    , m_corrections(rules.corrections)
    , m_damper(dampingSeconds)
{
    // The callback must not touch the members itself; the queued call moves the work to the
    // session's thread, through its event loop.
    m_feed = std::make_unique<CInstrumentFeed>(source, rules, [this] {
        QMetaObject::invokeMethod(this, &CLiveSession::TakeBatch, Qt::QueuedConnection);
    });
}

// The feed's thread calls back into the session, so it is stopped before any member is destroyed.
CLiveSession::~CLiveSession()
{
    m_feed.reset();
}

bool CLiveSession::Start(QString& error)
{
    std::string reason;
    if (m_feed->Start(reason))
        return true;
    error = CReaderText::Translated(reason);
    return false;
}

QString CLiveSession::Name() const
{
    return QString::fromStdString(m_feed->Name());
}

void CLiveSession::TakeBatch()
{
    const CInstrumentFeed::SBatch batch = m_feed->Take();
    // The feed stamps arrivals on SteadySeconds(); their age is judged on the session's clock.
    const double toClock = m_clock.Now() - SteadySeconds();
    for (const CInstrumentFeed::SArrival& arrival : batch.arrivals)
        m_monitor.Add(arrival.seconds + toClock, arrival.lines, arrival.sentences,
            arrival.apparentWinds, arrival.trueWinds);
    for (const SWindSlot& slot : batch.winds) {
        m_damper.Add(slot);
        // A slot can sum several winds: slots of 3 and 2 raise the version by 5.
        m_version += slot.sum.Count();
    }
    // The damper has taken in the whole batch by now, so the mean includes the newest input. A
    // newest wind must come with at least one slot, whose last time the scale needs.
    if (batch.newest) {
        // With damping, the mean differs from the newest input and needs its own solve.
        m_wind = m_damper.MeanIsNewest()
            ? *batch.newest
            : SolveShownWind(m_damper.Mean(), batch.newestContext, m_corrections);
        m_scale.Rescale(m_wind->triangle, batch.winds.back().last);
    }
    // The last message of a batch wins, even over arrivals in the same batch. A later batch with
    // arrivals and no message clears it; an empty one leaves it.
    if (!batch.messages.empty())
        m_notice = CReaderText::Translated(batch.messages.back().text);
    else if (!batch.arrivals.empty())
        m_notice.clear();
    emit Updated();
}

SInstrumentReading CLiveSession::Reading(double now)
{
    return {m_wind, Assess(m_monitor.Activity(), now, m_maxAge)};
}

QStringList CLiveSession::StatusParts(double now)
{
    const CActivityMonitor::SRates rates = m_monitor.Rates(now);
    QStringList parts {Name(),
        tr("%1 lines a second, %2 used")
            .arg(rates.lines, 0, 'f', 0)
            .arg(rates.sentences, 0, 'f', 0)};
    if (const std::optional<double> apparent = m_monitor.Activity().apparentWind)
        parts << tr("apparent wind %1 s ago").arg(now - *apparent, 0, 'f', 1);
    if (!m_notice.isEmpty())
        parts << m_notice;
    return parts;
}
