#include <QtTest>

#include "test-main.h"

#include "channel-test-support.h"
#include "unix-connection.h"

#include <QElapsedTimer>

#include <atomic>
#include <cstring>
#include <sys/eventfd.h>
#include <thread>
#include <unistd.h>

using namespace ChannelHarness;
using namespace ChannelTest;

namespace {

const QByteArray kMarker = "^^2552*1814^^";

// The agent's end of a fresh socket pair, with a short wait budget so that a
// silent peer costs a few polls, not 18 seconds.
struct Pair
{
    Socket ours, peer;
    UnixConnection connection;
    Pair()
    {
        socketPair(ours, peer);
        connection.setHandle(ours.fd);
        connection.setMaxWaits(3);
    }
};

// Writes `bytes` into the peer's end on a thread of its own, then, while
// `endless` holds, more of them until the agent's end is gone: for replies
// larger than the socket's buffer. The agent's end must be closed before
// the writer is joined, or a writer with bytes left would wait for ever.
class Writer
{
public:
    Writer(int fd, const QByteArray &bytes, bool endless)
        : thread([fd, bytes, endless] {
            while (writeAll(fd, bytes) && endless) {
            }
        })
    {
    }
    ~Writer() { thread.join(); }

private:
    std::thread thread;
};

} // namespace

