#pragma once

#include "ShownWind.h"

#include <QObject>
#include <QStringList>

class CLiveWindHistory;

// What the window on the boat shows: live instruments or a recorded log. The presenter asks the
// session for the wind to show at a time on the clock, and shows it unless the form is held.
class CInstrumentSession : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // The wind to show at the time, when there is one, and whether it is fresh then.
    virtual SInstrumentReading Reading(double now) = 0;
    // Grows whenever the wind to show changes, so that a wind is not shown twice.
    virtual quint64 Version() const = 0;
    // The span of the mean shown, in seconds; 0 shows each input as it is.
    virtual void SetDamping(double seconds) = 0;
    // What the status line says of the session at the time, part by part: the source first.
    virtual QStringList StatusParts(double now) = 0;
    // The true winds of the last hour, for a session that keeps them.
    virtual const CLiveWindHistory* WindHistory() const { return nullptr; }

signals:
    // Something has come to show or to tell.
    void Updated();
};
