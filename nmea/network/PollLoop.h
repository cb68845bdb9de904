#pragma once

#include "Socket.h"
#include "SteadySeconds.h"

#include <atomic>
#include <optional>
#include <poll.h>
#include <vector>

// Something with descriptors to watch: a source of lines, or a destination with clients.
class CPollable
{
public:
    virtual ~CPollable() = default;
    // Adds the descriptors to watch now, with the events wanted.
    virtual void Watch(std::vector<pollfd>& fds) const = 0;
    // After every wait, with the entries it added, in the same order, and the time now.
    virtual void OnPolled(const pollfd* fds, double now) = 0;
    // A time it must be called at even without events, or nothing.
    virtual std::optional<double> WakeAt() const { return std::nullopt; }
};

// Waits for the descriptors of its pollables and tells them. It runs in the thread that owns
// them; Interrupt() may be called from any thread or a signal handler and ends the waiting.
class CPollLoop
{
public:
    CPollLoop();

    void Add(CPollable& pollable) { m_pollables.push_back(&pollable); }

    // Waits until an event, a wake time of a pollable, the deadline or an interruption, then
    // tells every pollable. With no deadline it waits as long as it must.
    void RunOnce(std::optional<double> deadline);
    // Waits, telling the pollables, until the time has come or the loop is interrupted; false
    // when interrupted.
    bool WaitUntil(double time);
    // Waits until fd is readable, telling the pollables meanwhile; false when interrupted.
    bool WaitReadable(int fd);

    void Interrupt();
    bool Interrupted() const { return m_interrupted.load(); }

private:
    // As RunOnce, with one more descriptor to watch; its revents.
    short Poll(std::optional<double> deadline, int extraFd);

    std::vector<CPollable*> m_pollables;
    std::vector<pollfd> m_fds;
    std::vector<std::size_t> m_counts;
    CFd m_wake;
    std::atomic<bool> m_interrupted {false};
};
