#include <QtTest>

#include "test-main.h"

#include <QTemporaryDir>

#ifndef Q_OS_WIN
#include <sys/resource.h>
#endif

#include "ctl-runner.h"
#include "hostile-peer.h"
#include "service-simulator.h"

// lodestar-ctl against a service that answers without end, trickles or says
// nothing, over the real socket (a named pipe on Windows): each is given up
// within the reply timeout, with exit code 3, and little memory held.
class TestCtlHostileService : public QObject
{
    Q_OBJECT
private slots:
    void givenUpWithinBounds_data()
    {
        QTest::addColumn<HostilePeer::Behaviour>("behaviour");
        QTest::addColumn<int>("intervalMs");
        QTest::addColumn<int>("replyTimeout"); // seconds
        QTest::addColumn<QString>("logged");
#ifdef Q_OS_WIN
        // Wine passes the pipe's reads of 1023 bytes slowly (some 2 s for the
        // 4 MiB): the cap must be what ends the endless reply, not the time.
        const int endlessTimeout = 30;
        // The overlapped read is cancelled when its wait runs out.
        const QString waitedOut = QStringLiteral("cancel due to timeout");
#else
        const int endlessTimeout = 1;
        const QString waitedOut = QStringLiteral("no reply within 990 ms: given up\n");
#endif
        QTest::newRow("endless") << HostilePeer::Behaviour::Endless << 0 << endlessTimeout
                                 << "reply larger than 4194304 bytes, given up\n";
        QTest::newRow("trickling") << HostilePeer::Behaviour::Trickle << 50 << 1 << waitedOut;
        QTest::newRow("silent, then closing") << HostilePeer::Behaviour::SilentThenClose << 10000 << 1 << waitedOut;
    }
    void givenUpWithinBounds()
    {
        QFETCH(HostilePeer::Behaviour, behaviour);
        QFETCH(int, intervalMs);
        QFETCH(int, replyTimeout);
        QFETCH(QString, logged);
        QTemporaryDir dir;
        const QString endpoint = ServiceSimulator::privateEndpoint(dir.filePath("peer.sock"));
        // Without a cap lodestar-ctl would take all of this, then wait out its time.
        HostilePeer peer(endpoint, behaviour, intervalMs, qint64(256) << 20);
        QVERIFY(peer.isListening());
        const CtlRunner ctl(endpoint, dir.filePath("data"));
        QElapsedTimer clock;
        clock.start();
        const CtlRunner::Result result = ctl.run({"status", "--reply-timeout", QString::number(replyTimeout)});
        const qint64 elapsed = clock.elapsed();
        QCOMPARE(result.exitCode, 3);
        QCOMPARE(result.err,
                 QStringLiteral("lodestar-ctl: the service at %1 is unavailable or did not answer within %2 s\n")
                     .arg(endpoint)
                     .arg(replyTimeout));
        QCOMPARE(peer.requests(), 1);
        const QString log = ctl.logText();
        QVERIFY2(log.count(logged) == 1, qPrintable(log));
        // The time to answer; the rest is for starting on a busy machine.
        QVERIFY2(elapsed < replyTimeout * 1000 + 5000, qPrintable(QString::number(elapsed)));
#ifndef Q_OS_WIN
        // (Windows keeps no peak memory of an ended child; there the log's
        // "given up" shows that the reply was cut at its bound.)
        // The largest child so far, this lodestar-ctl included. A reply is at
        // most 4 MiB; without the cap this one took hundreds.
        rusage children{};
        getrusage(RUSAGE_CHILDREN, &children);
        QVERIFY2(children.ru_maxrss < 64 * 1024, qPrintable(QString::number(children.ru_maxrss)));
#endif
    }
};

LODESTAR_TEST_GUILESS_MAIN(TestCtlHostileService)
#include "test-ctl-hostile-service.moc"
