/*
 * Tests the sync-service-sim program end to end, through ServiceSimulator and a Client that speaks
 * the framed protocol over UnixConnection. It covers LDAP settings validation, the device status
 * states that console commands drive, injected faults, bad command lines, endpoints that are not
 * sockets, descriptor exhaustion and a client that floods requests without reading replies. One
 * shared simulator, started in initTestCase, serves the tests that leave its state alone; tests
 * that change state or need options start their own. Helpers read /proc for held descriptors and
 * peak memory and lower the process's open-file limit with prlimit.
 */
#include <QtTest>

#include "test-main.h"

#include "channel-test-support.h"
#include "service-simulator.h"
#include "unix-connection.h"

#include <QDirIterator>
#include <QElapsedTimer>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <set>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

using namespace ChannelHarness;
using namespace ChannelTest;

namespace {

// Passed with --connect-key; registration succeeds only with this key, and "wrong" is refused with
// "Connect key is invalid".
const char kKey[] = "KEY-1234";

// A set_ldap_info request whose every field is valid; the validation rows overwrite one member to
// make exactly that member wrong. The port travels as a string.
Json::Value ldapSettings()
{
    Json::Value request;
    request["action"] = "set_ldap_info";
    Json::Value &data = request["data"];
    data["host"] = "ldap.example.com";
    data["basedn"] = "dc=example,dc=com";
    data["binddn"] = "cn=admin,dc=example,dc=com";
    data["password"] = "s3cret-pass";
    data["port"] = "389";
    data["isLdaps"] = false;
    return request;
}

// A register request; the test varies the display name and key to hit each refusal.
Json::Value registration(const char *name, const char *key)
{
    Json::Value request;
    request["action"] = "register";
    request["data"]["serverDisplayName"] = name;
    request["data"]["connectKey"] = key;
    return request;
}

// A request with only an action and no data.
Json::Value plain(const char *action)
{
    Json::Value request;
    request["action"] = action;
    return request;
}

// A missing member reads as an empty string, so a reply without a reason gives an empty QString,
// which the "valid" row expects.
QString reasonOf(const Json::Value &reply)
{
    return QString::fromStdString(reply["data"]["reason"].asString());
}

// The agent's side of the channel to a running simulator, over the real transport.
class Client
{
public:
    // The connection is given the descriptor even when connecting failed; connected() is what
    // tells the two apart.
    explicit Client(const QString &endpoint, int maxWaits = Frame::kDefaultMaxWaits)
        : socket(connectTo(endpoint))
    {
        connection.setHandle(socket.fd);
        connection.setMaxWaits(maxWaits);
    }
    bool connected() const { return socket.fd >= 0; }

    // The reply, or a null value when the exchange failed.
    Json::Value ask(const Json::Value &request)
    {
        Json::Value reply;
        // The exchange's result is kept for the fault tests: positive when bytes came back, even
        // bytes that do not parse, and -1 when no reply came.
        lastResult = exchange(connection, request, &reply);
        return reply;
    }
    // Only the data member, where the status fields such as ready and device_status sit.
    Json::Value status() { return ask(plain("get_connection_status"))["data"]; }

