/*
 * Tests the wizard's connect page: what its Connect and Back buttons emit through the
 * GlobalConnecter singleton, how showFieldWarning marks one box and places the warning, what a
 * click into a box and resetFields clear, and that the description opens its link itself. Widgets
 * are found by object name, so every test here depends on the page keeping the names
 * serverDisplayName, connectKey, warning, connect and back. The helpers return null when a name is
 * missing.
 */
#include <QtTest>

#include "test-main.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "agent-ui-fixture.h"
#include "global-connecter.h"
#include "aerum-connect-page.h"

namespace {

QLineEdit *nameBox(const AerumConnectPage &page)
{
    return page.findChild<QLineEdit *>("serverDisplayName");
}

QLineEdit *keyBox(const AerumConnectPage &page)
{
    return page.findChild<QLineEdit *>("connectKey");
}

QLabel *warning(const AerumConnectPage &page)
{
    return page.findChild<QLabel *>("warning");
}

QString sheet(const char *key)
{
    return getStyleSheet(key, false);
}

} // namespace

class TestAerumConnectPage : public QObject
{
    Q_OBJECT
private:
    // Constructed with the test object, before any slot runs, and kept for all of them.
    AgentUiFixture fixture;

private slots:
    void initTestCase()
    {
        // A missing key would leave expected and actual sheets both empty, and every style
        // comparison below would pass without testing anything.
        for (const char *key : {"connect_key_edit", "aerumconnect_edit", "edit_warn"})
            QVERIFY2(!sheet(key).isEmpty(), key);
    }

