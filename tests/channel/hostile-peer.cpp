/*
 * A local-socket server that reads one framed request on each connection and then answers it
 * badly. Each accepted client gets a connection number and its own read state. Once the end marker
 * arrives, the request is counted, announced through sigRequest and handed to misbehave, which
 * starts the chosen behaviour on that socket. Sockets delete themselves on disconnect, and the
 * timers and slots they start are tied to the socket, so they end with it.
 */
#include "hostile-peer.h"

#include "frame.h"

#include <QLocalSocket>
#include <QTimer>

#include <memory>

namespace {

const QByteArray kBlock(64 * 1024, 'x');

} // namespace

HostilePeer::HostilePeer(const QString &path, Behaviour behaviour, int intervalMs, qint64 endlessLimit)
    : behaviour(behaviour)
    , intervalMs(intervalMs)
    , endlessLimit(endlessLimit)
{
    server.listen(path);
    connect(&server, &QLocalServer::newConnection, this, [this] {
        // Drains every pending connection and numbers them from 1.
        while (QLocalSocket *client = server.nextPendingConnection())
            serve(client, ++accepted);
    });
}

bool HostilePeer::behaviourNamed(const QString &name, Behaviour *behaviour)
{
    if (name == QLatin1String("endless"))
        *behaviour = Behaviour::Endless;
    else if (name == QLatin1String("trickle"))
        *behaviour = Behaviour::Trickle;
    else if (name == QLatin1String("silent-then-close"))
        *behaviour = Behaviour::SilentThenClose;
    else
        return false;
    return true;
}

void HostilePeer::serve(QLocalSocket *client, int connection)
{
    connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
    struct Reading
    {
        QByteArray inbox;
        bool answered = false;
    };
    // Shared between the slot's calls on one socket, so each connection keeps its own inbox and
    // flag.
    auto reading = std::make_shared<Reading>();
    connect(client, &QLocalSocket::readyRead, client, [this, client, connection, reading] {
        const QByteArray bytes = client->readAll();
        // One request is taken; whatever follows it is read and dropped.
        if (reading->answered)
            return;
        reading->inbox.append(bytes);
        // Searches the whole inbox each time, so a marker split across two reads is still found.
        if (Frame::findEndMarker(reading->inbox.constData(), std::size_t(reading->inbox.size())) < 0)
            return;
        reading->answered = true;
        ++received;
        emit sigRequest(connection);
        misbehave(client);
    });
}

void HostilePeer::misbehave(QLocalSocket *client)
{
    switch (behaviour) {
    case Behaviour::Endless: {
        auto sent = std::make_shared<qint64>(0);
        const auto pump = [this, client, sent] {
            // A block more whenever the last one has gone out.
            while (client->bytesToWrite() < kBlock.size() && (endlessLimit == 0 || *sent < endlessLimit)) {
                client->write(kBlock);
                *sent += kBlock.size();
            }
        };
        connect(client, &QLocalSocket::bytesWritten, client, pump);
        pump();
        break;
    }
    case Behaviour::Trickle: {
        // Parented to the socket, so the trickle stops when the socket is deleted.
        auto *timer = new QTimer(client);
        connect(timer, &QTimer::timeout, client, [client] { client->write("x", 1); });
        timer->start(intervalMs);
        break;
    }
    case Behaviour::SilentThenClose:
        QTimer::singleShot(intervalMs, client, [client] { client->disconnectFromServer(); });
        break;
    }
}
