// The title bar's Close command while a warning sheet runs, read from the
// window's real system menu: on Qt's windows platform, under Wine on Xvfb.
#include <QtTest>

#include "test-main.h"

#include "sheets/message-functions.h"

#include <windows.h>

namespace {

UINT closeItemState(QWidget *window)
{
    return GetMenuState(GetSystemMenu(reinterpret_cast<HWND>(window->winId()), FALSE), SC_CLOSE, MF_BYCOMMAND);
}

} // namespace

class TestWindowsCloseItem : public QObject
{
    Q_OBJECT
private slots:
    void closeItemIsGreyedWhileASheetRuns()
    {
        QWidget window;
        window.resize(600, 400);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(closeItemState(&window) & MF_GRAYED, 0u);

        bool seen = false;
        UINT during = 0;
        QTimer::singleShot(300, &window, [&] {
            seen = true;
            during = closeItemState(&window);
            // Return clicks the sheet's OK.
            QTest::keyClick(&window, Qt::Key_Return);
        });
        showWarningMsg(QStringLiteral("Title"), QStringLiteral("A warning"), &window);
        QVERIFY(seen);
        QVERIFY2(during & MF_GRAYED, qPrintable(QString::number(during, 16)));
        QCOMPARE(closeItemState(&window) & MF_GRAYED, 0u);
    }
};

// A real window with a system menu: the windows platform, not the offscreen one.
int main(int argc, char *argv[])
{
    setTestEnvironment();
    qputenv("QT_QPA_PLATFORM", "windows");
    QApplication app(argc, argv);
    TestWindowsCloseItem test;
    return QTest::qExec(&test, argc, argv);
}

#include "test-windows-close-item.moc"
