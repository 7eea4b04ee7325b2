/*
 * Drives the setup wizard from the service's replies. Page actions arrive as hub signals and
 * become requests sent through sigQueryService, with this object or dialogRequester as the sender.
 * slotQueryServiceDone accepts only replies from this object, the poller or dialogRequester, and
 * routes each one by its action into a ReplyOutcome that apply turns into a page, sheet or dialog
 * change. The constructor wires the hub and starts the communicator thread; start() must follow,
 * because it shows the wizard and starts the status poller on its own thread. When the service is
 * unavailable within the quiet window, the init page shows and a retry is timed; past that window,
 * a retry box appears.
 */
#include "client-manager.h"

#include "file-logger.h"
#include "global-connecter.h"
#include "reply-decoding.h"
#include "reply-members.h"
#include "service-communicator.h"
#include "service-failure-boxes.h"
#include "service-requests.h"
#include "ui-strings.h"
#include "no-dim-mask.h"
#include "page-parts.h"
#include "wizard.h"

#include <QCoreApplication>
#include <QThread>
#include <QTimer>

#include "services/dpi-info.h"
#include "services/image-manager.h"
#include "sheets/mask.h"
#include "sheets/message-sheet.h"

namespace {

// Returns the reply's "action" string, or an empty string when the reply is not an object or the
// member is not a string; checking isString first keeps asString away from other types.
std::string actionOf(const Json::Value &response)
{
    if (!response.isObject())
        return std::string();
    const Json::Value &action = response["action"];
    return action.isString() ? action.asString() : std::string();
}

} // namespace

ClientManager::ClientManager(const ClientManagerTiming &durations)
    : timing(durations)
{
    // Registered so that cmError can be carried by queued connections, such as the one behind
    // sigQueryServiceFailed.
    qRegisterMetaType<cmError>("cmError");

    GlobalConnecter *hub = GlobalConnecter::getInstance();
    connect(hub, &GlobalConnecter::sigSendLDAPInfoToService, this, &ClientManager::slotSendLDAPInfoToService);
    connect(hub, &GlobalConnecter::sigSendConnectKeyToService, this, &ClientManager::slotSendConnectKeyToService);
    connect(hub, &GlobalConnecter::sigSendResetLdapInfoEventToService, this,
            &ClientManager::slotSendResetLdapInfoEventToService);
    connect(hub, &GlobalConnecter::sigBackToLdapInfoPage, this, &ClientManager::slotBackToLdapInfoPage);
    connect(hub, &GlobalConnecter::sigOpenEditConnectionInfo, this, &ClientManager::slotOpenEditConnectionInfo);
    connect(hub, &GlobalConnecter::sigApplyEditLdapInfo, this, &ClientManager::slotApplyEditLdapInfo);
    connect(hub, &GlobalConnecter::sigQueryServiceDone, this, &ClientManager::slotQueryServiceDone);
    connect(hub, &GlobalConnecter::sigQueryServiceFailed, this, &ClientManager::slotQueryServiceFailed);
    connect(hub, &GlobalConnecter::sigQueryServiceUnavailable, this, &ClientManager::slotQueryServiceUnavailable);
    // The sender pointer passed with each request is what slotQueryServiceDone and
    // slotQueryServiceUnavailable later compare against.
    connect(this, &ClientManager::sigQueryService, hub, &GlobalConnecter::sigQueryService);

    // Single-shot: slotQueryServiceUnavailable arms it and any reply stops it; on timeout it asks
    // for the status once more.
    retryTimer = new QTimer(this);
    retryTimer->setSingleShot(true);
    connect(retryTimer, &QTimer::timeout, this, [this] { send(statusRequest()); });

    communicatorThread = new QThread(this);
    // Created without a parent, as moveToThread requires.
    communicator = new ServiceCommunicator();
    communicator->moveToThread(communicatorThread);
    // Deleted on its own thread as that ends, after its last exchange there.
    connect(communicatorThread, &QThread::finished, communicator, &QObject::deleteLater);
    communicatorThread->start(QThread::InheritPriority);

    const DPIinfo &dpi = DPIinfo::getInstance();
    wizard = new Wizard();
    // Fixed to the design size scaled by the display factor; for example, a design width of 600 at
    // factor 1.25 gives 750 pixels.
    wizard->setFixedSize(int(Wizard::kDesignWidth * dpi.getDPI()), int(Wizard::kDesignHeight * dpi.getDPI()));
}

