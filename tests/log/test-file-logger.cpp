#include <QtTest>

#include "test-main.h"

#include "file-logger.h"

#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

void writeLine(const std::string &component, int level, const char *format, ...)
{
    va_list args;
    va_start(args, format);
    logWrite(component, level, format, args);
    va_end(args);
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool processHoldsOpen(const QString &path)
{
    const QString wanted = QFileInfo(path).canonicalFilePath();
    const QDir fds("/proc/self/fd");
    for (const QString &fd : fds.entryList(QDir::Files | QDir::System))
        if (QFile::symLinkTarget(fds.filePath(fd)) == wanted)
            return true;
    return false;
}

// What `action` writes to standard error.
QByteArray stderrOf(const std::function<void()> &action)
{
    QTemporaryFile captured;
    std::fflush(stderr);
    const int savedStderr = ::dup(STDERR_FILENO);
    if (!captured.open() || savedStderr < 0)
        return "capture failed";
    ::dup2(captured.handle(), STDERR_FILENO);
    action();
    std::fflush(stderr);
    ::dup2(savedStderr, STDERR_FILENO);
    ::close(savedStderr);
    return readAll(captured.fileName());
}

QFile::Permissions ownerOnly()
{
    return QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser;
}

const char *const kStamp = R"(\d{4}/\d{2}/\d{2} \d{2}:\d{2}:\d{2} [+-]\d{4} )";

} // namespace

class TestFileLogger : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    QString path(const QString &name) const { return m_dir.filePath(name); }