    int lastResult = 0;
    // Public so tests can send and receive raw bytes around exchange().
    UnixConnection connection;

private:
    // Owns the descriptor; the connection only holds its handle.
    Socket socket;
};

// Generous: a loaded machine is slow, but the simulator always answers.
constexpr int kPatienceMs = 30000;

// lstat does not follow links, so a link that points at a socket is not counted as one; only a
// socket file at the path itself is.
bool isSocket(const QString &path)
{
    struct stat status;
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISSOCK(status.st_mode);
}

// True when a new client is answered now with success, after which it disconnects.
bool served(const QString &endpoint)
{
    Client client(endpoint);
    return client.connected() && client.ask(plain("get_connection_status"))["success"].asBool();
}

// The descriptor a process opens next: the lowest that it does not hold.
int lowestFreeDescriptor(qint64 pid)
{
    // Each entry in /proc/<pid>/fd is named by a descriptor number; for held {0, 1, 2, 3, 5} the
    // loop below returns 4.
    std::set<int> held;
    QDirIterator entries(QStringLiteral("/proc/%1/fd").arg(pid),
                         QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    while (entries.hasNext())
        held.insert(QFileInfo(entries.next()).fileName().toInt());
    int lowest = 0;
    while (held.count(lowest) != 0)
        ++lowest;
    return lowest;
}

// Only the soft limit changes and the hard limit is kept; a limit above the hard one makes the
// second prlimit fail, and the function returns false.
bool limitDescriptors(qint64 pid, int limit)
{
    rlimit limits;
    if (::prlimit(pid_t(pid), RLIMIT_NOFILE, nullptr, &limits) != 0)
        return false;
    limits.rlim_cur = rlim_t(limit);
    return ::prlimit(pid_t(pid), RLIMIT_NOFILE, &limits, nullptr) == 0;
}

// Peak resident memory of a process in kB (VmHWM), or -1.
qint64 peakMemoryKb(qint64 pid)
{
    // A line such as "VmHWM:    12345 kB" becomes "12345 kB" after mid(6) and trimmed, and its
    // first word gives 12345.
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

// Whole replies in `received`, which keeps what follows the last one.
int takeReplies(QByteArray &received)
{
    // Each marker found removes the reply and its marker; a partial reply stays at the front for
    // the next read.
    int replies = 0;
    std::ptrdiff_t end;
    while ((end = Frame::findEndMarker(received.constData(), std::size_t(received.size()))) >= 0) {
        received.remove(0, int(end + std::ptrdiff_t(Frame::kMarkerSize)));
        ++replies;
    }
    return replies;
}

} // namespace

class TestSyncServiceSim : public QObject
{
    Q_OBJECT
private:
    // Started once in initTestCase and used by tests that leave the device status and config as
    // they found them.
    ServiceSimulator shared{{"--connect-key", kKey}};

private slots:
    void initTestCase() { QVERIFY(shared.start()); }

    // Each row sets one member of otherwise valid settings; an empty reason means the request must
    // succeed.
    void ldapSettingsAreValidated_data()
    {
        QTest::addColumn<QString>("member");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("reason");
        QTest::newRow("valid") << "port"
                               << "636"
                               << "";
        QTest::newRow("empty host") << "host"
                                    << ""
                                    << "Host is invalid";
        QTest::newRow("empty base DN") << "basedn"
                                       << ""
                                       << "Basedn is invalid";
        QTest::newRow("empty bind DN") << "binddn"
                                       << ""
                                       << "Binddn is invalid";
        QTest::newRow("empty password") << "password"
                                        << ""
                                        << "Password is invalid";
        QTest::newRow("port 0") << "port"
                                << "0"
                                << "Port is invalid";
        QTest::newRow("port 65536") << "port"
                                    << "65536"
                                    << "Port is invalid";
        QTest::newRow("port not a number") << "port"
                                           << "38a"
                                           << "Port is invalid";
        // A host that cannot be reached gives "request error" rather than a validation reason.
        QTest::newRow("unreachable host") << "host"
                                          << "dc01.invalid"
                                          << "request error";
    }
    void ldapSettingsAreValidated()
    {
        QFETCH(QString, member);
        QFETCH(QString, value);
        QFETCH(QString, reason);
        Client client(shared.endpoint());
        Json::Value request = ldapSettings();
        request["data"][member.toStdString()] = value.toStdString();
        const Json::Value reply = client.ask(request);
        // Success and an empty reason go together, and the reply echoes the action that was asked.
        QCOMPARE(reply["success"].asBool(), reason.isEmpty());
        QCOMPARE(reasonOf(reply), reason);
        QCOMPARE(QString::fromStdString(reply["action"].asString()), QString("set_ldap_info"));
    }

    // Its own simulator, since registering, approving and the console commands change state the
    // shared one must keep.
    void configureRegisterApproveAndTheStatusVariants()
    {
        ServiceSimulator simulator({"--connect-key", kKey});
        QVERIFY(simulator.start());
        Client client(simulator.endpoint());

        Json::Value status = client.status();
        QCOMPARE(status["ready"].asBool(), false);
        QCOMPARE(status["has_config"].asBool(), false);
        // Registration before any LDAP config is refused with "register failed".
        QCOMPARE(reasonOf(client.ask(registration("Server 1", kKey))), QString("register failed"));

        QVERIFY(client.ask(ldapSettings())["success"].asBool());
        status = client.status();
        QCOMPARE(status["has_config"].asBool(), true);
        QCOMPARE(status["device_status"].asString(), std::string("init"));
        QCOMPARE(status["ready"].asBool(), false);

        const Json::Value stored = client.ask(plain("get_ldap_info"));
        QCOMPARE(stored["data"]["host"].asString(), std::string("ldap.example.com"));
        QCOMPARE(stored["data"]["port"].asString(), std::string("389"));
        QCOMPARE(stored["data"]["isLdaps"].asBool(), false);
        // The stored settings come back without the bind password.
        QVERIFY(!stored["data"].isMember("password"));

        QCOMPARE(reasonOf(client.ask(registration("", kKey))), QString("Server display name is invalid"));
        QCOMPARE(reasonOf(client.ask(registration("Server 1", "wrong"))), QString("Connect key is invalid"));
        QVERIFY(client.ask(registration("Server 1", kKey))["success"].asBool());
        status = client.status();
        QCOMPARE(status["device_status"].asString(), std::string("staged"));
        QCOMPARE(status["ready"].asBool(), true);

        // Console commands drive what the portal would do: approve, take LDAP down, set quota,
        // restrict, go offline, remove.
        QVERIFY(simulator.command("approve"));
        status = client.status();
        QCOMPARE(status["device_status"].asString(), std::string("approved"));
        QCOMPARE(status["ready"].asBool(), true);
        QCOMPARE(status["ldap_unreachable"].asBool(), false);

        QVERIFY(simulator.command("ldap-down"));
        status = client.status();
        QCOMPARE(status["ldap_unreachable"].asBool(), true);
        // Taking LDAP down records a last LDAP connect time, and LDAP settings are then refused
        // with "request error".
        QVERIFY(!status["last_ldap_connect_time"].asString().empty());
        QCOMPARE(reasonOf(client.ask(ldapSettings())), QString("request error"));
        QVERIFY(simulator.command("ldap-up"));

        QVERIFY(simulator.command("quota on"));
        QCOMPARE(client.status()["quota_exceeded"].asBool(), true);

        QVERIFY(simulator.command("restrict on"));
        status = client.status();
        QCOMPARE(status["restriction_mode"].asBool(), true);
        QCOMPARE(status["device_status"].asString(), std::string("restricted"));
        // In restriction mode the device status reads "restricted" and registration is refused.
        QCOMPARE(reasonOf(client.ask(registration("Server 1", kKey))), QString("restriction_mode"));
        QVERIFY(simulator.command("restrict off"));
        QCOMPARE(client.status()["device_status"].asString(), std::string("approved"));

        QVERIFY(simulator.command("offline"));
        status = client.status();
        QCOMPARE(status["ready"].asBool(), false);
        // While offline, last_connect_time must be a string that parses as a whole number.
        bool isNumber = false;
        QString::fromStdString(status["last_connect_time"].asString()).toLongLong(&isNumber);
        QVERIFY(isNumber);
        QVERIFY(simulator.command("online"));
        QCOMPARE(client.status()["ready"].asBool(), true);

        QVERIFY(simulator.command("remove"));
        status = client.status();
        QCOMPARE(status["device_status"].asString(), std::string("removed"));
        QCOMPARE(status["ready"].asBool(), false);

        // Resetting drops the config, after which get_ldap_info fails.
        QVERIFY(client.ask(plain("reset_ldap_info"))["success"].asBool());
        QCOMPARE(client.status()["has_config"].asBool(), false);
        QCOMPARE(client.ask(plain("get_ldap_info"))["success"].asBool(), false);

        // The bind password travels in one request and is never printed.
        QVERIFY(simulator.command("status", "last_ldap_connect_time: "));
        QVERIFY(!simulator.output().contains("s3cret-pass"));
    }

    void approvesByItselfWhenAsked()
    {
        // With --approve-after 0 a staged device turns approved without a console command; QTRY
        // polls the status until it does.
        ServiceSimulator simulator({"--connect-key", kKey, "--approve-after", "0"});
        QVERIFY(simulator.start());
        Client client(simulator.endpoint());
        QVERIFY(client.ask(ldapSettings())["success"].asBool());
        QVERIFY(client.ask(registration("Server 1", kKey))["success"].asBool());
        QTRY_COMPARE(client.status()["device_status"].asString(), std::string("approved"));
    }

    void writesTheDomainFile()
    {
        // The data directory gets a domain file whose first line is the portal host.
        ServiceSimulator simulator({"--portal-host", "portal.example.net"});
        QVERIFY(simulator.start());
        QFile domain(QDir(simulator.dataDir()).filePath("domain"));
        QVERIFY(domain.open(QIODevice::ReadOnly));
        QCOMPARE(domain.readLine(), QByteArray("portal.example.net\n"));
    }

    // The first column says what the first exchange must show, and secondWorks whether a second
    // exchange on the same connection still gets bytes back.
    void faults_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("first");
        QTest::addColumn<bool>("secondWorks");
        QTest::newRow("marker split over two writes") << "split-marker"
                                                      << "reply" << true;
        QTest::newRow("bytes after the marker") << "trailing-bytes"
                                                << "reply" << true;
        QTest::newRow("one byte at a time") << "drip"
                                            << "reply" << true;
        QTest::newRow("not JSON") << "not-json"
                                  << "not json" << true;
        QTest::newRow("empty reason") << "empty-reason"
                                      << "empty reason" << true;
        QTest::newRow("close after reply") << "close-after-reply"
                                           << "reply" << false;
        QTest::newRow("never reply") << "never-reply"
                                     << "nothing" << false;
    }
    void faults()
    {
        QFETCH(QString, fault);
        QFETCH(QString, first);
        QFETCH(bool, secondWorks);
        ServiceSimulator simulator({"--fault", fault});
        QVERIFY(simulator.start());
        // A silent service is given up after a few waits instead of 18 seconds.
        Client client(simulator.endpoint(), fault == "never-reply" ? 3 : Frame::kDefaultMaxWaits);

        const Json::Value reply = client.ask(plain("get_connection_status"));
        if (first == "reply") {
            QVERIFY(reply["success"].asBool());
            QVERIFY(reply["data"].isMember("device_status"));
        } else if (first == "not json") {
            // Bytes came back, so the result is positive, but they do not parse, so the reply is
            // null.
            QVERIFY(client.lastResult > 0);
            QVERIFY(reply.isNull());
        } else if (first == "empty reason") {
            QCOMPARE(reply["success"].asBool(), false);
            QVERIFY(reply["data"]["reason"].isString());
            // The reason member exists and is a string, but it is empty.
            QCOMPARE(reasonOf(reply), QString());
        } else {
            // Only never-reply reaches here: the exchange gives up after its three waits with -1.
            QCOMPARE(client.lastResult, -1);
        }

        const Json::Value next = client.ask(plain("get_ldap_info"));
        // After close-after-reply or never-reply the connection gives nothing more.
        QCOMPARE(client.lastResult > 0, secondWorks);
        if (secondWorks && first == "reply")
            QCOMPARE(QString::fromStdString(next["action"].asString()), QString("get_ldap_info"));
    }

    void deeplyNestedRequestIsRefused_data()
    {
        QTest::addColumn<QByteArray>("request");
        // 5000 opening brackets and 5000 closing ones: one array nested 5000 deep.
        const QByteArray nested = QByteArray(5000, '[') + QByteArray(5000, ']');
        QTest::newRow("at the top") << nested;
        QTest::newRow("as data") << "{\"action\":\"register\",\"data\":" + nested + "}";
    }
    // JsonCpp throws on nesting this deep; it used to end the simulator.
    void deeplyNestedRequestIsRefused()
    {
        QFETCH(QByteArray, request);
        ServiceSimulator simulator;
        QVERIFY(simulator.start());
        Client client(simulator.endpoint());
        // Sent raw, since the bytes are not built from a Json::Value; the reply must name the
        // request invalid, and the same connection must still serve the next one.
        QCOMPARE(client.connection.send(bytes(request)), request.size());
        std::vector<char> reply;
        QVERIFY(client.connection.recv(reply) > 0);
        QCOMPARE(reasonOf(parseJson(reply)), QString("Invalid request"));
        QVERIFY(client.ask(plain("get_connection_status"))["success"].asBool());
    }

    void secondClientIsServedWhenTheFirstLeaves()
    {
        // Held by pointer so it can leave while the second client's request is pending.
        auto first = std::make_unique<Client>(shared.endpoint());
        QVERIFY(first->ask(plain("get_connection_status"))["success"].asBool());
        Client second(shared.endpoint());
        const std::vector<char> request = compactJson(plain("get_ldap_info"));
        // The second request is sent before the first client leaves; the reply to it must still
        // arrive.
        QCOMPARE(second.connection.send(request), int(request.size()));
        first.reset();
        std::vector<char> reply;
        QVERIFY(second.connection.recv(reply) > 0);
        QCOMPARE(QString::fromStdString(parseJson(reply)["action"].asString()), QString("get_ldap_info"));
    }

    void badCommandLinesAreRefused_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("unknown fault") << QStringList{"--fault", "bogus"};
        QTest::newRow("negative approval delay") << QStringList{"--approve-after", "-1"};
        QTest::newRow("reply delay not a number") << QStringList{"--reply-delay", "soon"};
        QTest::newRow("stray argument") << QStringList{"stray"};
    }
    void badCommandLinesAreRefused()
    {
        QFETCH(QStringList, arguments);
        QProcess process;
        process.start(SYNC_SERVICE_SIM, arguments);
        QVERIFY(process.waitForFinished());
        // Each bad command line ends with exit code 2 and a message that starts with the program's
        // name.
        QCOMPARE(process.exitCode(), 2);
        QVERIFY(process.readAllStandardError().startsWith("sync-service-sim: "));
    }

