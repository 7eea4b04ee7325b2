/*
 * Qt tests for a paging model and the paging bar that shows it. PagedList builds a model of 25
 * rows per page and a bar over it, shows the bar, and reads its state back through child widgets:
 * five numbered buttons as a comma string, four arrow buttons found by tool tip as letters, and
 * the footer labels. The tests feed counts and pages through data rows, click buttons, and check
 * the resulting page, the signals the bar emits and the footer's geometry. One test changes the
 * process-wide DPI, which cleanup puts back after every test.
 */
#include <QtTest>

#include "test-main.h"

#include "debug-messages.h"
#include "kit-fixture.h"

#include "widgets/orva-button.h"
#include "widgets/orva-icon-button.h"
#include "widgets/orva-paging-bar.h"
#include "widgets/orva-paging-model.h"

#include <QLabel>

namespace {

// A shown bar under a list of `items` items, 25 to a page, on `page`.
struct PagedList
{
    // The model is declared before the bar, so it is built first and handed to the bar already
    // constructed, and it is destroyed after the bar; swapping the two fields would give the bar a
    // pointer to an unbuilt model.
    PagedList(int items, int page)
        : model(25, nullptr)
        , bar(&model, nullptr)
    {
        bar.resize(900, 32);
        bar.show();
        // The page goes onto the model before the bar gets the count, and later tests expect that
        // page to remain even when it lies past the last page.
        model.setNowPage(page);
        bar.setItemCount(items);
    }

    // The five page buttons left to right, as "text" or "[text]" when disabled.
    QString window() const
    {
        QStringList shown;
        // Buttons are read in the order findChildren returns them, and every expected string takes
        // that order as left to right; clickPage indexes the same list.
        for (const OrvaButton *button : bar.findChildren<OrvaButton *>())
            shown << (button->isEnabled() ? button->text() : "[" + button->text() + "]");
        return shown.join(',');
    }

    // Returns the first icon button whose tool tip matches, or nullptr. The refresh button is
    // looked up later with an empty tool tip.
    OrvaIconButton *arrow(const QString &toolTip) const
    {
        for (OrvaIconButton *button : bar.findChildren<OrvaIconButton *>())
            if (button->toolTip() == toolTip)
                return button;
        return nullptr;
    }

    // "F" first, "P" back five, "N" forward five, "L" last: upper case when enabled.
    QString arrows() const
    {
        QString shown;
        const struct
        {
            const char *tip;
            char letter;
        } all[] = {{"First page", 'f'}, {"Back five pages", 'p'}, {"Forward five pages", 'n'}, {"Last page", 'l'}};
        // For example, "fpNL" on page 1 of 5 means First and Back five are disabled while Forward
        // five and Last are enabled.
        for (const auto &a : all)
            shown += arrow(a.tip)->isEnabled() ? QChar(a.letter).toUpper() : QChar(a.letter);
        return shown;
    }

    // Index 2 is the centre button, which shows the current page; 0 and 1 are to its left, and 3
    // and 4 to its right.
    void clickPage(int index) { QTest::mouseClick(bar.findChildren<OrvaButton *>().at(index), Qt::LeftButton); }

    OrvaPagingModel model;
    OrvaPagingBar bar;
};

// Only labels with text are returned; the footer's separators are labels with empty text, and the
// footer test counts them separately.
QList<QLabel *> footer(const OrvaPagingBar &bar)
{
    QList<QLabel *> labels;
    for (QLabel *label : bar.findChildren<QLabel *>())
        if (!label->text().isEmpty())
            labels << label;
    return labels;
}

} // namespace

class TestPagingBar : public QObject
{
    Q_OBJECT
private:
    // Made with the test object, after the application object.
    const KitFixture kit;

private slots:
    // Runs after each test function, so the 1.5 DPI set in footerWidthIsScaled does not scale the
    // widgets of tests that run later.
    void cleanup() { DPIinfo::getInstance().setDPI(1.0); }

