/*
 * Tests LDAPInfoPage. Next must send the five field texts unchanged plus whether LDAPS is chosen,
 * both from the page and through the GlobalConnecter hub. showFieldWarning must mark one box with
 * the warning sheet and place the warning label beside it. Clicking, resetting and changing the
 * protocol must clear or keep the marks, texts and port hint as each test states, and hovering
 * must swap the protocol combobox's sheet. The helpers find widgets by object name, so field
 * numbers 0 to 4 follow the kFields order throughout.
 */
#include <QtTest>

#include "test-main.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "agent-ui-fixture.h"
#include "dpi-factor.h"
#include "global-connecter.h"
#include "ldap-info-page.h"

#include "services/dpi-info.h"

namespace {

// The order matches the field indices passed to showFieldWarning and the argument order of the
// sent signal.
const char *const kFields[] = {"host", "basedn", "binddn", "password", "port"};

QLineEdit *box(const LDAPInfoPage &page, int field)
{
    // Returns null if no child has that name, and a field outside 0 to 4 indexes past the array.
    return page.findChild<QLineEdit *>(kFields[field]);
}

QLabel *warning(const LDAPInfoPage &page)
{
    return page.findChild<QLabel *>("warning");
}

QString sheet(const char *key)
{
    return getStyleSheet(key, false);
}

} // namespace

class TestLdapInfoPage : public QObject
{
    Q_OBJECT
private:
    AgentUiFixture fixture;

private slots:
    void initTestCase()
    {
        // An empty sheet would make every style check below pass for nothing.
        for (const char *key : {"ldap_info_edit", "edit_warn", "protocol_combobox", "protocol_combobox_hover"})
            QVERIFY2(!sheet(key).isEmpty(), key);
    }

