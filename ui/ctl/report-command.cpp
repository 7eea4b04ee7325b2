#include "report-command.h"

#include "ctl-commands.h"
#include "ctl-output.h"
#include "exit-codes.h"
#include "support-report.h"

#include <QSaveFile>

namespace {

// What the command would have printed, kept instead of printed.
CommandText captured(const CtlOptions &options, CtlOptions::Command command)
{
    CtlOptions asked = options;
    asked.command = command;
    CommandText text;
    CtlOutput::Capture capture;
    text.exitCode = runCtlCommand(asked);
    text.out = capture.out;
    text.err = capture.err;
    return text;
}

} // namespace

int runReport(const CtlOptions &options)
{
    SupportReportInput input;
    input.status = captured(options, CtlOptions::Status);
    // A service that did not answer, or let us in, would only make a second
    // request wait as long again for the same end.
    input.ldapAsked = input.status.exitCode != ExitCode::Unavailable && input.status.exitCode != ExitCode::AccessDenied;
    if (input.ldapAsked)
        input.ldap = captured(options, CtlOptions::LdapGet);
    const QString text = supportReportText(input);

    if (options.output.isEmpty()) {
        CtlOutput::print(text);
        return input.status.exitCode;
    }
    // Written beside the file and renamed over it: never half a report.
    QSaveFile file(options.output);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8() + '\n') < 0 || !file.commit()) {
        CtlOutput::error(QStringLiteral("cannot write the report to %1: %2").arg(options.output, file.errorString()));
        return ExitCode::CannotWrite;
    }
    CtlOutput::print(QStringLiteral("Report written to %1.").arg(options.output));
    return input.status.exitCode;
}
