/*
 * Turns the service's JSON replies to the status, register, set-LDAP and get-LDAP requests into a
 * ReplyOutcome that names what the agent shows next. Each public decoder reads members through
 * ReplyMembers and checks failed() once after a group of reads, so a missing or unreadable member
 * turns the whole reply into a logged error and noChange(). A reply whose success is false goes to
 * a failure decoder that matches the service's reason text exactly against a fixed list; a
 * successful one is dispatched on its action member. The helpers here log and return noChange(),
 * so callers can return their result directly.
 */
#include "reply-decoding.h"

#include "file-logger.h"
#include "reply-members.h"
#include "service-requests.h"
#include "service-time.h"
#include "ui-strings.h"

#include <optional>
#include <utility>

namespace {

// Logs the fault text the reader reports for the object it read from.
ReplyOutcome malformed(const ReplyMembers &members)
{
    LOG_ERROR("Invalid response: %s", members.fault().c_str());
    return ReplyOutcome::noChange();
}

ReplyOutcome withoutData()
{
    LOG_ERROR("Invalid response");
    return ReplyOutcome::noChange();
}

ReplyOutcome unknownReason(const std::string &reason)
{
    LOG_ERROR("Unknown error: %s", reason.c_str());
    return ReplyOutcome::noChange();
}

ReplyOutcome invalidAction(const std::string &action)
{
    LOG_ERROR("Invalid action: %s", action.c_str());
    return ReplyOutcome::noChange();
}

// The reason of a failure reply; logged and absent when there is none to read.
std::optional<std::string> failureReason(ReplyMembers &reply)
{
    if (!reply.has("data")) {
        // withoutData() and malformed() are called here only for their log lines; their noChange()
        // results are dropped, because this helper signals failure as an absent optional.
        withoutData();
        return std::nullopt;
    }
    ReplyMembers data = reply.object("data");
    const std::string reason = data.text("reason");
    // The check comes after the read so that it covers it; a reason that reads cleanly but is
    // empty is still returned and later falls to unknownReason().
    if (data.failed()) {
        malformed(data);
        return std::nullopt;
    }
    return reason;
}

// Status and register replies share this decoder, and the match is exact and case-sensitive. For
// example, "Connect key is invalid" gives the connect page with the key field marked, and
// "register failed" gives the ErrQueryServiceFailed sheet, carrying the reason so it is logged
// once the sheet is closed. Any other text is logged as unknown and changes nothing.
ReplyOutcome statusFailure(ReplyMembers &reply)
{
    const std::optional<std::string> reason = failureReason(reply);
    if (!reason)
        return ReplyOutcome::noChange();
    if (*reason == "Server display name is invalid")
        return ReplyOutcome::connectPage(ConnectField::ServerDisplayName);
    if (*reason == "Connect key is invalid")
        return ReplyOutcome::connectPage(ConnectField::ConnectKey);
    if (*reason == "register failed")
        return ReplyOutcome::showMessage(UiText::ErrQueryServiceFailed, false, *reason);
    if (*reason == "restriction_mode")
        return ReplyOutcome::showMessage(UiText::RestrictionModeDesc, false, *reason);
    return unknownReason(*reason);
}

// A time member that is about to be shown; an unreadable one shows nothing.
ReplyOutcome summaryAt(SummaryVariant::Code variant, const char *member, const std::string &seconds)
{
    // Text without digits gives a null string. For example, "abc" logs "Invalid last_connect_time:
    // abc" and leaves the current page as it is.
    const QString time = formatServiceTime(seconds);
    if (time.isNull()) {
        LOG_ERROR("Invalid %s: %s", member, seconds.c_str());
        return ReplyOutcome::noChange();
    }
    return ReplyOutcome::summary(variant, time);
}

// Decides in this order. When the service is not ready: no configuration gives the LDAP page, a
// device status of init or removed gives the connect page, and anything else gives the
// Disconnected summary with the last connect time. When it is ready: approved or restricted gives
// Connected or LDAP-offline, staged gives ApprovalRequired, and any other status gives noChange()
// without a log line.
ReplyOutcome connectionStatus(ReplyMembers &reply)
{
    if (!reply.has("data"))
        return withoutData();
    ReplyMembers data = reply.object("data");
    const bool ready = data.boolean("ready");
    const bool hasConfig = data.boolean("has_config");
    const bool quotaExceeded = data.boolean("quota_exceeded");
    const bool restrictionMode = data.boolean("restriction_mode");
    const std::string deviceStatus = data.text("device_status");
    if (data.failed())
        return malformed(data);

    if (!ready) {
        if (!hasConfig)
            return ReplyOutcome::ldapPage();
        if (deviceStatus == "init" || deviceStatus == "removed")
            return ReplyOutcome::connectPage();
        // Read only on this path, so a ready reply need not carry it.
        const std::string lastConnect = data.text("last_connect_time");
        if (data.failed())
            return malformed(data);
        // An empty value gets its own log line rather than the generic one summaryAt() would
        // write.
        if (lastConnect.empty()) {
            LOG_ERROR("Invalid last_connect_time: empty");
            return ReplyOutcome::noChange();
        }
        return summaryAt(SummaryVariant::Disconnected, "last_connect_time", lastConnect);
    }

    if (deviceStatus == "approved" || deviceStatus == "restricted") {
        const bool ldapUnreachable = data.boolean("ldap_unreachable");
        const std::string lastLdapConnect = data.text("last_ldap_connect_time");
        if (data.failed())
            return malformed(data);
        // All three conditions are needed. With ldap_unreachable true but restriction_mode true,
        // or with an empty time, the Connected summary is shown instead, carrying the quota and
        // restriction flags.
        if (ldapUnreachable && !restrictionMode && !lastLdapConnect.empty())
            return summaryAt(SummaryVariant::LdapServerOffline, "last_ldap_connect_time", lastLdapConnect);
        return ReplyOutcome::summary(SummaryVariant::Connected, QString(), quotaExceeded, restrictionMode);
    }
    if (deviceStatus == "staged")
        return ReplyOutcome::summary(SummaryVariant::ApprovalRequired);
    return ReplyOutcome::noChange();
}

// The editing flag chooses between the edit dialog and the wizard page. For example, "Port is
// invalid" gives dialogFieldError(Port) when editing and ldapPage(Port) otherwise. "request error"
// shows ErrLdapAuthFailed, and only on the wizard path sets thenLdapPage, so the LDAP page follows
// once the sheet is closed.
ReplyOutcome setLdapInfoFailure(ReplyMembers &reply, bool editing)
{
    const std::optional<std::string> reason = failureReason(reply);
    if (!reason)
        return ReplyOutcome::noChange();
    static const std::pair<const char *, LdapField::Code> fieldReasons[] = {
        {"Host is invalid", LdapField::Host},     {"Basedn is invalid", LdapField::BaseDn},
        {"Binddn is invalid", LdapField::BindDn}, {"Password is invalid", LdapField::Password},
        {"Port is invalid", LdapField::Port},
    };
    for (const auto &[text, field] : fieldReasons)
        if (*reason == text)
            return editing ? ReplyOutcome::dialogFieldError(field) : ReplyOutcome::ldapPage(field);
    if (*reason == "request error")
        return ReplyOutcome::showMessage(UiText::ErrLdapAuthFailed, !editing);
    return unknownReason(*reason);
}

} // namespace

