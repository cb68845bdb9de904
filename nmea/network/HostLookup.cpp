/*
 * Looks up a host and leaves the outcome in a result shared with a detached thread. Each path,
 * whether numeric, failed or looked up, ends in Finish(), which stores the outcome and then
 * signals the descriptor. The owner waits on Fd() until Done(), then calls Take().
 */
#include "HostLookup.h"
#include "SystemError.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <sys/eventfd.h>
#include <system_error>
#include <thread>
#include <unistd.h>

// Shared by the owner and the lookup's thread; the last of them to let go closes the descriptor.
struct CHostLookup::SResult
{
    CFd signal {eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)};
    mutable std::mutex mutex;
    bool done = false;
    std::vector<SSocketAddress> addresses;
    std::string error;

    void Finish(std::vector<SSocketAddress> found, std::string why)
    {
        {
            // The outcome is stored before the signal is written, so an owner woken by the
            // descriptor finds done set.
            const std::lock_guard<std::mutex> lock(mutex);
            addresses = std::move(found);
            error = std::move(why);
            done = true;
        }
        const std::uint64_t one = 1;
        // Nothing to do when it fails: the counter is already set.
        [[maybe_unused]] const ssize_t written = write(signal.Get(), &one, sizeof one);
    }
};

CHostLookup::CHostLookup(const std::string& host, const std::string& port)
    : m_result(std::make_shared<SResult>())
{
    if (std::vector<SSocketAddress> numeric = ResolveNumericStream(host, port); !numeric.empty()) {
        m_result->Finish(std::move(numeric), {});
        return;
    }
    // Without a descriptor nothing could wake the owner, so the lookup ends at once; Done() is
    // therefore to be asked before Fd() is watched.
    if (!m_result->signal) {
        m_result->Finish({}, "cannot look up " + host + ": " + SystemErrorText(errno));
        return;
    }
    try {
        // The thread holds copies and its own share of the result, not this, so the owner may go
        // first.
        std::thread([result = m_result, host, port] {
            std::string why;
            std::vector<SSocketAddress> found = ResolveStream(host, port, why);
            result->Finish(std::move(found), std::move(why));
        }).detach();
    } catch (const std::system_error& failure) {
        m_result->Finish({}, "cannot look up " + host + ": " + failure.code().message());
    }
}

bool CHostLookup::Done() const
{
    const std::lock_guard<std::mutex> lock(m_result->mutex);
    return m_result->done;
}

int CHostLookup::Fd() const
{
    return m_result->signal.Get();
}

std::vector<SSocketAddress> CHostLookup::Take(std::string& error)
{
    const std::lock_guard<std::mutex> lock(m_result->mutex);
    error = m_result->error;
    // The addresses are moved out, so a second call finds none.
    return std::move(m_result->addresses);
}
