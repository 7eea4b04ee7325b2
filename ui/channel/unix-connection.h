#pragma once

#include "connection.h"
#include "frame.h"

// Framed exchange over a connected, non-blocking Unix-domain stream socket.
// The socket belongs to whoever opened it: this object never closes it.
class UnixConnection final : public Connection
{
public:
    // -1 while no socket is attached.
    void setHandle(int socket);
    // Waits of kWaitMs each that one whole send or receive may take.
    void setMaxWaits(int waits);
    // A descriptor that turns readable when every wait must end at once (the
    // program is closing), or -1. It is only polled, never read.
    void setWakeUp(int descriptor);

    int send(const std::vector<char> &payload) override;
    int recv(std::vector<char> &message) override;

private:
    // Waits until the socket is ready for `events`, while the call's budget lasts.
    bool waitForIo(short events, const Frame::WaitBudget &budget) const;

    int socketFd = -1;
    int wakeFd = -1;
    int maxWaits = Frame::kDefaultMaxWaits;
};
