/*
 * Waits in one poll() for the wake descriptor, at most one extra descriptor and those of the
 * pollables, then hands each pollable its own entries. The three public waits are loops or single
 * calls around Poll(), which rebuilds the list each time, so a pollable may open or close
 * descriptors between waits.
 */
#include "PollLoop.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <sys/eventfd.h>
#include <unistd.h>

static_assert(std::atomic<bool>::is_always_lock_free, "Interrupt() is called by signal handlers");

CPollLoop::CPollLoop()
    : m_wake(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
{ }

void CPollLoop::Interrupt()
{
    // The flag is set before the write, so that a waiter woken by it finds the flag. The counter
    // is never read back, so later polls return at once too.
    m_interrupted.store(true);
    const std::uint64_t one = 1;
    // Nothing to do when it fails: the counter is already set.
    [[maybe_unused]] const ssize_t written = write(m_wake.Get(), &one, sizeof one);
}

short CPollLoop::Poll(std::optional<double> deadline, int extraFd)
{
    m_fds.clear();
    m_counts.clear();
    m_fds.push_back({m_wake.Get(), POLLIN, 0});
    if (extraFd >= 0)
        m_fds.push_back({extraFd, POLLIN, 0});
    for (const CPollable* pollable : m_pollables) {
        const std::size_t before = m_fds.size();
        pollable->Watch(m_fds);
        m_counts.push_back(m_fds.size() - before);
        if (const std::optional<double> wake = pollable->WakeAt())
            deadline = deadline ? std::min(*deadline, *wake) : *wake;
    }
    int timeout = -1;
    if (deadline) {
        // A deadline already past gives 0, a poll that does not block. A wait of 0.0101 s becomes
        // 11 ms; the cap is an hour, after which the callers' loops wait again.
        const double wait = std::max(0.0, *deadline - SteadySeconds());
        // Rounded up, so that a wake time is never met a little early.
        timeout = static_cast<int>(std::min(std::ceil(wait * 1000), 3600e3));
    }
    if (!m_interrupted.load() && poll(m_fds.data(), m_fds.size(), timeout) < 0 && errno != EINTR)
        return 0;
    const short extra = extraFd >= 0 ? m_fds[1].revents : 0;
    const double now = SteadySeconds();
    const pollfd* at = m_fds.data() + (extraFd >= 0 ? 2 : 1);
    for (std::size_t i = 0; i < m_pollables.size(); ++i) {
        // A pollable that added no entries gets a pointer to another's entry or past the end, so
        // it must not read it.
        m_pollables[i]->OnPolled(at, now);
        at += m_counts[i];
    }
    return extra;
}

void CPollLoop::RunOnce(std::optional<double> deadline)
{
    Poll(deadline, -1);
}

bool CPollLoop::WaitUntil(double time)
{
    while (!Interrupted() && SteadySeconds() < time)
        Poll(time, -1);
    return !Interrupted();
}

bool CPollLoop::WaitReadable(int fd)
{
    while (!Interrupted()) {
        // A hang-up or an error counts as readable too: the caller's read() then tells which it
        // is.
        if (Poll(std::nullopt, fd) != 0)
            return true;
    }
    return false;
}
