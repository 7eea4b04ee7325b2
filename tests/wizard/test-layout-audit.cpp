/*
 * Checks the agent's windows with auditLayout for clipped text, children reaching outside their
 * parent and controls lying on each other. The first test plants one fault in a small hand-built
 * window and expects exactly one matching finding, or none for the overlap the audit allows. The
 * second drives a real Wizard through its pages, loading card, message and input sheets and edit
 * dialog, for every shipped language at each DPI factor, and gathers all findings in an Audit
 * before failing on any. Steps that block in their own event loop are inspected through
 * fromInside. The last test checks that field warnings on never-shown pages see captions already
 * widened for French.
 */
#include <QtTest>

#include "test-main.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QTimer>

#include <functional>
#include <memory>

#include "agent-ui-fixture.h"
#include "aerum-connect-page.h"
#include "aerum-loading-frame.h"
#include "dpi-factor.h"
#include "layout-audit.h"
#include "ldap-info-page.h"
#include "modal-rescue.h"
#include "page-parts.h"
#include "ts-file.h"
#include "ui-environment.h"
#include "ui-strings.h"
#include "wizard-codes.h"
#include "wizard.h"

#include "services/component-strings.h"
#include "services/dpi-info.h"
#include "sheets/input-sheet.h"
#include "sheets/mask.h"
#include "sheets/message-sheet.h"

namespace {

// The DPI factors every window is audited at. LAYOUT_AUDIT_FACTOR keeps only the factor that
// compares equal to its value, for example "1.5".
const double kFactors[] = {1.0, 1.25, 1.5, 2.0};

// Runs `wait`, which returns only from an event loop of its own, and does
// `inside` from within that loop; `inside` must end the wait.
void fromInside(QObject *context, const std::function<void()> &wait, const std::function<void()> &inside)
{
    // A zero-delay single shot is only delivered once an event loop runs, so `inside` fires from
    // within the loop that `wait` starts. Because it is tied to `context`, it is dropped if that
    // object is destroyed first. If `inside` does not end the wait, the test never returns.
    QTimer::singleShot(0, context, inside);
    wait();
}

// Every look at a window of one language and factor, its findings named
// after the screen they were seen on.
class Audit
{
public:
    // Adds one entry per finding, each prefixed with the screen name, for example "connect page:
    // ...". Entries from every look pile up in the same list.
    void look(const QString &screen, QWidget *root)
    {
        // Texts set just now ask for a new layout by a posted event.
        QApplication::processEvents();
        // The audit runs only after pending events are handled, so the geometry it reads matches
        // the texts just set.
        for (const QString &finding : auditLayout(root))
            findings << screen + ": " + finding;
    }

    // Lays the mask over the wizard beneath the sheet and shows the sheet. It then audits from the
    // sheet's parent widget, so the sheet is judged among what surrounds it and not on its own.
    // The caller must quit the sheet before building the next one.
    void lookUnderSheet(const QString &screen, Wizard &wizard, OrvaSheet &sheet)
    {
        OrvaMask::createMask(&sheet, &wizard, OrvaMask::dimColor());
        sheet.showSheet();
        look(screen, sheet.parentWidget());
    }

