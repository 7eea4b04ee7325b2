#include "unix-connection.h"

#include "file-logger.h"
#include "frame-stream.h"

#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>

void UnixConnection::setHandle(int socket)
{
    socketFd = socket;
}

void UnixConnection::setMaxWaits(int waits)
{
    maxWaits = waits;
}

void UnixConnection::setWakeUp(int descriptor)
{
    wakeFd = descriptor;
}

int UnixConnection::send(const std::vector<char> &payload)
{
    const Frame::WaitBudget budget(maxWaits);
    return Frame::sendFrame(payload, maxWaits, [&](const char *data, std::size_t size) -> long {
        for (;;) {
            // MSG_NOSIGNAL: a peer that has gone away is a failed write, not a dead agent.
            const ssize_t moved = ::send(socketFd, data, size, MSG_NOSIGNAL);
            if (moved >= 0)
                return moved;
            if (errno == EINTR)
                continue;
            if (errno != EAGAIN && errno != EWOULDBLOCK) {
                LOG_ERROR("send to the service: %s", std::strerror(errno));
                return -1;
            }
            if (!waitForIo(POLLOUT, budget))
                return -1;
        }
    });
}

int UnixConnection::recv(std::vector<char> &message)
{
    const Frame::WaitBudget budget(maxWaits);
    return Frame::recvFrame(message, [&](char *buffer, std::size_t capacity) -> long {
        for (;;) {
            const ssize_t got = ::recv(socketFd, buffer, capacity, 0);
            if (got > 0)
                return got;
            if (got == 0) {
                // The peer hung up before the end marker: a broken pipe, not an empty read.
                LOG_ERROR("recv from the service: it closed the connection before the end of the reply");
                return -1;
            }
            if (errno == EINTR)
                continue;
            if (errno != EAGAIN && errno != EWOULDBLOCK) {
                LOG_ERROR("recv from the service: %s", std::strerror(errno));
                return -1;
            }
            if (!waitForIo(POLLIN, budget))
                return -1;
        }
    });
}

bool UnixConnection::waitForIo(short events, const Frame::WaitBudget &budget) const
{
    for (int waitMs; (waitMs = budget.nextWaitMs()) > 0;) {
        // poll() skips an entry whose descriptor is -1: without a wake-up
        // descriptor only the socket is watched.
        pollfd entries[2] = {{socketFd, events, 0}, {wakeFd, POLLIN, 0}};
        const int ready = ::poll(entries, 2, waitMs);
        if (ready < 0) {
            if (errno == EINTR)
                continue;
            LOG_ERROR("poll on the service socket: %s", std::strerror(errno));
            return false;
        }
        if (entries[1].revents) {
            LOG_ERROR("wait ended: the channel is closing");
            return false;
        }
        // Readiness includes a hang-up or an error: the retried call reports which.
        if (entries[0].revents)
            return true;
    }
    // Nothing stays in flight on a non-blocking socket: giving up leaves
    // nothing to cancel.
    LOG_ERROR("no %s within %d ms: given up", events == POLLIN ? "reply" : "room to write", maxWaits * Frame::kWaitMs);
    return false;
}
