#pragma once

#include "Clock.h"

#include <QTimer>

// The computer's steady clock, SteadySeconds(), on which the reader stamps what arrives. It ticks
// every quarter of a second while anything is connected to Ticked, and not at all otherwise.
class CSteadyClock : public CClock
{
    Q_OBJECT

public:
    static constexpr int kTickMilliseconds = 250;

    explicit CSteadyClock(QObject* parent = nullptr);

    double Now() const override;

protected:
    void connectNotify(const QMetaMethod& signal) override;

private:
    QTimer m_timer;
};
