#pragma once

#include <QtGlobal>

#ifdef Q_OS_WIN
#include <windows.h>

#include <psapi.h>
#include <tlhelp32.h>
#else
#include <QFile>
#endif

// What the system reports of this process's memory and threads, for tests
// that bound what hostile input may cost: Linux's /proc/self/status, and on
// Windows the working set (its resident memory) and a thread snapshot.
namespace ProcessMemory {

#ifdef Q_OS_WIN

inline PROCESS_MEMORY_COUNTERS counters()
{
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters))
        counters = PROCESS_MEMORY_COUNTERS{};
    return counters;
}

// Peak working set in kB since start-up: Windows offers no reset.
inline qint64 peakKb()
{
    return qint64(counters().PeakWorkingSetSize / 1024);
}

inline qint64 residentKb()
{
    return qint64(counters().WorkingSetSize / 1024);
}

inline int threads()
{
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
    if (snapshot == INVALID_HANDLE_VALUE)
        return -1;
    const DWORD self = GetCurrentProcessId();
    int count = 0;
    THREADENTRY32 entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = Thread32First(snapshot, &entry); more; more = Thread32Next(snapshot, &entry)) {
        if (entry.th32OwnerProcessID == self)
            ++count;
    }
    CloseHandle(snapshot);
    return count;
}

// Windows keeps one peak from start-up on and cannot reset it: a test
// case's peak is then the highest of all so far, which can only make its
// cost look larger than it was, never smaller.
inline bool resetPeak()
{
    return true;
}

#else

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

#endif

} // namespace ProcessMemory