    void endpointThatIsNotASocketIsLeftAlone_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("regular file") << "file";
        QTest::newRow("link to a regular file") << "link";
        QTest::newRow("directory") << "directory";
    }
    // It used to replace whatever the path named with its socket.
    void endpointThatIsNotASocketIsLeftAlone()
    {
        // The endpoint is a regular file, a link to it, or the temporary directory itself.
        QFETCH(QString, kind);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString target = dir.filePath("notes.txt");
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write("kept\n") == 5);
        file.close();
        QString endpoint = target;
        if (kind == "link") {
            endpoint = dir.filePath("link");
            QVERIFY(QFile::link(target, endpoint));
        } else if (kind == "directory") {
            endpoint = dir.path();
        }

        QProcess process;
        process.start(SYNC_SERVICE_SIM, {"--endpoint", endpoint, "--data-dir", dir.filePath("data")});
        QVERIFY(process.waitForFinished(kPatienceMs));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        // Exit code 1 with "is not a socket", and afterwards the file, the link and its contents
        // are all as they were.
        QCOMPARE(process.exitCode(), 1);
        const QString error = QString::fromLocal8Bit(process.readAllStandardError());
        QVERIFY2(error.startsWith("sync-service-sim: ") && error.contains("is not a socket"), qPrintable(error));

        QVERIFY(!isSocket(endpoint));
        QCOMPARE(QFileInfo(endpoint).isSymLink(), kind == "link");
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("kept\n"));
    }

    // A simulator that was killed leaves its socket behind; the next one takes it.
    void staleSocketIsTakenOver()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const ServiceSimulator::Place place{dir.filePath("service.sock"), dir.filePath("data")};
        {
            // Binding creates the socket file; when the socket goes out of scope at the end of the
            // block, the file stays with no one listening on it.
            Socket stale(::socket(AF_UNIX, SOCK_STREAM, 0));
            // Zeroing the address leaves a zero after the copied path in sun_path.
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            const QByteArray path = QFile::encodeName(place.endpoint);
            std::copy(path.begin(), path.end(), address.sun_path);
            QCOMPARE(::bind(stale.fd, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
        }
        QVERIFY(isSocket(place.endpoint));
        // The simulator is started on that same endpoint with no extra arguments.
        ServiceSimulator simulator(place, {});
        QVERIFY(simulator.start());
        QVERIFY(served(simulator.endpoint()));
    }

    void keepsListeningWhenOutOfDescriptors_data()
    {
        // headroom is how many descriptors above the lowest free one the simulator may still open;
        // whileFull is the message it must print, and listensWhileFull whether its socket file
        // exists meanwhile.
        QTest::addColumn<int>("headroom");
        QTest::addColumn<QString>("whileFull");
        QTest::addColumn<bool>("listensWhileFull");
        // Its clients use up what it may open; the one that takes the last
        // descriptor is let go, so that Qt's next accept finds one.
        QTest::newRow("runs out while serving") << 8 << "client refused: no file descriptor left" << true;
        // Lowered below what it holds, Qt's own accept fails, and Qt gives the
        // server up and removes its socket file: it is taken again once
        // clients go and leave room for it.
        QTest::newRow("limit drops below what it holds") << 0 << "no file descriptor left to listen on " << false;
    }
    // Qt's server used to stop for good at the first accept that failed for
    // want of a descriptor, and took the socket file with it.
    void keepsListeningWhenOutOfDescriptors()
    {
        QFETCH(int, headroom);
        QFETCH(QString, whileFull);
        QFETCH(bool, listensWhileFull);
        ServiceSimulator simulator;
        QVERIFY(simulator.start());
        // Clients that are served until the end, when they go and free their descriptors.
        std::vector<std::unique_ptr<Client>> held;
        // Four clients connected before the limit is lowered, so they hold descriptors the
        // simulator keeps.
        for (int i = 0; i < 4; ++i) {
            held.push_back(std::make_unique<Client>(simulator.endpoint()));
            QVERIFY(held.back()->ask(plain("get_connection_status"))["success"].asBool());
        }
        const qint64 pid = simulator.processId();
        // With the lowest free descriptor at 12, headroom 8 sets the limit to 20, leaving room for
        // a few clients; headroom 0 sets it to 12, so not even one new descriptor can be opened.
        QVERIFY(limitDescriptors(pid, lowestFreeDescriptor(pid) + headroom));

        // Clients are added until one is not connected or not answered, at most 100.
        for (int i = 0; i < 100; ++i) {
            auto client = std::make_unique<Client>(simulator.endpoint());
            if (!client->connected() || !client->ask(plain("get_connection_status"))["success"].asBool())
                break;
            held.push_back(std::move(client));
        }
        // The message shows that the simulator hit the limit and kept running.
        QTRY_VERIFY_WITH_TIMEOUT(simulator.output().contains(whileFull), kPatienceMs);
        QCOMPARE(isSocket(simulator.endpoint()), listensWhileFull);

        // Dropping every client frees their descriptors; the simulator must then serve again from
        // a socket file at its endpoint.
        held.clear();
        QTRY_VERIFY_WITH_TIMEOUT(served(simulator.endpoint()), kPatienceMs);
        QVERIFY(isSocket(simulator.endpoint()));
    }

    // It used to read everything such a client sent and keep every reply it
    // could not send, growing by megabytes a second.
    void clientThatReadsNoRepliesIsNotReadEither()
    {
        ServiceSimulator simulator;
        QVERIFY(simulator.start());
        const qint64 pid = simulator.processId();
        // Peak resident memory before the flood, to compare with after it.
        const qint64 peakBefore = peakMemoryKb(pid);
        QVERIFY(peakBefore > 0);

        // One framed status request, repeated 1000 times back to back in one buffer.
        const std::vector<char> payload = compactJson(plain("get_connection_status"));
        const std::vector<char> request = Frame::framed(payload.data(), payload.size());
        QByteArray requests;
        for (int i = 0; i < 1000; ++i)
            requests.append(request.data(), int(request.size()));
        // Taken whole, this and the replies to it would cost the simulator hundreds of MB.
        constexpr qint64 kFloodBytes = 64 << 20;
        // A send or recv that makes no progress must fail with EAGAIN or EWOULDBLOCK, which only a
        // non-blocking socket reports; MSG_NOSIGNAL turns a closed peer into an error instead of
        // SIGPIPE.
        Socket flood(connectTo(simulator.endpoint()));
        QVERIFY(flood.fd >= 0);
        qint64 written = 0;
        QElapsedTimer sinceProgress;
        sinceProgress.start();
        // Stops at 64 MiB or after a full second in which nothing more could be sent.
        while (written < kFloodBytes && sinceProgress.elapsed() < 1000) {
            // Resumes inside the buffer where the last send stopped: with a 50,000-byte buffer and
            // 120,000 bytes written, it starts at 20,000.
            const int from = int(written % requests.size());
            const ssize_t sent = ::send(flood.fd, requests.constData() + from, std::size_t(requests.size() - from),
                                        MSG_NOSIGNAL);
            if (sent > 0) {
                written += sent;
                sinceProgress.restart();
            } else {
                QVERIFY(sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK));
                // Its console is read meanwhile, or it would wait on that instead.
                QTest::qWait(5);
            }
        }
        // Stopping short of 64 MiB shows the simulator stopped reading this client.
        QVERIFY2(written < kFloodBytes, "the simulator read everything");
        QVERIFY(served(simulator.endpoint()));
        // Its peak memory must have grown by less than 16 MiB despite the flood.
        const qint64 grewKb = peakMemoryKb(pid) - peakBefore;
        QVERIFY2(grewKb < 16 * 1024, qPrintable(QStringLiteral("peak memory grew by %1 kB").arg(grewKb)));

        // Once the client takes its replies, the simulator reads on and answers every whole request.
        const qint64 requestCount = written / qint64(request.size());
        qint64 answered = 0;
        QByteArray received;
        const QDeadlineTimer deadline(kPatienceMs);
        // Reads replies until every whole request is answered or the patience runs out.
        while (answered < requestCount && !deadline.hasExpired()) {
            char buffer[65536];
            const ssize_t got = ::recv(flood.fd, buffer, sizeof buffer, 0);
            if (got > 0) {
                received.append(buffer, int(got));
                answered += takeReplies(received);
            } else {
                QVERIFY(got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK));
                QTest::qWait(5);
            }
        }
        QCOMPARE(answered, requestCount);
    }

    void unknownConsoleCommandIsNamed()
    {
        // An unknown command is named back in full with a hint to try help.
        QVERIFY(shared.command("approve now", "unknown command: approve now (try help)\n"));
    }

    // A line without end from a pipe is not gathered; the next line is a command again.
    void endlessConsoleLineIsDropped()
    {
        // 1 MiB of 'x' before "status", with no line end in between, is more than a command line
        // may hold.
        const QString endless = QString(1 << 20, QLatin1Char('x')) + QStringLiteral("status");
        QVERIFY(shared.command(endless, "a command line of more than 4096 bytes: ignored\n"));
        QVERIFY(shared.command("offline"));
        QVERIFY(shared.command("online"));
        // No "unknown command: x" means the tail of the long line was not run as a command.
        QVERIFY(!shared.output().contains("unknown command: x"));
    }

    void helpExplainsEveryCommandAndOption()
    {
        QProcess process;
        process.start(SYNC_SERVICE_SIM, {"--help"});
        QVERIFY(process.waitForFinished());
        const QString help = QString::fromLocal8Bit(process.readAllStandardOutput());
        // Every console command, command-line option and fault name must appear in the help text.
        for (const char *word : {"approve",
                                 "stage",
                                 "remove",
                                 "ldap-down",
                                 "ldap-up",
                                 "quota on|off",
                                 "restrict on|off",
                                 "offline",
                                 "online",
                                 "status",
                                 "quit",
                                 "--endpoint",
                                 "--data-dir",
                                 "--portal-host",
                                 "--connect-key",
                                 "--approve-after",
                                 "--reply-delay",
                                 "--owner-only",
                                 "--fault",
                                 "close-after-reply",
                                 "never-reply",
                                 "not-json",
                                 "split-marker",
                                 "trailing-bytes",
                                 "drip",
                                 "empty-reason"})
            QVERIFY2(help.contains(word), word);
    }
};

// Runs the tests without a GUI application.
LODESTAR_TEST_GUILESS_MAIN(TestSyncServiceSim)
#include "test-sync-service-sim.moc"
