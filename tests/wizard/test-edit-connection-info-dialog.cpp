/*
 * Tests the dialog for editing LDAP connection information. It checks what OK sends through the
 * GlobalConnecter singleton's sigApplyEditLdapInfo and how setLdapInfo resets the password and the
 * marks. It also covers how a field warning is shown and cleared, what busy mode disables, and
 * that Return applies. Finally, it checks that the boxes match the LDAPInfoPage form and that
 * title and caption fonts scale with the DPI factor.
 */
#include <QtTest>

#include "test-main.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "agent-ui-fixture.h"
#include "dpi-factor.h"
#include "global-connecter.h"
#include "edit-connection-info-dialog.h"
#include "ldap-info-page.h"

namespace {

// An index into this array is the field number passed to showFieldWarning and the position of that
// box's text among the signal's first five arguments: 3 is the password, 4 the port.
const char *const kFields[] = {"host", "basedn", "binddn", "password", "port"};

QLineEdit *box(const EditConnectionInfoDialog &dialog, int field)
{
    return dialog.findChild<QLineEdit *>(kFields[field]);
}

QPushButton *button(const EditConnectionInfoDialog &dialog, const char *name)
{
    return dialog.findChild<QPushButton *>(name);
}

QLabel *warning(const EditConnectionInfoDialog &dialog)
{
    return dialog.findChild<QLabel *>("warning");
}

} // namespace

class TestEditConnectionInfoDialog : public QObject
{
    Q_OBJECT
private:
    // Constructed with the test object, before any slot runs, and kept for all of them.
    AgentUiFixture fixture;

private slots:
    void okSendsTheBoxesAndTheStoredProtocol_data()
    {
        QTest::addColumn<bool>("filled");
        QTest::addColumn<bool>("isLdaps");
        // A dialog never filled must still emit, with five empty strings and false for LDAPS.
        QTest::newRow("never filled: LDAP") << false << false;
        QTest::newRow("filled with LDAPS") << true << true;
        QTest::newRow("filled with LDAP") << true << false;
    }
    void okSendsTheBoxesAndTheStoredProtocol()
    {
        QFETCH(bool, filled);
        QFETCH(bool, isLdaps);
        EditConnectionInfoDialog dialog;
        if (filled)
            dialog.setLdapInfo("10.0.0.5", "dc=a,dc=b,dc=c", "cn=admin", "636", isLdaps);
        QSignalSpy atHub(GlobalConnecter::getInstance(), &GlobalConnecter::sigApplyEditLdapInfo);

        QTest::mouseClick(button(dialog, "ok"), Qt::LeftButton);

        QCOMPARE(atHub.count(), 1);
        const QStringList expected = filled ? QStringList{"10.0.0.5", "dc=a,dc=b,dc=c", "cn=admin", "", "636"}
                                            : QStringList{"", "", "", "", ""};
        for (int field = 0; field < 5; ++field)
            QCOMPARE(atHub[0][field].toString(), expected[field]);
        // Argument 5 is the protocol flag as last stored by setLdapInfo, false when it was never
        // called.
        QCOMPARE(atHub[0][5].toBool(), isLdaps);
    }

    // The password is never read back: a value typed earlier must not be resent.
    void settingsClearThePasswordAndTheMarks()
    {
        EditConnectionInfoDialog dialog;
        box(dialog, 3)->setText("typed before");
        dialog.showFieldWarning(3);

        // One call clears the typed password, hides the warning and restores the normal sheet.
        dialog.setLdapInfo("h", "b", "d", "389", false);

        QVERIFY(box(dialog, 3)->text().isEmpty());
        QVERIFY(warning(dialog)->isHidden());
        QCOMPARE(box(dialog, 3)->styleSheet(), getStyleSheet("ldap_info_edit", false));
    }

    void fieldWarningMarksOnlyTheLastFieldAndAClickClearsIt()
    {
        EditConnectionInfoDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // The second warning replaces the first rather than adding to it: only box 2 is marked
        // afterwards.
        dialog.showFieldWarning(0);

        dialog.showFieldWarning(2);

        for (int field = 0; field < 5; ++field)
            QCOMPARE(box(dialog, field)->styleSheet(),
                     getStyleSheet(field == 2 ? "edit_warn" : "ldap_info_edit", false));
        QVERIFY(warning(dialog)->isVisible());
        QCOMPARE(warning(dialog)->text(), QStringLiteral("This field is required."));
        // Compared in dialog coordinates, since warning and port box may have different parents:
        // the warning stands below the last box.
        QVERIFY(warning(dialog)->mapTo(&dialog, QPoint()).y() > box(dialog, 4)->mapTo(&dialog, QPoint()).y());

        // A click into any box, here the host box rather than the marked one, clears the warning.
        QTest::mouseClick(box(dialog, 0), Qt::LeftButton);
        QVERIFY(warning(dialog)->isHidden());
        QCOMPARE(box(dialog, 2)->styleSheet(), getStyleSheet("ldap_info_edit", false));
    }

    void buttonsStayInPlaceWhenTheWarningComesAndGoes()
    {
        EditConnectionInfoDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Position before any warning, the reference for both later checks.
        const QPoint before = button(dialog, "ok")->mapTo(&dialog, QPoint());

        dialog.showFieldWarning(4);
        // Lets pending layout requests run, so that any shift of the buttons shows before the
        // comparison.
        QCoreApplication::processEvents();
        QCOMPARE(button(dialog, "ok")->mapTo(&dialog, QPoint()), before);
        dialog.clearWarnings();
        QCoreApplication::processEvents();
        QCOMPARE(button(dialog, "ok")->mapTo(&dialog, QPoint()), before);
    }

