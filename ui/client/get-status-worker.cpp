#include "get-status-worker.h"

#include "global-connecter.h"
#include "service-requests.h"

#include <QTimer>

GetStatusWorker::GetStatusWorker(QObject *parent, int intervalMs)
    : QObject(parent)
    , intervalMs(intervalMs)
{
    GlobalConnecter *hub = GlobalConnecter::getInstance();
    connect(this, &GetStatusWorker::sigQueryService, hub, &GlobalConnecter::sigQueryService);
    connect(hub, &GlobalConnecter::sigQueryServiceDone, this, &GetStatusWorker::slotQueryServiceAnswered);
    connect(hub, &GlobalConnecter::sigQueryServiceUnavailable, this, &GetStatusWorker::slotQueryServiceAnswered);
    connect(hub, &GlobalConnecter::sigQueryServiceFailed, this, &GetStatusWorker::slotQueryServiceFailed);
    slotQueryServiceStatus();
}

GetStatusWorker::~GetStatusWorker()
{
    // The timer belongs to the thread that started polling, usually not this
    // worker's, so it is handed back to that thread to be deleted.
    if (timer)
        timer->deleteLater();
}

void GetStatusWorker::startPolling()
{
    if (!timer) {
        timer = new QTimer;
        connect(timer, &QTimer::timeout, this, &GetStatusWorker::slotQueryServiceStatus);
    }
    if (!timer->isActive())
        timer->start(intervalMs);
}

void GetStatusWorker::slotQueryServiceStatus()
{
    if (awaitingReply)
        return;
    awaitingReply = true;
    emit sigQueryService(this, statusRequest());
}

void GetStatusWorker::slotQueryServiceAnswered(const QObject *sender)
{
    if (sender == this)
        awaitingReply = false;
}

// A failure names no requester; taking it as the answer costs at most one
// request more.
void GetStatusWorker::slotQueryServiceFailed()
{
    awaitingReply = false;
}
