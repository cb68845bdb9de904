#pragma once

#include <QObject>

// The time the window runs on, in seconds, and a tick whenever enough time has passed to matter
// to what the window shows, such as an age in the status line or a note that is due to go. The
// program runs on the computer's steady clock; a test steps a clock of its own instead of waiting.
class CClock : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual double Now() const = 0;

signals:
    void Ticked();
};
