#pragma once

#include <QByteArray>

#include <cstddef>

// What one client has sent and has not been answered yet: bytes go in as they
// arrive, whole requests come out in order. A request may grow to a bound
// before its end marker; past it the client is not speaking the protocol.
class SimInbox
{
public:
    // The largest request payload taken by default.
    static constexpr int kMaxRequestSize = 1 << 20;

    explicit SimInbox(int maxRequestSize = kMaxRequestSize);

    // How many more bytes it takes now: none while it holds a whole request,
    // or once an unfinished one has reached the bound.
    int room() const;
    // Takes bytes as they came, at most room() of them.
    void append(const QByteArray &bytes);
    // Moves the first whole request's payload out; false when there is none.
    bool take(QByteArray *request);
    // The request under way has passed the bound without an end marker.
    bool overflowed() const;
    // Part of a request is here and the rest is still to come.
    bool hasUnfinished() const;

private:
    void findMarker();

    const int limit; // the largest payload and its end marker
    QByteArray bytes;
    std::ptrdiff_t markerAt = -1;
    int searched = 0;
};
