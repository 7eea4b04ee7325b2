/*
 * Test-side named pipe server. Each PipeServer creates a single-instance, overlapped byte pipe
 * under a fresh name, accepts one client, and then offers blocking whole writes and exact-size
 * reads. Each of these is an overlapped call that finish waits on to completion. close releases
 * the handle, is safe to call twice, and also runs from the destructor; unusedPipeName hands out a
 * name from the same counter that no server has created.
 */
#include "pipe-server.h"

#include <atomic>

namespace {

// Large enough that every reply a test writes fits at once, so that where the
// client's reads cut it does not depend on timing.
constexpr DWORD kBufferSize = 64 * 1024;

// The process id keeps concurrently running test programs apart, and the atomic counter keeps
// threads within one program apart.
std::wstring freshName()
{
    static std::atomic<int> counter{0};
    return L"\\\\.\\pipe\\lodestar-test-" + std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(++counter);
}

// Starts an overlapped operation through `start` and waits for its end.
template <typename Start>
bool finish(HANDLE handle, DWORD &transferred, Start start)
{
    OVERLAPPED overlapped{};
    // A manual-reset event made per operation and closed afterwards, so no completion state
    // carries over between calls.
    overlapped.hEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    if (!overlapped.hEvent)
        return false;
    bool done = start(&overlapped);
    // A call that finishes at once fills the count through its own out-parameter; any error other
    // than ERROR_IO_PENDING returns false without waiting.
    if (!done && GetLastError() == ERROR_IO_PENDING)
        done = GetOverlappedResult(handle, &overlapped, &transferred, TRUE);
    CloseHandle(overlapped.hEvent);
    return done;
}

} // namespace

PipeServer::PipeServer(DWORD direction)
    : pipeName(freshName())
{
    // FILE_FLAG_FIRST_PIPE_INSTANCE together with a maximum of 1 instance makes creation fail if
    // the name is already taken; failure leaves handle as INVALID_HANDLE_VALUE.
    handle = CreateNamedPipeW(pipeName.c_str(), direction | FILE_FLAG_OVERLAPPED | FILE_FLAG_FIRST_PIPE_INSTANCE,
                              PIPE_TYPE_BYTE | PIPE_READMODE_BYTE | PIPE_WAIT, 1, kBufferSize, kBufferSize, 0, nullptr);
}

PipeServer::~PipeServer()
{
    close();
}

bool PipeServer::accept()
{
    DWORD ignored = 0;
    return finish(handle, ignored, [this](OVERLAPPED *overlapped) {
        // A client that opened the pipe before this call, as the test pairs do, makes
        // ConnectNamedPipe fail with ERROR_PIPE_CONNECTED, which counts as connected.
        return ConnectNamedPipe(handle, overlapped) || GetLastError() == ERROR_PIPE_CONNECTED;
    });
}

bool PipeServer::writeAll(const std::string &bytes)
{
    std::size_t done = 0;
    // Partial writes are resumed from the first unsent byte; the first failed write ends the loop
    // with false.
    while (done < bytes.size()) {
        DWORD moved = 0;
        const bool written = finish(handle, moved, [&](OVERLAPPED *overlapped) {
            return WriteFile(handle, bytes.data() + done, DWORD(bytes.size() - done), &moved, overlapped);
        });
        if (!written)
            return false;
        done += moved;
    }
    return true;
}

std::string PipeServer::readExactly(std::size_t size)
{
    std::string bytes(size, '\0');
    std::size_t done = 0;
    while (done < size) {
        DWORD moved = 0;
        const bool read = finish(handle, moved, [&](OVERLAPPED *overlapped) {
            return ReadFile(handle, &bytes[done], DWORD(size - done), &moved, overlapped);
        });
        // An error or a zero-byte read ends the loop early, and the string is cut to what arrived,
        // so callers compare the result against the full expected bytes.
        if (!read || moved == 0)
            break;
        done += moved;
    }
    bytes.resize(done);
    return bytes;
}

void PipeServer::close()
{
    if (handle != INVALID_HANDLE_VALUE)
        CloseHandle(handle);
    handle = INVALID_HANDLE_VALUE;
}

std::wstring unusedPipeName()
{
    return freshName();
}