    QStringList findings;
};

// Audits each page first in its plain call and then in every warning state the test raises. The
// LDAP form gets one look per field index from 0 to LdapField::Count - 1.
void lookAtPages(Audit &audit, Wizard &wizard)
{
    wizard.showInitPage();
    audit.look("initialisation", &wizard);

    wizard.showLdapInfoPage(false, LdapField::Count);
    audit.look("LDAP form", &wizard);
    for (int field = 0; field < LdapField::Count; ++field) {
        wizard.showLdapInfoPage(true, field);
        audit.look(QStringLiteral("LDAP form, warning at field %1").arg(field), &wizard);
    }

    wizard.showConnectPage(false, ConnectField::Count);
    audit.look("connect page", &wizard);
    wizard.showConnectPage(true, ConnectField::ServerDisplayName);
    audit.look("connect page, name refused", &wizard);
    wizard.showConnectPage(true, ConnectField::ConnectKey);
    audit.look("connect page, key missing", &wizard);
    // With text now in the key box, the same ConnectKey warning call shows the "refused" state
    // instead of the "missing" state audited just before.
    wizard.findChild<QLineEdit *>("connectKey")->setText("DEMO-CONNECT-KEY");
    wizard.showConnectPage(true, ConnectField::ConnectKey);
    audit.look("connect page, key refused", &wizard);

    // Only the disconnected and LDAP-unreachable summaries are given this last-connect time. The
    // other summaries get an empty string.
    const QString lastConnect = QStringLiteral("2026/12/05 11:30:00");
    // The quota and restriction flags are audited one at a time, each in its own Connected look.
    wizard.showSummary(SummaryVariant::Connected, QString(), true, false);
    audit.look("connected, quota exceeded", &wizard);
    wizard.showSummary(SummaryVariant::Connected, QString(), false, true);
    audit.look("connected, restricted", &wizard);
    wizard.showSummary(SummaryVariant::ApprovalRequired, QString(), false, false);
    audit.look("approval required", &wizard);
    wizard.showSummary(SummaryVariant::Disconnected, lastConnect, false, false);
    audit.look("disconnected", &wizard);
    wizard.showSummary(SummaryVariant::LdapServerOffline, lastConnect, false, false);
    audit.look("LDAP server unreachable", &wizard);
}

void lookAtCardsAndSheets(Audit &audit, Wizard &wizard)
{
    // showLoading returns only from its own loop. The loading card, found as the loading frame's
    // parent, is audited from inside that loop, and the emitted signal ends the wait.
    fromInside(
        &wizard, [&] { wizard.showLoading(); },
        [&] {
            audit.look("loading card", wizard.findChild<AerumLoadingFrame *>()->parentWidget());
            emit wizard.sigConnectServiceDone();
        });

    // The warnings the agent itself lays over its window.
    for (int message : {UiText::ErrLdapAuthFailed, UiText::ErrQueryServiceFailed, UiText::RestrictionModeDesc}) {
        // Each sheet lives on the stack and is quit before the next one is built, so only one
        // sheet lies over the wizard at a time. The screen name carries the numeric message id.
        OrvaMessageSheet sheet(OrvaMessageSheet::Warning, &wizard, true);
        PageParts::prepareWarningSheet(sheet, message);
        audit.lookUnderSheet(QStringLiteral("warning sheet %1").arg(message), wizard, sheet);
        sheet.quit();
    }

    // Each kind of the library's sheets, speaking the agent's language.
    const QString text = uiString(UiText::ErrorSystem);
    const QString detail = uiString(UiText::ErrLdapAuthFailed);
    // Every listed message-sheet type is shown with the same caption and detail, so differences in
    // findings come from the type's own layout.
    for (auto type : {OrvaMessageSheet::Information, OrvaMessageSheet::Warning, OrvaMessageSheet::Confirm,
                      OrvaMessageSheet::ConfirmReset, OrvaMessageSheet::Upgrading, OrvaMessageSheet::WarningConfirm}) {
        OrvaMessageSheet sheet(type, text, detail, &wizard, true);
        // Only WarningConfirm gets the double-confirm check box, so that extra row is audited as
        // well.
        if (type == OrvaMessageSheet::WarningConfirm)
            sheet.setDoubleConfirmCheckBox(true, uiString(UiText::WaitApprovedDesc));
        audit.lookUnderSheet(QStringLiteral("message sheet of type %1").arg(int(type)), wizard, sheet);
        sheet.quit();
    }
    // The input sheet is audited with the server display-name caption and quit in the same way.
    OrvaInputSheet input(uiString(UiText::ServerDisplayName), &wizard);
    audit.lookUnderSheet("input sheet", wizard, input);
    input.quit();
}

void lookAtEditDialog(Audit &audit, Wizard &wizard)
{
    // openEditDialog returns only when the dialog closes. From inside it, the dialog is filled
    // with sample LDAP values and given a password warning, and the active window is audited.
    // Accepting it then ends the wait.
    fromInside(
        &wizard, [&] { wizard.openEditDialog(); },
        [&] {
            wizard.setEditDialogInfo("10.0.4.21", "dc=example,dc=corp,dc=local",
                                     "cn=administrator,dc=example,dc=corp,dc=local", "389", false);
            wizard.showEditDialogWarning(LdapField::Password);
            audit.look("edit dialog", wizard.activeWindow());
            wizard.acceptEditDialog();
        });
}

} // namespace

