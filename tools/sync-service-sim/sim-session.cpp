/*
 * Serves one client connection. Bytes read from the socket go into a SimInbox, and each whole
 * request is answered through simReply. The reply is written as a queue of timed Write pieces, so
 * faults can delay, split or drip it. serve is the single driver, run on readyRead, on
 * bytesWritten, at start and after each reply ends. It pauses while a reply is being written or
 * more than kMaxUnsentBytes wait unsent, which keeps replies one at a time and in order. The
 * unfinished timer hangs up on a client that leaves a request half-sent too long; disconnection
 * emits sigEnded and schedules deletion.
 */
#include "sim-session.h"

#include "frame.h"
#include "sim-output.h"
#include "sim-reply.h"

#include <QLocalSocket>

namespace {

constexpr int kSplitDelayMs = 50;
constexpr int kDripDelayMs = 1;
// Small reads keep taking a request out of the inbox cheap.
constexpr qint64 kReadChunk = 4096;
// What Qt holds for us before it leaves the rest with the system.
constexpr qint64 kReadBufferSize = 64 * 1024;

QByteArray bytesOf(const std::vector<char> &bytes)
{
    return QByteArray(bytes.data(), int(bytes.size()));
}

} // namespace

SimSession::SimSession(QLocalSocket *clientSocket, SimulatedService &simulated, const SimOptions &simOptions,
                       QObject *parent)
    : QObject(parent)
    , socket(clientSocket)
    , service(simulated)
    , options(simOptions)
{
    // With the session as parent, the socket is deleted along with it.
    socket->setParent(this);
    socket->setReadBufferSize(kReadBufferSize);
    unfinished.setSingleShot(true);
    unfinished.setInterval(options.unfinishedRequestMs);
    connect(&unfinished, &QTimer::timeout, this, &SimSession::slotUnfinishedTooLong);
    connect(socket, &QLocalSocket::readyRead, this, &SimSession::serve);
    // Replies taken by the client make room to read again.
    connect(socket, &QLocalSocket::bytesWritten, this, &SimSession::serve);
    connect(socket, &QLocalSocket::disconnected, this, &SimSession::slotDisconnected);
    say(QStringLiteral("client connected"));
    // It may have written before we took it over, or left already.
    if (socket->state() != QLocalSocket::ConnectedState)
        QTimer::singleShot(0, this, &SimSession::slotDisconnected);
    else
        serve();
}

void SimSession::slotDisconnected()
{
    say(QStringLiteral("client disconnected"));
    // Cutting the socket's signals stops serve from running on readyRead or bytesWritten before
    // deleteLater takes effect.
    socket->disconnect(this);
    unfinished.stop();
    emit sigEnded();
    deleteLater();
}

void SimSession::slotUnfinishedTooLong()
{
    say(QStringLiteral("request unfinished after %1 ms; hanging up").arg(options.unfinishedRequestMs));
    socket->abort();
}

void SimSession::serve()
{
    bool waitingForClient = false;
    QByteArray request;
    // A held request is answered before any more is read, so requests are taken strictly in order.
    while (!replying && socket->bytesToWrite() <= kMaxUnsentBytes) {
        if (inbox.take(&request)) {
            answer(request);
        } else if (inbox.overflowed()) {
            say(QStringLiteral("request without end marker is too large; hanging up"));
            socket->abort();
            return;
        } else if (socket->bytesAvailable() > 0) {
            // Reached only with room() above zero: a held marker is taken above, and a full inbox
            // is caught as overflowed.
            inbox.append(socket->read(qMin<qint64>(inbox.room(), kReadChunk)));
        } else {
            waitingForClient = true;
            break;
        }
    }
    // Only the time the client takes to finish a request counts, not ours.
    if (!waitingForClient || !inbox.hasUnfinished())
        unfinished.stop();
    else if (!unfinished.isActive())
        unfinished.start();
}

void SimSession::answer(const QByteArray &request)
{
    const QByteArray payload = simReply(service, options, request);
    // simReply still runs, so the service state changes as usual and only the answer is dropped;
    // replying stays false, so later requests are read and likewise go unanswered.
    if (options.has(Fault::NeverReply))
        return;
    replying = true;
    pending = replyWrites(payload);
    writeNext();
}

std::deque<SimSession::Write> SimSession::replyWrites(const QByteArray &payload) const
{
    QByteArray frame = bytesOf(Frame::framed(payload.constData(), std::size_t(payload.size())));
    if (options.has(Fault::TrailingBytes))
        frame += QByteArrayLiteral("{\"after\":\"the marker\"}");

    std::deque<Write> writes;
    if (options.has(Fault::Drip)) {
        for (int i = 0; i < frame.size(); ++i)
            writes.push_back({i == 0 ? options.replyDelayMs : kDripDelayMs, frame.mid(i, 1)});
    } else if (options.has(Fault::SplitMarker)) {
        // The frame is the payload followed by the marker, so cut lands halfway into the marker:
        // with a 10-byte payload it is 10 plus half of kMarkerSize.
        const int cut = payload.size() + int(Frame::kMarkerSize) / 2;
        writes.push_back({options.replyDelayMs, frame.left(cut)});
        writes.push_back({kSplitDelayMs, frame.mid(cut)});
    } else {
        writes.push_back({options.replyDelayMs, frame});
    }
    return writes;
}

void SimSession::writeNext()
{
    // The timer belongs to this session: it dies with it when the client goes.
    QTimer::singleShot(pending.front().delayMs, this, [this] {
        // pending is never empty here: answer fills it, and the lambda calls writeNext again only
        // while pieces remain.
        socket->write(pending.front().bytes);
        socket->flush();
        pending.pop_front();
        if (!pending.empty()) {
            writeNext();
            return;
        }
        replying = false;
        if (options.has(Fault::CloseAfterReply)) {
            socket->disconnectFromServer();
            return;
        }
        // Picks up requests that arrived while this reply was being written.
        serve();
    });
}
