#pragma once

#include <QFile>
#include <QtGlobal>

// What Linux reports of this process in /proc/self/status, for tests that
// bound what hostile input may cost.
namespace ProcessMemory {

// A "Name:  value ..." line's value (kB for sizes), or -1 when missing.
inline qint64 statusValue(const char *name)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray prefix = QByteArray(name) + ':';
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

// Peak resident memory in kB since start-up or the last resetPeak().
inline qint64 peakKb()
{
    return statusValue("VmHWM");
}

inline qint64 residentKb()
{
    return statusValue("VmRSS");
}

inline int threads()
{
    return int(statusValue("Threads"));
}

// Makes the peak the current resident size, so that one test case's peak
// is not an earlier one's.
inline bool resetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
}

} // namespace ProcessMemory