// Holds one fixture for all slots. Its data path is where initTestCase writes the domain file the
// Connected page reads.
class TestLayoutAudit : public QObject
{
    Q_OBJECT
private:
    AgentUiFixture fixture;

private slots:
    void initTestCase()
    {
        // The Connected page builds its portal link from the domain file.
        QFile domain(fixture.dataPath("domain"));
        // A write that returns 0 or -1, or a failed open, stops the whole test case before any
        // window is built.
        QVERIFY(domain.open(QIODevice::WriteOnly) && domain.write("portal.example.com\n") > 0);
    }

    // The audit itself: each kind of fault in a small window, and the one
    // overlap it lets pass.
    void auditFindsWhatItLooksFor_data()
    {
        // Each row names a fault to plant and a text that the single finding must contain. An
        // empty expected text means the audit must report nothing.
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("expected");
        QTest::newRow("clipped caption") << "label"
                                         << "text needs";
        QTest::newRow("clipped wrapped text") << "wrapped"
                                              << "text needs";
        QTest::newRow("clipped button caption") << "button"
                                                << "text needs";
        QTest::newRow("outside its parent") << "outside"
                                            << "reaches outside";
        QTest::newRow("two boxes on each other") << "overlap"
                                                 << "overlaps";
        QTest::newRow("floating warning over a button") << "warning over button"
                                                        << "overlaps";
        // This is the one overlap the audit lets pass: the same floating label over a line edit
        // instead of a button.
        QTest::newRow("floating warning over a box") << "warning over box"
                                                     << "";
    }
    void auditFindsWhatItLooksFor()
    {
        QFETCH(QString, fault);
        QFETCH(QString, expected);
        // Held for the whole function, so the fixed pixel sizes below are used at factor 1.0.
        const DpiFactor scale(1.0);
        QWidget window;
        window.resize(400, 300);
        // The layout places only the widget under the warning. Every other row sets its sizes or
        // geometry by hand.
        auto *layout = new QVBoxLayout(&window);
        const QString longText = "A caption far longer than the room it has been given";
        if (fault == "label") {
            auto *label = new QLabel(longText, &window);
            // 60 by 20 pixels is far narrower than the caption needs, so exactly one clipping
            // finding is expected.
            label->setFixedSize(60, 20);
        } else if (fault == "wrapped") {
            auto *label = new QLabel(longText + ", wrapped over several lines", &window);
            label->setWordWrap(true);
            label->setFixedSize(100, 20);
        } else if (fault == "button") {
            (new QPushButton(longText, &window))->setFixedSize(60, 30);
        } else if (fault == "outside") {
            // The child is 60 wide at x = 80 inside a 100-wide parent. It ends at x = 140, which
            // is 40 px beyond the parent's edge.
            auto *child = new QLineEdit(new QWidget(&window));
            child->parentWidget()->setGeometry(0, 0, 100, 40);
            child->setGeometry(80, 0, 60, 30);
        } else if (fault == "overlap") {
            (new QLineEdit(&window))->setGeometry(10, 10, 100, 30);
            (new QLineEdit(&window))->setGeometry(50, 20, 100, 30);
        } else {
            // Both warning rows build the same named label over a laid-out widget. Only what lies
            // underneath changes the expected result.
            QWidget *under = fault == "warning over box" ? static_cast<QWidget *>(new QLineEdit)
                                                         : new QPushButton("Next");
            layout->addWidget(under);
            auto *warning = new QLabel("Warning", &window);
            warning->setObjectName("warning");
            // The window is shown first so the layout has given `under` its geometry. The warning
            // then covers it, shifted 10 px right.
            window.show();
            warning->setGeometry(under->geometry().adjusted(10, 0, 0, 0));
        }
        window.show();

        // The failure message lists every finding so a wrong count can be read directly.
        const QStringList findings = auditLayout(&window);
        if (expected.isEmpty())
            QVERIFY2(findings.isEmpty(), qPrintable(findings.join('\n')));
        else
            QVERIFY2(findings.size() == 1 && findings[0].contains(expected), qPrintable(findings.join('\n')));
    }

