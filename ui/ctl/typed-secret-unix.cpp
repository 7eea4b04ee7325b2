#include "typed-secret.h"

#include "secret-wipe.h"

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

// One line, at most `limit` + 1 bytes: the terminal hands over what was
// typed when Enter is pressed.
bool readLine(qsizetype limit, QByteArray *bytes, int *error)
{
    char chunk[256];
    bool read = true;
    while (bytes->size() <= limit && !bytes->endsWith('\n')) {
        const ssize_t got = ::read(STDIN_FILENO, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            *error = errno;
            read = false;
            break;
        }
        if (got == 0)
            break;
        bytes->append(chunk, int(got));
    }
    wipeMemory(chunk, sizeof chunk);
    return read;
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
    const bool read = readLine(limit, bytes, &readError);
    ::tcsetattr(STDIN_FILENO, TCSANOW, &shownState);
    echoHidden = 0;
    releaseEndingSignals();
    std::fputc('\n', stderr);
    if (!read)
        *error = QStringLiteral("cannot read the %1: %2").arg(what, qt_error_string(readError));
    return read;
}
