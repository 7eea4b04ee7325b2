/*
 * Tests the help window's load sequence: it asks the knowledge-base address, which init() points
 * at a fresh loopback HTTP server. It shows the online page when one comes, and otherwise falls
 * back to the offline copy in the language's folder. initTestCase() writes English and German
 * offline pages into a temporary folder that every test shares. cleanup() clears both the
 * program-set address and the environment variable, so that each row starts from the default
 * address. Further tests cover how the address is chosen from the program, the environment and the
 * default, and check the built-in offline help that ships with the library.
 */
#include <QtTest>

#include "cache-folder.h"
#include "debug-messages.h"
#include "test-main.h"

#include "help/help-window.h"
#include "help/html-text-browser.h"
#include "help/knowledge-base.h"
#include "loopback-http-server.h"

#include <QTemporaryDir>
#include <QTextDocument>
#include <QUrlQuery>

namespace {

using Behaviour = LoopbackHttpServer::Behaviour;
using Response = LoopbackHttpServer::Response;

// The path the test server answers on. queryCarriesItemsInOrder and defaultKnowledgeBaseIsSecure
// both compare against it, so the default address and the test server must share this path.
const QString knowledgeBasePath = "/cgi/knowledgebase/";

// Requests end when the server or the time-out says so; the generous limit
// only keeps a broken build from hanging.
constexpr int settleLimit = 60000;
// Short, so that the tests that let it expire do not wait long; nothing
// depends on how fast the machine is within it.
constexpr int shortTimeout = 50;

// Only the body is set; the content type and status keep the Response defaults.
Response page(const QByteArray &html)
{
    Response response;
    response.body = html;
    return response;
}

// An empty body with a behaviour such as Stall or Close, so the server fails on the connection
// instead of answering.
Response misbehaving(Behaviour behaviour)
{
    Response response;
    response.behaviour = behaviour;
    return response;
}

// Every context carries section "s", which queryCarriesItemsInOrder expects to find in the query.
HelpContext context(const QString &lang, const QString &offlineFolder = QString(), const QString &link = "l.html")
{
    HelpContext help;
    help.lang = lang;
    help.offlineFolder = offlineFolder;
    help.link = link;
    help.section = "s";
    return help;
}

// Trimmed, so that the comparisons with exact strings ignore any surrounding whitespace.
QString shownText(const HelpWindow &window)
{
    return window.textBrowser()->toPlainText().trimmed();
}

} // namespace

class TestHelpWindow : public QObject
{
    Q_OBJECT

    QTemporaryDir offline;
    // Created in init() and deleted in cleanup(), so each test starts with no responses set and no
    // requests recorded.
    LoopbackHttpServer *server = nullptr;

    // Parent folders are created first. A failing QVERIFY returns only from this helper, yet it
    // still marks the running test as failed.
    void writeOffline(const QString &name, const QByteArray &html)
    {
        QVERIFY(QDir(offline.path()).mkpath(QFileInfo(name).path()));
        QFile file(offline.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(html);
    }

private slots:
    // The pages go under "enu" and "ger". fallsBackOffline expects the window to map program
    // languages such as "deu" and "hun" onto these folders.
    void initTestCase()
    {
        useOwnCacheFolder(offline.filePath("cache"));
        writeOffline("enu/l.html", "<html><body><p>English offline</p></body></html>");
        writeOffline("ger/l.html", "<html><body><p>Deutsch offline</p></body></html>");
    }

    void init()
    {
        server = new LoopbackHttpServer;
        QVERIFY(server->listen());
        // The window asks this server instead of the default address. Per knowledgeBaseAddress, an
        // address set by the program wins over the environment.
        setKnowledgeBaseAddress(server->url(knowledgeBasePath));
    }

    void cleanup()
    {
        // The environment variable is set by knowledgeBaseAddress rows. Its "default" row needs
        // both the address and the variable unset, which is why both are cleared here.
        setKnowledgeBaseAddress(QUrl());
        qunsetenv("ORVAKIT_KNOWLEDGE_BASE");
        delete server;
        server = nullptr;
    }

    // "lang" is the program's language code and "asked" is the code sent in the query. For
    // example, deu becomes ger, esn becomes spn and fra becomes fre; hun, tha and ptb read enu;
    // jpn passes through unchanged.
    void queryCarriesItemsInOrder_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("asked");
        QTest::newRow("German") << "deu"
                                << "ger";
        QTest::newRow("Spanish") << "esn"
                                 << "spn";
        QTest::newRow("French") << "fra"
                                << "fre";
        QTest::newRow("Hungarian reads English") << "hun"
                                                 << "enu";
        QTest::newRow("Thai reads English") << "tha"
                                            << "enu";
        QTest::newRow("Brazilian Portuguese reads English") << "ptb"
                                                            << "enu";
        QTest::newRow("English") << "enu"
                                 << "enu";
        QTest::newRow("Japanese as it is") << "jpn"
                                           << "jpn";
    }
    void queryCarriesItemsInOrder()
    {
        QFETCH(QString, lang);
        QFETCH(QString, asked);
        HelpWindow window(context(lang, offline.path()));
        QTRY_COMPARE_WITH_TIMEOUT(server->requests().size(), 1, settleLimit);
        // requests() holds only the path and the query, so a scheme and host are put in front to
        // parse it as a QUrl.
        const QUrl request("http://host" + server->requests().constFirst());
        QCOMPARE(request.path(), knowledgeBasePath);
        const QList<QPair<QString, QString>> expected{
            {"action", "findHelpFile"},         {"section", "s"},   {"lang", asked}, {"link", "l.html"},
            {"unique", "velmora_utility_help"}, {"version", "1.0"},
        };
        // queryItems() keeps the query's order, so this checks the order of the items as well as
        // their values.
        QCOMPARE(QUrlQuery(request).queryItems(), expected);
    }