    void busyDisablesBothButtonsButEscapeStillCloses()
    {
        EditConnectionInfoDialog dialog;
        // open shows the dialog window-modally and returns at once, so the test can go on driving
        // it.
        dialog.open();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QSignalSpy atHub(GlobalConnecter::getInstance(), &GlobalConnecter::sigApplyEditLdapInfo);

        dialog.setBusy(true);
        QVERIFY(!button(dialog, "ok")->isEnabled());
        QVERIFY(!button(dialog, "cancel")->isEnabled());
        // A disabled button emits nothing when clicked.
        QTest::mouseClick(button(dialog, "ok"), Qt::LeftButton);
        QCOMPARE(atHub.count(), 0);
        // Busy mode leaves the boxes editable.
        box(dialog, 0)->setText("still editable");
        QCOMPARE(box(dialog, 0)->text(), QStringLiteral("still editable"));

        // Escape makes QDialog reject, which still works with Cancel disabled and leaves the
        // result Rejected.
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));

        // Leaving busy mode re-enables both buttons, even on a dialog already closed.
        dialog.setBusy(false);
        QVERIFY(button(dialog, "ok")->isEnabled());
        QVERIFY(button(dialog, "cancel")->isEnabled());
    }

    // Left to itself the dialog makes Cancel, its first button, the default:
    // Return in a box would then throw the edits away.
    void returnInABoxApplies()
    {
        EditConnectionInfoDialog dialog;
        dialog.open();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QSignalSpy atHub(GlobalConnecter::getInstance(), &GlobalConnecter::sigApplyEditLdapInfo);
        // Focus is set first so the key event reaches the line edit, which passes Return on to the
        // dialog's default button.
        box(dialog, 3)->setFocus();

        QTest::keyClick(box(dialog, 3), Qt::Key_Return);

        QCOMPARE(atHub.count(), 1);
        // Applying by Return sends the signal but leaves the dialog open.
        QVERIFY(dialog.isVisible());
    }

    // The dialog edits what the form entered: the same hints, and on neither
    // may the bind password be read off the screen.
    void boxesMatchTheFormAndHideThePassword()
    {
        EditConnectionInfoDialog dialog;
        // The form page is built beside the dialog as the reference for each box's look.
        LDAPInfoPage form;
        for (int field = 0; field < 5; ++field) {
            const QLineEdit *inDialog = box(dialog, field);
            const QLineEdit *onForm = form.findChild<QLineEdit *>(kFields[field]);
            QVERIFY(inDialog && onForm);
            QCOMPARE(inDialog->placeholderText(), onForm->placeholderText());
            // Only index 3, the password, is masked, on both widgets.
            QCOMPARE(inDialog->echoMode(), field == 3 ? QLineEdit::Password : QLineEdit::Normal);
            QCOMPARE(onForm->echoMode(), inDialog->echoMode());
            QCOMPARE(inDialog->styleSheet(), onForm->styleSheet());
            QCOMPARE(inDialog->height(), onForm->height());
        }
    }

    // Their sizes were once left unscaled: at 2.0 the title and the buttons'
    // captions were half the size of the form's text.
    void titleAndButtonCaptionsFollowTheDpiFactor_data()
    {
        QTest::addColumn<double>("factor");
        QTest::newRow("1.0") << 1.0;
        QTest::newRow("1.5") << 1.5;
        QTest::newRow("2.0") << 2.0;
    }
    void titleAndButtonCaptionsFollowTheDpiFactor()
    {
        QFETCH(double, factor);
        const DpiFactor scale(factor);
        EditConnectionInfoDialog dialog;
        // Polishing applies the style sheets, so fonts they set are in place before pixelSize is
        // read.
        dialog.ensurePolished();
        const QList<QLabel *> labels = dialog.findChildren<QLabel *>();
        const auto title = std::find_if(labels.begin(), labels.end(), [](const QLabel *label) {
            return label->text() == QStringLiteral("Edit connection information");
        });
        QVERIFY(title != labels.end());
        (*title)->ensurePolished();
        // int truncates: at 1.5 the title expects 25 (17 x 1.5 = 25.5) and the captions 19 (13 x
        // 1.5 = 19.5).
        QCOMPARE((*title)->font().pixelSize(), int(17 * factor));
        for (const char *name : {"cancel", "ok"}) {
            QPushButton *captioned = button(dialog, name);
            QVERIFY2(captioned, name);
            captioned->ensurePolished();
            QCOMPARE(captioned->font().pixelSize(), int(13 * factor));
        }
    }

    void cancelClosesWithoutSending()
    {
        EditConnectionInfoDialog dialog;
        dialog.open();
        QSignalSpy atHub(GlobalConnecter::getInstance(), &GlobalConnecter::sigApplyEditLdapInfo);
        // Cancel closes the dialog without emitting.
        QTest::mouseClick(button(dialog, "cancel"), Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(atHub.count(), 0);
    }
};

LODESTAR_TEST_MAIN(TestEditConnectionInfoDialog)
#include "test-edit-connection-info-dialog.moc"