private slots:
    void lineLayout_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("pattern");
        QTest::newRow("error") << 3 << "[ERROR][%s:%d] broken pipe"
                               << QString(kStamp) + R"(\[ERROR\]\[test-file-logger\.cpp:42\] broken pipe\n)";
        QTest::newRow("info with own line feed") << 6 << "[INFO][%s:%d] started\n"
                                                 << QString(kStamp) + R"(\[INFO\]\[test-file-logger\.cpp:42\] started\n)";
        QTest::newRow("milliseconds") << 7 << "tick %s %d"
                                      << QString(kStamp) + R"(:\d{1,3} tick test-file-logger\.cpp 42\n)";
        QTest::newRow("no time stamp") << 8 << "bare %s:%d" << R"(bare test-file-logger\.cpp:42\n)";
    }
    void lineLayout()
    {
        QFETCH(int, level);
        QFETCH(QString, format);
        QFETCH(QString, pattern);
        const QString file = path(QString("layout-%1.txt").arg(level));
        QCOMPARE(logInit(LogToFile, file.toStdString(), "", 50, 1, "layout"), 0);
        writeLine("layout", level, format.toUtf8().constData(), logBaseName(__FILE__), 42);
        const QString written = QString::fromUtf8(readAll(file));
        QVERIFY2(QRegularExpression("\\A" + pattern + "\\z").match(written).hasMatch(), qPrintable(written));
    }

    void macrosNameTheSourceFileAndLine()
    {
        const QString file = path("macros.txt");
        QCOMPARE(logInit(LogToFile, file.toStdString(), "", 50, 1, "DEFAULT"), 0);
        const int line = __LINE__ + 1;
        LOG_ERROR("code %d", 7);
        LOG_INFO("plain");
        const QList<QByteArray> lines = readAll(file).split('\n');
        QVERIFY(lines[0].endsWith(QString("[ERROR][test-file-logger.cpp:%1] code 7").arg(line).toUtf8()));
        QVERIFY(lines[1].endsWith(QString("[INFO][test-file-logger.cpp:%1] plain").arg(line + 1).toUtf8()));
    }

    // The whole line reaches the file, however long its format and arguments.
    void longLinesAreWrittenWhole()
    {
        const QString file = path("long.txt");
        QCOMPARE(logInit(LogToFile, file.toStdString(), "", 50, 1, "long"), 0);
        const std::string longFormat = std::string(10000, 'f') + " %s";
        const std::string longArgument(20000, 'a');
        writeLine("long", 8, longFormat.c_str(), longArgument.c_str());
        QCOMPARE(readAll(file), QByteArray::fromStdString(longFormat.substr(0, 10000) + " " + longArgument + "\n"));
    }

    // A service's reason text is logged as it came: it must neither forge a
    // line nor drive the terminal of whoever reads the log.
    void controlCharactersInAMessageAreReplaced_data()
    {
        QTest::addColumn<QByteArray>("argument");
        QTest::addColumn<QByteArray>("logged");
        const QByteArray replacement = "\xEF\xBF\xBD";
        QTest::newRow("escape sequence") << QByteArray("\x1b]0;owned\x07\x1b[2J")
                                         << replacement + "]0;owned" + replacement + replacement + "[2J";
        QTest::newRow("carriage return") << QByteArray("ok\rfailed") << "ok" + replacement + "failed";
        QTest::newRow("forged line") << QByteArray("x\n2030/01/01 00:00:00 +0000 [INFO] approved")
                                     << "x" + replacement + "2030/01/01 00:00:00 +0000 [INFO] approved";
        QTest::newRow("line feed at the end") << QByteArray("x\n") << "x" + replacement;
        QTest::newRow("delete and tab") << QByteArray("a\x7f\tb") << "a" + replacement + replacement + "b";
        QTest::newRow("C1 control sequence introducer") << QByteArray("\xC2\x9B" "2J") << replacement + "2J";
        QTest::newRow("other text kept") << QByteArray("Gr\xC3\xBC\xC3\x9F" "e \xC2\xA0\xE6\x97\xA5")
                                         << QByteArray("Gr\xC3\xBC\xC3\x9F" "e \xC2\xA0\xE6\x97\xA5");
    }
    void controlCharactersInAMessageAreReplaced()
    {
        QFETCH(QByteArray, argument);
        QFETCH(QByteArray, logged);
        const QString file = path(QString("controls-%1.txt").arg(QTest::currentDataTag()));
        QCOMPARE(logInit(LogToFile, file.toStdString(), "", 50, 1, "controls"), 0);
        writeLine("controls", 8, "reason: %s\n", argument.constData());
        logReset("controls");
        QCOMPARE(readAll(file), "reason: " + logged + "\n");
    }

    void rotatesOnlyWhenTheCountedSizePassesOneMebibyte()
    {
        const QString file = path("boundary.txt");
        // The size already on disk counts too.
        QFile existing(file);
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.write(QByteArray(1048576 - 100, 'x') + '\n');
        existing.close();
        QCOMPARE(logInit(LogToFile, file.toStdString(), "", 50, 1, "boundary"), 0);

        const std::string exactFill(98, 'y');
        writeLine("boundary", 8, "%s", exactFill.c_str()); // 99 bytes: exactly 1 MiB in all
        QVERIFY(!QFile::exists(file + "_0"));
        writeLine("boundary", 8, "z");
        QCOMPARE(QFileInfo(file + "_0").size(), qint64(1048576 + 2));
        QCOMPARE(QFileInfo(file).size(), qint64(0));
        writeLine("boundary", 8, "after");
        QCOMPARE(readAll(file), QByteArray("after\n"));
    }

    void rotationShiftsTheChainAndKeepsAtMost49Files()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("ui.txt");
        QCOMPARE(logInit(LogToFile, file.toStdString(), "", 50, 1, "chain"), 0);
        const std::string filler(1048576, '.');
        // Every line passes the limit on its own, so each causes one rotation.
        for (int i = 0; i < 55; ++i)
            writeLine("chain", 8, "line %d %s", i, filler.c_str());

        QStringList rotated = QDir(dir.path()).entryList({"ui.txt_*"}, QDir::Files);
        QCOMPARE(rotated.size(), 49);
        QVERIFY(!QFile::exists(file + "_49"));
        for (int n : {0, 1, 48})
            QVERIFY2(readAll(file + "_" + QString::number(n)).startsWith(QString("line %1 ").arg(54 - n).toUtf8()),
                     qPrintable(QString::number(n)));
        QCOMPARE(QFileInfo(file).size(), qint64(0));
    }

    void reconfiguringClosesTheFirstFile()
    {
        const QString first = path("first.txt");
        const QString second = path("second.txt");
        QCOMPARE(logInit(LogToFile, first.toStdString(), "", 50, 1, "again"), 0);
        writeLine("again", 8, "one");
        QVERIFY(processHoldsOpen(first));
        QCOMPARE(logInit(LogToFile, second.toStdString(), "", 50, 1, "again"), 0);
        QVERIFY(!processHoldsOpen(first));
        writeLine("again", 8, "two");
        QCOMPARE(readAll(first), QByteArray("one\n"));
        QCOMPARE(readAll(second), QByteArray("two\n"));
    }

    void failedConfigurationWritesNothing_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::newRow("empty name") << QString();
        QTest::newRow("missing folder") << path("no/such/folder/ui.txt");
    }
    void failedConfigurationWritesNothing()
    {
        QFETCH(QString, fileName);
        const QString earlier = path("earlier.txt");
        QCOMPARE(logInit(LogToFile, earlier.toStdString(), "", 50, 1, "failing"), 0);
        QCOMPARE(logInit(LogToFile, fileName.toStdString(), "", 50, 1, "failing"), -1);
        writeLine("failing", 3, "dropped");
        QCOMPARE(readAll(earlier), QByteArray());
        QVERIFY(!processHoldsOpen(earlier));
    }

    void concurrentWritersNeitherInterleaveNorLoseLines_data()
    {
        QTest::addColumn<int>("bodyLength");
        QTest::addColumn<int>("extraRotations");
        QTest::addColumn<bool>("rotates");
        // 10000 lines of about 90 bytes stay below the rotation size.
        QTest::newRow("one file") << 50 << 0 << false;
        // About 10 MiB: the writers rotate the file between them, ten times.
        QTest::newRow("across the rotation") << 1000 << 0 << true;
        // A third thread rotates too, while the writers write (fewer than the
        // 99 copies kept, so no line is deleted).
        QTest::newRow("with rotations from outside") << 120 << 90 << true;
    }
    void concurrentWritersNeitherInterleaveNorLoseLines()
    {
        QFETCH(int, bodyLength);
        QFETCH(int, extraRotations);
        QFETCH(bool, rotates);
        QTemporaryDir dir;
        const QString file = dir.filePath("ui.txt");
        QCOMPARE(logInit(LogToFile, file.toStdString(), "", 100, 1, "threads"), 0);
        constexpr int kLines = 5000;
        auto writer = [bodyLength](char tag) {
            const std::string body(std::size_t(bodyLength), tag);
            for (int i = 0; i < kLines; ++i)
                writeLine("threads", 6, "%c %d %s", tag, i, body.c_str());
        };
        std::thread a(writer, 'a');
        std::thread b(writer, 'b');
        std::thread rotator([extraRotations] {
            for (int i = 0; i < extraRotations; ++i) {
                std::this_thread::yield();
                logRotate("threads");
            }
        });
        a.join();
        b.join();
        rotator.join();

        // Oldest first: the highest rotated number down to 0, then the current file.
        const QStringList rotated = QDir(dir.path()).entryList({"ui.txt_*"}, QDir::Files);
        QByteArray all;
        for (int n = rotated.size() - 1; n >= 0; --n)
            all += readAll(file + "_" + QString::number(n));
        all += readAll(file);
        QCOMPARE(!rotated.isEmpty(), rotates);

        QHash<char, int> nextIndex;
        const QList<QByteArray> lines = all.split('\n');
        QCOMPARE(lines.size(), 2 * kLines + 1);
        const QRegularExpression shape(QString("\\A") + kStamp + R"(([ab]) (\d+) ([ab]+)\z)");
        for (int i = 0; i < 2 * kLines; ++i) {
            const QString line = QString::fromLatin1(lines[i]);
            const auto match = shape.match(line);
            QVERIFY2(match.hasMatch(), qPrintable(line.left(80)));
            const char tag = match.captured(1).at(0).toLatin1();
            QCOMPARE(match.captured(3), QString(bodyLength, QLatin1Char(tag)));
            QCOMPARE(match.captured(2).toInt(), nextIndex[tag]++);
        }
        QCOMPARE(nextIndex.value('a'), kLines);
        QCOMPARE(nextIndex.value('b'), kLines);
    }

    // A standard stream has no copies to shift: it must stay open for later lines.
    void rotatingAStandardStreamIsRefused()
    {
        int result = 0;
        const QByteArray written = stderrOf([&result] {
            QCOMPARE(logInit(LogToStderr, "", "", 50, 0, "stderr"), 0);
            result = logRotate("stderr");
            writeLine("stderr", 8, "still here");
        });
        QCOMPARE(result, -1);
        QCOMPARE(written, QByteArray("still here\n"));
    }

    // Whoever may write the log folder plants something under a name the
    // logger uses, aimed at a file it must not write. Run as root (as CI
    // runs), this is the attack itself: permissions stop nothing there, only
    // the logger's own care does. Run as another user the aimed-at file is
    // that user's own, so the same care is shown without the privilege.
    void plantedNamesAreNeverWrittenThrough_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("hardLink");
        QTest::addColumn<bool>("afterOpening");
        QTest::addColumn<int>("configured");
        QTest::newRow("link as the file") << "ui.txt" << false << false << -1;
        QTest::newRow("link as the newest copy") << "ui.txt_0" << false << false << 0;
        QTest::newRow("link as a copy that shifts") << "ui.txt_1" << false << false << 0;
        QTest::newRow("link as the copy dropped") << "ui.txt_48" << false << false << 0;
        QTest::newRow("file swapped for a link") << "ui.txt" << false << true << 0;
        QTest::newRow("hard link as the file") << "ui.txt" << true << false << -1;
    }
    void plantedNamesAreNeverWrittenThrough()
    {
        QFETCH(QString, name);
        QFETCH(bool, hardLink);
        QFETCH(bool, afterOpening);
        QFETCH(int, configured);
        QTemporaryDir folder;
        QTemporaryDir elsewhere;
        const QString target = elsewhere.filePath("owned-by-someone-else");
        const QByteArray kept = "precious\n";
        {
            QFile file(target);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(kept);
        }
        QVERIFY(QFile::setPermissions(target, ownerOnly()));
        const QString file = folder.filePath("ui.txt");
        const auto plant = [&] {
            const QByteArray planted = QFile::encodeName(folder.filePath(name));
            const QByteArray aimed = QFile::encodeName(target);
            return (hardLink ? ::link(aimed.constData(), planted.constData())
                             : ::symlink(aimed.constData(), planted.constData())) == 0;
        };
        if (!afterOpening)
            QVERIFY(plant());
        const int result = logInit(LogToFile, file.toStdString(), "", 50, 1, "planted");
        if (afterOpening) {
            QVERIFY(QFile::remove(file));
            QVERIFY(plant());
        }

        // Two rotations: every copy shifts, the last is dropped, the file is opened anew.
        const std::string filler(1048576, '.');
        for (int i = 0; i < 3; ++i)
            writeLine("planted", 8, "line %d %s", i, filler.c_str());
        logReset("planted");

        QCOMPARE(readAll(target), kept);
        QCOMPARE(result, configured);
        if (configured == 0)
            QVERIFY(readAll(file + "_0").startsWith("line 2 "));
    }

    // Opening a FIFO for writing waits for a reader, and one that reads
    // gets the log. The test reads, so that a logger that opens it anyway
    // fails here instead of waiting.
    void aFifoInPlaceOfTheFileIsRefused()
    {
        QTemporaryDir folder;
        const QByteArray file = QFile::encodeName(folder.filePath("ui.txt"));
        QCOMPARE(::mkfifo(file.constData(), 0600), 0);
        const int reader = ::open(file.constData(), O_RDONLY | O_NONBLOCK);
        QVERIFY(reader >= 0);
        const int result = logInit(LogToFile, file.toStdString(), "", 50, 1, "fifo");
        logReset("fifo");
        ::close(reader);
        QCOMPARE(result, -1);
    }

    // The log names the directory and its servers: only its owner reads it.
    void logFilesAreCreatedOwnerOnly()
    {
        QTemporaryDir folder;
        const QString file = folder.filePath("ui.txt");
        // Nothing taken away by the umask: the mode asked for is the mode created.
        const mode_t savedMask = ::umask(0);
        const int configured = logInit(LogToFile, file.toStdString(), "", 50, 1, "private");
        writeLine("private", 8, "first");
        const int rotated = logRotate("private");
        writeLine("private", 8, "second");
        ::umask(savedMask);
        logReset("private");
        QCOMPARE(configured, 0);
        QCOMPARE(rotated, 0);
        for (const QString &name : {file, file + "_0"}) {
            QVERIFY(!readAll(name).isEmpty());
            QCOMPARE(QFileInfo(name).permissions(), ownerOnly());
        }
    }

    // In a folder that every user may write to and that is not sticky,
    // anyone may replace the log or its copies between two calls.
    void foldersThatEveryoneMayWriteToNeedTheStickyBit_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("writable by every user") << 0777 << false;
        QTest::newRow("writable by every user, sticky") << 01777 << true;
        QTest::newRow("writable by the group") << 0770 << true;
        QTest::newRow("owner only") << 0700 << true;
    }
    void foldersThatEveryoneMayWriteToNeedTheStickyBit()
    {
        QFETCH(int, mode);
        QFETCH(bool, accepted);
        QTemporaryDir parent;
        const QString folder = parent.filePath("log");
        QVERIFY(QDir().mkdir(folder));
        QCOMPARE(::chmod(QFile::encodeName(folder).constData(), mode_t(mode)), 0);
        const QString file = folder + "/ui.txt";
        int configured = 0;
        const QByteArray complaint = stderrOf([&] {
            configured = logInit(LogToFile, file.toStdString(), "", 50, 1, "folder");
            writeLine("folder", 8, "written");
        });
        logReset("folder");
        QCOMPARE(configured, accepted ? 0 : -1);
        QCOMPARE(readAll(file), accepted ? QByteArray("written\n") : QByteArray());
        if (accepted) {
            QCOMPARE(complaint, QByteArray());
        } else {
            QCOMPARE(complaint.count('\n'), 1);
            QVERIFY2(complaint.startsWith("test-file-logger: the log folder " + QFile::encodeName(folder)),
                     complaint.constData());
        }
    }
};

LODESTAR_TEST_GUILESS_MAIN(TestFileLogger)
#include "test-file-logger.moc"
