/*
 * Checks a file logger through its plain C-style calls. logInit binds a named component to a file
 * or to stderr, writeLine feeds that component through logWrite, and logRotate and logReset act on
 * the component by name. Each test configures its own component, writes, then reads the result
 * back through readAll, so every check compares bytes on disk or captured from stderr. Tests share
 * the temporary folder m_dir but use distinct file names. Tests that fill many files make their
 * own folder.
 */
#include <QtTest>

#include "test-main.h"

#include "file-logger.h"
#include "stderr-capture.h"
#include "windows-log-text.h"

#include <thread>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

// Packs the variadic arguments into a va_list so that tests reach logWrite the way a printf-style
// caller would; va_end runs only after logWrite has used the list.
void writeLine(const std::string &component, int level, const char *format, ...)
{
    va_list args;
    va_start(args, format);
    logWrite(component, level, format, args);
    va_end(args);
}

// The file's text; on Windows without its byte-order mark and with LF line ends.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
#ifdef Q_OS_WIN
    return QByteArray::fromStdString(windowsLogText(bytes.toStdString()));
#else
    return bytes;
#endif
}

// On Windows an exclusive open that fails with a sharing violation counts as held open. Elsewhere
// it compares the canonical path with the target of every descriptor link in /proc/self/fd, so
// only this process's own handles count.
bool processHoldsOpen(const QString &path)
{
#ifdef Q_OS_WIN
    // An open handle anywhere makes a request to share nothing fail.
    HANDLE alone = CreateFileW(reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(path).utf16()), GENERIC_READ,
                               0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (alone == INVALID_HANDLE_VALUE)
        return GetLastError() == ERROR_SHARING_VIOLATION;
    CloseHandle(alone);
    return false;
#else
    const QString wanted = QFileInfo(path).canonicalFilePath();
    const QDir fds("/proc/self/fd");
    for (const QString &fd : fds.entryList(QDir::Files | QDir::System))
        if (QFile::symLinkTarget(fds.filePath(fd)) == wanted)
            return true;
    return false;
#endif
}

// Time stamp prefix: date, time, a signed four-digit offset and one space. The milliseconds row
// adds ":ms" after this space.
const char *const kStamp = R"(\d{4}/\d{2}/\d{2} \d{2}:\d{2}:\d{2} [+-]\d{4} )";

} // namespace

// QtTest runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot of the same name. Q_OBJECT in a .cpp file is why the moc output is included at the end.
class TestFileLogger : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    QString path(const QString &name) const { return m_dir.filePath(name); }