    // The page is UTF-8 whatever the server says; its title names the window.
    void onlinePageIsShown()
    {
        // The literal's umlauts reach the server as UTF-8 bytes. If they were decoded any other
        // way, both the text and the title comparison would fail.
        server->setResponse(knowledgeBasePath, page("<html><head><title>Grüße</title></head>"
                                                    "<body><p>Schlüssel einfügen</p></body></html>"));
        HelpWindow window(context("deu", offline.path()));
        QTRY_COMPARE_WITH_TIMEOUT(shownText(window), QString("Schlüssel einfügen"), settleLimit);
        QCOMPARE(window.windowTitle(), QString("Grüße"));
    }

    // Only the stall row expects sigAbortRequest, because only the time-out ends that load. A 404,
    // a closed connection or a refused connection each fail on their own and emit no abort.
    void fallsBackOffline_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("aborts");
        QTest::newRow("no answer in time") << "stall"
                                           << "enu"
                                           << "English offline" << 1;
        QTest::newRow("not found") << "404"
                                   << "enu"
                                   << "English offline" << 0;
        QTest::newRow("connection closed") << "close"
                                           << "deu"
                                           << "Deutsch offline" << 0;
        QTest::newRow("connection refused") << "refused"
                                            << "enu"
                                            << "English offline" << 0;
        QTest::newRow("Hungarian reads the English folder") << "404"
                                                            << "hun"
                                                            << "English offline" << 0;
        QTest::newRow("Japanese without a copy of its own reads English") << "404"
                                                                          << "jpn"
                                                                          << "English offline" << 0;
    }
    void fallsBackOffline()
    {
        QFETCH(QString, failure);
        QFETCH(QString, lang);
        QFETCH(QString, shown);
        QFETCH(int, aborts);
        // Rows with "404" set no response, which their names give as not found. "refused" points
        // the address at a port where nothing listens.
        if (failure == "stall")
            server->setResponse(knowledgeBasePath, misbehaving(Behaviour::Stall));
        else if (failure == "close")
            server->setResponse(knowledgeBasePath, misbehaving(Behaviour::Close));
        else if (failure == "refused")
            setKnowledgeBaseAddress(LoopbackHttpServer::refusingUrl(knowledgeBasePath));

        HelpWindow window(context(lang, offline.path()));
        // Only the stall row gets the short time-out. The others keep the default, so a slow
        // machine cannot turn their failure into a time-out and make the abort count 1.
        window.setQueryTimeout(failure == "stall" ? shortTimeout : BrowserWindow::defaultQueryTimeout);
        QSignalSpy abortRequest(&window, &BrowserWindow::sigAbortRequest);
        QTRY_COMPARE_WITH_TIMEOUT(shownText(window), shown, settleLimit);
        QCOMPARE(abortRequest.count(), aborts);
        // The offline language folder becomes the browser's search path, so relative references in
        // the offline page resolve there. "deu" maps to "ger", and every other row here maps to
        // "enu".
        QCOMPARE(window.textBrowser()->searchPaths(), QStringList{offline.filePath(lang == "deu" ? "ger" : "enu")});
    }

    void missingOfflineFileLeavesWindowEmpty()
    {
        // No response is set, so the online query fails, and the offline link names a file that is
        // not there.
        HelpWindow window(context("enu", offline.path(), "missing.html"));
        // The offline folder becomes the browser's search path once the
        // fallback has run.
        QTRY_COMPARE_WITH_TIMEOUT(window.textBrowser()->searchPaths(), QStringList{offline.filePath("enu")},
                                  settleLimit);
        // Empty text is also the state before any load, which is why the wait above is on the
        // search path rather than on the text.
        QCOMPARE(shownText(window), QString());
    }

    void timeOutIsTenSecondsUnlessSet()
    {
        HelpWindow window(context("enu", offline.path()));
        QCOMPARE(window.queryTimeout(), 10000);
        window.setQueryTimeout(shortTimeout);
        QCOMPARE(window.queryTimeout(), shortTimeout);
    }

    // Each load asks again and runs under a limit of its own.
    void reloadAfterTimeOutAsksAgain()
    {
        server->setResponse(knowledgeBasePath, misbehaving(Behaviour::Stall));
        HelpWindow window(context("enu", offline.path()));
        window.setQueryTimeout(shortTimeout);
        QSignalSpy abortRequest(&window, &BrowserWindow::sigAbortRequest);
        QTRY_COMPARE_WITH_TIMEOUT(shownText(window), QString("English offline"), settleLimit);
        QCOMPARE(abortRequest.count(), 1);

        // The text is cleared so that the next wait sees the offline page appear again, not the
        // leftover from the first load.
        window.textBrowser()->clear();
        window.reload();
        QTRY_COMPARE_WITH_TIMEOUT(shownText(window), QString("English offline"), settleLimit);
        // Each timed-out load emits its own abort. A count of 2 shows that the second load ran
        // under a timer of its own.
        QCOMPARE(abortRequest.count(), 2);
        QCOMPARE(server->requestCount(knowledgeBasePath), 2);

        server->setResponse(knowledgeBasePath, page("<html><body><p>Online again</p></body></html>"));
        window.reload();
        QTRY_COMPARE_WITH_TIMEOUT(shownText(window), QString("Online again"), settleLimit);
        // A load that succeeds emits no abort, so the count stays at 2.
        QCOMPARE(abortRequest.count(), 2);
        QCOMPARE(server->requestCount(knowledgeBasePath), 3);
        // Every reload repeats the same request, path and query unchanged.
        QCOMPARE(server->requests().constFirst(), server->requests().constLast());
    }

    // A load that is still running when the next one starts is given up: its
    // page must not replace the newer one's, nor its end stop the newer one's limit.
    void newerLoadReplacesOlder()
    {
        // The window's own first load gets "Older page" at once, while the reload below goes to a
        // path that never answers.
        server->setResponse(knowledgeBasePath, page("<html><body><p>Older page</p></body></html>"));
        server->setResponse("/stalled", misbehaving(Behaviour::Stall));
        HelpWindow window(context("enu", offline.path()));
        window.setQueryTimeout(shortTimeout);
        QSignalSpy abortRequest(&window, &BrowserWindow::sigAbortRequest);
        // This reload starts while the first load is still running. The older page must be
        // dropped, and the stalled load times out into the offline page with exactly one abort.
        window.reload(server->url("/stalled"));
        QTRY_COMPARE_WITH_TIMEOUT(shownText(window), QString("English offline"), settleLimit);
        QCOMPARE(abortRequest.count(), 1);
    }

    void knowledgeBaseAddress_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("environment");
        QTest::addColumn<QString>("used");
        QTest::addColumn<int>("warnings");
        QTest::newRow("default") << ""
                                 << "" << defaultKnowledgeBaseAddress << 0;
        QTest::newRow("mirror from the environment") << ""
                                                     << "https://kb.example.internal/cgi/knowledgebase/"
                                                     << "https://kb.example.internal/cgi/knowledgebase/" << 0;
        // A file address is not a web address, so it is ignored with one warning and the default
        // is used.
        QTest::newRow("environment not a web address") << ""
                                                       << "file:///srv/help/" << defaultKnowledgeBaseAddress << 1;
        QTest::newRow("program before environment") << "http://127.0.0.1:8080/kb/"
                                                    << "https://kb.example.internal/cgi/knowledgebase/"
                                                    << "http://127.0.0.1:8080/kb/" << 0;
    }
    void knowledgeBaseAddress()
    {
        QFETCH(QString, program);
        QFETCH(QString, environment);
        QFETCH(QString, used);
        QFETCH(int, warnings);
        // An empty program string gives an empty QUrl, the same state cleanup() leaves behind.
        setKnowledgeBaseAddress(QUrl(program));
        if (!environment.isEmpty())
            qputenv("ORVAKIT_KNOWLEDGE_BASE", environment.toUtf8());
        // Created after the setup, so the warnings counted are only those raised from here on.
        DebugMessages messages;
        // The leading :: reaches the free function, which this test slot's own name hides.
        QCOMPARE(::knowledgeBaseAddress(), QUrl(used));
        QCOMPARE(messages.warnings.size(), warnings);
    }

    void defaultKnowledgeBaseIsSecure()
    {
        const QUrl address(defaultKnowledgeBaseAddress);
        QCOMPARE(address.scheme(), QString("https"));
        QCOMPARE(address.path(), knowledgeBasePath);
        QVERIFY(!address.host().isEmpty());
    }

    // The library's own offline help: every language has the same topics,
    // and each topic's pictures are there.
    void builtInOfflineHelpIsComplete()
    {
        // Both listings come back in the same sorted order, so a plain comparison checks that the
        // two languages have the same topic files.
        const QDir english(QString(builtInOfflineHelpFolder) + "/enu");
        const QDir german(QString(builtInOfflineHelpFolder) + "/ger");
        const QStringList topics = english.entryList({"*.html"});
        QVERIFY(!topics.isEmpty());
        QCOMPARE(german.entryList({"*.html"}), topics);
        int pictures = 0;
        for (const QDir &folder : {english, german}) {
            for (const QString &topic : topics) {
                QFile file(folder.filePath(topic));
                QVERIFY(file.open(QIODevice::ReadOnly));
                const QString html = QString::fromUtf8(file.readAll());
                // Only sources written exactly as <img src="..."> with double quotes are matched
                // and counted.
                QRegularExpressionMatchIterator sources = QRegularExpression("<img src=\"([^\"]+)\"").globalMatch(html);
                while (sources.hasNext()) {
                    const QString picture = folder.filePath(sources.next().captured(1));
                    // QImage loads the file from its path and is null when the file is missing or
                    // cannot be decoded. The path serves as the failure message.
                    QVERIFY2(!QImage(picture).isNull(), qPrintable(picture));
                    ++pictures;
                }
            }
        }
        // Requiring at least two pictures keeps the loop from passing without checking anything.
        QVERIFY(pictures >= 2);
    }

    void builtInOfflineHelpIsShown_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("linkedTitle");
        QTest::newRow("English") << "enu"
                                 << "Connecting this server to Aerum Identity"
                                 << "LDAP connection settings";
        QTest::newRow("German") << "deu"
                                << "Diesen Server mit Aerum Identity verbinden"
                                << "LDAP-Verbindungseinstellungen";
    }
    void builtInOfflineHelpIsShown()
    {
        QFETCH(QString, lang);
        QFETCH(QString, title);
        QFETCH(QString, linkedTitle);
        // The online query is refused, so the built-in offline topic is what appears.
        setKnowledgeBaseAddress(LoopbackHttpServer::refusingUrl(knowledgeBasePath));
        HelpWindow window(context(lang, builtInOfflineHelpFolder, "connect-key.html"));
        QTRY_COMPARE_WITH_TIMEOUT(window.windowTitle(), title, settleLimit);
        // The picture is looked up as a document resource by its relative name, which resolves
        // against the offline folder.
        const QPixmap picture = window.textBrowser()
                                    ->document()
                                    ->resource(QTextDocument::ImageResource, QUrl("connect-page.png"))
                                    .value<QPixmap>();
        QVERIFY(!picture.isNull());
        // The topics link each other by file name.
        emit window.textBrowser()->anchorClicked(QUrl("ldap-settings.html"));
        // The comparison does not wait: the linked offline topic has already replaced the page by
        // the time the emit returns.
        QCOMPARE(window.textBrowser()->documentTitle(), linkedTitle);
    }
};

LODESTAR_TEST_MAIN(TestHelpWindow)
#include "test-help-window.moc"
