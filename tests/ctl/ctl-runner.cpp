/*
 * Runs lodestar-ctl as a child process for tests, pointing it at a given service endpoint and data
 * directory through its environment, and collects its exit code and output. run calls start,
 * writes all of the given input, closes standard input and then calls finish. start and finish can
 * also be called apart around other work. logText reads the log that lodestar-ctl writes under the
 * data directory.
 */
#include "ctl-runner.h"

#include <QFile>
#include <QProcessEnvironment>
#include <QtTest>

#include "windows-log-text.h"

namespace {

// Generous: a loaded machine is slow, but lodestar-ctl always ends.
constexpr int kPatienceMs = 60000;

} // namespace

CtlRunner::CtlRunner(const QString &endpoint, const QString &dataDir)
    : endpoint(endpoint)
    , dataDir(dataDir)
{
}

CtlRunner::Result CtlRunner::run(const QStringList &arguments, const QByteArray &input) const
{
    QProcess process;
    start(process, arguments);
    process.write(input);
    // Closing standard input lets a command that reads its key or password from stdin see the end
    // of input instead of waiting.
    process.closeWriteChannel();
    return finish(process);
}

void CtlRunner::start(QProcess &process, const QStringList &arguments, const QString &program) const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LODESTAR_SERVICE_ENDPOINT", endpoint);
    environment.insert("LODESTAR_DATA_DIR", dataDir);
    process.setProcessEnvironment(environment);
    // With no program given, the LODESTAR_CTL path built into the tests is run.
    if (program.isEmpty())
        process.start(QStringLiteral(LODESTAR_CTL), arguments);
    else
        process.start(program, QStringList(arguments));
    process.waitForStarted(kPatienceMs);
}

CtlRunner::Result CtlRunner::finish(QProcess &process)
{
    Result result;
    // qWaitFor keeps this process's event loop running while it waits, so anything the test
    // process serves through that loop can still answer.
    if (!QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, kPatienceMs)) {
        process.kill();
        process.waitForFinished();
        // After a timeout the result is returned as Result defines it by default, with no exit
        // code or output taken from the process.
        return result;
    }
    // A crash is reported as -1, because QProcess::exitCode has no meaning after an abnormal exit.
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

QString CtlRunner::logText() const
{
    QFile file(dataDir + QStringLiteral("/log/ui/ctl.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
#ifdef Q_OS_WIN
    // On Windows the raw log bytes go through windowsLogText before they become text.
    return QString::fromStdString(windowsLogText(file.readAll().toStdString()));
#else
    return QString::fromUtf8(file.readAll());
#endif
}
