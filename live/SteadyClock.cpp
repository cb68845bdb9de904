/*
 * A clock on steady seconds whose timer runs only while something listens: connecting to Ticked
 * starts it, and the first timeout that finds no listener stops it.
 */
#include "SteadyClock.h"

#include "SteadySeconds.h"

#include <QMetaMethod>

CSteadyClock::CSteadyClock(QObject* parent)
    : CClock(parent)
{
    m_timer.setInterval(kTickMilliseconds);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        if (isSignalConnected(QMetaMethod::fromSignal(&CClock::Ticked)))
            emit Ticked();
        else
            m_timer.stop();
    });
}

double CSteadyClock::Now() const
{
    return SteadySeconds();
}

void CSteadyClock::connectNotify(const QMetaMethod& signal)
{
    if (signal == QMetaMethod::fromSignal(&CClock::Ticked) && !m_timer.isActive())
        m_timer.start();
}
