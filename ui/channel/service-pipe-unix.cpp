/*
 * Implements ServicePipe on a non-blocking Unix-domain stream socket. Private holds the socket, an
 * eventfd used as the wake-up signal, the interrupt flag and the UnixConnection that frames
 * messages. The constructor gives the eventfd to the connection, so its polls also watch for
 * interrupt(). open() and close() attach and detach the socket on that connection.
 */
#include "service-pipe.h"

#include "file-logger.h"
#include "unix-connection.h"

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

struct ServicePipe::Private
{
    int socketFd = -1;
    // Readable once interrupted, and from then on: it is never read.
    int wakeFd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    // Atomic because interrupt() may run on another thread while the worker reads the flag.
    std::atomic<bool> interrupted{false};
    UnixConnection connection;
};

ServicePipe::ServicePipe()
    : d(std::make_unique<Private>())
{
    // If eventfd failed, -1 is passed here, and waits then watch the socket alone.
    d->connection.setWakeUp(d->wakeFd);
}

ServicePipe::~ServicePipe()
{
    // The eventfd stays open until destruction, since interrupt() may still write to it.
    close();
    if (d->wakeFd >= 0)
        ::close(d->wakeFd);
}

cmError ServicePipe::open(const QString &endpoint)
{
    const QByteArray path = endpoint.toLocal8Bit();
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The zeroed address keeps the last sun_path byte as the terminator, so a path that would fill
    // the whole field is refused.
    if (path.isEmpty() || std::size_t(path.size()) >= sizeof address.sun_path) {
        LOG_ERROR("connect to the service: the socket path \"%s\" is empty or too long", path.constData());
        return cmUnavailable;
    }
    std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));

    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        LOG_ERROR("socket for the service: %s", std::strerror(errno));
        return cmUnavailable;
    }
    // Non-blocking, so a service with a full backlog fails at once (EAGAIN)
    // instead of holding the worker.
    if (::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) {
        const int error = errno;
        ::close(fd);
        LOG_ERROR("connect to the service at %s: %s", path.constData(), std::strerror(error));
        // Only a permission refusal maps to cmAccessDenied; ENOENT, ECONNREFUSED, EAGAIN and the
        // rest map to cmUnavailable.
        return error == EACCES || error == EPERM ? cmAccessDenied : cmUnavailable;
    }
    // Stored only after connect succeeds, so isOpen() stays false after any failed attempt.
    d->socketFd = fd;
    d->connection.setHandle(fd);
    return cmNoError;
}

bool ServicePipe::isOpen() const
{
    return d->socketFd >= 0;
}

void ServicePipe::close()
{
    if (d->socketFd >= 0)
        ::close(d->socketFd);
    d->socketFd = -1;
    // Detaching the connection keeps it from using a descriptor number the system may reuse.
    d->connection.setHandle(-1);
}

void ServicePipe::setMaxWaits(int waits)
{
    d->connection.setMaxWaits(waits);
}

void ServicePipe::interrupt()
{
    // The flag refuses later requests; the write wakes a poll that is already running.
    d->interrupted = true;
    if (d->wakeFd >= 0) {
        // An eventfd write must be an 8-byte counter value.
        const std::uint64_t one = 1;
        // Fails only with the counter at its maximum, which is readable already.
        [[maybe_unused]] const ssize_t written = ::write(d->wakeFd, &one, sizeof one);
    }
}

bool ServicePipe::isInterrupted() const
{
    return d->interrupted;
}

Connection &ServicePipe::connection()
{
    return d->connection;
}
