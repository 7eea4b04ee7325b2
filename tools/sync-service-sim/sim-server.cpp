#include "sim-server.h"

#include "sim-output.h"
#include "sim-platform.h"
#include "sim-session.h"

#include <QLocalSocket>

namespace {

constexpr int kEndpointCheckMs = 1000;

} // namespace

SimServer::SimServer(SimulatedService &simulated, const SimOptions &simOptions, QObject *parent)
    : QObject(parent)
    , service(simulated)
    , options(simOptions)
{
    connect(&server, &QLocalServer::newConnection, this, &SimServer::slotNewConnection);
    endpointCheck.setInterval(kEndpointCheckMs);
    connect(&endpointCheck, &QTimer::timeout, this, &SimServer::slotCheckEndpoint);
}

SimServer::~SimServer()
{
    // The sessions hold the options and the service: they go first, while both exist.
    qDeleteAll(findChildren<SimSession *>(QString(), Qt::FindDirectChildrenOnly));
}

bool SimServer::listen(QString *error)
{
    switch (endpointKind(options.endpoint)) {
    case EndpointKind::Other:
        *error = QStringLiteral("%1 is not a socket; refusing to replace it").arg(options.endpoint);
        return false;
    case EndpointKind::Socket: {
        // A socket file left by a simulator that was killed is taken over; one
        // that somebody still answers on is not.
        QLocalSocket probe;
        probe.connectToServer(options.endpoint);
        if (probe.waitForConnected(1000)) {
            *error = QStringLiteral("another service already listens on %1").arg(options.endpoint);
            return false;
        }
        QLocalServer::removeServer(options.endpoint);
        break;
    }
    case EndpointKind::Absent:
        break;
    }
    server.setSocketOptions(options.ownerOnly ? QLocalServer::UserAccessOption : QLocalServer::WorldAccessOption);
    if (!server.listen(options.endpoint)) {
        *error = QStringLiteral("cannot listen on %1: %2").arg(options.endpoint, server.errorString());
        return false;
    }
    endpointCheck.start();
    return true;
}

void SimServer::slotNewConnection()
{
    while (QLocalSocket *socket = server.nextPendingConnection()) {
        if (sessions >= kMaxSessions) {
            refuse(socket, QStringLiteral("%1 clients are served already").arg(kMaxSessions));
        } else if (!hasSpareDescriptors(1)) {
            // Qt stops listening for good, and removes the socket file, when an
            // accept fails: the client that took the last descriptor goes again.
            refuse(socket, QStringLiteral("no file descriptor left"));
        } else {
            ++sessions;
            connect(new SimSession(socket, service, options, this), &SimSession::sigEnded, this,
                    [this] { --sessions; });
        }
    }
}

void SimServer::slotCheckEndpoint()
{
    // Gone when Qt gave the server up after all (or somebody removed it):
    // nobody can reach us until we listen again.
    if (endpointKind(options.endpoint) != EndpointKind::Absent)
        return;
    server.close();
    QString error;
    // Listening takes a descriptor; with none left over after it, the next
    // client would make Qt give the socket up again at once.
    if (!hasSpareDescriptors(2))
        error =
            QStringLiteral("no file descriptor left to listen on %1; waiting for clients to go").arg(options.endpoint);
    else if (listen(&error))
        say(QStringLiteral("the socket was gone; listening again on %1").arg(options.endpoint));
    // A reason to wait is said once, not every second.
    if (!error.isEmpty() && error != relistenError)
        say(error);
    relistenError = error;
}

void SimServer::refuse(QLocalSocket *socket, const QString &why)
{
    say(QStringLiteral("client refused: %1").arg(why));
    // Closed now, so that its descriptor is free for the next accept.
    socket->abort();
    socket->deleteLater();
}