ClientManager::~ClientManager()
{
    // The wizard has no parent, so it is scheduled for deletion explicitly.
    wizard->deleteLater();
    // A silent or trickling service must not hold the closing agent until
    // the wait runs out.
    communicator->interrupt();
    // Each existing thread is quit and waited for, so neither still runs once the manager and its
    // children are destroyed; a null entry is skipped.
    for (QThread *thread : {communicatorThread, pollerThread}) {
        if (!thread)
            continue;
        thread->quit();
        thread->wait();
        thread->deleteLater();
    }
}

void ClientManager::start()
{
    LOG_INFO("Application start\n");
    // This clock decides whether a lost service is retried quietly or reported with a box.
    sinceLastReply.start();
    wizard->showInitPage();
    // The images decoded on the other cores since start-up are all in before
    // the first window shows.
    ImageManager::getInstance().completeLoading();
    wizard->show();

    pollerThread = new QThread(this);
    // Created without a parent so that it can move to the poller thread; it is given
    // timing.pollIntervalMs.
    poller = new GetStatusWorker(nullptr, timing.pollIntervalMs);
    poller->moveToThread(pollerThread);
    connect(pollerThread, &QThread::finished, poller, &QObject::deleteLater);
    pollerThread->start(QThread::InheritPriority);
    poller->startPolling();
}

void ClientManager::send(const Json::Value &request)
{
    // This object as sender marks the reply as the wizard's own for slotQueryServiceDone.
    emit sigQueryService(this, request);
}

void ClientManager::slotSendLDAPInfoToService(QString host, QString basedn, QString binddn, QString password,
                                              QString port, bool isLdaps)
{
    send(setLdapInfoRequest(host, basedn, binddn, password, port, isLdaps));
    // The loading page stays until the outcome of a reply replaces it.
    wizard->showLoading();
}

void ClientManager::slotBackToLdapInfoPage()
{
    // false with Count shows the page with no field marked as wrong.
    wizard->showLdapInfoPage(false, LdapField::Count);
}

void ClientManager::slotSendConnectKeyToService(QString server_display_name, QString connect_key)
{
    send(registerRequest(server_display_name, connect_key));
    wizard->showLoading();
}

void ClientManager::slotSendResetLdapInfoEventToService()
{
    send(resetLdapInfoRequest());
    wizard->showLoading();
}

void ClientManager::slotOpenEditConnectionInfo()
{
    // editing is true only while openEditDialog runs; if that call runs a modal loop, a
    // SetLdapInfo reply arriving meanwhile is treated as the dialog's.
    editing = true;
    send(getLdapInfoRequest());
    wizard->openEditDialog();
    editing = false;
}

void ClientManager::slotApplyEditLdapInfo(QString host, QString basedn, QString binddn, QString password, QString port,
                                          bool isLdaps)
{
    // dialogRequester as sender makes the reply count as the dialog's even after editing has gone
    // back to false.
    emit sigQueryService(&dialogRequester, setLdapInfoRequest(host, basedn, binddn, password, port, isLdaps));
    // The dialog's buttons stay disabled until a reply or an unavailability report gives them
    // back.
    wizard->setEditDialogBusy(true);
}

void ClientManager::slotQueryServiceDone(const QObject *sender, Json::Value response)
{
    if (sender != this && sender != poller && sender != &dialogRequester)
        return;
    // Any reply means the service answers: a pending retry is cancelled and the quiet window
    // starts over.
    retryTimer->stop();
    sinceLastReply.restart();
    emit wizard->sigConnectServiceDone();

    const std::string action = actionOf(response);
    // Status and register replies decode the same way, and both bring the wizard forward.
    if (action == ServiceAction::GetConnectionStatus || action == ServiceAction::Register) {
        apply(decodeStatusReply(response));
        wizard->show();
    } else if (action == ServiceAction::SetLdapInfo) {
        applySetLdapInfoReply(response, editing || sender == &dialogRequester);
    } else if (action == ServiceAction::GetLdapInfo) {
        apply(decodeGetLdapInfoReply(response));
    } else if (action != ServiceAction::ResetLdapInfo) {
        LOG_ERROR("Invalid action: %s\n", action.c_str());
    }
}

