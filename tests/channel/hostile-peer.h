#pragma once

#include <QLocalServer>
#include <QString>

class QLocalSocket;

// A service that takes each framed request and then misbehaves, for the
// bounds of the agent's channel: it answers without end, trickles, or says
// nothing and hangs up. It serves from the event loop of its thread.
class HostilePeer : public QObject
{
    Q_OBJECT
public:
    enum class Behaviour {
        Endless,         // blocks of 64 KiB without an end marker, as fast as they are read
        Trickle,         // one byte every interval, never the end marker
        SilentThenClose, // nothing, then a hang-up after the interval
    };
    Q_ENUM(Behaviour)

    // `endlessLimit` stops an endless answer after that many bytes (0: never),
    // so that a reader without a bound cannot take the machine.
    HostilePeer(const QString &path, Behaviour behaviour, int intervalMs = 500, qint64 endlessLimit = 0);

    // "endless", "trickle" or "silent-then-close".
    static bool behaviourNamed(const QString &name, Behaviour *behaviour);

    bool isListening() const { return server.isListening(); }
    int connections() const { return accepted; }
    int requests() const { return received; }

signals:
    void sigRequest(int connection);

private:
    void serve(QLocalSocket *client, int connection);
    void misbehave(QLocalSocket *client);

    QLocalServer server;
    const Behaviour behaviour;
    const int intervalMs;
    const qint64 endlessLimit;
    int accepted = 0;
    int received = 0;
};
