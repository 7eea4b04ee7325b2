/*
 * Tests HtmlTextBrowser's handling of pictures and links. Each img source is resolved against the
 * page's base and fetched from a loopback HTTP server, then stored by its bare file name in a
 * private picture folder under the cache, and the page is shown again as pictures arrive. The
 * tests cover which bases and sources start no download, the limits on download size, time and
 * decoded size, pruning of the folder by age and total size, refusal of planted or shared folders,
 * and which link schemes may open outside. init() empties the help cache folder and starts a fresh
 * server, and most tests wait until pendingDownloads() is empty. ImageDownloader is also tested
 * alone for its result codes.
 */
#include <QtTest>

#include "cache-folder.h"
#include "debug-messages.h"
#include "test-main.h"

#include "help/html-text-browser.h"
#include "help/image-downloader.h"
#include "help/picture-folder.h"
#include "hostile-payloads.h"
#include "loopback-http-server.h"

#include <QDesktopServices>
#include <QNetworkAccessManager>
#include <QTemporaryDir>
#include <QTextDocument>

#ifndef Q_OS_WIN
#include <unistd.h>
#endif

namespace {

using Response = LoopbackHttpServer::Response;

// Downloads end when the server says so; the generous limit only keeps a
// broken build from hanging.
constexpr int settleLimit = 60000;

// Encodes a real PNG of the given size in memory, filled with one colour, for pictures that should
// decode.
QByteArray png(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

Response picture(const QByteArray &bytes)
{
    Response response;
    response.body = bytes;
    response.contentType = "image/png";
    return response;
}

// The "Top" and "Bottom" paragraphs bracket the pictures, so finding "Bottom" shows the whole page
// was laid out.
QString pageWithPictures(const QString &base, const QStringList &sources)
{
    QString html = "<html><head><base href=\"" + base + "\"><title>Pictures</title></head><body><p>Top</p>";
    for (const QString &source : sources)
        html += "<img src=\"" + source + "\">";
    return html + "<p>Bottom</p></body></html>";
}

// Clicks the first occurrence of `text` in the browser, as the user does.
void click(HtmlTextBrowser &browser, const QString &text)
{
    // find() selects the first match. The cursor moves one character inside it, so the click lands
    // on the text itself rather than on its edge.
    QTextCursor found = browser.document()->find(text);
    found.setPosition(found.selectionStart() + 1);
    // cursorRect() is in viewport coordinates, which is where the click is sent.
    QTest::mouseClick(browser.viewport(), Qt::LeftButton, {}, browser.cursorRect(found).center());
}

// Tests count one kind of warning by a phrase it contains, so other warnings do not change their
// counts.
QStringList warningsNaming(const DebugMessages &messages, const QString &text)
{
    QStringList found;
    for (const QString &line : messages.warnings) {
        if (line.contains(text))
            found << line;
    }
    return found;
}

// Receives what QDesktopServices would hand to the system.
class LinkRecorder : public QObject
{
    Q_OBJECT
public:
    // Handlers registered with QDesktopServices::setUrlHandler call the slot by its name, so open
    // has to stay a slot.
    QList<QUrl> opened;
public slots:
    void open(const QUrl &url) { opened << url; }
};

} // namespace

class TestHtmlTextBrowser : public QObject
{
    Q_OBJECT

    QTemporaryDir cache;
    // Where the browser keeps its pictures: the user's cache folder.
    QString cacheFolder;
    LoopbackHttpServer *server = nullptr;

    // Tests check that this folder is created, emptied, refused or left absent.
    QString pictureFolder() const { return cacheFolder + "/velmora_help/image"; }
    // Ends in a slash, so sources resolve under /kb/ on the server.
    QString base() const { return server->url("/kb/").toString(); }

private slots:
    void initTestCase()
    {
        QVERIFY(cache.isValid());
        cacheFolder = useOwnCacheFolder(cache.path());
    }

    void init()
    {
        // A link left by a test is removed itself, not what it points to.
        const QString help = cacheFolder + "/velmora_help";
        // QFile::remove deletes only the link. removeRecursively() then finds no folder and still
        // returns true, which also covers the first run.
        if (QFileInfo(help).isSymLink())
            QVERIFY(QFile::remove(help));
        QVERIFY(QDir(help).removeRecursively());
        server = new LoopbackHttpServer;
        QVERIFY(server->listen());
    }

