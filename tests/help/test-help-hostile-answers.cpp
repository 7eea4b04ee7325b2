#include <QtTest>

#include "cache-folder.h"
#include "process-memory.h"
#include "test-main.h"

#include "help/bounded-reply.h"
#include "help/help-window.h"
#include "help/html-text-browser.h"
#include "help/knowledge-base.h"
#include "hostile-payloads.h"
#include "loopback-http-server.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

// The help window against servers that answer to hurt: each answer ends in
// the online page or the offline copy, never in an empty window, a frozen
// one or gigabytes of memory.

namespace {

using Behaviour = LoopbackHttpServer::Behaviour;
using Response = LoopbackHttpServer::Response;

const QString knowledgeBasePath = "/cgi/knowledgebase/";
const QString offlineText = "English offline";

// Answers end when the server or a bound says so; the generous limit only
// keeps a broken build from hanging.
constexpr int settleLimit = 60000;

// What one answer may cost above what the process held before it: generous,
// yet far below the gigabyte and more that each took unbounded.
// AddressSanitizer keeps up to 256 MiB of freed memory in quarantine. On
// Windows the peak is the highest since start-up (process-memory.h), which
// can only make an answer look dearer than it was: the same bound holds.
#if defined(__SANITIZE_ADDRESS__)
constexpr qint64 peakBoundKb = (256 + 256) * 1024;
#else
constexpr qint64 peakBoundKb = 256 * 1024;
#endif

// One network manager for all pictures of a page, not one each.
constexpr int extraThreadsBound = 8;

Response answer(const QByteArray &body, const QByteArray &contentType = "text/html; charset=utf-8")
{
    Response response;
    response.body = body;
    response.contentType = contentType;
    return response;
}

// A gigabyte of zeros, a megabyte on the wire.
Response gzipBomb(const QByteArray &contentType)
{
    Response bomb = answer(gzippedZeros(qint64(1) << 30), contentType);
    bomb.headers.append(qMakePair(QByteArray("Content-Encoding"), QByteArray("gzip")));
    return bomb;
}

QByteArray article(const QString &base, const QStringList &sources)
{
    QString html = "<html><head><base href=\"" + base + "\"><title>Article</title></head><body><p>Online article</p>";
    for (const QString &source : sources)
        html += "<img src=\"" + source + "\">";
    return (html + "</body></html>").toUtf8();
}

QString shownText(const HelpWindow &window)
{
    return window.textBrowser()->toPlainText();
}

} // namespace

class TestHelpHostileAnswers : public QObject
{
    Q_OBJECT

    QTemporaryDir folder;
    // Where the help window keeps its pictures: the user's cache folder.
    QString cacheFolder;
    LoopbackHttpServer *server = nullptr;

    QString pictureFolder() const { return cacheFolder + "/velmora_help/image"; }

