/*
 * Opens the input by name, tells character devices from other descriptors, and passes stop signals
 * to the poll loop through a global pointer, as the handler can be given no context of its own.
 */
#include "Input.h"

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

} // namespace

int OpenInput(const std::string& name, std::string& error)
{
    if (name == "-")
        return STDIN_FILENO;
    const int fd = open(name.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        error = "cannot open " + name + ": " + std::strerror(errno);
    return fd;
}

bool IsLiveDevice(int fd)
{
    struct stat status {};
    return fstat(fd, &status) == 0 && S_ISCHR(status.st_mode);
}

void InterruptOnStopSignals(CPollLoop& loop)
{
    // Set before the handlers are installed, since OnStopSignal may run at once; the loop must
    // live as long as they stay.
    g_loop = &loop;
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}
