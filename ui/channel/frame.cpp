/*
 * Implements the framing helpers that both ends of the channel share. A WaitBudget fixes one
 * deadline when a send or receive starts, then hands out waits of at most kWaitMs until that
 * deadline passes. framed() builds the bytes to write, and findEndMarker() searches only the bytes
 * a reader has newly added.
 */
#include "frame.h"

#include "file-logger.h"

#include <algorithm>
#include <cstdint>

namespace Frame {

WaitBudget::WaitBudget(int maxWaits)
    : deadline(std::chrono::steady_clock::now() + std::chrono::milliseconds(std::int64_t(maxWaits) * kWaitMs))
{
}

int WaitBudget::nextWaitMs() const
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline
                                                                            - std::chrono::steady_clock::now());
    // Example: 12 ms left gives 12, 500 ms left gives 30, and a deadline already past gives a
    // negative count, which is clamped to 0 so callers stop waiting.
    return int(std::clamp<std::int64_t>(left.count(), 0, kWaitMs));
}

std::vector<char> framed(const char *payload, std::size_t size)
{
    std::vector<char> buffer;
    // Reserved for payload and marker together, so the two inserts cause no reallocation.
    buffer.reserve(size + kMarkerSize);
    buffer.insert(buffer.end(), payload, payload + size);
    buffer.insert(buffer.end(), kEndMarker, kEndMarker + kMarkerSize);
    return buffer;
}

std::ptrdiff_t findEndMarker(const char *data, std::size_t size, std::size_t from)
{
    // A marker that ends in the new bytes may start up to 12 bytes before them;
    // none starts earlier, or the previous search would have found it.
    const std::size_t start = from > kMarkerSize - 1 ? from - (kMarkerSize - 1) : 0;
    // Example: size 100 and from 95 give start 83, and the search covers bytes 83 to 99; with size
    // under 13 no marker can fit.
    if (size < kMarkerSize || start > size - kMarkerSize)
        return -1;
    const char *end = data + size;
    const char *found = std::search(data + start, end, kEndMarker, kEndMarker + kMarkerSize);
    // The result is an offset from data, not from start.
    return found == end ? -1 : found - data;
}

void logStalledWrite(int attempts)
{
    LOG_ERROR("write moved no bytes %d times", attempts);
}

void logOversizedReply(std::size_t limit)
{
    LOG_ERROR("reply larger than %lu bytes, given up", static_cast<unsigned long>(limit));
}

} // namespace Frame
