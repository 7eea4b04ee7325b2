/*
 * Windows form of the typed-secret reader: it turns console echo off, reads UTF-16 through
 * ReadConsoleW, converts the text to UTF-8, then wipes its own copies before restoring the console
 * mode.
 */
#include "typed-secret.h"

#include "secret-wipe.h"

#include <QtGlobal>

#include <cstdio>
#include <iterator>

#include <windows.h>

bool stdinIsTerminal()
{
    DWORD mode = 0;
    return GetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), &mode) != 0;
}

bool readTypedSecret(const QString &prompt, qsizetype limit, const QString &what, QByteArray *bytes, QString *error)
{
    const HANDLE console = GetStdHandle(STD_INPUT_HANDLE);
    DWORD shownMode = 0;
    // Line input stays on, so a read returns only after Enter, and only the echo bit is cleared
    // from the saved mode.
    if (!GetConsoleMode(console, &shownMode)
        || !SetConsoleMode(console, (shownMode & ~DWORD(ENABLE_ECHO_INPUT)) | ENABLE_LINE_INPUT)) {
        *error =
            QStringLiteral("cannot hide the %1 as it is typed: %2").arg(what, qt_error_string(int(GetLastError())));
        return false;
    }
    std::fputs(qUtf8Printable(prompt), stderr);
    std::fflush(stderr);

    // Read as UTF-16, so that a secret with letters outside the console's
    // code page arrives as typed. The console hands over one line at a time.
    QString typed;
    wchar_t chunk[256];
    DWORD failure = ERROR_SUCCESS;
    // Stops at a line end, a zero-length read or a failure, or once more than `limit` UTF-16 units
    // have arrived.
    while (typed.size() <= limit && !typed.endsWith(QLatin1Char('\n'))) {
        DWORD got = 0;
        if (!ReadConsoleW(console, chunk, DWORD(std::size(chunk)), &got, nullptr)) {
            failure = GetLastError();
            break;
        }
        if (got == 0)
            break;
        typed.append(QString::fromWCharArray(chunk, int(got)));
    }
    wipeMemory(chunk, sizeof chunk);
    SetConsoleMode(console, shownMode);
    // The Enter key was not echoed, so a line end is written here.
    std::fputc('\n', stderr);
    *bytes = typed.toUtf8();
    wipe(typed);
    if (failure != ERROR_SUCCESS) {
        *error = QStringLiteral("cannot read the %1: %2").arg(what, qt_error_string(int(failure)));
        return false;
    }
    return true;
}
