#include "QuitSignals.h"

#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <iterator>
#include <unistd.h>
#include <utility>

namespace {

constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};
// Read and write ends.
int g_pipe[2] = {-1, -1};
// What each signal did before, restored after the first.
struct sigaction g_before[std::size(kSignals)];

void OnSignal(int signal)
{
    const int saved = errno;
    const unsigned char number = static_cast<unsigned char>(signal);
    // A full pipe already holds a request.
    [[maybe_unused]] const ssize_t written = write(g_pipe[1], &number, 1);
    errno = saved;
}

void Catch()
{
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < std::size(kSignals); ++i) {
        sigaction(kSignals[i], nullptr, &g_before[i]);
        // Ignored as the program started, as under nohup or in a shell's background: it stays so.
        if (g_before[i].sa_handler != SIG_IGN)
            sigaction(kSignals[i], &action, nullptr);
    }
}

void Release()
{
    for (std::size_t i = 0; i < std::size(kSignals); ++i)
        sigaction(kSignals[i], &g_before[i], nullptr);
}

} // namespace

CQuitSignals::CQuitSignals(QObject* parent)
    : QObject(parent)
{
    if (pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    m_notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &CQuitSignals::OnReadable);
    Catch();
}

CQuitSignals::~CQuitSignals()
{
    if (!m_notifier)
        return;
    Release();
    delete m_notifier;
    for (int& end : g_pipe)
        close(std::exchange(end, -1));
}

void CQuitSignals::OnReadable()
{
    unsigned char number = 0;
    if (read(g_pipe[0], &number, 1) != 1)
        return;
    Release();
    m_notifier->setEnabled(false);
    emit Received(number);
}
