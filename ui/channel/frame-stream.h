#pragma once

#include "frame.h"
#include "secret-wipe.h"

#include <algorithm>
#include <vector>

// The send and receive loops that every platform connection runs over its own
// stream primitive, so the framing rules live in one place.
namespace Frame {

// Writes payload and end marker through writeSome(data, size), which moves
// some of the bytes and returns how many (possibly none), or -1 once it has
// logged why it failed. Returns the payload length when every byte went out,
// else -1. A stream that keeps accepting nothing is given up after maxWaits
// attempts instead of being retried forever.
template <typename WriteSome>
int sendFrame(const std::vector<char> &payload, int maxWaits, WriteSome writeSome)
{
    // A copy of a payload that may carry a secret.
    std::vector<char> buffer = framed(payload.data(), payload.size());
    const WipedAtExit<std::vector<char>> bufferWiped(buffer);
    std::size_t written = 0;
    int idle = 0;
    while (written < buffer.size()) {
        const long moved = writeSome(buffer.data() + written, buffer.size() - written);
        if (moved < 0)
            return -1;
        if (moved == 0) {
            if (++idle >= maxWaits) {
                logStalledWrite(idle);
                return -1;
            }
            continue;
        }
        idle = 0;
        written += static_cast<std::size_t>(moved);
    }
    return static_cast<int>(written - kMarkerSize);
}

// Reads chunks of at most kChunkSize bytes through readSome(buffer, capacity),
// which returns the count read, 0 when a read completed empty, or -1 once it
// has logged why it failed. On finding the first end marker, leaves exactly the
// payload before it in `message` (anything after the marker is dropped) and
// returns its length. Returns 0 for an empty read and -1 for a failure, and
// -1 too once `message` holds maxPayload bytes and a marker's length more
// without a marker among them: the bytes gathered so far then stay in
// `message`, unused. Reads never ask for more than fits under that bound,
// so a reply that fits is found whole and the reader holds no more.
template <typename ReadSome>
int recvFrame(std::vector<char> &message, ReadSome readSome, std::size_t maxPayload = kMaxReplyBytes)
{
    const std::size_t limit = maxPayload + kMarkerSize;
    char chunk[kChunkSize + 1] = {};
    std::size_t searched = 0;
    for (;;) {
        if (message.size() >= limit) {
            logOversizedReply(maxPayload);
            return -1;
        }
        const long got = readSome(chunk, std::min(kChunkSize, limit - message.size()));
        if (got < 0)
            return -1;
        if (got == 0)
            return 0;
        const std::size_t size = message.size() + std::size_t(got);
        // Grown as usual, except that the buffer is never made larger than the bound.
        if (size > message.capacity())
            message.reserve(std::min(limit, std::max(size, 2 * message.capacity())));
        message.insert(message.end(), chunk, chunk + got);
        const std::ptrdiff_t at = findEndMarker(message.data(), message.size(), searched);
        if (at >= 0) {
            message = std::vector<char>(message.begin(), message.begin() + at);
            return static_cast<int>(at);
        }
        searched = message.size();
    }
}

} // namespace Frame
