/*
 * Keeps the agent's language code and opens the offline help on F1. install adds an F1 shortcut to
 * a window that, when pressed, asks its callback for the current topic and passes it to open. open
 * builds a HelpContext from the language at that moment, the built-in offline folder, the topic
 * and the fixed section, then shows a new help window over the given window.
 */
#include "page-help.h"

#include "ui-strings.h"

#include <QShortcut>
#include <QWidget>

#include "help/help-context.h"
#include "help/help-window.h"
#include "help/knowledge-base.h"

namespace PageHelp {

namespace {

// The knowledge base files the agent's topics under this section.
constexpr const char *kSection = "aerum-identity-ldap-sync";

QString &currentLanguage()
{
    // A function-local static, set to "enu" on first use; returning a reference lets setLanguage
    // overwrite the same object that language() reads.
    static QString code = QStringLiteral("enu");
    return code;
}

} // namespace

void setLanguage(const QString &code)
{
    currentLanguage() = code;
}

QString language()
{
    return currentLanguage();
}

void install(QWidget *window, std::function<QString()> topicNow)
{
    // The shortcut is a child of `window`, so it is destroyed with it.
    auto *shortcut = new QShortcut(QKeySequence(Qt::Key_F1), window);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, window,
                     [window, topicNow = std::move(topicNow)] { open(window, topicNow()); });
    window->setAccessibleDescription(uiString(UiText::HelpKey));
}

HelpWindow *open(QWidget *window, const QString &topic)
{
    HelpContext context;
    context.lang = language();
    context.offlineFolder = QString::fromLatin1(builtInOfflineHelpFolder);
    context.link = topic;
    context.section = QString::fromLatin1(kSection);
    auto *help = new HelpWindow(context, window);
    // Each F1 makes a new window; this attribute deletes it when the user closes it.
    help->setAttribute(Qt::WA_DeleteOnClose);
    help->show();
    return help;
}

} // namespace PageHelp
