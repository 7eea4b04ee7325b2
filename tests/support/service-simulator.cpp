/*
 * Runs the simulator as a child process and talks to it through standard input. It recognises
 * progress by watching the merged output it has gathered. Both start() and command() wait for an
 * expected text, and they fail on a 30-second deadline or when the child has exited.
 */
#include "service-simulator.h"

#include <QDeadlineTimer>
#include <QtTest>

namespace {

// Generous: a loaded machine is slow, but the simulator always answers.
constexpr int kPatienceMs = 30000;

} // namespace

// Through the Place constructor the paths start empty, and they are then set inside this object's
// own temporary folder.
ServiceSimulator::ServiceSimulator(const QStringList &arguments)
    : ServiceSimulator(Place(), arguments)
{
    socketPath = privateEndpoint(dir.filePath("service.sock"));
    dataPath = dir.filePath("data");
}

ServiceSimulator::ServiceSimulator(const Place &place, const QStringList &arguments)
    : socketPath(place.endpoint)
    , dataPath(place.dataDir)
    , arguments(arguments)
{
    process.setProgram(QStringLiteral(SYNC_SERVICE_SIM));
    process.setProcessChannelMode(QProcess::MergedChannels);
}

ServiceSimulator::~ServiceSimulator()
{
    if (process.state() == QProcess::NotRunning)
        return;
    // The child is asked to quit through its console first, and it is killed only if it does not
    // exit in time.
    process.write("quit\n");
    if (!process.waitForFinished(kPatienceMs))
        process.kill();
    process.waitForFinished(kPatienceMs);
}

bool ServiceSimulator::start()
{
    process.setArguments(QStringList{"--endpoint", socketPath, "--data-dir", dataPath} + arguments);
    process.start();
    return process.waitForStarted(kPatienceMs) && waitForOutput(QStringLiteral("listening on "), 0);
}

bool ServiceSimulator::command(const QString &line, const QString &answer)
{
    // The search starts at the current length, so an identical answer printed earlier does not
    // count.
    const int from = output().size();
    process.write((line + '\n').toUtf8());
    return waitForOutput(answer.isEmpty() ? QStringLiteral("ok: ") + line : answer, from);
}

QString ServiceSimulator::output()
{
    // readAll consumes what the child printed, so the text is kept in printed.
    printed += QString::fromUtf8(process.readAll());
    return printed;
}

bool ServiceSimulator::waitForOutput(const QString &text, int from)
{
    const QDeadlineTimer deadline(kPatienceMs);
    while (output().indexOf(text, from) < 0) {
        if (deadline.hasExpired() || process.state() == QProcess::NotRunning)
            return false;
        // This runs the event loop, so an agent in the same process keeps working while the test
        // waits.
        QTest::qWait(10);
    }
    return true;
}
