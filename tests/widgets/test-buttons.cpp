/*
 * Tests the two button widgets on a KitFixture: the style sheet and fixed size policy that
 * OrvaButton picks from its kind number, and which picture OrvaIconButton shows as the pointer,
 * the focus, enabling, showing and the device pixel ratio change. The helper picture() renders the
 * button's current icon and names which of the four registry images of kImage it equals, so each
 * check compares a word rather than pixels. Tests that set the ratio in DPIinfo rely on cleanup()
 * to put it back to 1.0, so no test sees another's ratio.
 */
#include <QtTest>

#include "test-main.h"

#include "debug-messages.h"
#include "kit-fixture.h"

#include "widgets/orva-button.h"
#include "widgets/orva-icon-button.h"

namespace {

const char *const kImage = "bt_pagebar_next";

// Which registry picture the button shows now: "normal", "hover", "click",
// "disable", or "?" when none of them.
QString picture(const OrvaIconButton &button)
{
    // Renders the icon at the button's current icon size; the loop then tries the four states in
    // order, and the first registry image that is equal wins.
    const QImage shown = shownPicture(button.icon(), button.iconSize());
    const struct
    {
        ImageManager::ImageType state;
        const char *name;
    } states[] = {
        {ImageManager::Normal, "normal"},
        {ImageManager::Hover, "hover"},
        {ImageManager::Click, "click"},
        {ImageManager::Disable, "disable"},
    };
    for (const auto &state : states)
        if (shown == registryPicture(kImage, state.state))
            return state.name;
    // Any picture equal to none of the four, such as a pixmap given through setHoverIcon, gives
    // "?".
    return "?";
}

} // namespace

class TestButtons : public QObject
{
    Q_OBJECT
private:
    // Made with the test object, after the application object.
    const KitFixture kit;

private slots:
    // Runs after every test, so the ratio set by iconSizeIsInDeviceIndependentPixels never carries
    // into the next one.
    void cleanup() { DPIinfo::getInstance().setDPR(1.0); }