    void cleanup()
    {
        delete server;
        server = nullptr;
    }

    // None of these rows gives a usable http or https base: there is none, a broken one, plain
    // text, a file or ftp base, or a relative one.
    void pageWithoutBaseStartsNoDownloads_data()
    {
        QTest::addColumn<QString>("html");
        QTest::newRow("no base element") << "<html><body><p>Help</p><img src=\"a.png\"></body></html>";
        QTest::newRow("base without its closing quote")
            << "<html><body><p>Help</p><img src=a.png><base href=\"http://127.0.0.1/kb/></body></html>";
        QTest::newRow("plain text") << "Help: see picture a.png";
        // Local files would be copied into the picture folder.
        QTest::newRow("file base") << "<html><head><base href=\"file:///etc/\"></head><body><p>Help</p>"
                                      "<img src=\"hostname\"></body></html>";
        QTest::newRow("ftp base") << "<html><head><base href=\"ftp://127.0.0.1/kb/\"></head><body><p>Help</p>"
                                     "<img src=\"a.png\"></body></html>";
        QTest::newRow("base without a scheme") << "<html><head><base href=\"/kb/\"></head><body><p>Help</p>"
                                                  "<img src=\"a.png\"></body></html>";
    }
    void pageWithoutBaseStartsNoDownloads()
    {
        QFETCH(QString, html);
        HtmlTextBrowser browser;
        browser.setHtmlContent(html);
        // Checked right away, with no wait: a refused base must start nothing and must not even
        // create the picture folder.
        QVERIFY(browser.pendingDownloads().isEmpty());
        QVERIFY(browser.toPlainText().contains("Help"));
        QVERIFY(!QFileInfo::exists(pictureFolder()));
    }

