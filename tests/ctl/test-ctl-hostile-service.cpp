#include <QtTest>

#include "test-main.h"

#include <QTemporaryDir>

#include <sys/resource.h>

#include "ctl-runner.h"
#include "hostile-peer.h"

// lodestar-ctl against a service that answers without end, trickles or says
// nothing, over the real socket: each is given up within the reply timeout,
// with exit code 3, and little memory held.
class TestCtlHostileService : public QObject
{
    Q_OBJECT
private slots:
    void givenUpWithinBounds_data()
    {
        QTest::addColumn<HostilePeer::Behaviour>("behaviour");
        QTest::addColumn<int>("intervalMs");
        QTest::addColumn<QString>("logged");
        QTest::newRow("endless") << HostilePeer::Behaviour::Endless << 0
                                 << "reply larger than 4194304 bytes, given up\n";
        QTest::newRow("trickling") << HostilePeer::Behaviour::Trickle << 50 << "no reply within 990 ms: given up\n";
        QTest::newRow("silent, then closing")
            << HostilePeer::Behaviour::SilentThenClose << 10000 << "no reply within 990 ms: given up\n";
    }
    void givenUpWithinBounds()
    {
        QFETCH(HostilePeer::Behaviour, behaviour);
        QFETCH(int, intervalMs);
        QFETCH(QString, logged);
        QTemporaryDir dir;
        const QString endpoint = dir.filePath("peer.sock");
        // Without a cap lodestar-ctl would take all of this, then wait out its second.
        HostilePeer peer(endpoint, behaviour, intervalMs, qint64(256) << 20);
        QVERIFY(peer.isListening());
        const CtlRunner ctl(endpoint, dir.filePath("data"));
        QElapsedTimer clock;
        clock.start();
        const CtlRunner::Result result = ctl.run({"status", "--reply-timeout", "1"});
        const qint64 elapsed = clock.elapsed();
        QCOMPARE(result.exitCode, 3);
        QCOMPARE(result.err,
                 "lodestar-ctl: the service at " + endpoint + " is unavailable or did not answer within 1 s\n");
        QCOMPARE(peer.requests(), 1);
        QCOMPARE(ctl.logText().count(logged), 1);
        // One second to answer; the rest is for starting on a busy machine.
        QVERIFY2(elapsed < 6000, qPrintable(QString::number(elapsed)));
        // The largest child so far, this lodestar-ctl included. A reply is at
        // most 4 MiB; without the cap this one took hundreds.
        rusage children{};
        getrusage(RUSAGE_CHILDREN, &children);
        QVERIFY2(children.ru_maxrss < 64 * 1024, qPrintable(QString::number(children.ru_maxrss)));
    }
};

LODESTAR_TEST_GUILESS_MAIN(TestCtlHostileService)
#include "test-ctl-hostile-service.moc"
