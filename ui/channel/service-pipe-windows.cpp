/*
 * Implements ServicePipe on a named pipe opened for overlapped I/O. A manual-reset event serves as
 * the wake-up, and the constructor hands it to the WindowsConnection that frames messages. open()
 * and close() attach and detach the pipe handle on that connection.
 */
#include "service-pipe.h"

#include "file-logger.h"
#include "windows-connection.h"
#include "windows-pipe.h"

#include <atomic>

struct ServicePipe::Private
{
    HANDLE pipeHandle = INVALID_HANDLE_VALUE;
    // Set once interrupted, and from then on: it is never reset.
    HANDLE wakeEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    // Atomic because interrupt() may be called from another thread.
    std::atomic<bool> interrupted{false};
    WindowsConnection connection;
};

ServicePipe::ServicePipe()
    : d(std::make_unique<Private>())
{
    // If CreateEventW failed, null is passed here, and waits then watch only the I/O event.
    d->connection.setWakeUp(d->wakeEvent);
}

ServicePipe::~ServicePipe()
{
    close();
    if (d->wakeEvent)
        CloseHandle(d->wakeEvent);
}

cmError ServicePipe::open(const QString &endpoint)
{
    HANDLE handle = INVALID_HANDLE_VALUE;
    const cmError opened = openWindowsPipe(endpoint.toStdWString(), handle);
    if (opened != cmNoError) {
        LOG_ERROR("Invalid handle");
        LOG_ERROR("connected failed");
        return opened;
    }
    // Stored only on success, so isOpen() stays false after a failed open.
    d->pipeHandle = handle;
    d->connection.setHandle(handle);
    return cmNoError;
}

bool ServicePipe::isOpen() const
{
    return d->pipeHandle != INVALID_HANDLE_VALUE;
}

void ServicePipe::close()
{
    if (d->pipeHandle != INVALID_HANDLE_VALUE)
        CloseHandle(d->pipeHandle);
    d->pipeHandle = INVALID_HANDLE_VALUE;
    // Detaches the connection so it never uses a closed handle.
    d->connection.setHandle(INVALID_HANDLE_VALUE);
}

void ServicePipe::setMaxWaits(int waits)
{
    d->connection.setMaxWaits(waits);
}

void ServicePipe::interrupt()
{
    d->interrupted = true;
    if (d->wakeEvent)
        SetEvent(d->wakeEvent);
}

bool ServicePipe::isInterrupted() const
{
    return d->interrupted;
}

Connection &ServicePipe::connection()
{
    return d->connection;
}
