/*
 * Exercises OrvaInputSheet: its width and prompt as derived from the parent and the DPI factor,
 * the keys typed into its line edit, how it blocks closing the window behind it, running again
 * after quit, and its buttons. Tests that need a live modal loop build the sheet on a masked
 * HostWindow and drive it from inside the loop through runWith. Tests that only inspect layout
 * build it on a plain parent and never run it. The focus checks read QApplication::focusWidget, so
 * those tests first confirm that the host window is active.
 */
#include <QtTest>

#include "test-main.h"

#include "dpi-factor.h"
#include "services/component-strings.h"
#include "services/dpi-info.h"
#include "sheets/input-sheet.h"
#include "sheets/mask.h"
#include "sheets/message-label.h"

#include "sheet-host.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

// Heap-allocates the sheet under the host, so the keyboard tests have a shown window behind it,
// and covers that window with a mask of low alpha.
OrvaInputSheet *maskedSheet(HostWindow &host)
{
    auto *sheet = new OrvaInputSheet("Name of the new folder:", &host);
    OrvaMask::createMask(sheet, &host, QColor(0, 0, 0, 20));
    return sheet;
}

} // namespace

class TestInputSheet : public QObject
{
    Q_OBJECT
private slots:
    // Fixes the captions the sheet looks up, so buttonsAndDefault can compare them against "OK"
    // and "Cancel".
    void initTestCase() { ComponentStrings::getInstance().installStrings({{"ok", "OK"}, {"cancel", "Cancel"}}); }
    void widthFollowsTheParent_data()
    {
        QTest::addColumn<double>("factor");
        QTest::addColumn<int>("parentWidth");
        QTest::addColumn<int>("sheetWidth");
        // The width is the parent's width less 40, up to a cap of 480: 400 gives 360, 519 gives
        // 479, and from 520 on it stays 480.
        QTest::newRow("400: 40 less") << 1.0 << 400 << 360;
        QTest::newRow("519: 40 less") << 1.0 << 519 << 479;
        QTest::newRow("520: 480") << 1.0 << 520 << 480;
        QTest::newRow("1000: 480") << 1.0 << 1000 << 480;
        // At factor 1.5 the margin and the cap both scale: 600 less 60 is 540, and 1500 hits the
        // cap of 480 × 1.5 = 720.
        QTest::newRow("1.5, design 400") << 1.5 << 600 << 540;
        QTest::newRow("1.5, wide") << 1.5 << 1500 << 720;
    }
    void widthFollowsTheParent()
    {
        QFETCH(double, factor);
        QFETCH(int, parentWidth);
        QFETCH(int, sheetWidth);
        // Set before the sheet is built, since the width is read straight after construction
        // without any resize.
        const DpiFactor scale(factor);
        QWidget parent;
        parent.resize(parentWidth, 400);
        OrvaInputSheet sheet("Name:", &parent);
        QCOMPARE(sheet.width(), sheetWidth);
        // A maximum width equal to the width means the sheet cannot be stretched past the computed
        // value.
        QCOMPARE(sheet.maximumWidth(), sheetWidth);
    }

    void promptLineHeightIsScaled_data()
    {
        QTest::addColumn<double>("factor");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QString>("shown");
        // The prompt is wrapped in a paragraph whose line height is 20 multiplied by the factor.
        QTest::newRow("1.0") << 1.0 << "Name:"
                             << "<p style='line-height: 20px;'>Name:</p>";
        // At factor 1.5 the line height is 20 × 1.5 = 30.
        QTest::newRow("1.5") << 1.5 << "Name:"
                             << "<p style='line-height: 30px;'>Name:</p>";
        // The prompt is the caller's text, not a style: its lengths stay as written.
        QTest::newRow("1.5, length in the prompt")
            << 1.5 << "Width in px, for example 10px:"
            << "<p style='line-height: 30px;'>Width in px, for example 10px:</p>";
        // An empty prompt still gets the paragraph wrapper, with nothing inside it.
        QTest::newRow("empty prompt") << 1.0 << ""
                                      << "<p style='line-height: 20px;'></p>";
    }
    void promptLineHeightIsScaled()
    {
        QFETCH(double, factor);
        QFETCH(QString, prompt);
        QFETCH(QString, shown);
        const DpiFactor scale(factor);
        QWidget parent;
        parent.resize(600, 400);
        OrvaInputSheet sheet(prompt, &parent);
        // The prompt is shown by the sheet's MessageLabel child; word wrap lets a long prompt take
        // several lines within the fixed width.
        auto *label = sheet.findChild<MessageLabel *>();
        QVERIFY(label);
        QCOMPARE(label->text(), shown);
        QVERIFY(label->wordWrap());
    }

