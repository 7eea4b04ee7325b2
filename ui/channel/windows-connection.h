#pragma once

#include "connection.h"
#include "frame.h"
#include "generic-scoped-handle.h"

// Framed exchange over a named-pipe handle opened for overlapped I/O. The
// handle belongs to whoever opened it: this object never closes it.
class WindowsConnection final : public Connection
{
public:
    // Both directions use the same pipe; INVALID_HANDLE_VALUE detaches it.
    void setHandle(HANDLE handle);
    // Waits of kWaitMs each that one whole send or receive may take.
    void setMaxWaits(int waits);
    // A manual-reset event that is set when every wait must end at once (the
    // program is closing), or null. It is only waited on, never reset.
    void setWakeUp(HANDLE event);

    int send(const std::vector<char> &payload) override;
    int recv(std::vector<char> &message) override;

private:
    // Gives the call's record a fresh manual-reset event.
    static bool initOverlapped(GenericScopedHandle<OverlappedTraits> &ov);
    // Waits for the call's pending operation while its budget lasts; cancels it otherwise.
    bool waitForIo(DWORD *transferred, HANDLE file, GenericScopedHandle<OverlappedTraits> &ov,
                   const Frame::WaitBudget &budget) const;
    // Waits for an operation that has been asked to cancel to end.
    static void awaitCancelled(HANDLE file, GenericScopedHandle<OverlappedTraits> &ov);

    HANDLE readHandle = INVALID_HANDLE_VALUE;
    HANDLE writeHandle = INVALID_HANDLE_VALUE;
    HANDLE wakeEvent = nullptr;
    int maxWaits = Frame::kDefaultMaxWaits;
};
