/*
 * Turns standard input into command lines and applies each one to the simulated service, printing
 * the outcome. slotReceived collects bytes in partial until a newline and hands each whole line to
 * run. A line longer than kMaxLineBytes is dropped together with the rest of it up to its newline,
 * and skippingLongLine carries that across calls. run splits a line into words and maps each known
 * command, with the exact word count it takes, to one setter on the service, then prints "ok" with
 * the line. status, help, quit and unknown commands print their own reply instead.
 */
#include "sim-console.h"

#include "sim-output.h"
#include "simulated-service.h"

#include <QCoreApplication>

// When standard input ends (or is unusable) the simulator keeps serving without it.
SimConsole::SimConsole(SimulatedService &simulated, QObject *parent)
    : QObject(parent)
    , service(simulated)
{
    // StdinReader delivers chunks that need not end on line boundaries; slotReceived puts them
    // back together.
    connect(&input, &StdinReader::received, this, &SimConsole::slotReceived);
}

void SimConsole::slotReceived(const QByteArray &bytes)
{
    partial.append(bytes);
    int newline;
    // One chunk may hold several lines, so every complete line is drained before the length bound
    // is checked.
    while ((newline = partial.indexOf('\n')) >= 0) {
        const QString line = QString::fromLocal8Bit(partial.left(newline));
        partial.remove(0, newline + 1);
        // The tail of a line whose start was thrown away by the bound is dropped at its newline,
        // and the flag resets so the next line runs.
        if (skippingLongLine)
            skippingLongLine = false;
        else
            run(line);
    }
    // No command is this long: what is gathered goes, and so does the rest
    // of the line when it comes, however much a pipe feeds in.
    if (partial.size() > kMaxLineBytes) {
        if (!skippingLongLine)
            say(QStringLiteral("a command line of more than %1 bytes: ignored").arg(kMaxLineBytes));
        skippingLongLine = true;
        partial.clear();
    }
}

void SimConsole::run(const QString &line)
{
    // simplified collapses runs of whitespace, so " quota   on " yields the two words quota and
    // on.
    const QStringList words = line.simplified().split(' ', Qt::SkipEmptyParts);
    if (words.isEmpty())
        return;
    const QString command = words.first();
    const QString argument = words.value(1);
    const bool on = argument == QLatin1String("on");
    // True only for exactly two words ending in on or off: "quota" alone or "quota maybe" falls
    // through to unknown command.
    const bool onOff = words.size() == 2 && (on || argument == QLatin1String("off"));

    if (command == "approve" && words.size() == 1)
        service.setDeviceStatus("approved");
    else if (command == "stage" && words.size() == 1)
        service.setDeviceStatus("staged");
    else if (command == "remove" && words.size() == 1)
        service.setDeviceStatus("removed");
    else if (command == "ldap-down" && words.size() == 1)
        service.setLdapReachable(false);
    else if (command == "ldap-up" && words.size() == 1)
        service.setLdapReachable(true);
    else if (command == "quota" && onOff)
        service.setQuotaExceeded(on);
    else if (command == "restrict" && onOff)
        service.setRestricted(on);
    else if (command == "offline" && words.size() == 1)
        service.setOnline(false);
    else if (command == "online" && words.size() == 1)
        service.setOnline(true);
    else if (command == "status" && words.size() == 1) {
        say(service.describe());
        return;
    } else if (command == "help" && words.size() == 1) {
        say(QStringLiteral("approve, stage, remove, ldap-down, ldap-up, quota on|off, restrict on|off, "
                           "offline, online, status, help, quit (see --help)"));
        return;
    } else if (command == "quit" && words.size() == 1) {
        QCoreApplication::quit();
        return;
    } else {
        say(QStringLiteral("unknown command: %1 (try help)").arg(line.simplified()));
        return;
    }
    say(QStringLiteral("ok: %1").arg(line.simplified()));
}
