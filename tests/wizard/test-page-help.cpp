/*
 * Tests F1 help. On each wizard page and in the edit dialog, F1 must open exactly one
 * application-modal HelpWindow as a direct child of the active window, and its title must settle
 * on the page's topic. init points the knowledge base at a refusing address so the offline help
 * answers, and cleanup clears that address and returns to English so no test leaks into the next.
 * speak replaces the single translator member. The last test uses a loopback server that answers
 * 404 to check the language and link the online lookup sends.
 */
#include <QtTest>

#include "test-main.h"

#include <QUrlQuery>

#include "agent-ui-fixture.h"
#include "edit-connection-info-dialog.h"
#include "loopback-http-server.h"
#include "modal-rescue.h"
#include "ts-file.h"
#include "wizard.h"

#include "help/help-window.h"
#include "help/knowledge-base.h"

namespace {

const QString kKnowledgeBasePath = "/cgi/knowledgebase/";
// Offline help comes at once from a refused address; this only keeps a
// broken build from hanging.
constexpr int kSettle = 20000;

// EditDialog has no page of its own: showPage shows the LDAP-offline summary for it, and the test
// then opens the dialog.
enum Page { Init, LdapForm, ConnectPage, ApprovalRequired, Connected, Disconnected, LdapServerOffline, EditDialog };

// The topics' titles as the offline help gives them.
struct Titles
{
    QString ldapSettings, connectKey, connectionStatus;
};
// Japanese rows expect these English titles, because its offline help is English.
const Titles kEnglish{"LDAP connection settings", "Connecting this server to Aerum Identity", "The connection status"};
const Titles kGerman{"LDAP-Verbindungseinstellungen", "Diesen Server mit Aerum Identity verbinden",
                     "Der Verbindungsstatus"};

void showPage(Wizard &wizard, Page page)
{
    switch (page) {
    case Init:
        wizard.showInitPage();
        break;
    case LdapForm:
        wizard.showLdapInfoPage(false, LdapField::Count);
        break;
    case ConnectPage:
        wizard.showConnectPage(false, ConnectField::Count);
        break;
    case ApprovalRequired:
        wizard.showSummary(SummaryVariant::ApprovalRequired, QString(), false, false);
        break;
    case Connected:
        wizard.showSummary(SummaryVariant::Connected, QString(), true, false);
        break;
    case Disconnected:
        wizard.showSummary(SummaryVariant::Disconnected, "2024.05.01 10:00:00", false, false);
        break;
    case LdapServerOffline:
    // Falls through on purpose: the edit dialog is opened from the LDAP-server-offline summary.
    case EditDialog:
        wizard.showSummary(SummaryVariant::LdapServerOffline, "2024.05.01 10:00:00", false, false);
        break;
    }
}

// F1 pressed where the keyboard is in `window`; the help window it opened
// once it shows its topic, or null.
HelpWindow *pressF1(QWidget *window)
{
    // Makes the window active so the focus widget checked next belongs to it.
    QApplication::setActiveWindow(window);
    // The key goes to the focused widget only if it sits in this window. Otherwise it goes to the
    // window itself.
    QWidget *target = QApplication::focusWidget() && QApplication::focusWidget()->window() == window
                          ? QApplication::focusWidget()
                          : window;
    QTest::keyClick(target, Qt::Key_F1);
    // Direct children only. Zero or more than one help window gives null, so a window left from an
    // earlier press fails the check.
    const QList<HelpWindow *> opened = window->findChildren<HelpWindow *>(QString(), Qt::FindDirectChildrenOnly);
    return opened.size() == 1 ? opened.first() : nullptr;
}

} // namespace

Q_DECLARE_METATYPE(Page)

class TestPageHelp : public QObject
{
    Q_OBJECT
private:
    AgentUiFixture fixture;
    std::unique_ptr<QTranslator> translator;

    void speak(const QString &code)
    {
        // The old translator is destroyed before the new one is installed, so at most one is held
        // at a time.
        translator.reset();
        translator = installUiLanguage(code);
    }

private slots:
    // Runs before every test function, so offline help answers unless a test sets its own address.
    void init() { setKnowledgeBaseAddress(LoopbackHttpServer::refusingUrl(kKnowledgeBasePath)); }

    void cleanup()
    {
        setKnowledgeBaseAddress(QUrl());
        speak("enu");
    }

