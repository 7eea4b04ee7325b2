#include <QtTest>

#include "test-main.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#ifndef Q_OS_WIN
#include <sys/resource.h>
#endif

#include "ctl-setup.h"
#include "lodestar-version.h"

using namespace CtlSetup;

namespace {

// What lodestar-ctl copies of a current log at most.
constexpr qint64 kLogBound = 64 * 1024;

// As lodestar-ctl names it: with the system's separators.
QString logFolder(const Setup &setup)
{
    return QDir::toNativeSeparators(setup.simulator.dataDir() + "/log/ui");
}

bool writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

QString readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The report's section that begins with the heading "== <title>".
QString section(const QString &report, const QString &title)
{
    const int start = report.indexOf("\n== " + title);
    if (start < 0)
        return QString();
    const int end = report.indexOf("\n== ", start + 1);
    return report.mid(start, end < 0 ? -1 : end - start);
}

} // namespace

class TestCtlReport : public QObject
{
    Q_OBJECT

private slots:
    // Both secrets were used, once rejected and once accepted, and the
    // report gathers everything those runs printed and logged: neither is in it.
    void reportOfARunWithBothSecretsHoldsNeither()
    {
        Setup setup;
        QVERIFY(setup.simulator.start());
        QStringList rejected = kLdapSet;
        rejected[9] = "0";
        QCOMPARE(setup.ctl.run(rejected, kPassword).exitCode, 2);
        QCOMPARE(setup.ctl.run(QStringList{"register", "--name", "srv-01", "--key-stdin"}, "KEY-0").exitCode, 2);
        QVERIFY(setup.registered());
        QVERIFY(setup.simulator.command("approve"));

        QTemporaryDir out;
        const QString file = out.filePath("report.txt");
        const CtlRunner::Result result = setup.ctl.run({"report", "--output", file});
        QCOMPARE(result.exitCode, 0);
        QCOMPARE(result.out, "Report written to " + file + ".\n");
        QCOMPARE(result.err, QString());
        const QString report = readFile(file);

        for (const QString &secret : {QString::fromUtf8(kPassword), kConnectKey})
            QVERIFY2(!report.contains(secret), qPrintable(secret));
        // ... though it does hold what they were used for.
        QVERIFY(report.contains("ldap set: exit 2"));
        QVERIFY(report.contains("register: exit 0"));

        QVERIFY(section(report, "Versions")
                    .contains(QStringLiteral("lodestar and lodestar-ctl: %1").arg(LODESTAR_VERSION)));
        QVERIFY(section(report, "Versions").contains(QStringLiteral("Qt: %1").arg(qVersion())));
        const QString service = section(report, "Service");
        QVERIFY(service.contains("Endpoint: " + setup.simulator.endpoint()));
        QVERIFY(service.contains("Answers: yes\n"));
        // As `status` and `ldap get` print them.
        const CtlRunner::Result status = setup.ctl.run({"status"});
        QVERIFY(section(report, "Status").contains(status.out.section("\n\n", 0, 0)));
        QVERIFY(section(report, "LDAP settings").contains(setup.ctl.run({"ldap", "get"}).out));
        QVERIFY(section(report, "Logs").contains("--- ctl.txt ("));
    }

    // When it is needed most: the service is not there.
    void reportIsWrittenWhenTheServiceIsDown()
    {
        Setup setup; // never started
        const CtlRunner::Result toStdout = setup.ctl.run({"report", "--reply-timeout", "1"});
        QCOMPARE(toStdout.exitCode, 3);
        QVERIFY(toStdout.out.startsWith("Aerum Identity LDAP Sync: support report\n"));
        QVERIFY(toStdout.out.contains("Answers: no: it is unavailable or did not answer in time\n"));
        QVERIFY(section(toStdout.out, "Status")
                    .contains("lodestar-ctl: the service at " + setup.simulator.endpoint() + " is unavailable"));
        QVERIFY(section(toStdout.out, "LDAP settings").contains("Not asked"));

        QTemporaryDir out;
        const QString file = out.filePath("report.txt");
        const CtlRunner::Result toFile = setup.ctl.run({"report", "--output", file, "--reply-timeout", "1"});
        QCOMPARE(toFile.exitCode, 3);
        QVERIFY(readFile(file).contains("Answers: no"));
    }

