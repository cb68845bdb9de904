#pragma once

#include <QObject>

// The time the window goes by, in seconds, and a tick whenever it has moved on enough to matter
// to what the window shows: an age in the status line, a note that is due to go. The program runs
// on the computer's steady clock; a test steps a clock of its own instead of waiting.
class CClock : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual double Now() const = 0;

signals:
    void Ticked();
};
