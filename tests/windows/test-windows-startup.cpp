// Start-up's Windows steps in a process of their own, on each Windows version
// that matters: software rendering chosen on major version 6 (Vista to 8.1)
// only, and critical-error boxes suppressed. Wine reports the version set for
// a program's file name, so the test runs copies of itself under names that
// Wine is told to give Windows 7 or Windows 10.
#include <QtTest>

#include "test-main.h"

#include "startup.h"

#include <QOperatingSystemVersion>

#include <cstdio>

#include <windows.h>

namespace {

constexpr char kProbeArgument[] = "--startup-probe";

bool underWine()
{
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version");
}

// In the copy: runs the steps and prints what they left behind.
int probe()
{
    selectSoftwareRenderingOnOldWindows();
    suppressCriticalErrorBoxes();
    std::printf("major %d angle \"%s\" error-mode %u\n", QOperatingSystemVersion::current().majorVersion(),
                qgetenv("QT_ANGLE_PLATFORM").constData(), unsigned(GetErrorMode() & SEM_FAILCRITICALERRORS));
    return 0;
}

} // namespace

class TestWindowsStartup : public QObject
{
    Q_OBJECT
private slots:
    void stepsFollowTheWindowsVersion_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("expected");
        QTest::newRow("Windows 7") << "win7"
                                   << "major 6 angle \"warp\" error-mode 1";
        QTest::newRow("Windows 8.1") << "win81"
                                     << "major 6 angle \"warp\" error-mode 1";
        QTest::newRow("Windows 10") << "win10"
                                    << "major 10 angle \"\" error-mode 1";
    }
    void stepsFollowTheWindowsVersion()
    {
        QFETCH(QString, version);
        QFETCH(QString, expected);
        if (!underWine())
            QSKIP("Only Wine can be told which Windows version to report to a program.");
        // Beside this program, where its libraries are.
        const QString name = QStringLiteral("startup-probe-%1.exe").arg(version);
        const QString copy = QCoreApplication::applicationDirPath() + '/' + name;
        QFile::remove(copy);
        QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), copy));
        QSettings(QStringLiteral("HKEY_CURRENT_USER\\Software\\Wine\\AppDefaults\\") + name, QSettings::NativeFormat)
            .setValue(QStringLiteral("Version"), version);

        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("QT_ANGLE_PLATFORM"));
        child.setProcessEnvironment(environment);
        child.start(copy, {QString::fromLatin1(kProbeArgument)});
        const bool finished = child.waitForFinished(60000);
        QFile::remove(copy);
        QVERIFY(finished);
        QCOMPARE(child.exitCode(), 0);
        QCOMPARE(QString::fromLatin1(child.readAllStandardOutput()).trimmed(), expected);
    }
};

int main(int argc, char *argv[])
{
    if (argc == 2 && qstrcmp(argv[1], kProbeArgument) == 0)
        return probe();
    setTestEnvironment();
    QCoreApplication app(argc, argv);
    TestWindowsStartup test;
    return QTest::qExec(&test, argc, argv);
}

#include "test-windows-startup.moc"