class TestUnixConnection : public QObject
{
    Q_OBJECT
private slots:
    void send_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::newRow("empty payload is the marker alone") << QByteArray();
        QTest::newRow("status request") << QByteArray("{\"action\":\"get_connection_status\"}\n");
        // More than the socket buffer holds: the write has to wait for the reader.
        QTest::newRow("larger than the socket buffer") << QByteArray(4 << 20, 'p');
    }
    void send()
    {
        QFETCH(QByteArray, payload);
        Pair pair;
        pair.connection.setMaxWaits(Frame::kDefaultMaxWaits);
        QByteArray seen;
        std::thread reader([&] { seen = readExactly(pair.peer.fd, payload.size() + kMarker.size()); });
        const int result = pair.connection.send(bytes(payload));
        reader.join();
        QCOMPARE(result, payload.size());
        QVERIFY(seen == payload + kMarker);
    }

    void sendToAPeerThatHasGoneFails()
    {
        const LogCapture log;
        Pair pair;
        pair.peer.close();
        QCOMPARE(pair.connection.send(bytes("{}")), -1);
        QCOMPARE(log.count(QByteArray("send to the service: ") + QByteArray(std::strerror(EPIPE))), 1);
    }

    // Everything the peer sends is written before recv starts: where it is cut
    // into reads of 1023 bytes is then fixed, not a matter of timing.
    void recv_data()
    {
        QTest::addColumn<QByteArray>("stream");
        QTest::addColumn<int>("result");
        QTest::addColumn<QByteArray>("message");
        const QByteArray reply = "{\"success\":true}\n";
        QTest::newRow("marker only") << kMarker << 0 << QByteArray();
        QTest::newRow("one small reply") << reply + kMarker << reply.size() << reply;
        for (int length : {1010, 1011, 1020, 1022, 1023}) {
            const QByteArray payload(length, 'x');
            QTest::addRow("marker ends at byte %d", length + 13) << payload + kMarker << length << payload;
        }
        const QByteArray large(5000, 'L');
        QTest::newRow("reply of several chunks") << large + kMarker << large.size() << large;
        const QByteArray falseStart = QByteArray(1015, 'f') + "^^2552*1" + "9";
        QTest::newRow("part of a marker at a chunk end, the real one after")
            << falseStart + kMarker << falseStart.size() << falseStart;
        QTest::newRow("bytes after the marker are dropped")
            << reply + kMarker + "{\"next\":1}" + kMarker << reply.size() << reply;
    }
    void recv()
    {
        QFETCH(QByteArray, stream);
        QFETCH(int, result);
        QFETCH(QByteArray, message);
        Pair pair;
        QVERIFY(writeAll(pair.peer.fd, stream));
        std::vector<char> received;
        QCOMPARE(pair.connection.recv(received), result);
        QCOMPARE(QByteArray(received.data(), int(received.size())), message);
    }

    // A peer that never sends the marker must not grow the reader without end.
    void replyIsCappedAtItsLargestSize_data()
    {
        QTest::addColumn<QByteArray>("stream");
        QTest::addColumn<bool>("endless");
        QTest::addColumn<int>("result");
        const QByteArray largest(int(Frame::kMaxReplyBytes), 'r');
        QTest::newRow("the largest payload") << largest + kMarker << false << largest.size();
        QTest::newRow("a byte more") << largest + "o" + kMarker << false << -1;
        QTest::newRow("bytes without end") << QByteArray(64 * 1024, 'e') << true << -1;
    }
    void replyIsCappedAtItsLargestSize()
    {
        QFETCH(QByteArray, stream);
        QFETCH(bool, endless);
        QFETCH(int, result);
        const LogCapture log;
        Pair pair;
        // Time enough for 4 MiB: only the cap may end these.
        pair.connection.setMaxWaits(Frame::kDefaultMaxWaits);
        std::vector<char> received;
        int got = 0;
        {
            const Writer writer(pair.peer.fd, stream, endless);
            got = pair.connection.recv(received);
            pair.ours.close();
        }
        QCOMPARE(got, result);
        QVERIFY(received.capacity() <= Frame::kMaxReplyBytes + Frame::kMarkerSize);
        if (result < 0) {
            QCOMPARE(log.count("reply larger than 4194304 bytes, given up"), 1);
            QCOMPARE(log.text().count('\n'), 1);
        } else {
            QVERIFY(QByteArray(received.data(), int(received.size())) == stream.left(result));
        }
    }

    // The budget is the whole reply's: each byte that arrives must not renew it.
    void tricklingPeerIsGivenUpAfterTheWaitBudget()
    {
        const LogCapture log;
        Pair pair;
        pair.connection.setMaxWaits(10);
        std::atomic<bool> reading{true};
        std::thread trickle([&] {
            // Stops by itself after 5 s, in case the reader never gives up.
            for (int i = 0; i < 250 && reading; ++i) {
                writeAll(pair.peer.fd, "x");
                QThread::msleep(20);
            }
        });
        QElapsedTimer clock;
        clock.start();
        std::vector<char> received;
        const int got = pair.connection.recv(received);
        const qint64 elapsed = clock.elapsed();
        reading = false;
        trickle.join();
        QCOMPARE(got, -1);
        // 300 ms of budget; a second and a half more for a busy machine.
        QVERIFY2(elapsed < 1800, qPrintable(QString::number(elapsed)));
        QCOMPARE(log.count("no reply within 300 ms: given up"), 1);
    }

    // A program that is closing wakes the wait of a silent peer: it must not
    // sit out the 18 seconds.
    void wakeUpEndsTheWaitAtOnce()
    {
        const LogCapture log;
        Pair pair;
        pair.connection.setMaxWaits(Frame::kDefaultMaxWaits);
        const int wake = ::eventfd(0, EFD_CLOEXEC);
        QVERIFY(wake >= 0);
        pair.connection.setWakeUp(wake);
        std::thread waker([wake] {
            QThread::msleep(100);
            const std::uint64_t one = 1;
            [[maybe_unused]] const ssize_t written = ::write(wake, &one, sizeof one);
        });
        QElapsedTimer clock;
        clock.start();
        std::vector<char> received;
        const int got = pair.connection.recv(received);
        const qint64 elapsed = clock.elapsed();
        waker.join();
        ::close(wake);
        QCOMPARE(got, -1);
        QVERIFY2(elapsed < 5000, qPrintable(QString::number(elapsed)));
        QCOMPARE(log.count("wait ended: the channel is closing"), 1);
        QCOMPARE(log.text().count('\n'), 1);
    }

    void peerHangingUpBeforeTheMarkerFails()
    {
        const LogCapture log;
        Pair pair;
        QVERIFY(writeAll(pair.peer.fd, "{\"success\":tr"));
        pair.peer.close();
        std::vector<char> received;
        QCOMPARE(pair.connection.recv(received), -1);
        QCOMPARE(log.count("recv from the service: it closed the connection before the end of the reply"), 1);
    }

    void silentPeerIsGivenUpAfterTheWaitBudget()
    {
        const LogCapture log;
        Pair pair;
        QVERIFY(writeAll(pair.peer.fd, "{\"partial\""));
        std::vector<char> received;
        QCOMPARE(pair.connection.recv(received), -1);
        QCOMPARE(log.count("no reply within 90 ms: given up"), 1);
        QCOMPARE(log.text().count('\n'), 1);
    }
};

LODESTAR_TEST_GUILESS_MAIN(TestUnixConnection)
#include "test-unix-connection.moc"