    void reportFileThatCannotBeWrittenIsAnError()
    {
        Setup setup;
        QVERIFY(setup.simulator.start());
        QTemporaryDir out;
        const QString file = out.filePath("missing-folder/report.txt");
        const CtlRunner::Result result = setup.ctl.run({"report", "--output", file});
        QCOMPARE(result.exitCode, 73);
        QCOMPARE(result.out, QString());
        QVERIFY2(result.err.startsWith("lodestar-ctl: cannot write the report to " + file), qPrintable(result.err));
        QVERIFY(!QFile::exists(file));
    }

    // A log far larger than memory allows to read costs no more than its
    // bound; its rotated copies are listed, newest first, and a line that a
    // service supplied cannot steer the terminal.
    void largeAndRotatedLogsAreBounded()
    {
        Setup setup;
        QVERIFY(setup.simulator.start());
        const QString folder = logFolder(setup);

        // 1 GiB of which only the end is on disk, with two lines at its end.
        const QString big = folder + "/ui.txt";
        QVERIFY(writeFile(big, QByteArray()));
        QFile file(big);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.resize(qint64(1) << 30));
        QVERIFY(file.seek(file.size()));
        file.write("\nnext to last line\nlast line \x1b]0;owned\x07 here\n");
        file.close();
        for (const auto &[name, size] : {std::pair<const char *, int>{"ui.txt_0", 1000},
                                         {"ui.txt_10", 10},
                                         {"ui.txt_2", 20},
                                         {"ui.txt_1", 300},
                                         {"ui.txt_old", 5}})
            QVERIFY(writeFile(folder + '/' + name, QByteArray(size, 'x')));

        const CtlRunner::Result result = setup.ctl.run({"report"});
        QCOMPARE(result.exitCode, 0);
#ifndef Q_OS_WIN
        // Windows keeps no peak memory of an ended child; there the bound
        // shows in what is copied and in the size of the report alone.
        rusage usage{};
        QCOMPARE(::getrusage(RUSAGE_CHILDREN, &usage), 0);
        // The largest child so far, in KiB: reading the whole log would take 1 GiB.
        QVERIFY2(usage.ru_maxrss < 200 * 1024, qPrintable(QString::number(usage.ru_maxrss)));
#endif

        const QString logs = section(result.out, "Logs");
        QVERIFY2(logs.contains(QStringLiteral("--- ui.txt (%1 bytes, its last 2 lines)\nnext to last line\nlast line "
                                              "\uFFFD]0;owned\uFFFD here\n")
                                   .arg(QFileInfo(big).size())),
                 qPrintable(logs));
        QVERIFY(
            logs.contains("--- rotated copies of ui.txt, newest first:\nui.txt_0 (1000 bytes)\nui.txt_1 (300 bytes)\n"
                          "ui.txt_2 (20 bytes)\nui.txt_10 (10 bytes)\n"));
        QVERIFY(!logs.contains("ui.txt_old"));
        // ctl.txt is short: whole.
        QVERIFY(logs.contains("--- ctl.txt ("));
        QVERIFY(logs.contains("bytes, whole)\n"));
        QVERIFY(result.out.size() < 3 * kLogBound);
    }

    // A log line longer than the bound has no line start inside it: nothing
    // of it is copied rather than half a line.
    void logOfOneOverlongLineGivesNoHalfLine()
    {
        Setup setup;
        QVERIFY(setup.simulator.start());
        QVERIFY(writeFile(logFolder(setup) + "/ui.txt", "first\n" + QByteArray(kLogBound + 10, 'y')));
        const CtlRunner::Result result = setup.ctl.run({"report"});
        QCOMPARE(result.exitCode, 0);
        const QString logs = section(result.out, "Logs");
        QVERIFY2(logs.contains("its last 0 lines)\n\n--- ctl.txt"), qPrintable(logs.left(300)));
        QVERIFY(!logs.contains("yyy"));
    }

    void helpNamesTheNewFormsAndTheLogFolder()
    {
        Setup setup;
        const CtlRunner::Result help = setup.ctl.run({"--help"});
        QCOMPARE(help.exitCode, 0);
        for (const QString &word : {QString("report [--output FILE]"), QString("--check"), QString("--format"),
                                    QString("prometheus"), QString("  73 "), logFolder(setup)})
            QVERIFY2(help.out.contains(word), qPrintable(word));
    }
};

LODESTAR_TEST_GUILESS_MAIN(TestCtlReport)
#include "test-ctl-report.moc"
