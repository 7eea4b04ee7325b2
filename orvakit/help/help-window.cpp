/*
 * Builds the knowledge-base address for a help topic and loads it through BrowserWindow as soon as
 * the window is made. When that load fails, fallbackOffline shows the topic's offline copy from
 * the language folder under offlineFolder, or from its "enu" folder.
 */
#include "help/help-window.h"

#include "help/html-text-browser.h"
#include "help/knowledge-base.h"
#include "services/dpi-info.h"

#include <QFile>
#include <QHash>
#include <QUrlQuery>

// Codes not in the table pass through unchanged: "dan" becomes "enu", while "enu" stays "enu".
QString helpLanguage(const QString &lang)
{
    static const QHash<QString, QString> mapped{
        {"deu", "ger"}, {"esn", "spn"}, {"fra", "fre"}, {"dan", "enu"}, {"sve", "enu"}, {"hun", "enu"},
        {"trk", "enu"}, {"nor", "enu"}, {"ptg", "enu"}, {"ptb", "enu"}, {"tha", "enu"},
    };
    return mapped.value(lang, lang);
}

HelpWindow::HelpWindow(const HelpContext &context, QWidget *parent)
    : BrowserWindow(parent)
    , lang(helpLanguage(context.lang))
    , offlineFolder(context.offlineFolder)
    , link(context.link)
    , section(context.section)
    , version(context.version)
{
    resize(DPIinfo::getInstance().scaled(720), DPIinfo::getInstance().scaled(540));
    retrieveHelpContent();
}

QUrl HelpWindow::helpUrl(const HelpContext &context)
{
    QUrlQuery query;
    query.setQueryItems({
        {"action", "findHelpFile"},
        {"section", context.section},
        {"lang", helpLanguage(context.lang)},
        {"link", context.link},
        {"unique", "velmora_utility_help"},
        {"version", context.version},
    });
    QUrl url = knowledgeBaseAddress();
    url.setQuery(query);
    return url;
}

void HelpWindow::retrieveHelpContent()
{
    // lang is already mapped, and helpUrl maps it again without change, since no mapped value is
    // itself a key.
    reload(helpUrl({lang, offlineFolder, link, section, version}));
}

void HelpWindow::fallbackOffline()
{
    // A topic not yet translated is read in English rather than not at all.
    offlinePath = offlineFolder + '/' + lang;
    const QString english = offlineFolder + QStringLiteral("/enu");
    if (!QFile::exists(offlinePath + '/' + link) && QFile::exists(english + '/' + link))
        offlinePath = english;
    // Relative links and pictures in the offline page then resolve in the folder the page came
    // from.
    textBrowser()->setSearchPaths({offlinePath});
    QFile page(offlinePath + '/' + link);
    // When neither copy opens, the window keeps what it showed before.
    if (page.open(QIODevice::ReadOnly))
        showContent(QString::fromUtf8(page.readAll()));
}