    void nextSendsTheFieldsAsTyped_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<int>("protocol");
        QTest::addColumn<bool>("isLdaps");
        // Protocol index 0 is plain LDAP. An empty port box must be sent as empty, not as its
        // placeholder.
        QTest::newRow("all empty, port hint is never a value") << QStringList{"", "", "", "", ""} << 0 << false;
        // Index 1 is LDAPS. The leading and trailing spaces must reach the hub untrimmed.
        QTest::newRow("filled, LDAPS, spaces kept")
            << QStringList{" 10.0.0.5", "dc=a,dc=b,dc=c", "cn=admin,dc=a", "s3cret ", "636"} << 1 << true;
    }
    void nextSendsTheFieldsAsTyped()
    {
        QFETCH(QStringList, texts);
        QFETCH(int, protocol);
        QFETCH(bool, isLdaps);
        LDAPInfoPage page;
        for (int field = 0; field < 5; ++field)
            box(page, field)->setText(texts[field]);
        page.findChild<QComboBox *>("protocol")->setCurrentIndex(protocol);
        QSignalSpy fromPage(&page, &LDAPInfoPage::sigSendLDAPInfoToService);
        // The signal is spied both on the page and on the global hub, so the test shows the page's
        // signal is forwarded exactly once.
        QSignalSpy atHub(GlobalConnecter::getInstance(), &GlobalConnecter::sigSendLDAPInfoToService);

        QTest::mouseClick(page.findChild<QPushButton *>("next"), Qt::LeftButton);

        QCOMPARE(fromPage.count(), 1);
        QCOMPARE(atHub.count(), 1);
        // Arguments 0 to 4 are the field texts in kFields order, and argument 5 is the LDAPS flag.
        const QList<QVariant> sent = atHub.takeFirst();
        for (int field = 0; field < 5; ++field)
            QCOMPARE(sent[field].toString(), texts[field]);
        QCOMPARE(sent[5].toBool(), isLdaps);
    }

    void fieldWarningMarksOneBoxAndStandsBesideIt_data()
    {
        QTest::addColumn<double>("factor");
        QTest::addColumn<int>("field");
        QTest::newRow("host") << 1.0 << 0;
        QTest::newRow("base DN") << 1.0 << 1;
        QTest::newRow("bind DN") << 1.0 << 2;
        QTest::newRow("password") << 1.0 << 3;
        QTest::newRow("port") << 1.0 << 4;
        // The page grows with the factor; the warning has to stay beside its box.
        QTest::newRow("password at 1.5") << 1.5 << 3;
    }
    void fieldWarningMarksOneBoxAndStandsBesideIt()
    {
        QFETCH(double, factor);
        QFETCH(int, field);
        const DpiFactor scale(factor);
        LDAPInfoPage page;
        // The page grows with the factor, for example to 1350 by 810 at 1.5.
        page.resize(int(900 * factor), int(540 * factor));

        page.showFieldWarning(field);

        QVERIFY(!warning(page)->isHidden());
        QCOMPARE(warning(page)->text(), QStringLiteral("This field is required."));
        for (int other = 0; other < 5; ++other)
            QCOMPARE(box(page, other)->styleSheet(), sheet(other == field ? "edit_warn" : "ldap_info_edit"));
        // Right of its box on the same line, inside the page, and over no
        // other box or button: under the box it hid the next one.
        const QRect placed = warning(page)->geometry();
        const QRect marked = box(page, field)->geometry();
        // The label must start right of the box, with vertical centres at most 1 px apart.
        QVERIFY(placed.left() > marked.right());
        QVERIFY(qAbs(placed.center().y() - marked.center().y()) <= 1);
        QVERIFY(page.rect().contains(placed));
        // Any line edit, combobox or push button other than the label counts as a control it must
        // not cover.
        for (QWidget *control : page.findChildren<QWidget *>())
            if (control != warning(page)
                && (qobject_cast<QLineEdit *>(control) || qobject_cast<QComboBox *>(control)
                    || qobject_cast<QPushButton *>(control)))
                QVERIFY2(!placed.intersects(control->geometry()), qPrintable(control->objectName()));
    }

    void unknownFieldChangesNothing()
    {
        LDAPInfoPage page;
        // 5 and -1 lie just outside 0 to 4, so neither may show the label or restyle a box.
        page.showFieldWarning(5);
        page.showFieldWarning(-1);
        QVERIFY(warning(page)->isHidden());
        for (int field = 0; field < 5; ++field)
            QCOMPARE(box(page, field)->styleSheet(), sheet("ldap_info_edit"));
    }

    void clickIntoAnyBoxClearsEveryMarkButKeepsText()
    {
        LDAPInfoPage page;
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        box(page, 0)->setText("10.0.0.5");
        page.showFieldWarning(3);

        // A click in box 0 also clears the mark that was on field 3.
        QTest::mouseClick(box(page, 0), Qt::LeftButton);

        QVERIFY(warning(page)->isHidden());
        for (int field = 0; field < 5; ++field)
            QCOMPARE(box(page, field)->styleSheet(), sheet("ldap_info_edit"));
        QCOMPARE(box(page, 0)->text(), QStringLiteral("10.0.0.5"));
    }

    void resetClearsTextsAndMarksButKeepsProtocolAndWarning()
    {
        LDAPInfoPage page;
        auto *protocol = page.findChild<QComboBox *>("protocol");
        protocol->setCurrentIndex(1);
        for (int field = 0; field < 5; ++field)
            box(page, field)->setText("x");
        page.showFieldWarning(1);

        page.resetFields();

        for (int field = 0; field < 5; ++field) {
            QVERIFY(box(page, field)->text().isEmpty());
            QCOMPARE(box(page, field)->styleSheet(), sheet("ldap_info_edit"));
        }
        // The protocol keeps LDAPS, listed with its two leading spaces.
        QCOMPARE(protocol->currentText(), QStringLiteral("  LDAPS"));
        // Reset clears the box marks but leaves the warning label visible.
        QVERIFY(!warning(page)->isHidden());
    }

    void portHintFollowsTheProtocol()
    {
        LDAPInfoPage page;
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        auto *protocol = page.findChild<QComboBox *>("protocol");
        QLineEdit *port = box(page, 4);
        QCOMPARE(port->placeholderText(), QStringLiteral("389"));

        protocol->setCurrentIndex(1);
        // QTRY allows the placeholder to update after queued events. Switching back restores 389
        // without writing any text.
        QTRY_COMPARE(port->placeholderText(), QStringLiteral("636"));
        protocol->setCurrentIndex(0);
        QTRY_COMPARE(port->placeholderText(), QStringLiteral("389"));
        QVERIFY(port->text().isEmpty());
    }

    void hoverSheetComesAfterTheBaseSheet()
    {
        LDAPInfoPage page;
        auto *protocol = page.findChild<QComboBox *>("protocol");
        // Hover events are sent directly, so no real mouse or exposed window is needed.
        QHoverEvent enter(QEvent::HoverEnter, QPointF(5, 5), QPointF(-1, -1));
        QCoreApplication::sendEvent(protocol, &enter);
        // The hover sheet is appended after the base sheet, so its rules win.
        QCOMPARE(protocol->styleSheet(), sheet("protocol_combobox") + sheet("protocol_combobox_hover"));

        QHoverEvent leave(QEvent::HoverLeave, QPointF(-1, -1), QPointF(5, 5));
        QCoreApplication::sendEvent(protocol, &leave);
        QCOMPARE(protocol->styleSheet(), sheet("protocol_combobox"));

        QCoreApplication::sendEvent(protocol, &enter);
        // Focus arriving while hovered returns the combobox to the base sheet alone.
        QFocusEvent focus(QEvent::FocusIn);
        QCoreApplication::sendEvent(protocol, &focus);
        QCOMPARE(protocol->styleSheet(), sheet("protocol_combobox"));
    }
};

LODESTAR_TEST_MAIN(TestLdapInfoPage)
#include "test-ldap-info-page.moc"