    // Every window the agent shows, in each language at each DPI factor:
    // texts fit, nothing leaves its place, no two controls overlap. The
    // factors can be split over several runs by LAYOUT_AUDIT_FACTOR.
    void everyWindow_data()
    {
        QTest::addColumn<double>("factor");
        QTest::addColumn<QString>("language");
        // Read once per data build. Each CI run can audit one factor while the language rows stay
        // complete.
        const QByteArray only = qgetenv("LAYOUT_AUDIT_FACTOR");
        for (double factor : kFactors) {
            // A value that does not parse converts to 0, which matches no factor, so no rows are
            // added at all.
            if (!only.isEmpty() && only.toDouble() != factor)
                continue;
            for (const QString &language : kShippedLanguages)
                QTest::addRow("%.2f %s", factor, qPrintable(language)) << factor << language;
        }
    }
    void everyWindow()
    {
        QFETCH(double, factor);
        QFETCH(QString, language);
        const DpiFactor scale(factor);
        // The translator stays installed until the test function returns.
        const std::unique_ptr<QTranslator> translator = installUiLanguage(language);
        // Point sizes grow with the screen's DPI as pixel sizes do with the factor.
        QFont font = QApplication::font();
        // Point sizes are scaled to match pixel sizes, for example 9 pt becomes 13.5 pt at factor
        // 1.5.
        font.setPointSizeF(font.pointSizeF() * factor);
        QApplication::setFont(font);
        completeUiEnvironment();
        // The library's other sheets take these captions from their program.
        ComponentStrings::getInstance().installStrings(
            {{"cancel", uiString(UiText::BtnCancel)}, {"reset", "Reset"}, {"wizard_client_upgrade", "Upgrade"}});
        ModalRescue rescue;

        Wizard wizard;
        // The wizard is fixed at the design size scaled by the current factor, so pages cannot
        // grow to hide clipping.
        wizard.setFixedSize(DPIinfo::getInstance().scaled(Wizard::kDesignWidth),
                            DPIinfo::getInstance().scaled(Wizard::kDesignHeight));
        wizard.show();
        Audit audit;
        lookAtPages(audit, wizard);
        lookAtCardsAndSheets(audit, wizard);
        lookAtEditDialog(audit, wizard);
        RETURN_IF_FAILED();
        // One line each: a long list would be cut short inside the failure message.
        for (const QString &finding : audit.findings)
            qWarning().noquote() << finding;
        QVERIFY2(audit.findings.isEmpty(), qPrintable(QStringLiteral("%1 findings").arg(audit.findings.size())));
    }

    // Pages fit their captions when they first show; a warning put on a page
    // that has never been shown must still stand beside boxes placed by
    // captions that fit. French captions need more than the design width.
    void warningOnAPageNeverShownSeesFittedCaptions_data()
    {
        // Each row builds one kind of page on its own, without the wizard, and never shows it.
        QTest::addColumn<bool>("ldapPage");
        QTest::newRow("LDAP page") << true;
        QTest::newRow("connect page") << false;
    }
    void warningOnAPageNeverShownSeesFittedCaptions()
    {
        QFETCH(bool, ldapPage);
        const DpiFactor scale(1.0);
        const std::unique_ptr<QTranslator> translator = installUiLanguage(QStringLiteral("fre"));
        std::unique_ptr<QWidget> page;
        if (ldapPage)
            page = std::make_unique<LDAPInfoPage>();
        else
            page = std::make_unique<AerumConnectPage>();
        // The page is resized but not shown, so only caption fitting done before the first show
        // can place the boxes.
        page->resize(Wizard::kDesignWidth, Wizard::kDesignHeight);
        // The warning goes on field 0, beside the first box.
        if (ldapPage)
            static_cast<LDAPInfoPage *>(page.get())->showFieldWarning(0);
        else
            static_cast<AerumConnectPage *>(page.get())->showFieldWarning(0);

        int fitted = 0;
        for (QLabel *caption : page->findChildren<QLabel *>()) {
            // Only captions carrying span markup count as fitted captions. Plain labels, including
            // the warning itself, are skipped.
            if (!caption->text().contains(QLatin1String("<span")))
                continue;
            // Each counted caption must be at least as wide as PageParts reports it needs. The
            // failure message names the caption's text.
            QVERIFY2(caption->width() >= PageParts::captionWidth(caption), qPrintable(caption->text()));
            ++fitted;
        }
        // At least two captions must have been checked, so the test cannot pass on a page with
        // none.
        QVERIFY(fitted >= 2);
    }
};

LODESTAR_TEST_MAIN(TestLayoutAudit)
#include "test-layout-audit.moc"