    // Kinds 0 to 5 each map to one named sheet key; 7 and -1 lie outside that range and expect no
    // sheet at all, shown by an empty key.
    void buttonKindChoosesItsSheet_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("key");
        QTest::newRow("apply") << 0 << "component.apply_button";
        QTest::newRow("cancel") << 1 << "component.cancel_button";
        QTest::newRow("selected page") << 2 << "component.select_paging_button";
        QTest::newRow("unselected page") << 3 << "component.nonselect_paging_button";
        QTest::newRow("default") << 4 << "component.default_button";
        QTest::newRow("red") << 5 << "component.red_button";
        QTest::newRow("no style: 7") << 7 << "";
        QTest::newRow("no style: -1") << -1 << "";
    }
    void buttonKindChoosesItsSheet()
    {
        QFETCH(int, kind);
        QFETCH(QString, key);
        const OrvaButton button("Apply", kind);
        // An empty key means the sheet must be an empty QString; otherwise it must equal the sheet
        // read back for that key.
        QCOMPARE(button.styleSheet(), key.isEmpty() ? QString() : getStyleSheet(key, false));
        QVERIFY(!key.isEmpty() || button.styleSheet().isEmpty());
        // Every kind, styled or not, expects a flat, fixed-size button with no parent.
        QVERIFY(button.isFlat());
        QCOMPARE(button.sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
        QCOMPARE(button.sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
        QVERIFY(!button.parent());
    }

    // The pointer over the button, pressing, releasing and leaving, each
    // done as the user does it; what the button shows after each step.
    void iconFollowsThePointer()
    {
        QWidget window;
        // The button sits at 20,20 in a shown 100 by 80 window, so the later move to 90,70 lands
        // outside it.
        auto *button = new OrvaIconButton(QString(kImage));
        button->setParent(&window);
        button->move(20, 20);
        window.resize(100, 80);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(picture(*button), "normal");
        // At ratio 1.0 this image is expected to give a 16 by 16 icon.
        QCOMPARE(button->iconSize(), QSize(16, 16));

        QTest::mouseMove(button, QPoint(5, 5));
        // QTRY_ waits, as the hover picture follows the enter event, which may arrive after
        // mouseMove returns.
        QTRY_COMPARE(picture(*button), "hover");
        QTest::mousePress(button, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(picture(*button), "click");
        // Released over the button: normal at once, not hover.
        QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(picture(*button), "normal");

        QTest::mouseMove(button, QPoint(6, 6));
        // A move inside the button first, then to the window's far corner, so the button sees the
        // pointer leave.
        QTest::mouseMove(&window, QPoint(90, 70));
        QTRY_COMPARE(picture(*button), "normal");
    }

    void focusedButtonKeepsItsHoverPicture()
    {
        QWidget window;
        auto *button = new OrvaIconButton(QString(kImage));
        button->setParent(&window);
        button->move(20, 20);
        window.resize(100, 80);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        button->setFocus();
        QTRY_VERIFY(button->hasFocus());

        // With the button focused, leaving must not drop the hover picture; underMouse() turning
        // false confirms the leave was seen before the picture is read.
        QTest::mouseMove(button, QPoint(5, 5));
        QTRY_COMPARE(picture(*button), "hover");
        QTest::mouseMove(&window, QPoint(90, 70));
        QTRY_VERIFY(!button->underMouse());
        QCOMPARE(picture(*button), "hover");
    }

    void disablingShowsTheDisabledPictureAtOnce()
    {
        OrvaIconButton button{QString(kImage)};
        button.show();
        // Hover is applied directly, with no pointer; disabling must replace it with no further
        // event.
        button.applyHoverStyle();
        QCOMPARE(picture(button), "hover");
        button.setEnabled(false);
        QCOMPARE(picture(button), "disable");
        button.setEnabled(true);
        // Enabling again returns to normal, not to the hover picture shown before.
        QCOMPARE(picture(button), "normal");
    }

    void hiddenDisabledButtonShowsDisabledPictureWhenShown()
    {
        OrvaIconButton button{QString(kImage)};
        button.setEnabled(false);
        // While hidden, a style call overrides the disabled state; showing the button is what
        // brings the disabled picture back.
        button.applyNormalStyle();
        QCOMPARE(picture(button), "normal");
        button.show();
        QCOMPARE(picture(button), "disable");
    }

    // A pointer press on a disabled button never reaches it, so the picture
    // must stay the disabled one.
    void disabledButtonIgnoresThePointer()
    {
        QWidget window;
        auto *button = new OrvaIconButton(QString(kImage));
        button->setParent(&window);
        button->setEnabled(false);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::mouseMove(button, QPoint(5, 5));
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(picture(*button), "disable");
    }

    void iconSizeIsInDeviceIndependentPixels_data()
    {
        QTest::addColumn<double>("ratio");
        QTest::addColumn<QSize>("pixmapSize");
        QTest::addColumn<QSize>("iconSize");
        // Icon size is the pixmap size divided by the ratio and rounded: 48/2 gives 24, and at
        // 1.5, 25 gives 16.67, so 17, and 20 gives 13.33, so 13.
        QTest::newRow("ratio 1") << 1.0 << QSize(48, 48) << QSize(48, 48);
        QTest::newRow("ratio 2") << 2.0 << QSize(48, 48) << QSize(24, 24);
        QTest::newRow("ratio 1.5, rounded") << 1.5 << QSize(25, 20) << QSize(17, 13);
    }
    void iconSizeIsInDeviceIndependentPixels()
    {
        QFETCH(double, ratio);
        QFETCH(QSize, pixmapSize);
        QFETCH(QSize, iconSize);
        DPIinfo::getInstance().setDPR(ratio);
        QPixmap pixmap(pixmapSize);
        pixmap.fill(Qt::darkCyan);
        const OrvaIconButton button(pixmap);
        QCOMPARE(button.iconSize(), iconSize);
        QVERIFY(!button.icon().isNull());
    }

    void unlistedImageGivesNullIcons()
    {
        // Collects the warnings printed while it lives, so the one about the unknown name can be
        // checked.
        DebugMessages messages;
        OrvaIconButton button{QString("no_such_image")};
        QVERIFY(button.icon().isNull());
        QCOMPARE(button.iconSize(), QSize(0, 0));
        // The warning must name the image that was asked for.
        QVERIFY(messages.warnings.join('\n').contains("no_such_image"));
        // Every state stays null; nothing to crash on.
        button.show();
        button.setEnabled(false);
        QVERIFY(button.icon().isNull());
    }

    void replacedPictureShowsAtTheNextStateChange()
    {
        OrvaIconButton button{QString(kImage)};
        button.show();
        QPixmap red(16, 16);
        red.fill(Qt::red);
        button.setHoverIcon(red);
        // Replacing the hover pixmap alone leaves the normal picture shown; only the next
        // applyHoverStyle brings the red one.
        QCOMPARE(picture(button), "normal");
        button.applyHoverStyle();
        // The expected image is the red pixmap converted to ARGB32 before the comparison.
        QCOMPARE(shownPicture(button.icon(), button.iconSize()), red.toImage().convertToFormat(QImage::Format_ARGB32));
    }
};

LODESTAR_TEST_MAIN(TestButtons)
#include "test-buttons.moc"