// Serves both status and register replies; a successful register reply gives the ApprovalRequired
// summary without reading any data.
ReplyOutcome decodeStatusReply(const Json::Value &reply)
{
    ReplyMembers members(reply);
    const bool success = members.boolean("success");
    if (members.failed())
        return malformed(members);
    if (!success)
        return statusFailure(members);
    const std::string action = members.text("action");
    if (members.failed())
        return malformed(members);
    if (action == ServiceAction::Register)
        return ReplyOutcome::summary(SummaryVariant::ApprovalRequired);
    if (action == ServiceAction::GetConnectionStatus)
        return connectionStatus(members);
    return invalidAction(action);
}

ReplyOutcome decodeSetLdapInfoReply(const Json::Value &reply, bool editing)
{
    ReplyMembers members(reply);
    const bool success = members.boolean("success");
    if (members.failed())
        return malformed(members);
    if (!success)
        return setLdapInfoFailure(members, editing);
    const std::string action = members.text("action");
    if (members.failed())
        return malformed(members);
    if (action != ServiceAction::SetLdapInfo)
        return invalidAction(action);
    // Success closes the edit dialog, or in the wizard moves on to the connect page.
    return editing ? ReplyOutcome::dialogClose() : ReplyOutcome::connectPage();
}

ReplyOutcome decodeGetLdapInfoReply(const Json::Value &reply)
{
    ReplyMembers members(reply);
    const bool success = members.boolean("success");
    if (members.failed())
        return malformed(members);
    // A refusal here is not decoded for a reason: it and a reply without data share one log line.
    if (!success || !members.has("data")) {
        LOG_ERROR("get_ldap_info failed");
        return ReplyOutcome::noChange();
    }
    ReplyMembers data = members.object("data");
    const std::string host = data.text("host");
    const std::string basedn = data.text("basedn");
    const std::string binddn = data.text("binddn");
    const std::string port = data.text("port");
    const bool isLdaps = data.boolean("isLdaps");
    if (data.failed())
        return malformed(data);
    return ReplyOutcome::dialogFill(QString::fromStdString(host), QString::fromStdString(basedn),
                                    QString::fromStdString(binddn), QString::fromStdString(port), isLdaps);
}
