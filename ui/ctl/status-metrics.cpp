/*
 * Prometheus gauge lines are built from a status report. addGauge writes each gauge family as its
 * HELP line, its TYPE line and its samples, and the collected lines are joined with line ends.
 * When the service gave no status, only the service-up gauge is written, at 0.
 */
#include "status-metrics.h"

#include "status-report.h"

#include <QStringList>

namespace {

// One gauge family: its help, its type and its samples.
void addGauge(QStringList *lines, const char *name, const char *help, const QStringList &samples)
{
    *lines << QStringLiteral("# HELP %1 %2").arg(QLatin1String(name), QLatin1String(help));
    *lines << QStringLiteral("# TYPE %1 gauge").arg(QLatin1String(name));
    *lines << samples;
}

QString sample(const char *name, qint64 value)
{
    // A sample line is the metric name, a space and the integer value, with no labels.
    return QStringLiteral("%1 %2").arg(QLatin1String(name)).arg(value);
}

void addServiceUp(QStringList *lines, bool up)
{
    addGauge(lines, "lodestar_service_up",
             "Whether the synchronisation service answered the status request (1) or not (0).",
             {sample("lodestar_service_up", up ? 1 : 0)});
}

void addTimestamp(QStringList *lines, const char *name, const char *help, qint64 seconds)
{
    // A negative time means the service gave none, and then the whole family, HELP and TYPE
    // included, is left out.
    if (seconds >= 0)
        addGauge(lines, name, help, {sample(name, seconds)});
}

} // namespace

QString statusMetrics(const StatusReport &report)
{
    QStringList lines;
    addServiceUp(&lines, true);

    // The state names are fixed words of ours, so they need no escaping.
    QStringList states;
    // One sample for each of the six listed states, so the family keeps the same series; at most
    // one reads 1, and none does if the report's state is not listed.
    for (const QString &state : statusReportStates())
        states << QStringLiteral("lodestar_state{state=\"%1\"} %2").arg(state).arg(state == report.state ? 1 : 0);
    addGauge(&lines, "lodestar_state",
             "The connection state the agent would show: 1 for the current one, 0 for the others.", states);

    addTimestamp(&lines, "lodestar_last_contact_timestamp_seconds",
                 "When the service last reached Aerum Identity, in seconds since 1970.", report.lastContactSeconds);
    addTimestamp(&lines, "lodestar_last_ldap_contact_timestamp_seconds",
                 "When the service last reached the LDAP server, in seconds since 1970.",
                 report.lastLdapContactSeconds);
    addGauge(&lines, "lodestar_quota_exceeded", "Whether user, group or licence limits are reached (1) or not (0).",
             {sample("lodestar_quota_exceeded", report.quotaExceeded ? 1 : 0)});
    addGauge(&lines, "lodestar_restricted", "Whether Aerum Identity is in restricted mode (1) or not (0).",
             {sample("lodestar_restricted", report.restricted ? 1 : 0)});
    // The report already holds this as the opposite of the service's ldap_unreachable flag.
    addGauge(&lines, "lodestar_ldap_server_reachable", "Whether the service reaches the LDAP server (1) or not (0).",
             {sample("lodestar_ldap_server_reachable", report.ldapServerReachable ? 1 : 0)});
    return lines.join(QLatin1Char('\n'));
}

QString serviceDownMetrics()
{
    QStringList lines;
    addServiceUp(&lines, false);
    return lines.join(QLatin1Char('\n'));
}
