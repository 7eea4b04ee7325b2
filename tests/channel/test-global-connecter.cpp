/*
 * Tests the GlobalConnecter hub. getInstance must give every thread the same object, owned by the
 * application's thread. The class must declare exactly the expected signals, in order. A request
 * emitted on one thread must reach a slot on another with its sender and JSON unchanged.
 */
#include <QtTest>

#include "test-main.h"

#include "global-connecter.h"

#include <QThread>

#include <atomic>

class TestGlobalConnecter : public QObject
{
    Q_OBJECT
private slots:
    void oneHubForEveryThread()
    {
        // Atomic because the worker writes it and this thread reads it.
        std::atomic<GlobalConnecter *> fromWorker{nullptr};
        QThread *worker = QThread::create([&] { fromWorker = GlobalConnecter::getInstance(); });
        worker->start();
        // Joined before the pointer is read, so the worker's store is complete.
        worker->wait();
        delete worker;
        QVERIFY(fromWorker.load() != nullptr);
        QCOMPARE(fromWorker.load(), GlobalConnecter::getInstance());
        QCOMPARE(GlobalConnecter::getInstance()->thread(), QCoreApplication::instance()->thread());
    }

    // Later pages and the client manager connect by these signatures, and the
    // meta-object's method order is part of the contract.
    void signalsInTheirAgreedOrder()
    {
        const QStringList expected = {
            "sigSendConnectKeyToService(QString,QString)",
            "sigSendResetLdapInfoEventToService()",
            "sigBackToLdapInfoPage()",
            "sigSendLDAPInfoToService(QString,QString,QString,QString,QString,bool)",
            "sigOpenEditConnectionInfo()",
            "sigApplyEditLdapInfo(QString,QString,QString,QString,QString,bool)",
            "sigQueryService(const QObject*,Json::Value)",
            "sigQueryServiceDone(const QObject*,Json::Value)",
            "sigQueryServiceFailed(cmError)",
            "sigQueryServiceUnavailable(const QObject*)",
            "sigQueryServiceAnswered(const QObject*)",
        };
        const QMetaObject &meta = GlobalConnecter::staticMetaObject;
        QStringList actual;
        // Starting at methodOffset skips QObject's own methods, so only the hub's methods are
        // listed, in declaration order.
        for (int i = meta.methodOffset(); i < meta.methodCount(); ++i)
            actual << QString::fromLatin1(meta.method(i).methodSignature());
        QCOMPARE(actual, expected);
    }

    // The poller emits on its own thread and the communicator listens on
    // another: the request crosses both hand-overs unchanged.
    void requestFromAnotherThreadReachesAWorkerSlotIntact()
    {
        QThread communicatorThread;
        QObject communicatorSide;
        // Because the context object lives on a running thread, the connection is queued and the
        // lambda runs there.
        communicatorSide.moveToThread(&communicatorThread);
        communicatorThread.start();

        // Only the flag is atomic, since it is polled while the other thread runs; the other
        // fields are read after that thread has been joined.
        std::atomic<bool> arrived{false};
        const QObject *seenSender = nullptr;
        Json::Value seenRequest;
        QThread *seenOn = nullptr;
        connect(GlobalConnecter::getInstance(), &GlobalConnecter::sigQueryService, &communicatorSide,
                [&](const QObject *sender, Json::Value request) {
                    seenSender = sender;
                    seenRequest = request;
                    seenOn = QThread::currentThread();
                    arrived = true;
                });

        QObject poller;
        Json::Value request;
        request["action"] = "set_ldap_info";
        request["data"]["port"] = "636";
        request["data"]["isLdaps"] = true;
        QThread *pollerThread = QThread::create(
            [&] { emit GlobalConnecter::getInstance()->sigQueryService(&poller, request); });
        pollerThread->start();
        // Spins this thread's event loop until the slot has run, or the default timeout ends the
        // test.
        QTRY_VERIFY(arrived);
        pollerThread->wait();
        delete pollerThread;
        communicatorThread.quit();
        // Joining the communicator thread before the checks ensures the slot's writes are
        // complete.
        communicatorThread.wait();

        QCOMPARE(seenSender, &poller);
        // Compares the whole JSON tree, nested data included.
        QVERIFY(seenRequest == request);
        QCOMPARE(seenOn, &communicatorThread);
    }
};

LODESTAR_TEST_GUILESS_MAIN(TestGlobalConnecter)
#include "test-global-connecter.moc"
