#pragma once

#include "sim-options.h"

#include <QLocalServer>
#include <QObject>
#include <QTimer>

class QLocalSocket;
class SimulatedService;

// Listens on the service endpoint and serves every client that connects at
// once, each on its own session, as a service's pipe with many instances
// does: the agent and a script beside it are both answered. What it cannot
// take it refuses at once, and it keeps its endpoint whatever clients do.
class SimServer : public QObject
{
    Q_OBJECT
public:
    // The most clients served at once; one more is closed at once.
    static constexpr int kMaxSessions = 64;

    SimServer(SimulatedService &service, const SimOptions &options, QObject *parent = nullptr);
    ~SimServer() override;

    // False, with the reason, when the endpoint cannot be taken.
    bool listen(QString *error);

private:
    void slotNewConnection();
    void slotCheckEndpoint();
    void refuse(QLocalSocket *socket, const QString &why);

    SimulatedService &service;
    const SimOptions options;
    QLocalServer server;
    QTimer endpointCheck;
    // Sessions whose client has not gone yet.
    int sessions = 0;
    // Why the last try to listen again failed, if it did.
    QString relistenError;
};
