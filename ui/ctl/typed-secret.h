#pragma once

#include <QByteArray>
#include <QString>

// A secret typed by a person, on this platform's terms. One implementation
// per platform, chosen by CMake.

// Whether standard input is a terminal (a console on Windows), where a
// person would type the secret.
bool stdinIsTerminal();

// Shows `prompt` on standard error and reads one line from that terminal,
// at most `limit` + 1 bytes, line end included, with the echo off: what is
// typed is not shown. The terminal is then as it was, also when a signal ends
// the program while it waits (on Unix). On failure returns false with a
// one-line reason that names `what` and holds nothing of the secret.
bool readTypedSecret(const QString &prompt, qsizetype limit, const QString &what, QByteArray *bytes, QString *error);