    void modelArithmetic_data()
    {
        QTest::addColumn<int>("items");
        QTest::addColumn<int>("rowLimit");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("pageCount");
        QTest::addColumn<int>("startItem");
        // pageCount is never below 1, and startItem is (page - 1) * rowLimit; for example, 101
        // items by 25 give 4 full pages plus 1 item, so 5 pages, and page 4 starts at 3 * 25 = 75.
        QTest::newRow("0 items") << 0 << 25 << 1 << 1 << 0;
        QTest::newRow("25 items: exactly one page") << 25 << 25 << 1 << 1 << 0;
        QTest::newRow("26 items: a second page") << 26 << 25 << 2 << 2 << 25;
        QTest::newRow("101 by 25, page 4") << 101 << 25 << 4 << 5 << 75;
        QTest::newRow("101 by 25, page 5") << 101 << 25 << 5 << 5 << 100;
        QTest::newRow("negative count: one page") << -7 << 25 << 1 << 1 << 0;
    }
    void modelArithmetic()
    {
        QFETCH(int, items);
        QFETCH(int, rowLimit);
        QFETCH(int, page);
        QFETCH(int, pageCount);
        QFETCH(int, startItem);
        OrvaPagingModel model(rowLimit, nullptr);
        model.setItemCount(items);
        model.setNowPage(page);
        QCOMPARE(model.pageCount(), pageCount);
        QCOMPARE(model.startItem(), startItem);
    }

    // A limit below 1 would divide by zero (or count pages backwards).
    void rowLimitBelowOneIsTakenAsOne_data()
    {
        QTest::addColumn<int>("limit");
        QTest::addColumn<bool>("bySetter");
        QTest::newRow("0 at construction") << 0 << false;
        QTest::newRow("-5 at construction") << -5 << false;
        QTest::newRow("0 set later") << 0 << true;
    }
    void rowLimitBelowOneIsTakenAsOne()
    {
        QFETCH(int, limit);
        QFETCH(bool, bySetter);
        DebugMessages messages;
        // In the setter rows the constructor gets a valid 10, so the single expected warning must
        // come from setRowLimit.
        OrvaPagingModel model(bySetter ? 10 : limit, nullptr);
        if (bySetter)
            model.setRowLimit(limit);
        model.setItemCount(3);
        model.setNowPage(3);
        // With the limit taken as 1, 3 items make 3 pages, and page 3 starts at item (3 - 1) * 1 =
        // 2.
        QCOMPARE(model.rowLimit(), 1);
        QCOMPARE(model.pageCount(), 3);
        QCOMPARE(model.startItem(), 2);
        QCOMPARE(messages.warnings.size(), 1);
        QVERIFY(messages.warnings.first().contains(QString::number(limit)));
    }

    void pageWindowIsCentredOnTheCurrentPage_data()
    {
        QTest::addColumn<int>("items");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("arrows");
        QTest::addColumn<int>("startItem");
        // "[ ]" is a disabled blank slot. With 0 items only page 1 is shown, in the centre, and
        // every arrow is disabled.
        QTest::newRow("0 items") << 0 << 1 << "[ ],[ ],1,[ ],[ ]"
                                 << "fpnl" << 0;
        QTest::newRow("101 by 25, page 1") << 101 << 1 << "[ ],[ ],1,2,3"
                                           << "fpNL" << 0;
        QTest::newRow("101 by 25, page 4") << 101 << 4 << "2,3,4,5,[ ]"
                                           << "FPNL" << 75;
        QTest::newRow("101 by 25, page 5") << 101 << 5 << "3,4,5,[ ],[ ]"
                                           << "FPnl" << 100;
        // 300 items by 25 make 12 pages; page 7 sits in the centre of 5..9 and starts at 6 * 25 =
        // 150.
        QTest::newRow("300 by 25, page 7") << 300 << 7 << "5,6,7,8,9"
                                           << "FPNL" << 150;
    }
    void pageWindowIsCentredOnTheCurrentPage()
    {
        QFETCH(int, items);
        QFETCH(int, page);
        QFETCH(QString, window);
        QFETCH(QString, arrows);
        QFETCH(int, startItem);
        PagedList list(items, page);
        QCOMPARE(list.window(), window);
        QCOMPARE(list.arrows(), arrows);
        QCOMPARE(list.model.startItem(), startItem);
    }

