/*
 * Checks that OrvaMenu, moved to a point and shown, ends up wholly inside the primary screen's
 * available geometry. Each row opens a four-action menu at the area's centre, half beyond the
 * right or bottom edge, or 30 pixels left of or above the area, then checks the shown geometry.
 * For right and left it also checks the exact x the menu was pushed back to.
 */
#include <QtTest>

#include "test-main.h"

#include "widgets/orva-menu.h"

#include <QScreen>

class TestOrvaMenu : public QObject
{
    Q_OBJECT
private slots:
    // Where the menu is opened, relative to the available area of the screen,
    // and where it must end up.
    void keptOnScreen_data()
    {
        QTest::addColumn<QString>("openedAt");
        QTest::newRow("inside") << "inside";
        QTest::newRow("right edge beyond") << "right";
        QTest::newRow("bottom edge beyond") << "bottom";
        QTest::newRow("left of the area") << "left";
        QTest::newRow("above the area") << "top";
    }
    void keptOnScreen()
    {
        QFETCH(QString, openedAt);
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        OrvaMenu menu;
        for (const char *text : {"Open", "Rename", "Move to another folder", "Delete"})
            menu.addAction(text);
        // The size hint, taken before showing, places the openings so that half of the menu
        // overhangs the edge.
        const QSize size = menu.sizeHint();

        QPoint opened = area.center();
        // For example, with area.right() at 1919 and a 200-wide menu, it is opened at x 1819 and
        // would reach past 2000.
        if (openedAt == "right")
            opened.setX(area.right() - size.width() / 2);
        else if (openedAt == "bottom")
            opened.setY(area.bottom() - size.height() / 2);
        else if (openedAt == "left")
            opened.setX(area.left() - 30);
        else if (openedAt == "top")
            opened.setY(area.top() - 30);

        menu.move(opened);
        menu.show();
        const QRect shown = menu.geometry();
        QVERIFY2(
            area.contains(shown),
            qPrintable(
                QString("menu at %1,%2 %3x%4").arg(shown.x()).arg(shown.y()).arg(shown.width()).arg(shown.height())));
        // The menu is pushed back left by its hinted width rather than shrunk.
        if (openedAt == "right")
            QCOMPARE(shown.x(), area.right() - size.width());
        // An opening left of the area is clamped to the area's left edge.
        if (openedAt == "left")
            QCOMPARE(shown.x(), area.left());
    }
};

LODESTAR_TEST_MAIN(TestOrvaMenu)
#include "test-orva-menu.moc"
