// The log file's defences where any user may reach its folder: links and
// FIFOs planted under its names, its mode, and folders open to every user.
#include <QtTest>

#include "test-main.h"

#include "file-logger.h"
#include "stderr-capture.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QFile::Permissions ownerOnly()
{
    return QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser;
}

} // namespace

class TestLogFileSafety : public QObject
{
    Q_OBJECT

private slots:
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
                             : ::symlink(aimed.constData(), planted.constData()))
                   == 0;
        };
        if (!afterOpening)
            QVERIFY(plant());
        const int result = logInit(LogToFile, file.toStdString(), "", 50, 1, kLogDefaultComponent);
        if (afterOpening) {
            QVERIFY(QFile::remove(file));
            QVERIFY(plant());
        }

        // Two rotations: every copy shifts, the last is dropped, the file is opened anew.
        const std::string filler(1048576, '.');
        for (int i = 0; i < 3; ++i)
            logPrint(8, "line %d %s", i, filler.c_str());
        logReset(kLogDefaultComponent);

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
        const int result = logInit(LogToFile, file.toStdString(), "", 50, 1, kLogDefaultComponent);
        logReset(kLogDefaultComponent);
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
        const int configured = logInit(LogToFile, file.toStdString(), "", 50, 1, kLogDefaultComponent);
        logPrint(8, "first");
        const int rotated = logRotate(kLogDefaultComponent);
        logPrint(8, "second");
        ::umask(savedMask);
        logReset(kLogDefaultComponent);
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
            configured = logInit(LogToFile, file.toStdString(), "", 50, 1, kLogDefaultComponent);
            logPrint(8, "written");
        });
        logReset(kLogDefaultComponent);
        QCOMPARE(configured, accepted ? 0 : -1);
        QCOMPARE(readAll(file), accepted ? QByteArray("written\n") : QByteArray());
        if (accepted) {
            QCOMPARE(complaint, QByteArray());
        } else {
            QCOMPARE(complaint.count('\n'), 1);
            QVERIFY2(complaint.startsWith("test-log-file-safety: the log folder " + QFile::encodeName(folder)),
                     complaint.constData());
        }
    }
};

LODESTAR_TEST_GUILESS_MAIN(TestLogFileSafety)
#include "test-log-file-safety.moc"
