/*
 * The service's decoded status reply is turned into a StatusReport and printed as text or as one
 * JSON line. makeStatusReport first picks the state name, title and description from the decoder's
 * outcome, then reads the remaining details from the reply's data object. humanText and jsonText
 * only format the fields it filled. statusReportStates lists the six state names in a fixed order,
 * which the metrics' state samples follow.
 */
#include "status-report.h"

#include "ctl-output.h"
#include "plain-text.h"
#include "reply-members.h"
#include "service-time.h"
#include "summary-texts.h"
#include "ui-strings.h"

#include <QStringList>

namespace {

// Maps each summary variant to the name used in the text, the JSON and the metrics; any other
// value gives an empty string.
const char *stateName(SummaryVariant::Code variant)
{
    switch (variant) {
    case SummaryVariant::Connected:
        return "connected";
    case SummaryVariant::ApprovalRequired:
        return "approval_required";
    case SummaryVariant::Disconnected:
        return "disconnected";
    case SummaryVariant::LdapServerOffline:
        return "ldap_server_offline";
    }
    return "";
}

// A null string reads as JSON null.
Json::Value textOrNull(const QString &text)
{
    // A null string, one never set, becomes JSON null, while an empty string that was set stays
    // "".
    return text.isNull() ? Json::Value() : Json::Value(text.toStdString());
}

QString yesNo(bool value)
{
    return value ? QStringLiteral("yes") : QStringLiteral("no");
}

QString timeOrNever(const QString &time)
{
    return time.isNull() ? QStringLiteral("never") : time;
}

// These two states have no summary variant and are named here so that statusReportStates and
// makeStatusReport share one spelling.
const QString kLdapSettingsRequired = QStringLiteral("ldap_settings_required");
const QString kRegistrationRequired = QStringLiteral("registration_required");

} // namespace

QStringList statusReportStates()
{
    return {kLdapSettingsRequired,
            kRegistrationRequired,
            QLatin1String(stateName(SummaryVariant::ApprovalRequired)),
            QLatin1String(stateName(SummaryVariant::Connected)),
            QLatin1String(stateName(SummaryVariant::Disconnected)),
            QLatin1String(stateName(SummaryVariant::LdapServerOffline))};
}

bool StatusReport::approved() const
{
    // Restricted still counts as approved; any other device status, an empty one included, does
    // not.
    return deviceStatus == QLatin1String("approved") || deviceStatus == QLatin1String("restricted");
}

bool makeStatusReport(const Json::Value &reply, const ReplyOutcome &outcome, StatusReport *report)
{
    // Only the LDAP page, the connect page and the summary produce a report; any other outcome
    // returns false before the report is touched.
    switch (outcome.kind) {
    case ReplyOutcome::LdapPage:
        report->state = kLdapSettingsRequired;
        report->title = uiString(UiText::ConnectToAerumLdapServer);
        report->description = QStringLiteral("No LDAP settings are stored: set them with \"lodestar-ctl ldap set\".");
        break;
    case ReplyOutcome::ConnectPage:
        report->state = kRegistrationRequired;
        report->title = uiString(UiText::ConnectToAerumIdentity);
        report->description = QStringLiteral(
            "This server is not registered: register it with \"lodestar-ctl register\".");
        break;
    case ReplyOutcome::Summary: {
        report->state = QLatin1String(stateName(outcome.variant));
        report->title = summaryTitle(outcome.variant);
        report->adminPortal = adminPortalUrl();
        // The admin portal address is fetched first so that the description's link can carry it;
        // plainText then flattens the rich-text description.
        report->description = plainText(summaryDescription(outcome.variant, outcome.timeText, report->adminPortal));
        if (outcome.variant == SummaryVariant::Connected) {
            // A negative warning means there is none to show, and only a connected summary can
            // carry one.
            const int warning = summaryWarning(outcome.quotaExceeded, outcome.restricted);
            if (warning >= 0)
                report->warning = plainText(uiString(warning));
        }
        break;
    }
    default:
        return false;
    }

    // The details the decoder did not need are read as it reads: a member of
    // another type counts as absent, and nothing throws.
    ReplyMembers data = ReplyMembers(reply).object("data");
    report->deviceStatus = QString::fromStdString(data.text("device_status"));
    report->ready = data.boolean("ready");
    report->hasConfig = data.boolean("has_config");
    const std::string lastContact = data.text("last_connect_time");
    const std::string lastLdapContact = data.text("last_ldap_connect_time");
    // Each time is kept twice: formatted for people, and as seconds for the check's age and the
    // metrics' timestamps.
    report->lastContact = formatServiceTime(lastContact);
    report->lastLdapContact = formatServiceTime(lastLdapContact);
    report->lastContactSeconds = serviceTimeSeconds(lastContact);
    report->lastLdapContactSeconds = serviceTimeSeconds(lastLdapContact);
    // Stored as the opposite of the service's ldap_unreachable flag.
    report->ldapServerReachable = !data.boolean("ldap_unreachable");
    report->quotaExceeded = data.boolean("quota_exceeded");
    report->restricted = data.boolean("restriction_mode");
    return true;
}

QString StatusReport::humanText() const
{
    QStringList lines{title};
    if (!description.isEmpty())
        lines << description;
    if (!warning.isEmpty())
        lines << warning;
    // An empty line separates the headline text from the detail lines below it.
    lines << QString();
    lines << QStringLiteral("Last contact: %1").arg(timeOrNever(lastContact));
    lines << QStringLiteral("LDAP server: %1, last contact %2")
                 .arg(ldapServerReachable ? QStringLiteral("reachable") : QStringLiteral("unreachable"),
                      timeOrNever(lastLdapContact));
    lines << QStringLiteral("Quota exceeded: %1").arg(yesNo(quotaExceeded));
    lines << QStringLiteral("Restricted mode: %1").arg(yesNo(restricted));
    return lines.join(QLatin1Char('\n'));
}

QString StatusReport::jsonText() const
{
    // Every member is written on each call, with empty strings for unset text and null only for
    // the portal and the two contact times.
    Json::Value value(Json::objectValue);
    value["state"] = state.toStdString();
    value["title"] = title.toStdString();
    value["description"] = description.toStdString();
    value["warning"] = warning.toStdString();
    value["admin_portal"] = textOrNull(adminPortal);
    value["device_status"] = deviceStatus.toStdString();
    value["ready"] = ready;
    value["has_config"] = hasConfig;
    value["last_contact"] = textOrNull(lastContact);
    value["ldap_server_reachable"] = ldapServerReachable;
    value["last_ldap_contact"] = textOrNull(lastLdapContact);
    value["quota_exceeded"] = quotaExceeded;
    value["restricted"] = restricted;
    return CtlOutput::jsonLine(value);
}
