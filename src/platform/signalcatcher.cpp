/*
 * Turns the three ending signals into a Qt signal through a pipe. The handler writes the signal
 * number as one byte into the pipe's write end. A QSocketNotifier on the read end wakes the event
 * loop, and readPipe then emits caught once for each byte. The pipe and the saved handlers are
 * file-level globals, so only the catcher that opened the pipe installs handlers and later
 * restores them.
 */
#include "platform/signalcatcher.h"

#include <QSocketNotifier>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <iterator>
#include <unistd.h>
#endif

namespace taglund::platform {

#ifdef Q_OS_UNIX

namespace {

// Shared by the handler, the notifier and the destructor; -1 in the read end means no catcher is
// active, which the constructor checks.
int g_pipe[2] = {-1, -1};
// The signals that end the program from outside, and the handlers they had before.
const int kSignals[] = {SIGTERM, SIGHUP, SIGINT};
// g_old[i] keeps the earlier action of kSignals[i], restored on rollback or destruction.
struct sigaction g_old[std::size(kSignals)];

extern "C" void onSignal(int sig)
{
    // The handler can interrupt code that is about to read errno, and write may change it, so
    // errno is put back before returning.
    const int saved = errno;
    const unsigned char b = static_cast<unsigned char>(sig);
    // A full pipe means the program already has signals to handle; dropping
    // this one loses nothing.
    [[maybe_unused]] const ssize_t n = ::write(g_pipe[1], &b, 1);
    errno = saved;
}

bool openPipe()
{
    if (::pipe(g_pipe) != 0)
        return false;
    // Non-blocking so the handler never waits on a full pipe and readPipe's loop ends once the
    // pipe is empty; close-on-exec keeps child processes from inheriting the ends.
    for (int fd : g_pipe) {
        ::fcntl(fd, F_SETFD, FD_CLOEXEC);
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    }
    return true;
}

void closePipe()
{
    for (int &fd : g_pipe) {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
}

} // namespace

SignalCatcher::SignalCatcher(QObject *parent) : QObject(parent)
{
    if (g_pipe[0] >= 0 || !openPipe())
        return;
    struct sigaction sa = {};
    sa.sa_handler = onSignal;
    sigemptyset(&sa.sa_mask);
    // SA_RESTART resumes system calls the signal interrupted instead of letting them fail with
    // EINTR.
    sa.sa_flags = SA_RESTART;
    for (size_t i = 0; i < std::size(kSignals); ++i) {
        if (::sigaction(kSignals[i], &sa, &g_old[i]) != 0) {
            // Undoes only the handlers already installed: a failure at index 2 restores 1, then 0.
            while (i-- > 0)
                ::sigaction(kSignals[i], &g_old[i], nullptr);
            closePipe();
            return;
        }
    }
    m_notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &SignalCatcher::readPipe);
    m_active = true;
}

SignalCatcher::~SignalCatcher()
{
    // An inactive catcher installed nothing and must not touch an active catcher's globals.
    if (!m_active)
        return;
    // Handlers go back before the pipe closes, so no handler writes to a closed descriptor.
    for (size_t i = 0; i < std::size(kSignals); ++i)
        ::sigaction(kSignals[i], &g_old[i], nullptr);
    delete m_notifier;
    closePipe();
}

void SignalCatcher::readPipe()
{
    unsigned char buf[16];
    ssize_t n;
    // Drains the pipe; several signals may arrive before one activation.
    while ((n = ::read(g_pipe[0], buf, sizeof buf)) > 0)
        for (ssize_t i = 0; i < n; ++i)
            emit caught(int(buf[i]));
}

#else

SignalCatcher::SignalCatcher(QObject *parent) : QObject(parent) {}
SignalCatcher::~SignalCatcher() = default;
void SignalCatcher::readPipe() {}

#endif

} // namespace taglund::platform