    void keysTypedIntoTheLineEdit_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("content");
        // The line edit holds the focus, so typeKey sends each key to it; Return and Enter both
        // end with Ok, Escape with Discard, and the text typed before stays as the content.
        QTest::newRow("Return is Ok") << int(Qt::Key_Return) << int(QMessageBox::Ok) << "abc";
        QTest::newRow("Enter is Ok") << int(Qt::Key_Enter) << int(QMessageBox::Ok) << "abc";
        QTest::newRow("Escape is Discard") << int(Qt::Key_Escape) << int(QMessageBox::Discard) << "abc";
        // Space is text here; the sheet stays open until it is quit.
        QTest::newRow("Space is typed") << int(Qt::Key_Space) << 0 << "abc ";
    }
    void keysTypedIntoTheLineEdit()
    {
        QFETCH(int, key);
        QFETCH(int, result);
        QFETCH(QString, content);
        HostWindow host;
        QVERIFY(host.isActive());
        OrvaInputSheet *sheet = maskedSheet(host);
        const int ret = runWith(*sheet, [&] {
            QCOMPARE(QApplication::focusWidget(), sheet->getLineEdit());
            QTest::keyClicks(sheet->getLineEdit(), "abc");
            typeKey(Qt::Key(key));
            // Only the Space row leaves the sheet open; quit then ends it with 0, the result that
            // row expects.
            if (sheet->isVisible())
                sheet->quit();
        });
        QCOMPARE(ret, result);
        QCOMPARE(sheet->getContent(), content);
        // The host's line edit held the focus before the sheet ran; if it stays empty, no typed
        // key reached it.
        QVERIFY(host.behind->text().isEmpty());
    }

    void closeRefusal_data()
    {
        QTest::addColumn<bool>("block");
        QTest::newRow("blocked by default") << true;
        QTest::newRow("not blocked") << false;
    }
    void closeRefusal()
    {
        QFETCH(bool, block);
        HostWindow host;
        OrvaInputSheet *sheet = maskedSheet(host);
        // By default the sheet blocks the window's close; turning that off must let host.close()
        // succeed during the run.
        if (!block)
            sheet->setBlockWindowButton(false);
        bool closedWhileRunning = false;
        runWith(*sheet, [&] {
            // close() returns whether the window accepted closing, and it is read while the
            // sheet's loop is still running.
            closedWhileRunning = host.close();
            sheet->quit();
        });
        QCOMPARE(closedWhileRunning, !block);
    }

    void quitGivesZeroAndRunsAgain()
    {
        HostWindow host;
        QVERIFY(host.isActive());
        OrvaInputSheet *sheet = maskedSheet(host);
        // Records each end of a run; the spy lives through both runs below.
        QSignalSpy finished(sheet, &OrvaSheet::finished);
        // quit ends a run with 0 and hides the sheet; the same object must then run a second time.
        QCOMPARE(runWith(*sheet, [&] { sheet->quit(); }), 0);
        QVERIFY(!sheet->isVisible());
        QCOMPARE(runWith(*sheet, [&] { sheet->button(QMessageBox::Ok)->click(); }), int(QMessageBox::Ok));
        QCOMPARE(finished.count(), 2);
        // The first argument of the second finished signal carries the result of the second run.
        QCOMPARE(finished.at(1).at(0).toInt(), int(QMessageBox::Ok));
    }

    void buttonsAndDefault()
    {
        QWidget parent;
        parent.resize(600, 400);
        OrvaInputSheet sheet("Name:", &parent);
        auto *ok = qobject_cast<QPushButton *>(sheet.button(QMessageBox::Ok));
        auto *discard = qobject_cast<QPushButton *>(sheet.button(QMessageBox::Discard));
        QVERIFY(ok && discard);
        QCOMPARE(ok->text(), QString("OK"));
        QCOMPARE(discard->text(), QString("Cancel"));
        // Ok starts as the default button, so Return presses it.
        QVERIFY(ok->isDefault());
        QVERIFY(!discard->isDefault());
        // Clearing the default first checks that the setter accepts null before Discard is made
        // the default.
        sheet.setDefaultButton(nullptr);
        sheet.setDefaultButton(discard);
        QVERIFY(discard->isDefault());
        QVERIFY(ok->isDefault());
    }
};

LODESTAR_TEST_MAIN(TestInputSheet)
#include "test-input-sheet.moc"
