/*
 * Buffers one client's bytes and hands out whole requests, each ended by the frame end marker.
 * append adds bytes and resumes the marker search, passing findEndMarker the length already
 * searched. take cuts the payload and its marker off the front and searches what is left. While a
 * marker is held, room() is zero, so the caller reads no more until the request is taken.
 */
#include "sim-inbox.h"

#include "frame.h"

#include <algorithm>

// The bound counts the marker too: the payload limit plus Frame::kMarkerSize.
SimInbox::SimInbox(int maxRequestSize)
    : limit(maxRequestSize + int(Frame::kMarkerSize))
{
}

int SimInbox::room() const
{
    return markerAt >= 0 ? 0 : std::max(0, limit - bytes.size());
}

void SimInbox::append(const QByteArray &more)
{
    bytes += more;
    findMarker();
}

bool SimInbox::take(QByteArray *request)
{
    if (markerAt < 0)
        return false;
    *request = bytes.left(int(markerAt));
    bytes.remove(0, int(markerAt) + int(Frame::kMarkerSize));
    markerAt = -1;
    searched = 0;
    // What followed may hold the next request already.
    findMarker();
    return true;
}

bool SimInbox::overflowed() const
{
    return markerAt < 0 && bytes.size() >= limit;
}

bool SimInbox::hasUnfinished() const
{
    return markerAt < 0 && !bytes.isEmpty();
}

void SimInbox::findMarker()
{
    if (markerAt >= 0)
        return;
    markerAt = Frame::findEndMarker(bytes.constData(), std::size_t(bytes.size()), std::size_t(searched));
    searched = bytes.size();
}
