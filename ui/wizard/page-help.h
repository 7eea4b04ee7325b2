#pragma once

#include <QString>

#include <functional>

class HelpWindow;
class QWidget;

// F1 in the agent's windows: the library's help window on the topic of what
// is on screen, asked for in the agent's language. The topics are the
// library's offline help files, which it shows in English where a language
// has none of its own.
namespace PageHelp {

constexpr const char *kLdapSettings = "ldap-settings.html";
constexpr const char *kConnectKey = "connect-key.html";
constexpr const char *kConnectionStatus = "connection-status.html";

// The language code the agent speaks ("enu", "ger", ...); start-up sets it
// together with the translation. English until then.
void setLanguage(const QString &code);
QString language();

// Makes F1 anywhere in `window` open the help on the topic `topicNow` names
// at that moment, and says so in the window's accessible description, which
// screen readers announce with it.
void install(QWidget *window, std::function<QString()> topicNow);

// Opens the help window on `topic` over `window`: shown at once, modal, and
// deleted when closed.
HelpWindow *open(QWidget *window, const QString &topic);

} // namespace PageHelp
