/*
 * Checks accessibleList and adjustFocusPolicy on the fixed tree that Form builds, whose shape and
 * focus policies are drawn above it. Each test makes a fresh Form, shows the window where
 * visibility matters, hides chosen widgets, and compares the listed object names with an expected
 * order. The rows show that an AccessibleFilter drops only the widgets it leaves out, while hiding
 * a widget drops its whole subtree.
 */
#include <QtTest>

#include "test-main.h"

#include "services/accessible-list.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// window
//   label      (no focus)
//   edit       (strong focus)
//   box        (no focus)
//     button   (strong focus)
//     inner    (no focus)
//       deep   (strong focus)
//   tabbed     (tab focus)
class Form
{
public:
    // Each child is created with its parent, so the window deletes them all when the Form goes;
    // only the button and tabbed have their policies set here, and the others keep their class
    // defaults as drawn above.
    Form()
    {
        window.setObjectName("window");
        add<QLabel>(&window, "label");
        add<QLineEdit>(&window, "edit");
        QWidget *box = add<QWidget>(&window, "box");
        add<QPushButton>(box, "button")->setFocusPolicy(Qt::StrongFocus);
        QWidget *inner = add<QWidget>(box, "inner");
        add<QLineEdit>(inner, "deep");
        add<QWidget>(&window, "tabbed")->setFocusPolicy(Qt::TabFocus);
    }

    // findChild looks only below the window, so the window itself is matched by name; an unknown
    // name gives nullptr.
    QWidget *widget(const QString &name) { return name == "window" ? &window : window.findChild<QWidget *>(name); }

    QList<QWidget *> widgets(const QStringList &names)
    {
        QList<QWidget *> result;
        for (const QString &name : names)
            result << widget(name);
        return result;
    }

    QWidget window;

private:
    template <typename W>
    W *add(QWidget *parent, const QString &name)
    {
        auto *child = new W(parent);
        child->setObjectName(name);
        return child;
    }
};

// Names instead of pointers, so a failing QCOMPARE shows which widgets were listed.
QStringList names(const QList<QWidget *> &widgets)
{
    QStringList result;
    for (const QWidget *widget : widgets)
        result << widget->objectName();
    return result;
}

} // namespace

class TestAccessibleList : public QObject
{
    Q_OBJECT
private slots:
    void notShownYetGivesNothing()
    {
        Form form;
        QVERIFY(accessibleList(&form.window, AccessibleFilter()).isEmpty());
        QVERIFY(accessibleList(nullptr, AccessibleFilter()).isEmpty());
    }

    void listsInObjectTreeOrder_data()
    {
        // The policy is carried as an int and turned back into Qt::FocusPolicy when the filter is
        // built.
        QTest::addColumn<int>("level");
        QTest::addColumn<QStringList>("leaveOut");
        QTest::addColumn<QStringList>("hidden");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("default filter lists everything visible")
            << int(Qt::NoFocus) << QStringList() << QStringList()
            << QStringList{"window", "label", "edit", "box", "button", "inner", "deep", "tabbed"};
        QTest::newRow("strong focus only")
            << int(Qt::StrongFocus) << QStringList() << QStringList() << QStringList{"edit", "button", "deep"};
        // At TabFocus level, tabbed joins the three strong-focus widgets; the label, the
        // containers and the window, which have no focus, stay out.
        QTest::newRow("tab focus admits stronger policies")
            << int(Qt::TabFocus) << QStringList() << QStringList() << QStringList{"edit", "button", "deep", "tabbed"};
        // Leaving out window and box removes just those two, not their descendants.
        QTest::newRow("left-out root, children still listed")
            << int(Qt::NoFocus) << QStringList{"window", "box"} << QStringList()
            << QStringList{"label", "edit", "button", "inner", "deep", "tabbed"};
        // Hiding box takes button, inner and deep with it, leaving only edit.
        QTest::newRow("hidden container hides its subtree")
            << int(Qt::StrongFocus) << QStringList() << QStringList{"box"} << QStringList{"edit"};
        QTest::newRow("hidden leaf") << int(Qt::StrongFocus) << QStringList() << QStringList{"button"}
                                     << QStringList{"edit", "deep"};
    }
    void listsInObjectTreeOrder()
    {
        QFETCH(int, level);
        QFETCH(QStringList, leaveOut);
        QFETCH(QStringList, hidden);
        QFETCH(QStringList, expected);
        Form form;
        // Shown first, so the hide() calls below hide widgets inside a visible window.
        form.window.show();
        for (QWidget *widget : form.widgets(hidden))
            widget->hide();
        const AccessibleFilter filter(form.widgets(leaveOut), Qt::FocusPolicy(level));
        QCOMPARE(names(accessibleList(&form.window, filter)), expected);
    }

    // A child shown explicitly inside a hidden container is still unreachable.
    void hiddenContainerWinsOverShownChild()
    {
        Form form;
        form.window.show();
        form.widget("inner")->hide();
        form.widget("deep")->show();
        QCOMPARE(names(accessibleList(&form.window, AccessibleFilter({}, Qt::StrongFocus))),
                 QStringList({"edit", "button"}));
    }

    void listFormTakesAnyFocus()
    {
        Form form;
        form.window.show();
        // A plain widget list in place of a filter leaves those widgets out and, as expected here,
        // keeps every other widget whose policy is not NoFocus.
        QCOMPARE(names(accessibleList(&form.window, form.widgets({"edit"}))),
                 QStringList({"button", "deep", "tabbed"}));
    }

    void adjustFocusPolicySetsEveryWidget()
    {
        Form form;
        const QList<QWidget *> widgets = form.widgets({"label", "edit", "tabbed"});
        // The window is never shown: each listed widget gets the policy regardless, the label's
        // none and the edit's strong focus alike.
        adjustFocusPolicy(Qt::ClickFocus, widgets);
        for (const QWidget *widget : widgets)
            QCOMPARE(widget->focusPolicy(), Qt::ClickFocus);
    }
};

LODESTAR_TEST_MAIN(TestAccessibleList)
#include "test-accessible-list.moc"
