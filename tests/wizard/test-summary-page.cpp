/*
 * Qt Test cases for SummaryPage: each test may write a domain file into the fixture's data
 * directory, builds a page for one variant, calls updateStatus, then checks child labels by object
 * name, the URLs handed to the desktop, the log file or the signal on the GlobalConnecter hub.
 * UrlCatcher takes over the https, http and file handlers, so a link the page opens is recorded
 * and no browser starts. cleanup runs after every test. It deletes the domain file and sends
 * logging nowhere, so no test depends on the order the tests run in.
 */
#include <QtTest>

#include "test-main.h"

#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>

#include "agent-ui-fixture.h"
#include "file-logger.h"
#include "global-connecter.h"
#include "summary-page.h"

namespace {

// Gives null when no QLabel has that object name, so the names quota, restricted and description
// used below must match the ones the page sets.
QLabel *child(const SummaryPage &page, const char *name)
{
    return page.findChild<QLabel *>(name);
}

// Takes the URLs the page hands to the desktop instead of a browser.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    // setUrlHandler calls the slot by its name, which is why open is declared under public slots;
    // a later catcher replaces this one for the same scheme.
    UrlCatcher()
    {
        for (const char *scheme : {"https", "http", "file"})
            QDesktopServices::setUrlHandler(scheme, this, "open");
    }
    // Unregisters all three schemes, so a catcher that has gone out of scope is never called by a
    // later openUrl.
    ~UrlCatcher() override
    {
        for (const char *scheme : {"https", "http", "file"})
            QDesktopServices::unsetUrlHandler(scheme);
    }
    // Every URL received, in arrival order; a test compares the whole list, so a second open of
    // the same address makes it fail.
    QList<QUrl> opened;

public slots:
    void open(const QUrl &url) { opened << url; }
};

} // namespace

class TestSummaryPage : public QObject
{
    Q_OBJECT
private:
    AgentUiFixture fixture;

