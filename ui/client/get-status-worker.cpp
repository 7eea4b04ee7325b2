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
    // Not the result signals: their receivers may hold them in a box for long.
    connect(hub, &GlobalConnecter::sigQueryServiceAnswered, this, &GetStatusWorker::slotQueryServiceAnswered);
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
