#pragma once

#include <QByteArray>
#include <QFile>
#include <QTemporaryFile>

#include <cstdio>
#include <functional>
#include <unistd.h>

// What `action` writes to standard error, the process's own file descriptor
// 2 (not only Qt's messages): for code that writes there itself.
inline QByteArray stderrOf(const std::function<void()> &action)
{
    QTemporaryFile captured;
    std::fflush(stderr);
    const int savedStderr = ::dup(STDERR_FILENO);
    if (!captured.open() || savedStderr < 0)
        return "capture failed";
    ::dup2(captured.handle(), STDERR_FILENO);
    action();
    std::fflush(stderr);
    ::dup2(savedStderr, STDERR_FILENO);
    ::close(savedStderr);
    QFile written(captured.fileName());
    return written.open(QIODevice::ReadOnly) ? written.readAll() : QByteArray("capture failed");
}
