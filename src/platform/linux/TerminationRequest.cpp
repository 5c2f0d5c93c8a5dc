/*
 * Turns SIGTERM and SIGINT into requested() through a non-blocking socket pair: the handler writes
 * one byte to one end, and a socket notifier on the other end drains it in the event loop and
 * emits. The sockets are globals because the handler cannot reach the object, which is why one
 * instance per process is allowed.
 */
#include "platform/linux/TerminationRequest.h"

#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr int handledSignals[] = {SIGTERM, SIGINT};
int signalSockets[2] = {-1, -1};

void onSignal(int)
{
    const char byte = 1;
    // Nothing else is safe in a signal handler; a full socket already holds a request.
    [[maybe_unused]] const ssize_t written = ::write(signalSockets[0], &byte, 1);
}

} // namespace

TerminationRequest::TerminationRequest(QObject *parent) : QObject(parent)
{
    // Without the pair no handler is installed, the signals keep their default action, and the
    // destructor does nothing.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, signalSockets) != 0)
        return;
    m_notifier = new QSocketNotifier(signalSockets[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] {
        char bytes[16];
        // Draining every byte makes several quick signals one requested() and stops the notifier
        // from firing again for them.
        while (::read(signalSockets[1], bytes, sizeof bytes) > 0) {
        }
        emit requested();
    });
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    // Interrupted system calls resume instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    for (const int signal : handledSignals)
        ::sigaction(signal, &action, nullptr);
}

TerminationRequest::~TerminationRequest()
{
    if (!m_notifier)
        return;
    for (const int signal : handledSignals)
        std::signal(signal, SIG_DFL);
    // The notifier goes before the socket it watches is closed.
    delete m_notifier;
    ::close(signalSockets[0]);
    ::close(signalSockets[1]);
    signalSockets[0] = signalSockets[1] = -1;
}