    void connectSendsBothTextsAsTyped_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("key");
        QTest::newRow("both empty") << QString() << QString();
        // Leading and trailing spaces must reach the signal untrimmed.
        QTest::newRow("spaces kept") << " dc01 "
                                     << "KEY-1234 ";
    }
    void connectSendsBothTextsAsTyped()
    {
        QFETCH(QString, name);
        QFETCH(QString, key);
        AerumConnectPage page;
        nameBox(page)->setText(name);
        keyBox(page)->setText(key);
        // The spy counts only emissions after its creation, so setting the texts above cannot be
        // counted.
        QSignalSpy atHub(GlobalConnecter::getInstance(), &GlobalConnecter::sigSendConnectKeyToService);

        QTest::mouseClick(page.findChild<QPushButton *>("connect"), Qt::LeftButton);

        // Exactly one emission: argument 0 is the name and argument 1 the key, both empty in the
        // first row.
        QCOMPARE(atHub.count(), 1);
        QCOMPARE(atHub[0][0].toString(), name);
        QCOMPARE(atHub[0][1].toString(), key);
    }

    // The LDAP page must be current before the reset request goes out.
    void backAsksForTheLdapPageBeforeTheReset()
    {
        AerumConnectPage page;
        QStringList order;
        GlobalConnecter *hub = GlobalConnecter::getInstance();
        // The receiver is the context of all three connections; when it goes out of scope at the
        // end of the test they are dropped, so later tests on the same singleton never append to
        // this list.
        QObject receiver;
        connect(hub, &GlobalConnecter::sigBackToLdapInfoPage, &receiver, [&] { order << "back"; });
        connect(hub, &GlobalConnecter::sigSendResetLdapInfoEventToService, &receiver, [&] { order << "reset"; });
        // Connect is watched too, so any emission of it caused by Back would show up in the order.
        connect(hub, &GlobalConnecter::sigSendConnectKeyToService, &receiver, [&] { order << "connect"; });

        QTest::mouseClick(page.findChild<QPushButton *>("back"), Qt::LeftButton);

        // Back then reset, and nothing else.
        QCOMPARE(order, QStringList({"back", "reset"}));
    }

    void fieldWarningSaysWhatIsWrongBesideItsBox_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        // Field 0 is the display name and 1 the connect key; for the key the text depends on
        // whether its box is empty.
        QTest::newRow("display name") << 0 << "KEY"
                                      << "This field is required.";
        QTest::newRow("connect key, empty box") << 1 << ""
                                                << "This field is required.";
        QTest::newRow("connect key, typed") << 1 << "KEY"
                                            << "The connect key is invalid.";
    }
    void fieldWarningSaysWhatIsWrongBesideItsBox()
    {
        QFETCH(int, field);
        QFETCH(QString, key);
        QFETCH(QString, text);
        AerumConnectPage page;
        // A fixed size gives the geometry checks below a known page rectangle.
        page.resize(900, 540);
        keyBox(page)->setText(key);

        page.showFieldWarning(field);

        QVERIFY(!warning(page)->isHidden());
        QCOMPARE(warning(page)->text(), text);
        // Only the named field gets the warning sheet; the other keeps connect_key_edit, the name
        // box included.
        QCOMPARE(nameBox(page)->styleSheet(), sheet(field == 0 ? "edit_warn" : "connect_key_edit"));
        QCOMPARE(keyBox(page)->styleSheet(), sheet(field == 1 ? "edit_warn" : "connect_key_edit"));
        // Right of its box on the same line: under the key box it hid Back
        // and Connect.
        const QRect placed = warning(page)->geometry();
        const QRect marked = (field == 0 ? nameBox(page) : keyBox(page))->geometry();
        // The warning starts right of the box's right edge, the two centres differ by at most 1
        // pixel vertically, and the warning lies wholly inside the page.
        QVERIFY(placed.left() > marked.right());
        QVERIFY(qAbs(placed.center().y() - marked.center().y()) <= 1);
        QVERIFY(page.rect().contains(placed));
        // The button's text in the failure message tells which one was covered.
        for (QPushButton *button : page.findChildren<QPushButton *>())
            QVERIFY2(!placed.intersects(button->geometry()), qPrintable(button->text()));
    }

    void unknownFieldShowsNothing()
    {
        AerumConnectPage page;
        // 2 matches no field: nothing is shown and the key box keeps its normal sheet.
        page.showFieldWarning(2);
        QVERIFY(warning(page)->isHidden());
        QCOMPARE(keyBox(page)->styleSheet(), sheet("connect_key_edit"));
    }

    void clickIntoEitherBoxClearsTheWarningButKeepsTexts()
    {
        AerumConnectPage page;
        // Shown and exposed so the mouse click below reaches a real window and moves focus.
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        nameBox(page)->setText("dc01");
        keyBox(page)->setText("KEY");
        page.showFieldWarning(1);

        // The warning is on the key box, yet a click into the name box clears it.
        QTest::mouseClick(nameBox(page), Qt::LeftButton);

        QVERIFY(warning(page)->isHidden());
        // After clearing, both boxes use aerumconnect_edit, not the connect_key_edit they were
        // built with.
        QCOMPARE(nameBox(page)->styleSheet(), sheet("aerumconnect_edit"));
        QCOMPARE(keyBox(page)->styleSheet(), sheet("aerumconnect_edit"));
        QCOMPARE(nameBox(page)->text(), QStringLiteral("dc01"));
        QCOMPARE(keyBox(page)->text(), QStringLiteral("KEY"));
    }

    void resetClearsBoxesButLeavesAVisibleWarning()
    {
        AerumConnectPage page;
        nameBox(page)->setText("dc01");
        keyBox(page)->setText("KEY");
        page.showFieldWarning(0);

        // resetFields empties the texts and restores the sheets but leaves the warning label
        // visible.
        page.resetFields();

        QVERIFY(nameBox(page)->text().isEmpty());
        QVERIFY(keyBox(page)->text().isEmpty());
        QCOMPARE(nameBox(page)->styleSheet(), sheet("aerumconnect_edit"));
        QCOMPARE(keyBox(page)->styleSheet(), sheet("aerumconnect_edit"));
        QVERIFY(!warning(page)->isHidden());
    }

    void descriptionLinksToTheKnowledgeBaseArticle()
    {
        AerumConnectPage page;
        QLabel *description = nullptr;
        // The last label containing an anchor tag is taken.
        for (QLabel *label : page.findChildren<QLabel *>())
            if (label->text().contains("<a "))
                description = label;
        QVERIFY(description);
        // With openExternalLinks set, QLabel opens the link itself rather than only emitting
        // linkActivated.
        QVERIFY(description->openExternalLinks());
        QVERIFY(description->text().contains(
            QRegularExpression("href=\"https://[^/\"]+/Aerum/tutorial/integrate_ldap_with_aerum_identity\"")));
    }
};

LODESTAR_TEST_MAIN(TestAerumConnectPage)
#include "test-aerum-connect-page.moc"
