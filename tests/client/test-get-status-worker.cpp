#include <QtTest>

#include "test-main.h"

#include "get-status-worker.h"
#include "global-connecter.h"
#include "service-requests.h"

#include <mutex>

namespace {

// Takes the hub's requests on a thread of its own, where the service
// communicator would, notes where each one arrived and, as the communicator
// does, answers each one.
class RequestSink : public QObject
{
    Q_OBJECT
public:
    struct Arrival
    {
        const QObject *sender;
        Json::Value request;
        QThread *thread;
    };

    QList<Arrival> arrivals() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_arrivals;
    }

public slots:
    void slotQueryService(const QObject *sender, Json::Value request)
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_arrivals.append({sender, request, QThread::currentThread()});
        }
        emit GlobalConnecter::getInstance()->sigQueryServiceUnavailable(sender);
        emit GlobalConnecter::getInstance()->sigQueryServiceAnswered(sender);
    }

private:
    // A standard mutex, which ThreadSanitizer sees; Qt's own is opaque to it.
    mutable std::mutex m_mutex;
    QList<Arrival> m_arrivals;
};

// A thread that is quit and waited for however the test ends.
class RunningThread : public QThread
{
public:
    // `resident` moves to the thread before it starts, as in the agent: the
    // start hands over what its constructor wrote, in a way ThreadSanitizer
    // sees (a hand-over through Qt's event queue it cannot see).
    explicit RunningThread(QObject *resident)
    {
        resident->moveToThread(this);
        start();
    }
    ~RunningThread() override
    {
        quit();
        wait();
    }
};

} // namespace

class TestGetStatusWorker : public QObject
{
    Q_OBJECT
private slots:
    void firstRequestAtConstruction()
    {
        QList<QPair<const QObject *, Json::Value>> requests;
        QObject context;
        connect(GlobalConnecter::getInstance(), &GlobalConnecter::sigQueryService, &context,
                [&](const QObject *sender, Json::Value request) {
                    requests.append({sender, request});
                });
        GetStatusWorker worker;
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.at(0).first, &worker);
        QVERIFY(requests.at(0).second == statusRequest());
    }

    void pollsEveryTenSecondsByDefault()
    {
        GetStatusWorker worker;
        worker.startPolling();
        QVERIFY(worker.pollingTimer()->isActive());
        QVERIFY(!worker.pollingTimer()->isSingleShot());
        QCOMPARE(worker.pollingTimer()->interval(), 10000);
    }

    void startPollingTwiceKeepsOneRunningTimer()
    {
        int requests = 0;
        QObject context;
        connect(GlobalConnecter::getInstance(), &GlobalConnecter::sigQueryService, &context, [&] { ++requests; });
        GetStatusWorker worker(nullptr, 50);
        emit GlobalConnecter::getInstance()->sigQueryServiceAnswered(&worker);
        worker.startPolling();
        const QTimer *timer = worker.pollingTimer();
        // Windows counts a timer from the first event loop run, not from its start.
        QCoreApplication::processEvents();
        // Nothing runs while the timer falls due; a restart would put it off again.
        QThread::msleep(100);
        worker.startPolling();
        QCOMPARE(worker.pollingTimer(), timer);
        QCOMPARE(timer->remainingTime(), 0);
        QTRY_COMPARE(requests, 2);
    }

    // A slow service would otherwise gather a queue of requests, each waited
    // for in turn, the agent's exit too. Only the worker's own request counts.
    void ticksWhileTheRequestIsOutAreSkipped_data()
    {
        QTest::addColumn<bool>("ownRequest");
        QTest::addColumn<int>("requests");
        QTest::newRow("its request answered") << true << 2;
        QTest::newRow("another's request answered") << false << 1;
    }
    void ticksWhileTheRequestIsOutAreSkipped()
    {
        QFETCH(bool, ownRequest);
        QFETCH(int, requests);
        int sent = 0;
        QObject context;
        GlobalConnecter *hub = GlobalConnecter::getInstance();
        connect(hub, &GlobalConnecter::sigQueryService, &context, [&] { ++sent; });
        GetStatusWorker worker(nullptr, 20);
        worker.startPolling();
        // Ten ticks fall due while the first request is out.
        QTest::qWait(200);
        QCOMPARE(sent, 1);

        QObject stranger;
        emit hub->sigQueryServiceAnswered(ownRequest ? static_cast<const QObject *>(&worker) : &stranger);
        QTest::qWait(200);
        QCOMPARE(sent, requests);
    }

    // The agent's arrangement: the worker on the poller thread, the timer on
    // the main thread, the receiver on the communicator's thread.
    void requestsReachTheCommunicatorsThread()
    {
        RequestSink sink; // outlives its thread
        RunningThread communicatorThread(&sink);
        QMetaObject::Connection toSink = connect(GlobalConnecter::getInstance(), &GlobalConnecter::sigQueryService,
                                                 &sink, &RequestSink::slotQueryService);

        auto *worker = new GetStatusWorker(nullptr, 20);
        RunningThread pollerThread(worker);
        worker->startPolling();

        // The first request and three ticks; more may follow while we look.
        const int expected = 4;
        QTRY_VERIFY_WITH_TIMEOUT(sink.arrivals().size() >= expected, 30000);
        disconnect(toSink);
        for (const RequestSink::Arrival &arrival : sink.arrivals()) {
            QCOMPARE(arrival.sender, worker);
            QVERIFY(arrival.request == statusRequest());
            QCOMPARE(arrival.thread, &communicatorThread);
        }

        pollerThread.quit();
        pollerThread.wait();
        delete worker;
    }
};

LODESTAR_TEST_GUILESS_MAIN(TestGetStatusWorker)
#include "test-get-status-worker.moc"