void ClientManager::applySetLdapInfoReply(const Json::Value &response, bool forDialog)
{
    ReplyMembers members(response);
    const bool failedWithData = !members.boolean("success") && members.has("data") && !members.failed();
    // The dialog's own failure: its buttons come back and it stays in front.
    const bool dialogFailure = forDialog && failedWithData;
    if (dialogFailure)
        wizard->setEditDialogBusy(false);
    const ReplyOutcome outcome = decodeSetLdapInfoReply(response, forDialog);
    apply(outcome);
    // The wizard is raised unless the edit dialog closed or rejected its input, which keeps the
    // dialog in front.
    if (outcome.kind != ReplyOutcome::DialogClose && !dialogFailure)
        wizard->show();
}

// Maps each outcome kind to one wizard action; NoChange leaves everything as it is.
void ClientManager::apply(const ReplyOutcome &outcome)
{
    switch (outcome.kind) {
    case ReplyOutcome::NoChange:
        break;
    case ReplyOutcome::LdapPage:
        // kNoField shows the page with no field marked; any other value marks that field as wrong.
        if (outcome.field == kNoField)
            wizard->showLdapInfoPage(false, LdapField::Count);
        else
            wizard->showLdapInfoPage(true, outcome.field);
        break;
    case ReplyOutcome::ConnectPage:
        if (outcome.field == kNoField)
            wizard->showConnectPage(false, ConnectField::Count);
        else
            wizard->showConnectPage(true, outcome.field);
        break;
    case ReplyOutcome::Summary:
        wizard->showSummary(outcome.variant, outcome.timeText, outcome.quotaExceeded, outcome.restricted);
        break;
    case ReplyOutcome::Message:
        // The sheet comes first; then the service error, if any, is logged and the LDAP page may
        // follow.
        showWarningSheet(outcome.message);
        if (!outcome.serviceError.empty())
            LOG_ERROR("Service error: %s\n", outcome.serviceError.c_str());
        if (outcome.thenLdapPage)
            wizard->showLdapInfoPage(false, LdapField::Count);
        break;
    case ReplyOutcome::DialogFieldError:
        wizard->showEditDialogWarning(outcome.field);
        break;
    case ReplyOutcome::DialogClose:
        wizard->acceptEditDialog();
        // Once the dialog closes, the status is requested again so the pages reflect the new
        // settings.
        send(statusRequest());
        break;
    case ReplyOutcome::DialogFill:
        wizard->setEditDialogInfo(outcome.host, outcome.basedn, outcome.binddn, outcome.port, outcome.isLdaps);
        break;
    }
}

void ClientManager::showWarningSheet(int message)
{
    QWidget *parent = wizard->activeWindow();
    OrvaMessageSheet sheet(OrvaMessageSheet::Warning, parent, true);
    PageParts::prepareWarningSheet(sheet, message);
    // Over the edit dialog the sheet must not dim: the dialog is a translucent card.
    if (parent == wizard)
        OrvaMask::createMask(&sheet, wizard, OrvaMask::dimColor());
    else
        NoDimMask::createMask(&sheet, parent, QColor(0, 0, 0, 0));
    sheet.exec();
}

void ClientManager::slotQueryServiceFailed(cmError err)
{
    // One box is enough: later failures arrive while it is open or after the end.
    disconnect(GlobalConnecter::getInstance(), &GlobalConnecter::sigQueryServiceFailed, this,
               &ClientManager::slotQueryServiceFailed);
    runServiceBrokenBox(err);
    // Takes effect once control returns to the event loop, after the box has been dealt with.
    QCoreApplication::quit();
}

void ClientManager::slotQueryServiceUnavailable(const QObject *sender)
{
    // No reply will end the dialog's wait: give its buttons back rather than
    // leave a window whose only way out is a key nobody sees.
    if (sender == &dialogRequester)
        wizard->setEditDialogBusy(false);
    // While the retry box is open, further reports are ignored, so no second box can stack on top
    // of it.
    if (retryBoxOpen)
        return;
    // Within the quiet window the outage counts as brief; for example, with a window of 10000 ms,
    // a report 3000 ms after the last reply arms the timer, while one at 12000 ms opens the box.
    if (sinceLastReply.elapsed() < timing.quietWindowMs) {
        wizard->showInitPage();
        // An armed timer is not restarted, so repeated reports do not push the retry further back.
        if (!retryTimer->isActive())
            retryTimer->start(timing.retryDelayMs);
        return;
    }
    // Past the window, no silent retry runs while the box waits for the user.
    retryTimer->stop();
    retryBoxOpen = true;
    runServiceRetryBox();
    retryBoxOpen = false;
    // The clock restarts so the next outage gets a fresh quiet window before another box.
    sinceLastReply.restart();
    wizard->showInitPage();
    send(statusRequest());
}