    void write(const QString &name, const QByteArray &bytes)
    {
        QVERIFY(QDir(folder.path()).mkpath(QFileInfo(name).path()));
        QFile file(folder.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // Sets the server up to give `hostile` for the knowledge base's page.
    void serve(const QString &hostile)
    {
        const QString base = server->url("/kb/").toString();
        const auto page = [&](const QStringList &sources) {
            server->setResponse(knowledgeBasePath, answer(article(base, sources)));
        };
        if (hostile == "endless page") {
            Response endless = answer(QByteArray(1024 * 1024, 'x').prepend("<html><body><p>"));
            endless.behaviour = Behaviour::Endless;
            server->setResponse(knowledgeBasePath, endless);
        } else if (hostile == "page gzip bomb") {
            server->setResponse(knowledgeBasePath, gzipBomb("text/html"));
        } else if (hostile == "picture gzip bomb") {
            page({"bomb.png"});
            server->setResponse("/kb/bomb.png", gzipBomb("image/png"));
        } else if (hostile == "many pictures") {
            QStringList sources;
            const Response picture = answer(blackPng(64, 64, 2 * 1024 * 1024), "image/png");
            for (int i = 0; i < 60; ++i) {
                sources << QString("p%1.png").arg(i);
                server->setResponse("/kb/" + sources.constLast(), picture);
            }
            page(sources);
        } else if (hostile == "huge dimensions") {
            page({"huge.png"});
            server->setResponse("/kb/huge.png", answer(blackPng(20000, 20000), "image/png"));
        } else if (hostile == "file base") {
            write("local/secret.png", blackPng(8, 8));
            const QString local = QUrl::fromLocalFile(folder.filePath("local") + '/').toString();
            server->setResponse(knowledgeBasePath, answer(article(local, {"secret.png"})));
        } else if (hostile == "redirect to http") {
            server->setRedirect(knowledgeBasePath, server->url("/moved/"));
            server->setResponse("/moved/", answer(article(base, {})));
        } else if (hostile == "redirect to https") {
            QUrl secure = LoopbackHttpServer::refusingUrl("/secure/");
            secure.setScheme("https");
            server->setRedirect(knowledgeBasePath, secure);
        } else if (hostile == "redirect loop") {
            server->setRedirect(knowledgeBasePath, server->url("/loop/"));
            server->setRedirect("/loop/", server->url(knowledgeBasePath));
        } else if (hostile == "redirect to a local file") {
            write("local/page.html", "<html><body><p>Local file</p></body></html>");
            server->setRedirect(knowledgeBasePath, QUrl::fromLocalFile(folder.filePath("local/page.html")));
        } else if (hostile == "redirect without a target") {
            Response moved = answer(QByteArray());
            moved.status = 301;
            server->setResponse(knowledgeBasePath, moved);
        } else {
            QCOMPARE(hostile, QString("not found"));
        }
    }

private slots:
    void initTestCase()
    {
        QVERIFY(folder.isValid());
        cacheFolder = useOwnCacheFolder(folder.filePath("cache"));
        write("offline/enu/l.html", "<html><body><p>" + offlineText.toUtf8() + "</p></body></html>");
        QVERIFY2(ProcessMemory::resetPeak(), "the peak memory cannot be reset");
    }

    void init()
    {
        QVERIFY(QDir(cacheFolder + "/velmora_help").removeRecursively());
        server = new LoopbackHttpServer;
        QVERIFY(server->listen());
        setKnowledgeBaseAddress(server->url(knowledgeBasePath));
    }

    void cleanup()
    {
        setKnowledgeBaseAddress(QUrl());
        delete server;
        server = nullptr;
    }

    void hostileAnswer_data()
    {
        QTest::addColumn<QString>("hostile");
        QTest::addColumn<QString>("shown");
        // Requests the server sees, page and pictures (at most).
        QTest::addColumn<int>("requests");
        QTest::addColumn<int>("savedPictures");
        const QString online = "Online article";
        const auto row = [](const char *hostile) -> QTestData & { return QTest::newRow(hostile) << QString(hostile); };
        // 5.1 GB in 8 s unbounded.
        row("endless page") << offlineText << 1 << 0;
        row("page gzip bomb") << offlineText << 1 << 0;
        // 1.08 GB unbounded.
        row("picture gzip bomb") << online << 2 << 0;
        // 64 threads, 790 MB and 1.2 GB of pictures unbounded.
        row("many pictures") << online << 1 + HtmlTextBrowser::maxPicturesPerPage
                             << HtmlTextBrowser::maxPicturesPerPage;
        // 1.6 GB and a window frozen for 9 s unbounded.
        row("huge dimensions") << online << 2 << 0;
        // Local files copied into the picture folder before.
        row("file base") << online << 1 << 0;
        row("redirect to http") << online << 2 << 0;
        // Nothing listens there: the window must not try plain http instead.
        row("redirect to https") << offlineText << 1 << 0;
        row("redirect loop") << offlineText << 1 + BoundedReply::maxRedirects << 0;
        row("redirect to a local file") << offlineText << 1 << 0;
        // An empty window before.
        row("redirect without a target") << offlineText << 1 << 0;
        row("not found") << offlineText << 1 << 0;
    }
    void hostileAnswer()
    {
        QFETCH(QString, hostile);
        QFETCH(QString, shown);
        QFETCH(int, requests);
        QFETCH(int, savedPictures);
        serve(hostile);
        if (QTest::currentTestFailed())
            return;

        int threadsPeak = ProcessMemory::threads();
        const int threadsBefore = threadsPeak;
        connect(server, &LoopbackHttpServer::requestReceived, this,
                [&] { threadsPeak = qMax(threadsPeak, ProcessMemory::threads()); });
        QVERIFY(ProcessMemory::resetPeak());
        const qint64 residentBefore = ProcessMemory::residentKb();
        QElapsedTimer elapsed;
        elapsed.start();

        HelpContext context;
        context.lang = "enu";
        context.offlineFolder = folder.filePath("offline");
        context.link = "l.html";
        HelpWindow window(context);
        QSignalSpy aborts(&window, &BrowserWindow::sigAbortRequest);
        window.show();
        QTRY_VERIFY_WITH_TIMEOUT(
            shownText(window).contains(shown) && window.textBrowser()->pendingDownloads().isEmpty(), settleLimit);
        // Laid out with every picture that came.
        window.grab();
        const qint64 peakKb = ProcessMemory::peakKb() - residentBefore;
        qInfo("%s: %lld ms, peak %lld MiB above the start, %d more threads", qPrintable(hostile), elapsed.elapsed(),
              peakKb / 1024, threadsPeak - threadsBefore);

        // Settled by a bound, not by the time-out.
        QCOMPARE(aborts.count(), 0);
        QVERIFY2(peakKb < peakBoundKb, qPrintable(QString("peak %1 MiB").arg(peakKb / 1024)));
        QVERIFY(threadsPeak - threadsBefore <= extraThreadsBound);
        QVERIFY2(server->requests().size() <= requests, qPrintable(server->requests().join(' ')));
        QCOMPARE(QDir(pictureFolder()).entryList(QDir::Files | QDir::Hidden).size(), savedPictures);
        if (shown == offlineText)
            QVERIFY(!shownText(window).contains("Online"));
    }
};

LODESTAR_TEST_MAIN(TestHelpHostileAnswers)
#include "test-help-hostile-answers.moc"
