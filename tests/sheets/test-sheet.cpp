/*
 * Checks the painting and layout that OrvaSheet provides, through PlainSheet, the smallest
 * subclass that can be shown. The contents margins reserve a shadow band that scales with the DPI
 * factor: 22 at 1.0, and 27 at 1.25 because 27.5 is truncated. Painting is read by grabbing a
 * magenta host, so any pixel the sheet leaves alone stays magenta. setWidget is checked to keep a
 * single layout that holds only the latest widget.
 */
#include <QtTest>

#include "test-main.h"

#include "dpi-factor.h"
#include "services/dpi-info.h"
#include "sheets/sheet.h"

#include <QHBoxLayout>
#include <QLabel>

namespace {

// The smallest concrete sheet: the base only paints and lays out.
class PlainSheet : public OrvaSheet
{
public:
    using OrvaSheet::OrvaSheet;
    // Only showing is needed, so the sheet can be shown on its own.
    void showSheet() override { show(); }
};

} // namespace

class TestSheet : public QObject
{
    Q_OBJECT
private:
    // The sheet on a host of a colour it never paints, grabbed with the host.
    static QImage paintedOnMagenta(const QSize &size)
    {
        QWidget host;
        host.resize(size);
        QPalette magenta;
        magenta.setColor(QPalette::Window, Qt::magenta);
        host.setPalette(magenta);
        host.setAutoFillBackground(true);
        // The host owns the sheet, which is deleted with it when the function returns.
        auto *sheet = new PlainSheet(&host);
        sheet->setGeometry(QRect(QPoint(0, 0), size));
        // grab() renders the host together with its child sheet, so the image shows what the sheet
        // painted and what it left untouched.
        return host.grab().toImage();
    }

private slots:
    void shadowBandFollowsTheFactor_data()
    {
        QTest::addColumn<double>("factor");
        QTest::addColumn<int>("band");
        QTest::newRow("1.0") << 1.0 << 22;
        QTest::newRow("1.25 truncates 27.5") << 1.25 << 27;
        QTest::newRow("1.5") << 1.5 << 33;
        QTest::newRow("2.0") << 2.0 << 44;
    }
    void shadowBandFollowsTheFactor()
    {
        QFETCH(double, factor);
        QFETCH(int, band);
        // This is set before the sheet is built, since the margins already match the band at
        // construction. The factor returns to 1.0 at the end of the scope.
        const DpiFactor scale(factor);
        PlainSheet sheet;
        QCOMPARE(sheet.contentsMargins(), QMargins(band, band, band, band));

        // Someone else's margins do not survive showing: content stays inside the band.
        sheet.setContentsMargins(0, 0, 0, 0);
        // Showing and each later resize put the band's margins back.
        sheet.resize(300, 200);
        sheet.show();
        QCOMPARE(sheet.contentsMargins(), QMargins(band, band, band, band));
        sheet.resize(500, 300);
        QCOMPARE(sheet.contentsMargins(), QMargins(band, band, band, band));
    }

    void whiteBodyLeavesTheBandClear()
    {
        const QImage image = paintedOnMagenta(QSize(200, 100));
        // Band 22 inside 200x100 leaves 156x56, whose last pixel is (177, 77), so (178, 78) falls
        // in the band.
        const QRect body(22, 22, 156, 56);
        for (const QPoint &inside : {body.topLeft(), body.bottomRight(), body.center()})
            QCOMPARE(image.pixelColor(inside), QColor(Qt::white));
        // Without the shadow images the band stays unpainted: the host shows.
        for (const QPoint &outside : {QPoint(21, 21), QPoint(178, 78), QPoint(100, 5), QPoint(5, 50)})
            QCOMPARE(image.pixelColor(outside), QColor(Qt::magenta));
    }

    void tinySheetPaintsWithoutABody()
    {
        // Two bands of 22 need 44 pixels, which is more than 30, so no white body fits and the
        // centre stays magenta.
        const QImage image = paintedOnMagenta(QSize(30, 30));
        QCOMPARE(image.pixelColor(15, 15), QColor(Qt::magenta));
    }

    void setWidgetKeepsOneLayoutWithTheLatestWidget()
    {
        PlainSheet sheet;
        auto *first = new QLabel("first");
        auto *second = new QLabel("second");
        sheet.setWidget(first);
        sheet.setWidget(second);

        auto *layout = qobject_cast<QHBoxLayout *>(sheet.layout());
        QVERIFY(layout);
        QCOMPARE(layout->count(), 1);
        QCOMPARE(layout->itemAt(0)->widget(), second);
        QCOMPARE(layout->itemAt(0)->alignment(), Qt::AlignCenter);
        // The replaced widget is not deleted and is still a child of the sheet.
        QCOMPARE(first->parentWidget(), &sheet);
        // The second call reuses the layout instead of adding another.
        QCOMPARE(sheet.findChildren<QLayout *>().size(), 1);
    }
};

LODESTAR_TEST_MAIN(TestSheet)
#include "test-sheet.moc"
