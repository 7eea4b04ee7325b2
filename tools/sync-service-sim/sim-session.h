#pragma once

#include "sim-inbox.h"
#include "sim-options.h"

#include <QByteArray>
#include <QObject>
#include <QTimer>

#include <deque>

class QLocalSocket;
class SimulatedService;

// One client's connection: reads its framed requests and writes framed
// replies, one at a time and in order, misbehaving as the options ask. Ends
// itself when the client hangs up. A client that leaves its replies unread is
// not read from until it takes them, so what it sends waits in its own
// buffers, not in ours.
class SimSession : public QObject
{
    Q_OBJECT
public:
    // Replies waiting to be written past which the client is no longer read.
    static constexpr qint64 kMaxUnsentBytes = 64 * 1024;

    // Takes the socket over.
    SimSession(QLocalSocket *socket, SimulatedService &service, const SimOptions &options, QObject *parent);

signals:
    // The client has gone; the session deletes itself next.
    void sigEnded();

private:
    // A piece of a reply and how long to wait before writing it.
    struct Write
    {
        int delayMs;
        QByteArray bytes;
    };

    void slotDisconnected();
    void slotUnfinishedTooLong();
    // Answers what the client has sent, as far as it may now: one reply at a
    // time, and nothing while too much of what was answered is still unsent.
    void serve();
    void answer(const QByteArray &request);
    std::deque<Write> replyWrites(const QByteArray &payload) const;
    void writeNext();

    QLocalSocket *const socket;
    SimulatedService &service;
    const SimOptions &options;
    SimInbox inbox;
    // Runs while a request has begun and the rest is up to the client.
    QTimer unfinished;
    std::deque<Write> pending;
    bool replying = false;
};
