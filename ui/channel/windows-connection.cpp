/*
 * Implements framed exchange over an overlapped named pipe. Each send or recv creates its own
 * OVERLAPPED record with a fresh event and a WaitBudget that covers the whole message. It then
 * hands the shared frame loop a lambda that issues one WriteFile or ReadFile. A pending operation
 * is waited on together with the wake-up event. On wake-up, a wait error or a spent budget, the
 * operation is cancelled, and its end is awaited before returning, because the record and buffer
 * belong to the kernel until then.
 */
#include "windows-connection.h"

#include "file-logger.h"
#include "frame-stream.h"

#include <algorithm>

namespace {

DWORD chunkOf(std::size_t size)
{
    // A request larger than MAXDWORD is cut to MAXDWORD bytes; the returned count tells the caller
    // how much actually moved.
    return static_cast<DWORD>(std::min<std::size_t>(size, MAXDWORD));
}

bool stillPending(DWORD error)
{
    // ERROR_IO_PENDING comes from starting an operation; ERROR_IO_INCOMPLETE comes from
    // GetOverlappedResult without waiting.
    return error == ERROR_IO_PENDING || error == ERROR_IO_INCOMPLETE;
}

} // namespace

void WindowsConnection::setHandle(HANDLE handle)
{
    readHandle = handle;
    writeHandle = handle;
}

void WindowsConnection::setMaxWaits(int waits)
{
    maxWaits = waits;
}

void WindowsConnection::setWakeUp(HANDLE event)
{
    wakeEvent = event;
}

bool WindowsConnection::initOverlapped(GenericScopedHandle<OverlappedTraits> &ov)
{
    HANDLE event = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    if (!event) {
        LOG_ERROR("initOverlapped %d", static_cast<int>(GetLastError()));
        return false;
    }
    ov.release();
    // Manual-reset, as overlapped I/O needs; the system resets it when each ReadFile or WriteFile
    // starts.
    ov.get()->hEvent = event;
    return true;
}

int WindowsConnection::send(const std::vector<char> &payload)
{
    GenericScopedHandle<OverlappedTraits> ov;
    // Without an event the call fails with -1 before any byte moves.
    if (!initOverlapped(ov))
        return -1;
    // Built once per call, so every chunk of the message draws on the same deadline.
    const Frame::WaitBudget budget(maxWaits);
    return Frame::sendFrame(payload, maxWaits, [&](const char *data, std::size_t size) -> long {
        DWORD transferred = 0;
        // An operation that completes at once fills transferred directly and skips the wait.
        if (!WriteFile(writeHandle, data, chunkOf(size), &transferred, ov.get())) {
            const DWORD error = GetLastError();
            if (!stillPending(error)) {
                LOG_ERROR("WriteFile %d", static_cast<int>(error));
                return -1;
            }
            // A pending operation gets its count from waitForIo's GetOverlappedResult.
            if (!waitForIo(&transferred, writeHandle, ov, budget))
                return -1;
        }
        return static_cast<long>(transferred);
    });
}

int WindowsConnection::recv(std::vector<char> &message)
{
    GenericScopedHandle<OverlappedTraits> ov;
    if (!initOverlapped(ov))
        return -1;
    const Frame::WaitBudget budget(maxWaits);
    return Frame::recvFrame(message, [&](char *buffer, std::size_t capacity) -> long {
        DWORD transferred = 0;
        // Reads follow the same steps as writes: immediate completion, a pending wait, or failure.
        if (!ReadFile(readHandle, buffer, chunkOf(capacity), &transferred, ov.get())) {
            const DWORD error = GetLastError();
            if (!stillPending(error)) {
                LOG_ERROR("ReadFile %d", static_cast<int>(error));
                return -1;
            }
            if (!waitForIo(&transferred, readHandle, ov, budget))
                return -1;
        }
        return static_cast<long>(transferred);
    });
}

bool WindowsConnection::waitForIo(DWORD *transferred, HANDLE file, GenericScopedHandle<OverlappedTraits> &ov,
                                  const Frame::WaitBudget &budget) const
{
    // The wake event comes second, so WAIT_OBJECT_0 + 1 means closing; with no wake event, count
    // is 1 and the null handle is never passed.
    const HANDLE events[2] = {ov.get()->hEvent, wakeEvent};
    const DWORD count = wakeEvent ? 2 : 1;
    // Each slice lasts at most kWaitMs; with 600 waits, that makes 18000 ms in total, and the last
    // slice may be shorter.
    for (int waitMs; (waitMs = budget.nextWaitMs()) > 0;) {
        const DWORD result = WaitForMultipleObjects(count, events, FALSE, DWORD(waitMs));
        if (result == WAIT_OBJECT_0) {
            if (GetOverlappedResult(file, ov.get(), transferred, FALSE))
                return true;
            const DWORD error = GetLastError();
            // The event fired but the operation has not finished, so waiting continues with what
            // is left of the budget.
            if (stillPending(error))
                continue;
            LOG_ERROR("GetOverlappedResult %d", static_cast<int>(error));
            return false;
        }
        if (result == WAIT_OBJECT_0 + 1) {
            LOG_ERROR("wait ended: the channel is closing");
            // Cancels, then waits for the end, so nothing writes into the record or buffer after
            // this returns.
            CancelIoEx(file, ov.get());
            awaitCancelled(file, ov);
            return false;
        }
        // WAIT_FAILED or another unexpected result: cancelled the same way as a wake-up.
        if (result != WAIT_TIMEOUT) {
            LOG_ERROR("WaitForSingleObject %d", static_cast<int>(GetLastError()));
            CancelIoEx(file, ov.get());
            awaitCancelled(file, ov);
            return false;
        }
    }
    // The budget is spent. GetLastError is read right after the cancel, which reports
    // ERROR_NOT_FOUND if the operation had already finished.
    const BOOL cancelled = CancelIoEx(file, ov.get());
    const DWORD error = GetLastError();
    LOG_ERROR("cancel due to timeout %d %d", static_cast<int>(cancelled), static_cast<int>(error));
    awaitCancelled(file, ov);
    return false;
}

void WindowsConnection::awaitCancelled(HANDLE file, GenericScopedHandle<OverlappedTraits> &ov)
{
    // The kernel owns the record and the caller's buffer until the cancelled
    // operation has ended; both go away when the caller returns.
    DWORD ignored = 0;
    // TRUE blocks until the operation ends, whether cancelled or completed; its result is ignored
    // because the caller already reports failure.
    GetOverlappedResult(file, ov.get(), &ignored, TRUE);
}
