/*
 * The agent's top-level window. It builds a PageStack of seven pages once and switches between
 * them through the show methods, which outside code calls as the service answers. It also owns an
 * edit dialog, created on first use and reused, and two loading cards, one over the window and one
 * over the dialog, each created once. F1 opens help on the current page's topic, and closing the
 * window, Escape included, quits the application.
 */
#include "wizard.h"

#include "global-connecter.h"
#include "ui-strings.h"
#include "aerum-connect-page.h"
#include "aerum-loading-frame.h"
#include "edit-connection-info-dialog.h"
#include "init-page.h"
#include "ldap-info-page.h"
#include "page-help.h"
#include "page-parts.h"
#include "page-stack.h"
#include "summary-page.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "sheets/mask.h"

namespace {

// A dialog-type window with title, system menu, minimise and close buttons and
// no maximise button.
constexpr Qt::WindowFlags kWindowFlags = Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                                         | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;

} // namespace

// Each widget is created in its final place: with style sheets in force, moving
// a built widget to another parent or changing the window's flags afterwards
// polishes its whole tree again, a large part of the window's start-up cost.
Wizard::Wizard(QWidget *parent)
    : QWidget(parent, kWindowFlags)
{
    // Pages are created with the stack as their parent, as the constructor's comment requires.
    pageStack = new PageStack(this);
    pageStack->setContentsMargins(0, 0, 0, 0);

    initPage = new InitPage(pageStack);
    ldapInfoPage = new LDAPInfoPage(pageStack);
    connectPage = new AerumConnectPage(pageStack);
    connectedPage = new SummaryPage(pageStack, SummaryVariant::Connected);
    approvalRequiredPage = new SummaryPage(pageStack, SummaryVariant::ApprovalRequired);
    disconnectedPage = new SummaryPage(pageStack, SummaryVariant::Disconnected);
    ldapServerOfflinePage = new SummaryPage(pageStack, SummaryVariant::LdapServerOffline);
    PageParts::setObjectNames({{initPage, "init"},
                               {ldapInfoPage, "ldapInfo"},
                               {connectPage, "connect"},
                               {connectedPage, "connected"},
                               {approvalRequiredPage, "approvalRequired"},
                               {disconnectedPage, "disconnected"},
                               {ldapServerOfflinePage, "ldapServerOffline"}});

    // The stack's indices follow this order, not the order of creation; pages are switched by
    // pointer, so no index is relied on.
    for (QWidget *page : std::initializer_list<QWidget *>{initPage, ldapInfoPage, connectPage, disconnectedPage,
                                                          approvalRequiredPage, connectedPage, ldapServerOfflinePage})
        pageStack->addWidget(page);
    // The init page shows first.
    pageStack->setCurrentWidget(initPage);

    auto *layout = new QVBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(pageStack);

    QPalette white = palette();
    white.setColor(QPalette::All, QPalette::Window, QColor(255, 255, 255, 255));
    setPalette(white);
    // Without auto-fill the white window colour of the palette would not be painted.
    setAutoFillBackground(true);
    setLayout(layout);

    // Emitting sigConnectServiceDone stops whichever loading cards exist.
    connect(this, &Wizard::sigConnectServiceDone, this, &Wizard::slotConnectServiceDone);
    // Relays queries to the global connecter's signal of the same signature.
    connect(this, SIGNAL(sigQueryService(const QObject *, Json::Value)), GlobalConnecter::getInstance(),
            SIGNAL(sigQueryService(const QObject *, Json::Value)));

    // The product name stays the same in every language.
    setWindowTitle(QStringLiteral("Aerum Identity LDAP Sync Agent"));
    // Set before the window is shown; it blocks input to the application's other windows.
    setWindowModality(Qt::ApplicationModal);
    // The lambda captures `this`, so the topic is computed at each F1 press.
    PageHelp::install(this, [this] { return helpTopic(); });
}

QString Wizard::helpTopic() const
{
    const QWidget *page = pageStack->currentWidget();
    if (page == ldapInfoPage)
        return QString::fromLatin1(PageHelp::kLdapSettings);
    if (page == connectPage || page == approvalRequiredPage)
        return QString::fromLatin1(PageHelp::kConnectKey);
    // The other summaries, and the wait for the service before them.
    return QString::fromLatin1(PageHelp::kConnectionStatus);
}

void Wizard::showInitPage()
{
    pageStack->setCurrentWidget(initPage);
}

