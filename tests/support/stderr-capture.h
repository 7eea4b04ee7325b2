#pragma once

#include <QByteArray>
#include <QFile>
#include <QTemporaryFile>

#include <cstdio>
#include <functional>
#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

// What `action` writes to standard error, the process's own file descriptor
// 2 (not only Qt's messages): for code that writes there itself.
inline QByteArray stderrOf(const std::function<void()> &action)
{
    QTemporaryFile captured;
    std::fflush(stderr);
    const int savedStderr = ::dup(fileno(stderr));
    if (!captured.open() || savedStderr < 0)
        return "capture failed";
    ::dup2(captured.handle(), fileno(stderr));
    action();
    std::fflush(stderr);
    ::dup2(savedStderr, fileno(stderr));
    ::close(savedStderr);
    QFile written(captured.fileName());
    return written.open(QIODevice::ReadOnly) ? written.readAll() : QByteArray("capture failed");
}