    // The QFile closes when it goes out of scope, so the content is on disk before the page that a
    // test builds next reads it.
    void writeDomainFile(const QByteArray &content)
    {
        QFile file(fixture.dataPath("domain"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

private slots:
    // Resetting logging closes the log file that missingDomainFileGivesNoAddressAndOneLogLine
    // opened inside the fixture directory.
    void cleanup()
    {
        QFile::remove(fixture.dataPath("domain"));
        logInit(LogToNothing, "", "", 50, 1, kLogDefaultComponent);
    }

    void portalAddressUsesTheFirstLineOnly()
    {
        writeDomainFile("portal.example.net\nsecond.example.net\n");
        SummaryPage page(nullptr, SummaryVariant::Connected);
        QCOMPARE(page.getUrl(), QStringLiteral("https://portal.example.net/admin/ldap-sync"));
    }

    void missingDomainFileGivesNoAddressAndOneLogLine()
    {
        const QString logFile = fixture.dataPath("ui.txt");
        // A result of 0 means the agent log file is open, so the page's error line lands in
        // ui.txt.
        QCOMPARE(logInitAgentFile(logFile.toStdString()), 0);
        SummaryPage page(nullptr, SummaryVariant::Connected);

        QCOMPARE(page.getUrl(), QString());

        QFile log(logFile);
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(log.readAll());
        // Building the page and calling getUrl together must leave exactly one open-failure line.
        QCOMPARE(text.count("getUrl: Open file"), 1);
        QVERIFY(text.contains(
            QRegularExpression("\\[ERROR\\]\\[summary-page\\.cpp:\\d+\\] getUrl: Open file .*domain failed")));
    }

    void connectedShowsAtMostOneWarning_data()
    {
        QTest::addColumn<bool>("quotaExceeded");
        QTest::addColumn<bool>("restricted");
        QTest::addColumn<bool>("quotaShown");
        QTest::addColumn<bool>("restrictedShown");
        // One row per combination of the two flags; when both are set, only the restricted warning
        // may show.
        QTest::newRow("neither") << false << false << false << false;
        QTest::newRow("quota") << true << false << true << false;
        QTest::newRow("restricted") << false << true << false << true;
        QTest::newRow("both: restricted wins") << true << true << false << true;
    }
    void connectedShowsAtMostOneWarning()
    {
        QFETCH(bool, quotaExceeded);
        QFETCH(bool, restricted);
        QFETCH(bool, quotaShown);
        QFETCH(bool, restrictedShown);
        writeDomainFile("portal.example.net\n");
        SummaryPage page(nullptr, SummaryVariant::Connected);
        // Start from the opposite state, so a warning that is never touched shows up as a fault.
        page.updateStatus(SummaryVariant::Connected, QString(), !quotaShown, !restrictedShown);

        page.updateStatus(SummaryVariant::Connected, QString(), quotaExceeded, restricted);

        // isHidden and not isVisible, because the page is never shown and isVisible is false for
        // every widget in it.
        QCOMPARE(!child(page, "quota")->isHidden(), quotaShown);
        QCOMPARE(!child(page, "restricted")->isHidden(), restrictedShown);
        QVERIFY(child(page, "description")->text().contains("href=\"https://portal.example.net/admin/ldap-sync\""));
    }

    void connectedTitleEndsWithTheMark()
    {
        // No domain file is written here, so the title must appear even without a portal address.
        SummaryPage page(nullptr, SummaryVariant::Connected);
        QStringList texts;
        for (QLabel *label : page.findChildren<QLabel *>())
            texts << label->text();
        QVERIFY(texts.contains(QStringLiteral("Connected!")));
    }

    // Each update rebuilds the click handler; more than one would open the portal twice.
    void approveOpensThePortalOnceAfterRepeatedUpdates()
    {
        // Without the domain file, approve would have no address to open.
        writeDomainFile("portal.example.net\n");
        UrlCatcher catcher;
        SummaryPage page(nullptr, SummaryVariant::ApprovalRequired);
        for (int i = 0; i < 3; ++i)
            page.updateStatus(SummaryVariant::ApprovalRequired, QString(), false, false);

        // The button is found by its object name; a page without an approve child would hand a
        // null pointer to mouseClick.
        QTest::mouseClick(page.findChild<QPushButton *>("approve"), Qt::LeftButton);

        QCOMPARE(catcher.opened, QList<QUrl>{QUrl("https://portal.example.net/admin/ldap-sync")});
    }

    void disconnectedPutsTheTimeIntoTheText()
    {
        SummaryPage page(nullptr, SummaryVariant::Disconnected);
        // The time string goes into the description unchanged.
        page.updateStatus(SummaryVariant::Disconnected, "2024.03.05 14:07:09", false, false);
        QCOMPARE(child(page, "description")->text(),
                 QStringLiteral("The server last connected at 2024.03.05 14:07:09. To restore the connection, check "
                                "the network settings or reinstall Aerum Identity LDAP Sync on the server."));
    }

    void editLinkAsksForTheDialogAndNeverOpensABrowser()
    {
        UrlCatcher catcher;
        SummaryPage page(nullptr, SummaryVariant::LdapServerOffline);
        page.updateStatus(SummaryVariant::LdapServerOffline, "2024.03.05 14:07:09", false, false);
        QLabel *description = child(page, "description");
        QVERIFY(description->text().startsWith("The server was last connected at 2024.03.05 14:07:09."));
        QVERIFY(description->text().contains("href=\"editconn\""));
        // With external links off, QLabel emits linkActivated instead of opening the href itself.
        QVERIFY(!description->openExternalLinks());
        QSignalSpy atHub(GlobalConnecter::getInstance(), &GlobalConnecter::sigOpenEditConnectionInfo);

        // Emitting directly stands in for a click on the link and needs no shown window.
        emit description->linkActivated("editconn");

        QCOMPARE(atHub.count(), 1);
        QVERIFY(catcher.opened.isEmpty());
    }

    void unknownVariantBuildsABareWidget()
    {
        // Variant 7 matches no named variant. Such a page must have no child widgets, and
        // updateStatus with every flag set must still return without touching any.
        SummaryPage page(nullptr, 7);
        QVERIFY(page.findChildren<QWidget *>().isEmpty());
        page.updateStatus(7, "x", true, true);
    }
};

LODESTAR_TEST_MAIN(TestSummaryPage)
#include "test-summary-page.moc"