    // The same picture twice is one request, for the base followed by the
    // source; it is saved by its file name, and the page shows it once it is in.
    void picturesAreFetchedOnceAndShown()
    {
        // 300 pixels tall in a 300-pixel-high browser, so the document height tells whether the
        // picture has been laid out.
        const QByteArray tall = png(40, 300);
        server->setResponse("/kb/img/a.png", picture(tall));
        HtmlTextBrowser browser;
        // Laid out as on screen, so that its height follows what it shows.
        browser.resize(400, 300);
        browser.show();
        QVERIFY(QTest::qWaitForWindowExposed(&browser));
        browser.setHtmlContent(pageWithPictures(base(), {"img/a.png", "img/a.png"}));
        // Two identical sources give a single pending entry, the base joined with the source.
        QCOMPARE(browser.pendingDownloads(), QStringList{base() + "img/a.png"});
        QVERIFY(browser.document()->size().height() < 300);

        QTRY_VERIFY_WITH_TIMEOUT(browser.pendingDownloads().isEmpty(), settleLimit);
        QCOMPARE(server->requests(), QStringList{"/kb/img/a.png"});
        QFile saved(pictureFolder() + "/a.png");
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), tall);
        // The picture is saved by its file name alone; the img/ part of the source makes no
        // subfolder.
        QVERIFY(!QFileInfo::exists(pictureFolder() + "/img"));
        // The picture takes its height only once the page has been shown again.
        QVERIFY(browser.document()->size().height() >= 300);
        QVERIFY(browser.toPlainText().contains("Bottom"));
    }

    // The page is shown again after each picture; the pictures already in
    // are not decoded again for it.
    void picturesAreDecodedOnce()
    {
        server->setResponse("/kb/a.png", picture(png(40, 40)));
        Response stalled;
        stalled.behaviour = LoopbackHttpServer::Behaviour::Stall;
        // b.png never answers, so a.png's pixmap can be read while the page still waits.
        server->setResponse("/kb/b.png", stalled);
        HtmlTextBrowser browser;
        browser.show();
        QVERIFY(QTest::qWaitForWindowExposed(&browser));
        browser.setHtmlContent(pageWithPictures(base(), {"a.png", "b.png"}));
        QTRY_COMPARE_WITH_TIMEOUT(browser.pendingDownloads(), QStringList{base() + "b.png"}, settleLimit);
        const auto shown = [&] {
            return browser.document()->resource(QTextDocument::ImageResource, QUrl("a.png")).value<QPixmap>();
        };
        const QPixmap first = shown();
        QVERIFY(!first.isNull());
        // Ends the stalled picture, which shows the page again.
        delete server;
        server = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(browser.pendingDownloads().isEmpty(), settleLimit);
        // An unchanged cacheKey means the same pixmap was reused, not decoded again.
        QCOMPARE(shown().cacheKey(), first.cacheKey());
    }

    // Pictures already in the folder (from an earlier page, or put there) are
    // decoded only within the bounds: each, and the page's together.
    void decodedPicturesAreBounded()
    {
        QVERIFY(QDir().mkpath(pictureFolder()));
        const auto plant = [&](const QString &name, const QByteArray &bytes) {
            QFile file(pictureFolder() + '/' + name);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        };
        // 100 MB decoded.
        plant("huge.png", blackPng(5000, 5000));
        // 36 MB each decoded: three fit in a page's bound, four do not.
        const QByteArray large = blackPng(3000, 3000);
        // huge.png goes over the bound for one picture. l1 to l3 make 3 × 36 = 108 MB, which fits
        // the page's bound, but l4 would bring it to 144 MB, so it is refused: two warnings in
        // all.
        const QStringList sources{"huge.png", "l1.png", "l2.png", "l3.png", "l4.png"};
        for (const QString &name : sources.mid(1))
            plant(name, large);
        DebugMessages messages;
        HtmlTextBrowser browser;
        browser.show();
        QVERIFY(QTest::qWaitForWindowExposed(&browser));
        // The server has none of them: the planted ones stay.
        browser.setHtmlContent(pageWithPictures(base(), sources));
        QTRY_VERIFY_WITH_TIMEOUT(browser.pendingDownloads().isEmpty(), settleLimit);
        QStringList decoded;
        for (const QString &name : sources) {
            if (!browser.document()->resource(QTextDocument::ImageResource, QUrl(name)).value<QPixmap>().isNull())
                decoded << name;
        }
        // The bound fills in page order, so it is the last large picture that is refused.
        QCOMPARE(decoded, (QStringList{"l1.png", "l2.png", "l3.png"}));
        QCOMPARE(warningsNaming(messages, "Picture refused").size(), 2);
    }

    // Pictures older than a day go, then the oldest past the folder's size,
    // when a page with pictures is shown.
    void pictureFolderIsPruned()
    {
        QVERIFY(QDir().mkpath(pictureFolder()));
        const QDateTime now = QDateTime::currentDateTime();
        // Each file is 40% of the folder's maximum, 160% for all four. Dropping yesterday.png for
        // its age leaves 120% plus a.png, so the oldest of the rest, third-newest.png, also goes,
        // leaving 80% plus a.png.
        const qint64 third = maxHelpPictureFolderBytes * 4 / 10;
        const QList<QPair<QString, QDateTime>> files{
            {"yesterday.png", now.addSecs(-maxHelpPictureAgeSeconds - 60)},
            {"third-newest.png", now.addSecs(-3 * 3600)},
            {"second-newest.png", now.addSecs(-2 * 3600)},
            {"newest.png", now.addSecs(-3600)},
        };
        for (const auto &entry : files) {
            QFile file(pictureFolder() + '/' + entry.first);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // Sparse: the size counts, the disk is spared.
            QVERIFY(file.resize(third));
            // Sixty seconds past the maximum age, so yesterday.png is removed for its age alone.
            QVERIFY(file.setFileTime(entry.second, QFileDevice::FileModificationTime));
        }
        server->setResponse("/kb/a.png", picture(png(8, 8)));
        HtmlTextBrowser browser;
        browser.setHtmlContent(pageWithPictures(base(), {"a.png"}));
        QTRY_VERIFY_WITH_TIMEOUT(browser.pendingDownloads().isEmpty(), settleLimit);
        QDir folder(pictureFolder());
        QCOMPARE(folder.entryList(QDir::Files | QDir::Hidden, QDir::Name),
                 (QStringList{"a.png", "newest.png", "second-newest.png"}));
    }

    void pictureBehindRedirectIsFetched()
    {
        const QByteArray bytes = png(8, 8);
        // The picture is saved even though the bytes come from a path other than the one asked
        // for.
        server->setRedirect("/kb/a.png", server->url("/cdn/a.png"));
        server->setResponse("/cdn/a.png", picture(bytes));
        HtmlTextBrowser browser;
        browser.setHtmlContent(pageWithPictures(base(), {"a.png"}));
        QTRY_VERIFY_WITH_TIMEOUT(browser.pendingDownloads().isEmpty(), settleLimit);
        QFile saved(pictureFolder() + "/a.png");
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), bytes);
    }

    void failedPictureLeavesNoFile_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::newRow("not found") << "404";
        QTest::newRow("connection closed unanswered") << "close";
        QTest::newRow("connection refused") << "refused";
        QTest::newRow("announced larger than the limit") << "announced";
        QTest::newRow("sent larger than the limit") << "sent";
        // Pictures are asked for uncompressed: a small compressed body can
        // unpack to gigabytes before any limit of ours sees it.
        QTest::newRow("sent compressed although asked not to") << "gzip";
        QTest::newRow("not in within the time limit") << "stall";
        QTest::newRow("redirected to a local file") << "local";
        QTest::newRow("not a picture") << "text";
        QTest::newRow("too large once decoded") << "huge";
    }
    void failedPictureLeavesNoFile()
    {
        QFETCH(QString, failure);
        QString pageBase = base();
        Response response = picture(png(40, 40));
        HtmlTextBrowser browser;
        // "404" sets no response for the path, and "local" sets a redirect to a file instead; both
        // are left out of setResponse below.
        if (failure == "close") {
            response.behaviour = LoopbackHttpServer::Behaviour::Close;
        } else if (failure == "refused") {
            pageBase = LoopbackHttpServer::refusingUrl("/kb/").toString();
        } else if (failure == "announced") {
            // Only the announcement comes; the connection then stays open.
            response.announcedLength = 30 * 1024 * 1024;
        } else if (failure == "sent") {
            response.body = QByteArray(5000, 'x');
            // A 5000-byte body against a 1000-byte limit.
            browser.setImageSizeLimit(1000);
        } else if (failure == "gzip") {
            // 100,000 zeros gzip-compressed, sent with a Content-Encoding header the request did
            // not ask for.
            response.body = gzippedZeros(100 * 1000);
            response.headers.append(qMakePair(QByteArray("Content-Encoding"), QByteArray("gzip")));
        } else if (failure == "stall") {
            response.behaviour = LoopbackHttpServer::Behaviour::Stall;
            browser.setImageTimeLimit(50);
        } else if (failure == "local") {
            QFile local(cache.filePath("local.png"));
            QVERIFY(local.open(QIODevice::WriteOnly));
            local.write(png(8, 8));
            server->setRedirect("/kb/a.png", QUrl::fromLocalFile(local.fileName()));
        } else if (failure == "text") {
            response.body = "<html><body>Not a picture</body></html>";
        } else if (failure == "huge") {
            // At 5000 × 5000 it is the same size as huge.png, which decodedPicturesAreBounded
            // shows is refused for one picture.
            response.body = blackPng(5000, 5000);
        }
        if (failure != "404" && failure != "local")
            server->setResponse("/kb/a.png", response);

        browser.setHtmlContent(pageWithPictures(pageBase, {"a.png"}));
        // The download is pending as soon as the page is set, before any answer comes.
        QCOMPARE(browser.pendingDownloads().size(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(browser.pendingDownloads().isEmpty(), settleLimit);
        QVERIFY(!QFileInfo::exists(pictureFolder() + "/a.png"));
        // No partial or temporary file may be left in the folder either.
        QCOMPARE(QDir(pictureFolder()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    // A result of 0 means saved, and -1 means the file could not be written: either its folder is
    // missing or a folder has the same name.
    void downloaderReportsWhetherThePictureWasSaved_data()
    {
        QTest::addColumn<QString>("savePath");
        QTest::addColumn<int>("result");
        QTest::newRow("saved") << "a.png" << 0;
        QTest::newRow("folder missing") << "missing/a.png" << -1;
        QTest::newRow("a folder in the way") << "taken" << -1;
    }
    void downloaderReportsWhetherThePictureWasSaved()
    {
        QFETCH(QString, savePath);
        QFETCH(int, result);
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkdir("taken"));
        const QByteArray bytes = png(8, 8);
        server->setResponse("/a.png", picture(bytes));
        const QString url = server->url("/a.png").toString();

        QNetworkAccessManager manager;
        // No start call follows, so the download begins once the downloader is constructed.
        ImageDownloader downloader(&manager, url, folder.filePath(savePath));
        QSignalSpy finished(&downloader, &ImageDownloader::sigDownloadFinish);
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, settleLimit);
        QCOMPARE(finished.at(0).at(0).toString(), url);
        QCOMPARE(finished.at(0).at(1).toInt(), result);
        QCOMPARE(downloader.getResult(), result);
        QVERIFY(downloader.isCompleted());
        QFile saved(folder.filePath(savePath));
        // The file holds exactly the downloaded bytes when the result is 0; otherwise no such file
        // can be read.
        QCOMPARE(saved.open(QIODevice::ReadOnly) && saved.readAll() == bytes, result == 0);
    }

    // None of these sources ends in a plain, portable file name. The rows cover an empty name,
    // dots, separators, characters reserved on Windows, a query, Windows device names (including
    // ones with superscript digits and spaces), a trailing dot or space, and 256 characters.
    void sourceWithoutPlainFileNameIsNotFetched_data()
    {
        QTest::addColumn<QString>("source");
        QTest::newRow("empty name") << "img/";
        QTest::newRow("dot") << ".";
        QTest::newRow("dot dot") << "img/..";
        QTest::newRow("backslash") << "..\\..\\evil.png";
        QTest::newRow("drive colon") << "c:evil.png";
        QTest::newRow("question mark") << "evil.png?v=2";
        QTest::newRow("star") << "evil*.png";
        QTest::newRow("angle brackets") << "evil<1>.png";
        QTest::newRow("pipe") << "evil|1.png";
        QTest::newRow("control character") << "evil\t.png";
        QTest::newRow("Windows device") << "img/CON.png";
        QTest::newRow("Windows device, spaces before the extension") << "img/CON .png";
        QTest::newRow("COM with superscript one") << "img/COM\u00b9.png";
        QTest::newRow("LPT with superscript three") << "lpt\u00b3";
        QTest::newRow("LPT with superscript two") << "LPT\u00b2.txt";
        QTest::newRow("console input") << "CONIN$";
        QTest::newRow("console output") << "conout$.png";
        QTest::newRow("trailing dot") << "evil.png.";
        QTest::newRow("trailing space") << "evil.png ";
        QTest::newRow("too long") << QString(256, 'e');
    }
    void sourceWithoutPlainFileNameIsNotFetched()
    {
        QFETCH(QString, source);
        server->setResponse("/kb/ok.png", picture(png(8, 8)));
        DebugMessages messages;
        HtmlTextBrowser browser;
        // The bad source appears twice around ok.png. Only ok.png is fetched, and the single
        // warning below shows that a repeated source is reported once.
        browser.setHtmlContent(pageWithPictures(base(), {source, "ok.png", source}));
        QCOMPARE(browser.pendingDownloads(), QStringList{base() + "ok.png"});
        QTRY_VERIFY_WITH_TIMEOUT(browser.pendingDownloads().isEmpty(), settleLimit);
        QCOMPARE(server->requests(), QStringList{"/kb/ok.png"});
        QCOMPARE(warningsNaming(messages, "Picture not downloaded").size(), 1);
        // Nothing but ok.png may appear in the folder, not even hidden entries.
        QCOMPARE(QDir(pictureFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{"ok.png"});
    }

    // Under the user's cache folder, owner-only, also when it existed open.
    void pictureFolderIsPrivate_data()
    {
        QTest::addColumn<bool>("existedOpen");
        QTest::newRow("created") << false;
        QTest::newRow("existed open to all") << true;
    }
    void pictureFolderIsPrivate()
    {
#ifdef Q_OS_WIN
        QSKIP("Owners and permission bits are POSIX's: Windows keeps the user's cache folder private by its access "
              "list.");
#else
        QFETCH(bool, existedOpen);
        // 0x7777 sets every permission flag: owner, user, group and others.
        const auto open = QFileDevice::Permissions(0x7777);
        if (existedOpen) {
            QVERIFY(QDir().mkpath(pictureFolder()));
            // Both levels are opened up before the browser runs, so it must narrow ones that
            // already exist, not only new ones.
            QVERIFY(QFile::setPermissions(cacheFolder + "/velmora_help", open));
            QVERIFY(QFile::setPermissions(pictureFolder(), open));
        }
        server->setResponse("/kb/a.png", picture(png(8, 8)));
        HtmlTextBrowser browser;
        browser.setHtmlContent(pageWithPictures(base(), {"a.png"}));
        QTRY_VERIFY_WITH_TIMEOUT(browser.pendingDownloads().isEmpty(), settleLimit);
        QVERIFY(QFileInfo::exists(pictureFolder() + "/a.png"));
        // The picture folder must come first among the search paths, so saved pictures resolve by
        // their names.
        QCOMPARE(browser.searchPaths().value(0), pictureFolder());
        const auto others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                            | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
        for (const QString &level : {cacheFolder + "/velmora_help", pictureFolder()}) {
            const QFileInfo info(level);
            QVERIFY2(!(info.permissions() & others), qPrintable(level));
            // Each level must belong to the effective user that runs the test.
            QCOMPARE(info.ownerId(), ::geteuid());
        }
#endif
    }

    void pictureFolderPlantedByOthersIsRefused_data()
    {
        QTest::addColumn<QString>("planted");
        QTest::newRow("image folder is a link") << "image link";
        QTest::newRow("help folder is a link") << "help link";
        QTest::newRow("image folder is a file") << "image file";
        QTest::newRow("image folder of another user") << "other owner";
    }
    void pictureFolderPlantedByOthersIsRefused()
    {
        QFETCH(QString, planted);
#ifdef Q_OS_WIN
        if (planted != "image file")
            QSKIP("Links and owners are POSIX's: QFile::link makes a shortcut file on Windows, and the user's cache "
                  "folder is private by its access list.");
#endif
        QTemporaryDir elsewhere;
        const QString help = cacheFolder + "/velmora_help";
        if (planted == "image link") {
            QVERIFY(QDir().mkpath(help));
            // A link to another folder would let saved pictures land outside the cache.
            QVERIFY(QFile::link(elsewhere.path(), pictureFolder()));
        } else if (planted == "help link") {
            QVERIFY(QFile::link(elsewhere.path(), help));
        } else if (planted == "image file") {
            QVERIFY(QDir().mkpath(help));
            QFile file(pictureFolder());
            QVERIFY(file.open(QIODevice::WriteOnly));
        } else {
#ifndef Q_OS_WIN
            // chown to another owner succeeds only for root.
            if (::geteuid() != 0)
                QSKIP("Only root can give a folder to another user.");
            QVERIFY(QDir().mkpath(pictureFolder()));
            // 65534 differs from root's id 0, so the folder belongs to someone other than the
            // running user.
            QCOMPARE(::chown(QFile::encodeName(pictureFolder()).constData(), 65534, 65534), 0);
#endif
        }
        server->setResponse("/kb/a.png", picture(png(8, 8)));
        DebugMessages messages;
        HtmlTextBrowser browser;
        browser.setHtmlContent(pageWithPictures(base(), {"a.png"}));
        // Refused before any download starts, yet the page text is still shown below.
        QVERIFY(browser.pendingDownloads().isEmpty());
        QCOMPARE(warningsNaming(messages, "Help picture folder refused").size(), 1);
        QVERIFY(browser.toPlainText().contains("Bottom"));
        QVERIFY(!browser.searchPaths().contains(pictureFolder()));
        // Nothing may have been written through a link into the other folder.
        QCOMPARE(QDir(elsewhere.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    }

    void linksOpenOutsideOnlyForWebAndMail_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("opened");
        QTest::newRow("http") << "http://example.com/help" << true;
        QTest::newRow("https") << "https://example.com/help" << true;
        QTest::newRow("mailto") << "mailto:support@example.com" << true;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("smb") << "smb://fileserver/share/setup.exe" << false;
        QTest::newRow("ftp") << "ftp://example.com/file" << false;
        QTest::newRow("javascript") << "javascript:alert(1)" << false;
        QTest::newRow("local program") << "ms-settings:network" << false;
    }
    void linksOpenOutsideOnlyForWebAndMail()
    {
        QFETCH(QString, link);
        QFETCH(bool, opened);
        LinkRecorder recorder;
        // Every scheme in the rows gets a handler, so a link the browser wrongly passes on reaches
        // only the recorder and is seen.
        const QStringList schemes{"http", "https", "mailto", "file", "smb", "ftp", "javascript", "ms-settings"};
        for (const QString &scheme : schemes)
            QDesktopServices::setUrlHandler(scheme, &recorder, "open");
        DebugMessages messages;
        HtmlTextBrowser browser;
        browser.show();
        QVERIFY(QTest::qWaitForWindowExposed(&browser));
        browser.setHtmlContent("<html><body><p><a href=\"" + link + "\">Open here</a></p></body></html>");
        click(browser, "Open here");
        // The handlers are removed before any comparison, since a failing one returns and destroys
        // the recorder they point to.
        for (const QString &scheme : schemes)
            QDesktopServices::unsetUrlHandler(scheme);

        QCOMPARE(recorder.opened, opened ? QList<QUrl>{QUrl(link)} : QList<QUrl>{});
        QCOMPARE(warningsNaming(messages, "Link refused").size(), opened ? 0 : 1);
        // Nor is the link followed inside the browser.
        QCOMPARE(browser.toPlainText(), QString("Open here"));
    }

    // A page from the network resolves its links against its base; the
    // offline help follows its own topics, side by side in one folder.
    void relativeLinks_data()
    {
        QTest::addColumn<bool>("withBase");
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("opened");
        QTest::addColumn<QString>("shown");
        // An online link is resolved against the base and opened outside. An offline topic is
        // shown from the search path. A link leading out of that folder is neither opened nor
        // shown.
        QTest::newRow("online topic") << true << "topic.html"
                                      << "http://127.0.0.1/kb/topic.html"
                                      << "";
        QTest::newRow("offline topic") << false << "other.html"
                                       << ""
                                       << "Other topic";
        QTest::newRow("offline way out") << false << "../outside.html"
                                         << ""
                                         << "";
    }
    void relativeLinks()
    {
        QFETCH(bool, withBase);
        QFETCH(QString, link);
        QFETCH(QString, opened);
        QFETCH(QString, shown);
        QTemporaryDir help;
        QVERIFY(QDir(help.path()).mkdir("enu"));
        for (const QString &name : {QString("enu/other.html"), QString("outside.html")}) {
            QFile file(help.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(name == "outside.html" ? "<p>Outside</p>" : "<p>Other topic</p>");
        }
        LinkRecorder recorder;
        QDesktopServices::setUrlHandler("http", &recorder, "open");
        HtmlTextBrowser browser;
        // Only the enu folder is searched; outside.html sits in its parent.
        browser.setSearchPaths({help.filePath("enu")});
        const QString base = withBase ? "<base href=\"http://127.0.0.1/kb/\">" : "";
        browser.setHtmlContent("<html><head>" + base + "</head><body><p>Start</p></body></html>");
        // Emitting anchorClicked directly drives the link handling without a layout or mouse.
        emit browser.anchorClicked(QUrl(link));
        QDesktopServices::unsetUrlHandler("http");

        QCOMPARE(recorder.opened, opened.isEmpty() ? QList<QUrl>{} : QList<QUrl>{QUrl(opened)});
        QCOMPARE(browser.toPlainText().trimmed(), shown.isEmpty() ? QString("Start") : shown);
    }
};

LODESTAR_TEST_MAIN(TestHtmlTextBrowser)
#include "test-html-text-browser.moc"
