#pragma once

#include <QObject>

class QSocketNotifier;

// SIGTERM, SIGHUP and SIGINT as a request to quit, told in the event loop rather than ending the
// program where it stands, so that it can close as File, Exit does and keep its settings; one
// ignored as the program started, as under nohup, stays ignored. The handler only writes the
// signal's number to a pipe that the loop watches. One object at a time.
class CQuitSignals : public QObject
{
    Q_OBJECT

public:
    explicit CQuitSignals(QObject* parent = nullptr);
    ~CQuitSignals() override;

signals:
    // After the first, a signal ends the program at once again: a quit that hangs can be ended.
    void Received(int signal);

private:
    void OnReadable();

    QSocketNotifier* m_notifier = nullptr;
};
