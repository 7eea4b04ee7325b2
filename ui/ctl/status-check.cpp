/*
 * A status report is mapped to a one-line monitoring result. fromReport chooses a state and
 * summary words from the report's state name and flags. make then builds the line from the state
 * word, the cleaned summary and the last-contact age as performance data, and unknown builds the
 * same line with no age.
 */
#include "status-check.h"

#include "status-report.h"

#include <QStringList>

namespace StatusCheck {

namespace {

const char *stateWord(State state)
{
    switch (state) {
    case Ok:
        return "OK";
    case Warning:
        return "WARNING";
    case Critical:
        return "CRITICAL";
    case Unknown:
        break;
    }
    return "UNKNOWN";
}

// A monitoring system reads everything after "|" as performance data and only
// the first line as the summary: neither may come from a service's text.
QString oneSummary(const QString &words)
{
    QString summary;
    for (const QChar c : words) {
        // A bar would start performance data, so it becomes a slash; control characters and line
        // or paragraph separators become spaces, and simplified() collapses whitespace runs and
        // trims.
        if (c == QLatin1Char('|'))
            summary += QLatin1Char('/');
        else if (c.category() == QChar::Other_Control || c.category() == QChar::Separator_Line
                 || c.category() == QChar::Separator_Paragraph)
            summary += QLatin1Char(' ');
        else
            summary += c;
    }
    return summary.simplified();
}

Result make(State state, const QString &words, qint64 ageSeconds)
{
    // "U": the value could not be determined, in the convention's own word.
    const QString age = ageSeconds < 0 ? QStringLiteral("U") : QString::number(ageSeconds) + QLatin1Char('s');
    Result result;
    result.state = state;
    result.line = QStringLiteral("LODESTAR %1 - %2 | last_contact_age=%3;;;0")
                      .arg(QLatin1String(stateWord(state)), oneSummary(words), age);
    return result;
}

QString lastContact(const QString &what, const QString &time)
{
    return QStringLiteral(" (last %1 %2)").arg(what, time.isNull() ? QStringLiteral("never") : time);
}

} // namespace

Result fromReport(const StatusReport &report, qint64 now)
{
    // A negative contact time means none was given; a contact time ahead of now is clamped to age
    // 0, e.g. now 1000 and contact 1010 give 0.
    const qint64 age = report.lastContactSeconds < 0 ? -1 : qMax<qint64>(0, now - report.lastContactSeconds);
    const QString &state = report.state;
    if (state == QLatin1String("connected")) {
        QStringList details;
        if (report.restricted)
            details << QStringLiteral("restricted mode");
        if (report.quotaExceeded)
            details << QStringLiteral("quota exceeded");
        // Connected with neither flag is OK; with either, it is a Warning with the flags bracketed
        // after the title, e.g. "title (restricted mode, quota exceeded)".
        if (details.isEmpty())
            return make(Ok, report.title, age);
        return make(Warning, QStringLiteral("%1 (%2)").arg(report.title, details.join(QStringLiteral(", "))), age);
    }
    if (state == QLatin1String("approval_required"))
        return make(Warning, report.title, age);
    if (state == QLatin1String("disconnected"))
        return make(Critical, report.title + lastContact(QStringLiteral("contact"), report.lastContact), age);
    if (state == QLatin1String("ldap_server_offline"))
        return make(Critical, report.title + lastContact(QStringLiteral("LDAP contact"), report.lastLdapContact), age);
    if (state == QLatin1String("ldap_settings_required"))
        return make(Critical, QStringLiteral("no LDAP settings are stored"), age);
    if (state == QLatin1String("registration_required"))
        return make(Critical, QStringLiteral("this server is not registered"), age);
    // Any state name not matched above, an empty one included, is reported as Unknown with the
    // name appended.
    return make(Unknown, QStringLiteral("unknown state ") + state, age);
}

Result unknown(const QString &why)
{
    return make(Unknown, why, -1);
}

} // namespace StatusCheck
