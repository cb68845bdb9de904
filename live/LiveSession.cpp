#include "LiveSession.h"

CLiveSession::CLiveSession(
    const SEndpoint& source, const SReadingRules& rules, double dampingSeconds, QObject* parent)
    : QObject(parent)
    , m_maxAge(rules.maxAgeSeconds)
    , m_damper(dampingSeconds)
{
    m_feed = std::make_unique<CInstrumentFeed>(source, rules, [this] {
        QMetaObject::invokeMethod(this, &CLiveSession::TakeBatch, Qt::QueuedConnection);
    });
}

// The feed's thread ends before anything it tells of goes.
CLiveSession::~CLiveSession()
{
    m_feed.reset();
}

bool CLiveSession::Start(QString& error)
{
    std::string reason;
    if (m_feed->Start(reason))
        return true;
    error = QString::fromStdString(reason);
    return false;
}

QString CLiveSession::Name() const
{
    return QString::fromStdString(m_feed->Name());
}

void CLiveSession::TakeBatch()
{
    const CInstrumentFeed::SBatch batch = m_feed->Take();
    for (const CInstrumentFeed::SArrival& arrival : batch.arrivals)
        m_monitor.Add(arrival.seconds, arrival.sentences, arrival.apparentWinds, arrival.trueWinds);
    for (const SWindSlot& slot : batch.winds) {
        m_damper.Add(slot);
        m_lastSample = slot.last;
        m_version += slot.sum.Count();
    }
    if (!batch.messages.empty()) {
        m_lastMessage = QString::fromStdString(batch.messages.back().text);
        m_lastMessageSeconds = SteadySeconds();
    }
    emit Updated();
}

QString CLiveSession::Notice() const
{
    const std::optional<double> sentence = m_monitor.Activity().sentence;
    return sentence && *sentence > m_lastMessageSeconds ? QString() : m_lastMessage;
}

SInstrumentReading CLiveSession::Reading(double now)
{
    SInstrumentReading reading;
    reading.freshness = Assess(m_monitor.Activity(), now, m_maxAge);
    if (m_lastSample && !m_damper.Empty())
        reading.wind = ShowWind(m_damper.Mean(), *m_lastSample, m_scale);
    return reading;
}