private slots:
    // Level picks the layout. 3 and 6 get a stamp, 7 a stamp plus milliseconds, 8 no stamp. The
    // info row checks that a format already ending in a line feed still yields exactly one.
    void lineLayout_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("pattern");
        QTest::newRow("error") << 3 << "[ERROR][%s:%d] broken pipe"
                               << QString(kStamp) + R"(\[ERROR\]\[test-file-logger\.cpp:42\] broken pipe\n)";
        QTest::newRow("info with own line feed")
            << 6 << "[INFO][%s:%d] started\n"
            << QString(kStamp) + R"(\[INFO\]\[test-file-logger\.cpp:42\] started\n)";
        QTest::newRow("milliseconds") << 7 << "tick %s %d"
                                      << QString(kStamp) + R"(:\d{1,3} tick test-file-logger\.cpp 42\n)";
        QTest::newRow("no time stamp") << 8 << "bare %s:%d"
                                       << R"(bare test-file-logger\.cpp:42\n)";
    }
    void lineLayout()
    {
        QFETCH(int, level);
        QFETCH(QString, format);
        QFETCH(QString, pattern);
        // One file per level, so each row starts from an empty file.
        const QString file = path(QString("layout-%1.txt").arg(level));
        QCOMPARE(logInit(LogToFile, file.toStdString(), "", 50, 1, "layout"), 0);
        writeLine("layout", level, format.toUtf8().constData(), logBaseName(__FILE__), 42);
        const QString written = QString::fromUtf8(readAll(file));
        // \A and \z anchor the pattern to the whole file, so any extra byte or second line fails
        // the row.
        QVERIFY2(QRegularExpression("\\A" + pattern + "\\z").match(written).hasMatch(), qPrintable(written));
    }

    void macrosNameTheSourceFileAndLine()
    {
        const QString file = path("macros.txt");
        QCOMPARE(logInit(LogToFile, file.toStdString(), "", 50, 1, "DEFAULT"), 0);
        // The expected line is taken from the line just above LOG_ERROR, and LOG_INFO must follow
        // directly. Putting anything between these three lines breaks the check.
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
        // The expected file is the 10000 f's, a space, the 20000 a's and a line feed: 30002 bytes.
        // Any fixed-size buffer shorter than that would cut the line.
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
        // U+FFFD in UTF-8. Each control character becomes one replacement. In the first row ESC,
        // BEL and the second ESC give three, while the format's own trailing line feed is kept.
        const QByteArray replacement = "\xEF\xBF\xBD";
        QTest::newRow("escape sequence") << QByteArray("\x1b]0;owned\x07\x1b[2J")
                                         << replacement + "]0;owned" + replacement + replacement + "[2J";
        QTest::newRow("carriage return") << QByteArray("ok\rfailed") << "ok" + replacement + "failed";
        QTest::newRow("forged line") << QByteArray("x\n2030/01/01 00:00:00 +0000 [INFO] approved")
                                     << "x" + replacement + "2030/01/01 00:00:00 +0000 [INFO] approved";
        QTest::newRow("line feed at the end") << QByteArray("x\n") << "x" + replacement;
        QTest::newRow("delete and tab") << QByteArray("a\x7f\tb") << "a" + replacement + replacement + "b";
        // U+009B is two bytes in UTF-8 but one character, so it yields a single replacement. The
        // last row keeps non-ASCII letters and the no-break space U+00A0 unchanged.
        QTest::newRow("C1 control sequence introducer") << QByteArray("\xC2\x9B"
                                                                      "2J")
                                                        << replacement + "2J";
        QTest::newRow("other text kept") << QByteArray("Gr\xC3\xBC\xC3\x9F"
                                                       "e \xC2\xA0\xE6\x97\xA5")
                                         << QByteArray("Gr\xC3\xBC\xC3\x9F"
                                                       "e \xC2\xA0\xE6\x97\xA5");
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
#ifdef Q_OS_WIN
        QSKIP("The Windows file counts its own line ends: tests/windows checks its boundary");
#endif
        const QString file = path("boundary.txt");
        // The size already on disk counts too.
        QFile existing(file);
        QVERIFY(existing.open(QIODevice::WriteOnly));
        // 1048476 x's plus a line feed: 1048477 bytes before the logger opens the file.
        existing.write(QByteArray(1048576 - 100, 'x') + '\n');
        existing.close();
        QCOMPARE(logInit(LogToFile, file.toStdString(), "", 50, 1, "boundary"), 0);

        const std::string exactFill(98, 'y');
        writeLine("boundary", 8, "%s", exactFill.c_str()); // 99 bytes: exactly 1 MiB in all
        QVERIFY(!QFile::exists(file + "_0"));
        // "z\n" brings the count to 1048578. The line goes into the old file before it moves to
        // _0, which is why _0 holds 1048576 + 2 bytes and the current file is empty.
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
        QCOMPARE(readAll(file), QByteArray());
        // Windows removes no folder with a file open in it.
        logReset("chain");
    }

    void reconfiguringClosesTheFirstFile()
    {
        const QString first = path("first.txt");
        const QString second = path("second.txt");
        QCOMPARE(logInit(LogToFile, first.toStdString(), "", 50, 1, "again"), 0);
        writeLine("again", 8, "one");
        QVERIFY(processHoldsOpen(first));
        // Reconfiguring the same component must release the first file before logInit returns, not
        // on the next write.
        QCOMPARE(logInit(LogToFile, second.toStdString(), "", 50, 1, "again"), 0);
        QVERIFY(!processHoldsOpen(first));
        writeLine("again", 8, "two");
        QCOMPARE(readAll(first), QByteArray("one\n"));
        QCOMPARE(readAll(second), QByteArray("two\n"));
    }

    // Both an empty name and a path in a folder that does not exist make logInit return -1.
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
        // A failed logInit leaves the component with no file at all. It does not fall back to the
        // earlier one, so "dropped" lands nowhere and earlier.txt is no longer held open.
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
        // A count of 100 allows 99 copies, so even 10 writer rotations plus 90 outside ones delete
        // no line.
        QCOMPARE(logInit(LogToFile, file.toStdString(), "", 100, 1, "threads"), 0);
        constexpr int kLines = 5000;
        // Each line carries its tag, its index per writer and a body of the tag repeated. A torn
        // or interleaved line therefore breaks the regex or the body check.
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
        // The last line feed leaves an empty piece after the split, hence 2 * kLines + 1.
        QCOMPARE(lines.size(), 2 * kLines + 1);
        const QRegularExpression shape(QString("\\A") + kStamp + R"(([ab]) (\d+) ([ab]+)\z)");
        for (int i = 0; i < 2 * kLines; ++i) {
            const QString line = QString::fromLatin1(lines[i]);
            const auto match = shape.match(line);
            QVERIFY2(match.hasMatch(), qPrintable(line.left(80)));
            const char tag = match.captured(1).at(0).toLatin1();
            QCOMPARE(match.captured(3), QString(bodyLength, QLatin1Char(tag)));
            // Each tag's indices must appear as 0, 1, 2… with no gap or repeat. This proves that
            // no line was lost or reordered across rotations.
            QCOMPARE(match.captured(2).toInt(), nextIndex[tag]++);
        }
        QCOMPARE(nextIndex.value('a'), kLines);
        QCOMPARE(nextIndex.value('b'), kLines);
        logReset("threads");
    }

    // A standard stream has no copies to shift: it must stay open for later
    // lines, which reach it as UTF-8 on every platform.
    void rotatingAStandardStreamIsRefused()
    {
        int result = 0;
        // stderrOf returns what the lambda writes to stderr. The logger is configured for stderr
        // with no file name.
        const QByteArray written = stderrOf([&result] {
            QCOMPARE(logInit(LogToStderr, "", "", 50, 0, "stderr"), 0);
            // Rotation is refused with -1, and the following write must still arrive with the é
            // bytes unchanged.
            result = logRotate("stderr");
            writeLine("stderr", 8, "still h\xC3\xA9re");
        });
        QCOMPARE(result, -1);
        QCOMPARE(written, QByteArray("still h\xC3\xA9re\n"));
    }
};

LODESTAR_TEST_GUILESS_MAIN(TestFileLogger)
#include "test-file-logger.moc"
