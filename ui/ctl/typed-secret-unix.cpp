#include "typed-secret.h"

#include "secret-read-posix.h"

#include <QtGlobal>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <iterator>
#include <termios.h>
#include <unistd.h>

namespace {

// The terminal as it was, for a signal handler to put back.
termios shownState;
volatile std::sig_atomic_t echoHidden = 0;

// What ends a program at a terminal: the hang-up, Ctrl+C, Ctrl+\ and kill.
constexpr int kEndingSignals[] = {SIGHUP, SIGINT, SIGQUIT, SIGTERM};
struct sigaction previousActions[std::size(kEndingSignals)];

void restoreAndEnd(int signal)
{
    if (echoHidden)
        ::tcsetattr(STDIN_FILENO, TCSANOW, &shownState);
    // The default action is back (SA_RESETHAND), and the signal is blocked
    // until this handler returns: then it ends the program as it would have.
    ::raise(signal);
}

// Signals the program was told to ignore (by nohup, say) stay ignored.
void catchEndingSignals()
{
    struct sigaction action
    {
    };
    action.sa_handler = restoreAndEnd;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND;
    for (std::size_t i = 0; i < std::size(kEndingSignals); ++i) {
        ::sigaction(kEndingSignals[i], nullptr, &previousActions[i]);
        if (previousActions[i].sa_handler != SIG_IGN)
            ::sigaction(kEndingSignals[i], &action, nullptr);
    }
}

void releaseEndingSignals()
{
    for (std::size_t i = 0; i < std::size(kEndingSignals); ++i)
        ::sigaction(kEndingSignals[i], &previousActions[i], nullptr);
}

} // namespace

bool stdinIsTerminal()
{
    return ::isatty(STDIN_FILENO) == 1;
}

bool readTypedSecret(const QString &prompt, qsizetype limit, const QString &what, QByteArray *bytes, QString *error)
{
    if (::tcgetattr(STDIN_FILENO, &shownState) != 0) {
        *error = QStringLiteral("cannot hide the %1 as it is typed: %2").arg(what, qt_error_string(errno));
        return false;
    }
    termios hidden = shownState;
    // Not even the line end is shown; it is written below, once read.
    hidden.c_lflag &= ~tcflag_t(ECHO | ECHONL);
    catchEndingSignals();
    echoHidden = 1;
    // Flushed: what was typed before the echo went off was shown, and is
    // not taken as the secret.
    if (::tcsetattr(STDIN_FILENO, TCSAFLUSH, &hidden) != 0) {
        const int failure = errno;
        echoHidden = 0;
        releaseEndingSignals();
        *error = QStringLiteral("cannot hide the %1 as it is typed: %2").arg(what, qt_error_string(failure));
        return false;
    }
    std::fputs(qUtf8Printable(prompt), stderr);
    std::fflush(stderr);

    int readError = 0;
    const bool read = readSecretFromDescriptor(STDIN_FILENO, limit, SecretReadEnd::LineEnd, bytes, &readError);
    ::tcsetattr(STDIN_FILENO, TCSANOW, &shownState);
    echoHidden = 0;
    releaseEndingSignals();
    std::fputc('\n', stderr);
    if (!read)
        *error = QStringLiteral("cannot read the %1: %2").arg(what, qt_error_string(readError));
    return read;
}
