/*
 * Checks DPIinfo, a singleton holding a scale factor: getDPI against the primary screen,
 * getScaledStyleSheet, which multiplies each lower-case px length in a sheet by that factor, and
 * scaled(), which does the same for one integer. Each row sets its factor with setDPI, and cleanup
 * puts back the factor measured at the start. The expected values throughout cut fractions toward
 * zero rather than rounding them.
 */
#include <QtTest>

#include "test-main.h"

#include "services/dpi-info.h"

#include <QScreen>

class TestDPIinfo : public QObject
{
    Q_OBJECT
private:
    double measuredFactor = 0;

private slots:
    void initTestCase() { measuredFactor = DPIinfo::getInstance().getDPI(); }
    // Runs after every row: setDPI changes the shared singleton, and measuresThePrimaryScreen
    // compares it with the screen, so a factor left over from another row would break that test.
    void cleanup() { DPIinfo::getInstance().setDPI(measuredFactor); }

    void measuresThePrimaryScreen()
    {
        const QScreen *screen = QGuiApplication::primaryScreen();
        // The factor is the screen's logical DPI over 96, so a 120 DPI screen gives 1.25; the
        // device pixel ratio is reported on its own.
        QCOMPARE(DPIinfo::getInstance().getDPI(), screen->logicalDotsPerInchX() / 96.0);
        QCOMPARE(DPIinfo::getInstance().getDPR(), screen->devicePixelRatio());
    }

    void scalesStyleSheets_data()
    {
        QTest::addColumn<double>("factor");
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<QString>("expected");

        // Each design length at the four factors of common screens.
        const struct
        {
            const char *design;
            const char *scaled[4];
        } lengths[] = {
            {"1px", {"1px", "1px", "1px", "2px"}},        {"2px", {"2px", "2px", "3px", "4px"}},
            {"3px", {"3px", "3px", "4px", "6px"}},        {"10px", {"10px", "12px", "15px", "20px"}},
            {"13px", {"13px", "16px", "19px", "26px"}},   {"0.5px", {"0px", "0px", "0px", "1px"}},
            {"12.5px", {"12px", "15px", "18px", "25px"}},
        };
        // Each length's four columns above match these factors in order: 13px at 1.5 is 19.5 and
        // gives 19px, and 12.5px at 1.25 is 15.625 and gives 15px.
        const double factors[] = {1.0, 1.25, 1.5, 2.0};
        for (const auto &length : lengths) {
            for (int i = 0; i < 4; ++i) {
                QTest::addRow("%s at %g", length.design, factors[i])
                    << factors[i] << QString("margin: %1;").arg(length.design)
                    << QString("margin: %1;").arg(length.scaled[i]);
            }
        }

        // 1000px at 2.0 gives 2000px and not 4000px, because the rewritten text is not scanned
        // again.
        QTest::newRow("four digits, rewritten once") << 2.0 << "width: 1000px;"
                                                     << "width: 2000px;";
        // 10.25 × 2 = 20.5, cut to 20.
        QTest::newRow("two decimals") << 2.0 << "width: 10.25px;"
                                      << "width: 20px;";
        QTest::newRow("trailing dot") << 1.5 << "width: 2.px;"
                                      << "width: 3px;";
        QTest::newRow("border stays, margin grows") << 1.25 << "border: 1px solid; margin: 4px;"
                                                    << "border: 1px solid; margin: 5px;";
        QTest::newRow("adjacent lengths") << 1.5 << "padding: 2px 4px 10px 1px;"
                                          << "padding: 3px 6px 15px 1px;";
        // Lengths are found with no separator before or after them, and a px inside a file name is
        // scaled too, as the url row shows.
        QTest::newRow("no space between") << 1.5 << "2px4px"
                                          << "3px6px";
        QTest::newRow("upper-case unit untouched") << 2.0 << "margin: 10PX 10Px;"
                                                   << "margin: 10PX 10Px;";
        QTest::newRow("other units untouched") << 2.0 << "font: 9pt; width: 50%; height: 2em; z: 12"
                                               << "font: 9pt; width: 50%; height: 2em; z: 12";
        QTest::newRow("sign stays before the number") << 1.5 << "margin-top: -4px;"
                                                      << "margin-top: -6px;";
        // After a leading dot only the digits are read as the number: 5 × 2 = 10, and the dot in
        // front is kept.
        QTest::newRow("leading dot keeps the dot") << 2.0 << "width: .5px;"
                                                   << "width: .10px;";
        QTest::newRow("inside a file name") << 1.5 << "url(a/icon_16px.png)"
                                            << "url(a/icon_24px.png)";
        QTest::newRow("fraction dropped at 1.0") << 1.0 << "width: 7.9px;"
                                                 << "width: 7px;";
        QTest::newRow("without px unchanged") << 1.5 << "QLabel { color: #505A64; }"
                                              << "QLabel { color: #505A64; }";
        QTest::newRow("empty sheet") << 1.5 << ""
                                     << "";
        // 99999999999 × 2 lies beyond int, so the largest int is written instead.
        QTest::newRow("beyond int is clamped") << 2.0 << "99999999999px"
                                               << "2147483647px";
    }
    void scalesStyleSheets()
    {
        QFETCH(double, factor);
        QFETCH(QString, sheet);
        QFETCH(QString, expected);
        DPIinfo::getInstance().setDPI(factor);
        QCOMPARE(DPIinfo::getInstance().getScaledStyleSheet(sheet), expected);
    }

    void scalesDesignLengthsTowardZero_data()
    {
        QTest::addColumn<double>("factor");
        QTest::addColumn<int>("design");
        QTest::addColumn<int>("expected");
        QTest::newRow("10 at 1.25") << 1.25 << 10 << 12;
        QTest::newRow("1 at 1.25") << 1.25 << 1 << 1;
        QTest::newRow("7 at 1.5") << 1.5 << 7 << 10;
        // -3 × 1.25 = -3.75 goes toward zero, to -3 rather than -4; likewise 10 × 1.25 = 12.5
        // gives 12.
        QTest::newRow("negative truncates up") << 1.25 << -3 << -3;
    }
    void scalesDesignLengthsTowardZero()
    {
        QFETCH(double, factor);
        QFETCH(int, design);
        QFETCH(int, expected);
        DPIinfo::getInstance().setDPI(factor);
        QCOMPARE(DPIinfo::getInstance().scaled(design), expected);
    }
};

LODESTAR_TEST_MAIN(TestDPIinfo)
#include "test-dpi-info.moc"
