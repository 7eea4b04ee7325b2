/*
 * Turns one call into a finished message. With a parent, it builds an OrvaMessageSheet on the
 * parent's top-level window and runs it on a dimming mask through runOnMask. Without one, it fills
 * a QMessageBox: prepareBox sets the icon, texts and style, showOkBox adds a single Ok, and
 * showConfirmBox adds Cancel and Apply. Button captions come from the shared component strings
 * unless the caller gave its own.
 */
#include "sheets/message-functions.h"

#include "services/component-strings.h"
#include "services/style-manager.h"
#include "sheets/mask.h"
#include "sheets/message-sheet.h"

#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

namespace {

// The sheet is made on the heap and watched: should the window go away while
// the sheet runs, it takes the sheet with it and there is nothing to delete.
// It is made on the window the mask covers, since it takes its width from
// the widget it is made on: a narrow parent would give a narrow sheet.
int runOnMask(OrvaMessageSheet *sheet)
{
    // QPointer turns null if the sheet is deleted during exec.
    const QPointer<OrvaMessageSheet> guard(sheet);
    OrvaMask::createMask(sheet, sheet->parentWidget(), OrvaMask::dimColor());
    const int ret = sheet->exec();
    // Deleting a null pointer does nothing, so a sheet the window already destroyed is not deleted
    // twice.
    delete guard.data();
    return ret;
}

void captionButton(QAbstractButton *button, const QString &text, const char *styleKey)
{
    button->setText(text);
    button->setStyleSheet(getStyleSheet(styleKey, false));
}

// Collects what prepareBox needs, so the info, warning, upgrading and confirm paths can share one
// box builder.
struct BoxContent
{
    QMessageBox::Icon icon;
    const char *styleKey;
    QString title;
    QString text;
    QString informativeText;
    bool showIcon;
};

void prepareBox(QMessageBox &box, const BoxContent &content)
{
    // Without the flag the box keeps no icon at all.
    if (content.showIcon)
        box.setIcon(content.icon);
    box.setWindowTitle(content.title);
    box.setText(content.text);
    // An empty informative text is not set, so the box shows no informative area.
    if (!content.informativeText.isEmpty())
        box.setInformativeText(content.informativeText);
    box.setStyleSheet(getStyleSheet(content.styleKey, false));
}

void showOkBox(const BoxContent &content)
{
    QMessageBox box;
    prepareBox(box, content);
    // The box has only Ok, so exec can only report Ok or a close.
    captionButton(box.addButton(QMessageBox::Ok), ComponentStrings::getInstance().getString("ok"),
                  "component.apply_button");
    box.exec();
}

int showConfirmBox(const BoxContent &content, const MsgBoxCustomBtnText &captions)
{
    QMessageBox box;
    prepareBox(box, content);
    const ComponentStrings &strings = ComponentStrings::getInstance();
    // Custom captions fall back one by one: an empty accept text with a set cancel text still
    // gives the shared "ok" caption.
    captionButton(box.addButton(QMessageBox::Cancel),
                  captions.cancelText.isEmpty() ? strings.getString("cancel") : captions.cancelText,
                  "component.cancel_button");
    captionButton(box.addButton(QMessageBox::Apply),
                  captions.acceptText.isEmpty() ? strings.getString("ok") : captions.acceptText,
                  "component.apply_button");
    // QMessageBox::exec gives the standard value of the button pressed, so Apply returns 33554432.
    return box.exec();
}

} // namespace

void showInfoMsg(const QString &title, const QString &text, QWidget *parent, bool showIcon)
{
    // Using the top-level window, not the parent itself, gives the sheet the window's width.
    if (parent)
        runOnMask(new OrvaMessageSheet(OrvaMessageSheet::Information, text, parent->window(), showIcon));
    else
        showOkBox({QMessageBox::Information, "component.info_message_box", title, text, QString(), showIcon});
}

void showWarningMsg(const QString &title, const QString &text, QWidget *parent, bool showIcon)
{
    if (parent)
        runOnMask(new OrvaMessageSheet(OrvaMessageSheet::Warning, text, parent->window(), showIcon));
    else
        showOkBox({QMessageBox::Warning, "component.warning_message_box", title, text, QString(), showIcon});
}

void showWarningMsg(const QString &title, const QString &text, const QString &informativeText, QWidget *parent,
                    bool showIcon)
{
    if (parent) {
        runOnMask(new OrvaMessageSheet(OrvaMessageSheet::Warning, text, informativeText, parent->window(), showIcon));
    } else {
        showOkBox({QMessageBox::Warning, "component.warning_message_box", title, text, informativeText, showIcon});
    }
}

void showUpgradingMsg(const QString &title, const QString &text, QWidget *parent, bool showIcon)
{
    // The plain box has no upgrading icon, so it shows the warning one.
    if (parent)
        runOnMask(new OrvaMessageSheet(OrvaMessageSheet::Upgrading, text, parent->window(), showIcon));
    else
        showOkBox({QMessageBox::Warning, "component.upgrading_message_box", title, text, QString(), showIcon});
}

int showConfirmMsg(const QString &title, const QString &text, QWidget *parent, bool showIcon)
{
    // An empty MsgBoxCustomBtnText leaves every caption to the shared strings.
    return showConfirmMsgCustomBtn(title, text, MsgBoxCustomBtnText(), parent, showIcon);
}

int showConfirmMsgCustomBtn(const QString &title, const QString &text, const MsgBoxCustomBtnText &captions,
                            QWidget *parent, bool showIcon)
{
    if (parent)
        return runOnMask(new OrvaMessageSheet(OrvaMessageSheet::Confirm, text, captions, parent->window(), showIcon));
    // The confirm box shows the question icon and is styled with its own key.
    return showConfirmBox({QMessageBox::Question, "component.confirm_message_box", title, text, QString(), showIcon},
                          captions);
}
