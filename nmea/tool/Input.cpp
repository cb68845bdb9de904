#include "Input.h"
#include "SystemError.h"

#include "PollLoop.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

CPollLoop* g_loop = nullptr;

extern "C" void OnStopSignal(int)
{
    g_loop->Interrupt();
}

std::optional<SFileIdentity> IdentityIfRegular(const struct stat& status)
{
    if (!S_ISREG(status.st_mode))
        return std::nullopt;
    return SFileIdentity {status.st_dev, status.st_ino};
}

} // namespace

int OpenInput(const std::string& name, std::string& error)
{
    if (name == "-")
        return STDIN_FILENO;
    // Without O_NONBLOCK, opening a named pipe waits for a writer, out of reach of the loop,
    // and a serial port may wait for its carrier.
    const int fd = open(name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    struct stat status {};
    if (fd >= 0 && fstat(fd, &status) == 0 && S_ISDIR(status.st_mode)) {
        close(fd);
        errno = EISDIR;
    } else if (fd >= 0) {
        return fd;
    }
    error = "cannot open " + name + ": " + SystemErrorText(errno);
    return -1;
}

bool IsLiveDevice(int fd)
{
    struct stat status {};
    return fstat(fd, &status) == 0 && S_ISCHR(status.st_mode);
}

std::optional<SFileIdentity> RegularFileIdentity(const std::string& name)
{
    if (name == "-")
        return RegularFileIdentity(STDIN_FILENO);
    struct stat status {};
    if (stat(name.c_str(), &status) != 0)
        return std::nullopt;
    return IdentityIfRegular(status);
}

std::optional<SFileIdentity> RegularFileIdentity(int fd)
{
    struct stat status {};
    if (fstat(fd, &status) != 0)
        return std::nullopt;
    return IdentityIfRegular(status);
}

void InterruptOnStopSignals(CPollLoop& loop)
{
    g_loop = &loop;
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    // No SA_RESTART: a system call that blocks, such as a write to a standard error that
    // nobody reads, returns at the signal instead of going on waiting.
    action.sa_flags = 0;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}