    void f1OpensThePagesTopic_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<Page>("page");
        QTest::addColumn<QString>("title");
        const QList<QPair<QString, Titles>> languages{{"enu", kEnglish}, {"ger", kGerman}, {"jpn", kEnglish}};
        for (const auto &[code, titles] : languages) {
            const auto row = [&](const char *name, Page page, const QString &title) {
                QTest::addRow("%s %s", qPrintable(code), name) << code << page << title;
            };
            row("initialisation", Init, titles.connectionStatus);
            row("LDAP form", LdapForm, titles.ldapSettings);
            row("connect page", ConnectPage, titles.connectKey);
            row("approval required", ApprovalRequired, titles.connectKey);
            row("connected", Connected, titles.connectionStatus);
            row("disconnected", Disconnected, titles.connectionStatus);
            row("LDAP server offline", LdapServerOffline, titles.connectionStatus);
            row("edit dialog", EditDialog, titles.ldapSettings);
        }
    }
    void f1OpensThePagesTopic()
    {
        QFETCH(QString, language);
        QFETCH(Page, page);
        QFETCH(QString, title);
        speak(language);
        Wizard wizard;
        wizard.show();
        QVERIFY(QTest::qWaitForWindowExposed(&wizard));
        showPage(wizard, page);

        if (page != EditDialog) {
            HelpWindow *help = pressF1(&wizard);
            QVERIFY(help);
            // The title may arrive after the window opens, so it is polled for up to kSettle.
            QTRY_COMPARE_WITH_TIMEOUT(help->windowTitle(), title, kSettle);
            QVERIFY(help->isVisible());
            QCOMPARE(help->windowModality(), Qt::ApplicationModal);
            // Closed, it goes; the next F1 opens a fresh one.
            QPointer<HelpWindow> closed = help;
            help->close();
            QTRY_VERIFY(!closed);
            return;
        }

        const ModalRescue rescue;
        QString shown;
        // openEditDialog blocks in the dialog's loop. This posted call presses F1 inside it and
        // records the title, then rejects the dialog so the call returns.
        QTimer::singleShot(0, &wizard, [&] {
            QWidget *dialog = wizard.activeWindow();
            HelpWindow *help = pressF1(dialog);
            QVERIFY(help);
            QTRY_VERIFY_WITH_TIMEOUT(!help->windowTitle().isEmpty(), kSettle);
            shown = help->windowTitle();
            help->close();
            static_cast<QDialog *>(dialog)->reject();
        });
        wizard.openEditDialog();
        RETURN_IF_FAILED();
        // The title is compared outside the lambda, where a failure still fails this test row.
        QCOMPARE(shown, title);
    }

    // Every language the agent ships tells screen readers about F1 in its own
    // words, and F1 shows a topic in each: German its own, the rest English.
    void everyLanguageAnnouncesAndOpensHelp_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString &code : kShippedLanguages)
            QTest::newRow(qPrintable(code)) << code;
    }
    void everyLanguageAnnouncesAndOpensHelp()
    {
        QFETCH(QString, language);
        speak(language);
        Wizard wizard;
        const QString description = wizard.accessibleDescription();
        QVERIFY2(description.contains("F1"), qPrintable(description));
        // For every language except English, the description must differ from the English
        // sentence.
        if (language != "enu")
            QVERIFY2(description != "Press F1 for help.", "not translated");
        EditConnectionInfoDialog dialog;
        // The edit dialog must announce F1 with the same words as the wizard.
        QCOMPARE(dialog.accessibleDescription(), description);

        wizard.show();
        QVERIFY(QTest::qWaitForWindowExposed(&wizard));
        showPage(wizard, LdapForm);
        HelpWindow *help = pressF1(&wizard);
        QVERIFY(help);
        // German expects its own title, and every other language expects the English one.
        QTRY_COMPARE_WITH_TIMEOUT(help->windowTitle(), language == "ger" ? kGerman.ldapSettings : kEnglish.ldapSettings,
                                  kSettle);
        help->close();
    }

    // Online, the knowledge base is asked in the agent's own language, even
    // one whose offline help is English.
    void knowledgeBaseIsAskedInTheAgentsLanguage()
    {
        // Answers 404, so the offline copy still supplies the title checked below.
        LoopbackHttpServer server; // answers 404: the offline copy follows
        QVERIFY(server.listen());
        setKnowledgeBaseAddress(server.url(kKnowledgeBasePath));
        speak("jpn");
        Wizard wizard;
        wizard.show();
        QVERIFY(QTest::qWaitForWindowExposed(&wizard));
        showPage(wizard, Disconnected);
        HelpWindow *help = pressF1(&wizard);
        QVERIFY(help);
        QTRY_COMPARE_WITH_TIMEOUT(help->windowTitle(), kEnglish.connectionStatus, kSettle);
        // Exactly one request is expected. Its query must carry the agent's code "jpn" and the
        // topic's page link.
        QCOMPARE(server.requests().size(), 1);
        const QUrlQuery query(QUrl(server.requests().first()));
        QCOMPARE(query.queryItemValue("lang"), QString("jpn"));
        QCOMPARE(query.queryItemValue("link"), QString("connection-status.html"));
        help->close();
    }
};

LODESTAR_TEST_MAIN(TestPageHelp)
#include "test-page-help.moc"
