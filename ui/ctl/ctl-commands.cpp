/*
 * Runs the command-line tool's commands through the same request builders and reply decoders as
 * the windowed agent. runCtlCommand() opens one ServiceSession and dispatches to the chosen
 * command. Each command sends its request, hands transport failures to session.failure(), decodes
 * the reply, and turns the ReplyOutcome, which was made for pages and dialogs, into printed text
 * and an exit code. A reply that decodes to nothing usable falls to unusable(), which reports the
 * service's refusal reason when one can be read. Secrets read for register and LDAP set are wiped
 * both from their QString and from the request that was sent.
 */
#include "ctl-commands.h"

#include "ctl-output.h"
#include "exit-codes.h"
#include "lodestar-version.h"
#include "plain-text.h"
#include "reply-decoding.h"
#include "reply-members.h"
#include "report-command.h"
#include "secret-input.h"
#include "secret-wipe.h"
#include "service-requests.h"
#include "service-session.h"
#include "status-check.h"
#include "status-metrics.h"
#include "status-report.h"
#include "summary-texts.h"
#include "ui-strings.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QThread>

#include <algorithm>
#include <optional>

namespace {

// The caption the agent shows beside each LDAP field, and where the value came from.
struct FieldSource
{
    // A UiText index.
    int caption;
    // Named in the error so the user knows which option to change.
    const char *option;
};

// Indexed by LdapField code, so the order must follow LdapField; ldapSet() checks the range before
// indexing.
const FieldSource kLdapFields[LdapField::Count] = {
    {UiText::LdapLocalIp, "--host"}, {UiText::Basedn, "--base-dn"},
    {UiText::Binddn, "--bind-dn"},   {UiText::BinddnPassword, "--password-stdin or --password-file"},
    {UiText::Port, "--port"},
};

// The reason of a reply in which the service declined the request.
std::optional<std::string> refusalReason(const Json::Value &reply)
{
    // Unlike the decoder's failureReason(), this logs nothing. A reason comes back only for
    // success false with a data object whose reason reads cleanly.
    ReplyMembers members(reply);
    const bool success = members.boolean("success");
    if (success || !members.has("data"))
        return std::nullopt;
    ReplyMembers data = members.object("data");
    const std::string reason = data.text("reason");
    if (data.failed())
        return std::nullopt;
    return reason;
}

// A reply the agent's decoder had no use for: a refusal for a reason it does
// not know, or something that is not a reply at all.
int unusable(const Json::Value &reply, const char *action)
{
    // A readable refusal exits with Refused, naming the action and the service's reason; anything
    // else exits with NotUnderstood.
    if (const std::optional<std::string> reason = refusalReason(reply)) {
        CtlOutput::error(
            QStringLiteral("the service refused %1: %2").arg(QLatin1String(action), QString::fromStdString(*reason)));
        return ExitCode::Refused;
    }
    CtlOutput::error(QStringLiteral("the service's reply to %1 could not be understood").arg(QLatin1String(action)));
    return ExitCode::NotUnderstood;
}

int refusedWith(int message)
{
    // The agent's own message, in its current translation, becomes the error text.
    CtlOutput::error(plainText(uiString(message)));
    return ExitCode::Refused;
}

// The agent's words for a field the service rejected, and the option behind it.
int fieldRejected(int caption, int message, const char *option)
{
    // In English this prints, for example, "Port: This field is required. (--port)".
    CtlOutput::error(QStringLiteral("%1: %2 (%3)").arg(uiString(caption), uiString(message), QLatin1String(option)));
    return ExitCode::Refused;
}

bool readSecretOrReport(const SecretOrigin &origin, const char *what, QString *secret)
{
    QString error;
    // On failure, readSecret() fills the error text; the caller then exits with Usage.
    if (readSecret(origin, QLatin1String(what), secret, &error))
        return true;
    CtlOutput::error(error);
    return false;
}

// The answer to a request that carries a secret, whose copy in the request
// is wiped once the request is sent.
ServiceSession::Answer askWithSecret(ServiceSession &session, Json::Value request)
{
    // The request is taken by value, so the copy wiped here is the one that held the secret when
    // it was sent.
    const ServiceSession::Answer answer = session.ask(request);
    wipeStrings(request);
    return answer;
}

// The status as a report; otherwise prints why there is none and gives the exit code.
int fetchStatus(ServiceSession &session, StatusReport *report)
{
    const ServiceSession::Answer answer = session.ask(statusRequest());
    if (answer.code != cmNoError)
        return session.failure(answer.code);
    const ReplyOutcome outcome = decodeStatusReply(answer.reply);
    // The report is built from the raw reply together with the outcome. Only when that fails are
    // the agent's messages (such as restriction mode) and the generic fallback used.
    if (makeStatusReport(answer.reply, outcome, report))
        return ExitCode::Done;
    if (outcome.kind == ReplyOutcome::Message)
        return refusedWith(outcome.message);
    return unusable(answer.reply, ServiceAction::GetConnectionStatus);
}

// The one line a monitoring system reads; a status that could not be had is
// UNKNOWN, told in the words the error would have had.
int statusCheck(ServiceSession &session)
{
    StatusReport report;
    int code;
    QString why;
    {
        // The capture keeps fetchStatus()'s error output off the terminal. Only its first line is
        // kept, with the tool-name prefix up to and including ": " removed, to become the UNKNOWN
        // reason. The capture ends with the block, before the check line is printed.
        CtlOutput::Capture capture;
        code = fetchStatus(session, &report);
        why = capture.err.section(QLatin1Char('\n'), 0, 0);
        why.remove(0, why.indexOf(QLatin1String(": ")) + 2); // "lodestar-ctl: "
    }
    const StatusCheck::Result check = code == ExitCode::Done
                                          ? StatusCheck::fromReport(report, QDateTime::currentSecsSinceEpoch())
                                          : StatusCheck::unknown(why);
    CtlOutput::print(check.line);
    // The check's state is also the exit code, so a monitor can read either one.
    return check.state;
}

int status(ServiceSession &session, const CtlOptions &options)
{
    if (options.check)
        return statusCheck(session);
    StatusReport report;
    const int code = fetchStatus(session, &report);
    if (options.prometheus)
        CtlOutput::print(code == ExitCode::Done ? statusMetrics(report) : serviceDownMetrics());
    else if (code == ExitCode::Done)
        CtlOutput::print(options.json ? report.jsonText() : report.humanText());
    return code;
}

int ldapGet(ServiceSession &session, const CtlOptions &options)
{
    const ServiceSession::Answer answer = session.ask(getLdapInfoRequest());
    if (answer.code != cmNoError)
        return session.failure(answer.code);
    ReplyOutcome outcome = decodeGetLdapInfoReply(answer.reply);
    if (outcome.kind != ReplyOutcome::DialogFill)
        return unusable(answer.reply, ServiceAction::GetLdapInfo);
    // The service's texts, one line each and nothing for a terminal to obey.
    for (QString *value : {&outcome.host, &outcome.basedn, &outcome.binddn, &outcome.port})
        *value = printableText(*value);
    if (options.json) {
        Json::Value value(Json::objectValue);
        value["host"] = outcome.host.toStdString();
        value["base_dn"] = outcome.basedn.toStdString();
        value["bind_dn"] = outcome.binddn.toStdString();
        value["port"] = outcome.port.toStdString();
        value["ldaps"] = outcome.isLdaps;
        CtlOutput::print(CtlOutput::jsonLine(value));
    } else {
        const auto line = [](int caption, const QString &value) {
            // The colon is interface string 10, translated like the caption, followed by one
            // space.
            return uiString(caption) + uiString(UiText::CommonColon) + QLatin1Char(' ') + value;
        };
        CtlOutput::print(
            QStringList{line(UiText::LdapLocalIp, outcome.host), line(UiText::Basedn, outcome.basedn),
                        line(UiText::Binddn, outcome.binddn), line(UiText::Port, outcome.port),
                        line(UiText::Protocol, outcome.isLdaps ? QStringLiteral("LDAPS") : QStringLiteral("LDAP"))}
                .join(QLatin1Char('\n')));
    }
    return ExitCode::Done;
}

int ldapSet(ServiceSession &session, const CtlOptions &options)
{
    QString password;
    // Clears the password on every return, including the early Usage one.
    const WipedAtExit<QString> passwordWiped(password);
    if (!readSecretOrReport(options.password, "password", &password))
        return ExitCode::Usage;
    const ServiceSession::Answer answer = askWithSecret(
        session,
        setLdapInfoRequest(options.host, options.baseDn, options.bindDn, password, options.port, options.ldaps));
    if (answer.code != cmNoError)
        return session.failure(answer.code);
    // With editing false, success gives ConnectPage and a rejected field gives LdapPage with that
    // field; a "request error" arrives as Message, and only its text is printed here.
    const ReplyOutcome outcome = decodeSetLdapInfoReply(answer.reply, false);
    switch (outcome.kind) {
    case ReplyOutcome::ConnectPage:
        CtlOutput::print(QStringLiteral("LDAP settings saved."));
        return ExitCode::Done;
    case ReplyOutcome::LdapPage:
        // The range check guards the table lookup against an LdapPage without a field.
        if (outcome.field >= 0 && outcome.field < LdapField::Count)
            return fieldRejected(kLdapFields[outcome.field].caption, UiText::FieldIsRequired,
                                 kLdapFields[outcome.field].option);
        break;
    case ReplyOutcome::Message:
        return refusedWith(outcome.message);
    default:
        break;
    }
    return unusable(answer.reply, ServiceAction::SetLdapInfo);
}

// Asks for the status until the server is approved or restricted, or the time is up.
int waitApproved(ServiceSession &session, const CtlOptions &options)
{
    // With waitApprovedSeconds 0 the deadline has already expired after the first request, so
    // exactly one status request is made.
    const QDeadlineTimer deadline(qint64(options.waitApprovedSeconds) * 1000);
    QString lastState;
    for (;;) {
        StatusReport report;
        const ServiceSession::Answer answer = session.ask(statusRequest());
        // The agent quits on these two; it only waits out an absent service.
        if (answer.code == cmAccessDenied || answer.code == cmParseFailed)
            return session.failure(answer.code);
        // An absent service is only recorded as the last state and asked again.
        if (answer.code == cmUnavailable) {
            lastState = QStringLiteral("service unavailable");
        } else if (makeStatusReport(answer.reply, decodeStatusReply(answer.reply), &report)) {
            if (report.approved()) {
                CtlOutput::print(report.humanText());
                return ExitCode::Done;
            }
            lastState = report.state;
        } else {
            lastState = QStringLiteral("status not understood");
        }
        if (deadline.hasExpired())
            break;
        // The poll interval is capped by the time left. For example, a 5 s interval with 2000 ms
        // left sleeps 2000 ms, then makes one last request before the expiry check ends the loop.
        QThread::msleep(ulong(std::min(qint64(options.pollIntervalSeconds) * 1000, deadline.remainingTime())));
    }
    CtlOutput::error(QStringLiteral("the server was not approved within %1 s (last state: %2)")
                         .arg(options.waitApprovedSeconds)
                         .arg(lastState));
    // A timeout exits with Unavailable and names the last state seen.
    return ExitCode::Unavailable;
}

int registerServer(ServiceSession &session, const CtlOptions &options)
{
    QString key;
    const WipedAtExit<QString> keyWiped(key);
    if (!readSecretOrReport(options.key, "connect key", &key))
        return ExitCode::Usage;
    const ServiceSession::Answer answer = askWithSecret(session, registerRequest(options.name, key));
    if (answer.code != cmNoError)
        return session.failure(answer.code);
    // Register replies decode as status replies do, so success arrives as the ApprovalRequired
    // summary.
    const ReplyOutcome outcome = decodeStatusReply(answer.reply);
    switch (outcome.kind) {
    case ReplyOutcome::Summary:
        if (outcome.variant != SummaryVariant::ApprovalRequired)
            break;
        CtlOutput::print(summaryTitle(outcome.variant) + QLatin1Char('\n')
                         + plainText(summaryDescription(outcome.variant, QString(), QString())));
        // A negative waitApprovedSeconds means print and return without waiting; the int cast
        // gives both branches one type.
        return options.waitApprovedSeconds < 0 ? int(ExitCode::Done) : waitApproved(session, options);
    case ReplyOutcome::ConnectPage:
        if (outcome.field == ConnectField::ServerDisplayName)
            return fieldRejected(UiText::ServerDisplayName, UiText::FieldIsRequired, "--name");
        // As the connect page words it: an empty key is missing, another one wrong.
        if (outcome.field == ConnectField::ConnectKey)
            return fieldRejected(UiText::ConnectKey,
                                 key.isEmpty() ? UiText::FieldIsRequired : UiText::InvalidConnectKey,
                                 "--key-stdin or --key-file");
        break;
    case ReplyOutcome::Message:
        return refusedWith(outcome.message);
    default:
        break;
    }
    return unusable(answer.reply, ServiceAction::Register);
}

int reset(ServiceSession &session)
{
    const ServiceSession::Answer answer = session.ask(resetLdapInfoRequest());
    if (answer.code != cmNoError)
        return session.failure(answer.code);
    // Reset has no decoder: only success is read, and the action is not checked.
    ReplyMembers members(answer.reply);
    const bool success = members.boolean("success");
    if (members.failed() || !success)
        return unusable(answer.reply, ServiceAction::ResetLdapInfo);
    CtlOutput::print(QStringLiteral("LDAP settings reset."));
    return ExitCode::Done;
}

} // namespace

int runCtlCommand(const CtlOptions &options)
{
    // The report runs the other commands, each with a session of its own.
    if (options.command == CtlOptions::Report)
        return runReport(options);
    // One session with the reply timeout serves the whole command, including every request of
    // waitApproved().
    ServiceSession session(options.replyTimeoutSeconds);
    switch (options.command) {
    case CtlOptions::Status:
        return status(session, options);
    case CtlOptions::LdapGet:
        return ldapGet(session, options);
    case CtlOptions::LdapSet:
        return ldapSet(session, options);
    case CtlOptions::Register:
        return registerServer(session, options);
    case CtlOptions::Reset:
        return reset(session);
    case CtlOptions::Version:
        CtlOutput::print(QStringLiteral("lodestar-ctl %1").arg(QLatin1String(LODESTAR_VERSION)));
        return ExitCode::Done;
    // Report was handled above. Help, Report and any unmatched command all print the help text and
    // exit with Done.
    case CtlOptions::Report:
    case CtlOptions::Help:
        break;
    }
    CtlOutput::print(ctlHelpText());
    return ExitCode::Done;
}
