/*
 * Builds the plain-text support report as a list of lines joined by LF: a header, then sections
 * for the versions, the service, the quoted status and LDAP output, and the current logs with
 * their rotated copies. Each section opens with a blank line and an "== title" line. The caller
 * runs the commands and hands in what they printed; here only paths, environment variables and log
 * files are read.
 */
#include "support-report.h"

#include "exit-codes.h"
#include "lodestar-version.h"
#include "log-excerpt.h"
#include "platform-paths.h"

#include <QDateTime>
#include <QDir>
#include <QStringList>
#include <QSysInfo>

#include <json/version.h>

namespace {

// A folder that someone filled with copies is listed in part.
constexpr int kMaxRotatedListed = 60;

const char *const kLogNames[] = {"ui.txt", "ctl.txt"};

// The empty string becomes a blank line once the list is joined, which sets each section off from
// the one before.
void heading(QStringList *lines, const QString &title)
{
    *lines << QString() << QStringLiteral("== ") + title;
}

// Tells where a path came from: an unset or empty variable reads as "default", and any other as
// "from" plus the variable's name, never its value.
QString fromEnvironment(const char *variable)
{
    return qEnvironmentVariableIsEmpty(variable) ? QStringLiteral("default")
                                                 : QStringLiteral("from %1").arg(QLatin1String(variable));
}

void addVersions(QStringList *lines)
{
    heading(lines, QStringLiteral("Versions"));
    *lines << QStringLiteral("lodestar and lodestar-ctl: %1").arg(QLatin1String(LODESTAR_VERSION));
    *lines << QStringLiteral("orvakit library: %1").arg(QLatin1String(LODESTAR_VERSION));
    *lines << QStringLiteral("Qt: %1 (built with %2)").arg(QLatin1String(qVersion()), QLatin1String(QT_VERSION_STR));
    *lines << QStringLiteral("JsonCpp: %1").arg(QLatin1String(JSONCPP_VERSION_STRING));
    *lines << QStringLiteral("Operating system: %1; %2 %3; %4")
                  .arg(QSysInfo::prettyProductName(), QSysInfo::kernelType(), QSysInfo::kernelVersion(),
                       QSysInfo::currentCpuArchitecture());
}

// Maps the status command's exit code to whether the service answered. A refusal or an unreadable
// reply still counts as an answer, and any code not listed counts as none.
QString answers(int statusExitCode)
{
    switch (statusExitCode) {
    case ExitCode::Done:
        return QStringLiteral("yes");
    case ExitCode::Refused:
        return QStringLiteral("yes, but it refused the status request");
    case ExitCode::NotUnderstood:
        return QStringLiteral("yes, but its reply could not be understood");
    case ExitCode::AccessDenied:
        return QStringLiteral("no: it denied access to this user");
    default:
        return QStringLiteral("no: it is unavailable or did not answer in time");
    }
}

void addService(QStringList *lines, const SupportReportInput &input)
{
    heading(lines, QStringLiteral("Service"));
    *lines << QStringLiteral("Endpoint: %1 (%2)")
                  .arg(PlatformPaths::serviceEndpoint(), fromEnvironment("LODESTAR_SERVICE_ENDPOINT"));
    *lines << QStringLiteral("Answers: %1").arg(answers(input.status.exitCode));
    *lines
        << QStringLiteral("Data folder: %1 (%2)").arg(PlatformPaths::dataRoot(), fromEnvironment("LODESTAR_DATA_DIR"));
}

// The command's output as it printed it, its errors included.
void addCommand(QStringList *lines, const QString &title, const CommandText &text)
{
    heading(lines, title);
    // Output, then errors, as one block. One trailing LF is dropped because the join puts a line
    // end between lines, and keeping it would leave a blank line before the exit code.
    QString printed = text.out + text.err;
    if (printed.endsWith(QLatin1Char('\n')))
        printed.chop(1);
    *lines << printed;
    *lines << QStringLiteral("(exit code %1)").arg(text.exitCode);
}

// Singular only for exactly one: 1 gives "1 byte", while 0 and 2 give "0 bytes" and "2 bytes".
QString bytes(qint64 size)
{
    return size == 1 ? QStringLiteral("1 byte") : QStringLiteral("%1 bytes").arg(size);
}

void addLog(QStringList *lines, const QString &folder, const QString &name)
{
    // Reads at most kReportLogBytes from the end of the file. A problem replaces the size in the
    // heading, and whatever lines the excerpt holds are still appended below it.
    const LogExcerpt excerpt = readLogExcerpt(QDir(folder).filePath(name), kReportLogBytes);
    if (!excerpt.problem.isEmpty())
        *lines << QString() << QStringLiteral("--- %1: %2").arg(name, excerpt.problem);
    else if (excerpt.whole)
        *lines << QString() << QStringLiteral("--- %1 (%2, whole)").arg(name, bytes(excerpt.size));
    else
        *lines << QString()
               << QStringLiteral("--- %1 (%2, its last %3 lines)")
                      .arg(name, bytes(excerpt.size))
                      .arg(excerpt.lines.size());
    *lines << excerpt.lines;

    int more = 0;
    // Lists at most kMaxRotatedListed names; `more` is printed as "and N more" when it is above
    // zero.
    const QList<RotatedLog> rotated = rotatedLogs(folder, name, kMaxRotatedListed, &more);
    if (rotated.isEmpty())
        return;
    *lines << QStringLiteral("--- rotated copies of %1, newest first:").arg(name);
    for (const RotatedLog &copy : rotated)
        *lines << QStringLiteral("%1 (%2)").arg(copy.name, bytes(copy.size));
    if (more > 0)
        *lines << QStringLiteral("and %1 more").arg(more);
}

} // namespace

QString supportReportText(const SupportReportInput &input)
{
    QStringList lines;
    lines << QStringLiteral("Aerum Identity LDAP Sync: support report");
    const QDateTime now = QDateTime::currentDateTime();
    // Converted to a fixed offset so that the ISO form ends with the local offset, such as +02:00.
    // A plain local time would print with no zone.
    lines << QStringLiteral("Written %1 by lodestar-ctl %2")
                 .arg(now.toOffsetFromUtc(now.offsetFromUtc()).toString(Qt::ISODate), QLatin1String(LODESTAR_VERSION));
    lines << QStringLiteral("It holds no password and no connect key: neither is ever printed or logged.");
    addVersions(&lines);
    addService(&lines, input);
    addCommand(&lines, QStringLiteral("Status (lodestar-ctl status)"), input.status);
    // When ldap get was not asked for, the section still appears, so every report has the same
    // headings.
    if (input.ldapAsked) {
        addCommand(&lines, QStringLiteral("LDAP settings (lodestar-ctl ldap get)"), input.ldap);
    } else {
        heading(&lines, QStringLiteral("LDAP settings (lodestar-ctl ldap get)"));
        lines << QStringLiteral("Not asked: the service did not answer the status request.");
    }

    const QString folder = PlatformPaths::logFolder();
    heading(&lines, QStringLiteral("Logs in %1").arg(folder));
    for (const char *name : kLogNames)
        addLog(&lines, folder, QLatin1String(name));
    return lines.join(QLatin1Char('\n'));
}
