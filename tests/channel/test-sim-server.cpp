#include <QtTest>

#include "test-main.h"

#include <QDeadlineTimer>
#include <QLocalSocket>
#include <QTemporaryDir>

#include "channel-test-support.h"
#include "frame.h"
#include "sim-inbox.h"
#include "sim-server.h"
#include "simulated-service.h"

#include <memory>
#include <vector>

using namespace ChannelHarness;
using namespace ChannelTest;

// The simulator's server inside this process, as tests and demos that embed it use it.
class TestSimServer : public QObject
{
    Q_OBJECT
private:
    struct Running
    {
        QTemporaryDir dir;
        SimOptions options;
        SimulatedService service{"KEY", -1};
        std::unique_ptr<SimServer> server;
    };

    // A server on a private endpoint; null (after a failed check) when it cannot listen.
    static std::unique_ptr<Running> startServer(const SimOptions &options = SimOptions())
    {
        auto running = std::make_unique<Running>();
        if (!running->dir.isValid())
            return nullptr;
        running->options = options;
        running->options.endpoint = running->dir.filePath("service.sock");
        running->server = std::make_unique<SimServer>(running->service, running->options);
        QString error;
        if (!running->server->listen(&error)) {
            qWarning("%s", qPrintable(error));
            return nullptr;
        }
        return running;
    }

    static QByteArray statusRequest()
    {
        Json::Value request;
        request["action"] = "get_connection_status";
        const std::vector<char> payload = compactJson(request);
        const std::vector<char> frame = Frame::framed(payload.data(), payload.size());
        return QByteArray(frame.data(), int(frame.size()));
    }

    static void sendStatusRequest(QLocalSocket &socket) { socket.write(statusRequest()); }

    static bool hasWholeReply(QLocalSocket &socket, QByteArray &received)
    {
        received += socket.readAll();
        return Frame::findEndMarker(received.constData(), std::size_t(received.size())) >= 0;
    }

    // Whether a new client is answered now; it asks once and goes.
    static bool isServed(const QString &endpoint)
    {
        QLocalSocket client;
        client.connectToServer(endpoint);
        if (!client.waitForConnected())
            return false;
        sendStatusRequest(client);
        QByteArray received;
        const QDeadlineTimer deadline(5000);
        while (!hasWholeReply(client, received)) {
            if (client.state() != QLocalSocket::ConnectedState || deadline.hasExpired())
                return false;
            QTest::qWait(10);
        }
        return true;
    }

private slots:
    // The agent keeps its connection open while it runs; a script beside it
    // must still be answered, and the agent after it.
    void servesClientsAtOnce()
    {
        const std::unique_ptr<Running> running = startServer();
        QVERIFY(running);
        QLocalSocket agent;
        agent.connectToServer(running->options.endpoint);
        QVERIFY(agent.waitForConnected());
        QLocalSocket script;
        script.connectToServer(running->options.endpoint);
        QVERIFY(script.waitForConnected());

        sendStatusRequest(script);
        QByteArray scriptReply;
        QTRY_VERIFY(hasWholeReply(script, scriptReply));
        QCOMPARE(agent.state(), QLocalSocket::ConnectedState);

        sendStatusRequest(agent);
        QByteArray agentReply;
        QTRY_VERIFY(hasWholeReply(agent, agentReply));
        QCOMPARE(agentReply, scriptReply);
    }

    // Its sockets used to report their disconnection to a server whose members
    // had already been destroyed.
    void destroyedWithClientsConnected()
    {
        std::unique_ptr<Running> running = startServer();
        QVERIFY(running);

        // One client with a reply on its way, one idle.
        QLocalSocket served;
        served.connectToServer(running->options.endpoint);
        QVERIFY(served.waitForConnected());
        sendStatusRequest(served);
        QLocalSocket idle;
        idle.connectToServer(running->options.endpoint);
        QVERIFY(idle.waitForConnected());
        QTRY_VERIFY(served.bytesAvailable() > 0);

        running->server.reset();
        QTRY_COMPARE(served.state(), QLocalSocket::UnconnectedState);
        QTRY_COMPARE(idle.state(), QLocalSocket::UnconnectedState);
    }

    // Every client holds a descriptor for as long as it stays.
    void clientsPastTheCapAreRefused()
    {
        const std::unique_ptr<Running> running = startServer();
        QVERIFY(running);
        std::vector<std::unique_ptr<QLocalSocket>> clients;
        for (int i = 0; i < SimServer::kMaxSessions; ++i) {
            clients.push_back(std::make_unique<QLocalSocket>());
            clients.back()->connectToServer(running->options.endpoint);
            QVERIFY(clients.back()->waitForConnected());
            sendStatusRequest(*clients.back());
            QByteArray reply;
            QTRY_VERIFY(hasWholeReply(*clients.back(), reply));
        }

        QLocalSocket refused;
        refused.connectToServer(running->options.endpoint);
        QVERIFY(refused.waitForConnected());
        sendStatusRequest(refused);
        QTRY_COMPARE(refused.state(), QLocalSocket::UnconnectedState);
        QCOMPARE(refused.bytesAvailable(), 0);

        // One goes: its place is free for the next.
        clients.pop_back();
        QTRY_VERIFY(isServed(running->options.endpoint));
    }

    void unfinishedRequestEndsTheSession_data()
    {
        QTest::addColumn<QByteArray>("sent");
        QTest::addColumn<int>("unfinishedMs");
        QTest::addColumn<bool>("hangsUp");
        QTest::newRow("begun, never ended") << QByteArray("{\"action\":") << 50 << true;
        QTest::newRow("too large") << QByteArray(SimInbox::kMaxRequestSize + int(Frame::kMarkerSize), ' ')
                                   << SimOptions().unfinishedRequestMs << true;
        // As the agent is between its polls.
        QTest::newRow("whole, then idle") << statusRequest() << 50 << false;
    }
    // A client that never finishes its request used to hold its session forever.
    void unfinishedRequestEndsTheSession()
    {
        QFETCH(QByteArray, sent);
        QFETCH(int, unfinishedMs);
        QFETCH(bool, hangsUp);
        SimOptions options;
        options.unfinishedRequestMs = unfinishedMs;
        const std::unique_ptr<Running> running = startServer(options);
        QVERIFY(running);
        QLocalSocket client;
        client.connectToServer(running->options.endpoint);
        QVERIFY(client.waitForConnected());
        client.write(sent);
        if (hangsUp) {
            QTRY_COMPARE_WITH_TIMEOUT(client.state(), QLocalSocket::UnconnectedState, 30000);
            return;
        }
        QByteArray reply;
        QTRY_VERIFY(hasWholeReply(client, reply));
        QTest::qWait(10 * unfinishedMs);
        QCOMPARE(client.state(), QLocalSocket::ConnectedState);
        sendStatusRequest(client);
        reply.clear();
        QTRY_VERIFY(hasWholeReply(client, reply));
    }
};

LODESTAR_TEST_GUILESS_MAIN(TestSimServer)
#include "test-sim-server.moc"