    // Where the user clicks on a list of 101 items (5 pages) and where that leads.
    void userMovesBetweenPages_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("newPage");
        // Jumps of five are clamped to the 5 pages that 101 items make, so from 3 they land on 1
        // and on 5.
        QTest::newRow("back five from 3 stops at 1") << 3 << "Back five pages" << 1;
        QTest::newRow("forward five from 3 stops at 5") << 3 << "Forward five pages" << 5;
        QTest::newRow("first from 4") << 4 << "First page" << 1;
        QTest::newRow("last from 2") << 2 << "Last page" << 5;
        QTest::newRow("number right of the current") << 2 << "3" << 3;
        QTest::newRow("number two left of the current") << 4 << "0" << 2;
        // Clicking the centre button keeps page 3, yet one sigPageChanged is still expected.
        QTest::newRow("the current page again") << 3 << "2" << 3;
    }
    void userMovesBetweenPages()
    {
        QFETCH(int, page);
        QFETCH(QString, control);
        QFETCH(int, newPage);
        PagedList list(101, page);
        QSignalSpy changed(&list.bar, &OrvaPagingBar::sigPageChanged);
        bool isIndex = false;
        // A control that parses as an integer is a button index (so "0" is index 0); anything else
        // is an arrow's tool tip.
        const int index = control.toInt(&isIndex);
        if (isIndex)
            list.clickPage(index);
        else
            QTest::mouseClick(list.arrow(control), Qt::LeftButton);
        QCOMPARE(list.model.nowPage(), newPage);
        QCOMPARE(changed.count(), 1);
        // After every move the new page is in the centre slot, so the window has recentred.
        QCOMPARE(list.bar.findChildren<OrvaButton *>().at(2)->text(), QString::number(newPage));
    }

    void fewerItemsKeepThePage()
    {
        PagedList list(101, 5);
        QSignalSpy changed(&list.bar, &OrvaPagingBar::sigPageChanged);
        // 80 items by 25 make 4 pages, but page 5 stays and no signal fires; the centre slot for 5
        // is blank and disabled, leaving "3,4" on the left.
        list.bar.setItemCount(80);
        QCOMPARE(list.model.nowPage(), 5);
        QCOMPARE(list.window(), "3,4,[ ],[ ],[ ]");
        QCOMPARE(list.arrows(), "FPnl");
        QCOMPARE(changed.count(), 0);
        // The way back is still open.
        list.clickPage(0);
        QCOMPARE(list.model.nowPage(), 3);
    }

    void resetAndRefreshAreAnnounced()
    {
        PagedList list(101, 4);
        QSignalSpy changed(&list.bar, &OrvaPagingBar::sigPageChanged);
        QSignalSpy refresh(&list.bar, &OrvaPagingBar::sigRefresh);
        // reset returns to page 1 and counts as one page change; the refresh click afterwards must
        // add only a sigRefresh.
        list.bar.reset();
        QCOMPARE(list.model.nowPage(), 1);
        QCOMPARE(changed.count(), 1);
        OrvaIconButton *refreshButton = nullptr;
        for (OrvaIconButton *button : list.bar.findChildren<OrvaIconButton *>())
            if (button->accessibleName() == "Refresh")
                refreshButton = button;
        QVERIFY(refreshButton);
        QTest::mouseClick(refreshButton, Qt::LeftButton);
        QCOMPARE(refresh.count(), 1);
        QCOMPARE(changed.count(), 1);
    }

    void shrinkingTheFooterKeepsItsRightEnd()
    {
        PagedList list(101, 1);
        list.bar.setFooterInfos(
            {{"101 items", 0}, {"25 per page", 0}, {"Sorted by name", 0}, {"Filtered", 0}, {"Updated 09:30", 0}});
        // The second call replaces five entries with three, so two labels and their separators
        // must go. A width of 90 fixes that label's width; the other entries pass 0.
        list.bar.setFooterInfos({{"98 items", 0}, {"25 per page", 90}, {"Sorted by date", 0}});
        // Lets the layout settle before any geometry is read.
        QApplication::processEvents();

        const QList<QLabel *> labels = footer(list.bar);
        QList<QLabel *> separators;
        for (QLabel *label : list.bar.findChildren<QLabel *>())
            if (label->text().isEmpty())
                separators << label;
        QCOMPARE(labels.size(), 3);
        QCOMPARE(separators.size(), 3);
        QCOMPARE(labels[0]->text(), "98 items");
        QCOMPARE(labels[1]->text(), "25 per page");
        QCOMPARE(labels[1]->width(), 90);
        QCOMPARE(labels[2]->text(), "Sorted by date");

        // Left to right: label 2, separator, label 1, separator, label 0, separator, refresh.
        OrvaIconButton *refresh = list.arrow("");
        QVERIFY(refresh);
        const QWidget *order[] = {labels[2], separators[2], labels[1], separators[1],
                                  labels[0], separators[0], refresh};
        // Each widget's right edge must lie strictly left of the next one's left edge; the failing
        // pair's index is printed.
        for (int i = 0; i + 1 < 7; ++i)
            QVERIFY2(order[i]->geometry().right() < order[i + 1]->geometry().left(), qPrintable(QString::number(i)));
        // Right next to each other: only the layout's spacing between them.
        QCOMPARE(separators[0]->geometry().left() - labels[0]->geometry().right() - 1, 4);
        QCOMPARE(refresh->geometry().left() - separators[0]->geometry().right() - 1, 4);
    }

    void firstLabelClosesTheBarWithoutRefreshButton_data()
    {
        QTest::addColumn<bool>("refreshHidden");
        QTest::addColumn<QString>("firstKey");
        // The label nearest the right end takes the rightmost style only when there is no refresh
        // button after it.
        QTest::newRow("refresh shown") << false << "component.paging_bar_label";
        QTest::newRow("refresh hidden") << true << "component.paging_bar_rightmost_label";
    }
    void firstLabelClosesTheBarWithoutRefreshButton()
    {
        QFETCH(bool, refreshHidden);
        QFETCH(QString, firstKey);
        PagedList list(101, 1);
        list.bar.setRefreshButtonHidden(refreshHidden);
        list.bar.setFooterInfos({{"101 items", 0}, {"25 per page", 0}});
        const QList<QLabel *> labels = footer(list.bar);
        QCOMPARE(labels.size(), 2);
        QCOMPARE(labels[0]->styleSheet(), getStyleSheet(firstKey, false));
        QCOMPARE(labels[1]->styleSheet(), getStyleSheet("component.paging_bar_label", false));
    }

    void footerWidthIsScaled()
    {
        DPIinfo::getInstance().setDPI(1.5);
        PagedList list(0, 1);
        list.bar.setFooterInfo({"0 items", 81});
        // 81 at DPI 1.5 is 121.5, and the bar is expected to show 121.
        QCOMPARE(footer(list.bar).first()->width(), 121);
        // 48 is the bar's height of 32 scaled by 1.5.
        QCOMPARE(list.bar.findChild<QWidget *>("PAGINGBARBORDER")->height(), 48);
    }
};

LODESTAR_TEST_MAIN(TestPagingBar)
#include "test-paging-bar.moc"