void Wizard::showLdapInfoPage(bool showWarning, int field)
{
    // Fields are reset only when arriving, so a repeat call that just adds a warning keeps what
    // the user typed.
    const bool entering = pageStack->currentWidget() != ldapInfoPage;
    if (entering)
        ldapInfoPage->resetFields();
    pageStack->setCurrentWidget(ldapInfoPage);
    // A form that appears takes the keyboard in its first box; a warning then
    // moves it to the rejected field.
    if (entering)
        ldapInfoPage->focusFirstField();
    // Last, so the warning's focus on the rejected field overrides the first-box focus: on a fresh
    // entry with field 2, the form resets, focuses box 0, then marks and focuses box 2.
    if (showWarning)
        ldapInfoPage->showFieldWarning(field);
}

void Wizard::showConnectPage(bool showWarning, int field)
{
    // Same order as the LDAP form: reset on entry, switch, focus the first field, then the
    // warning.
    const bool entering = pageStack->currentWidget() != connectPage;
    if (entering)
        connectPage->resetFields();
    pageStack->setCurrentWidget(connectPage);
    if (entering)
        connectPage->focusFirstField();
    if (showWarning)
        connectPage->showFieldWarning(field);
}

void Wizard::showSummary(int variant, const QString &text, bool quotaExceeded, bool restricted)
{
    SummaryPage *page = nullptr;
    switch (variant) {
    case SummaryVariant::Connected:
        page = connectedPage;
        break;
    case SummaryVariant::ApprovalRequired:
        page = approvalRequiredPage;
        break;
    case SummaryVariant::Disconnected:
        page = disconnectedPage;
        break;
    case SummaryVariant::LdapServerOffline:
        page = ldapServerOfflinePage;
        break;
    default:
        return;
    }
    // Only the Connected page shows the two warnings.
    if (variant != SummaryVariant::Connected)
        quotaExceeded = restricted = false;
    // The page is made current before it is filled.
    pageStack->setCurrentWidget(page);
    page->updateStatus(variant, text, quotaExceeded, restricted);
}

AerumLoadingFrame *Wizard::createLoadingCard(QWidget *host)
{
    auto *card = new AerumLoadingFrame(host);
    card->setText(uiString(UiText::DescWizardConnecting));
    card->setIcon(PageParts::squareImage("icon_agent", 16));
    // The mask dims `host` behind the card.
    OrvaMask::createMask(card, host, OrvaMask::dimColor());
    return card;
}

void Wizard::showLoading()
{
    const bool overDialog = editDialog && editDialog->isVisible();
    // A reference to the member itself, so a card created below is stored in the right field and
    // reused next time.
    AerumLoadingFrame *&card = overDialog ? dialogLoadingCard : wizardLoadingCard;
    if (!card)
        card = createLoadingCard(overDialog ? static_cast<QWidget *>(editDialog) : this);
    // Runs the card on every call, whether it was just created or reused.
    card->runCard();
}

void Wizard::slotConnectServiceDone()
{
    // Both are stopped: the service may answer while either one is running.
    if (wizardLoadingCard)
        wizardLoadingCard->stopCard();
    if (dialogLoadingCard)
        dialogLoadingCard->stopCard();
}

void Wizard::openEditDialog()
{
    if (!editDialog)
        editDialog = new EditConnectionInfoDialog(this);
    // Each opening starts with the dialog idle and the keyboard in its first field.
    editDialog->setBusy(false);
    editDialog->focusFirstField();
    // Blocks in a nested event loop until the dialog closes; acceptEditDialog ends it from
    // outside.
    editDialog->exec();
}

void Wizard::acceptEditDialog()
{
    if (editDialog)
        editDialog->accept();
}

QWidget *Wizard::activeWindow()
{
    // Callers get the window the user is looking at, so what they show appears over it.
    if (editDialog && editDialog->isVisible())
        return editDialog;
    return this;
}

// These dialog calls do nothing before the first openEditDialog.
void Wizard::setEditDialogBusy(bool busy)
{
    if (editDialog)
        editDialog->setBusy(busy);
}

void Wizard::showEditDialogWarning(int field)
{
    if (editDialog)
        editDialog->showFieldWarning(field);
}

void Wizard::setEditDialogInfo(const QString &host, const QString &basedn, const QString &binddn, const QString &port,
                               bool isLdaps)
{
    if (editDialog)
        editDialog->setLdapInfo(host, basedn, binddn, port, isLdaps);
}

void Wizard::keyPressEvent(QKeyEvent *event)
{
    // Escape closes (and so ends) the agent; every other key is swallowed.
    if (event->key() == Qt::Key_Escape)
        close();
}

void Wizard::closeEvent(QCloseEvent *event)
{
    // After the window closes, the whole application quits.
    QWidget::closeEvent(event);
    QCoreApplication::quit();
}
