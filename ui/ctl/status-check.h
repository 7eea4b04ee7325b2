#pragma once

#include <QString>

struct StatusReport;

// `lodestar-ctl status --check`: the status as a monitoring check in the
// convention of Nagios, Icinga and their successors. One line,
// "LODESTAR <STATE> - <summary words> | last_contact_age=<s>s;;;0", and the
// state as the exit code.
namespace StatusCheck {

enum State : int {
    Ok = 0,       // connected
    Warning = 1,  // approval required, quota exceeded, restricted mode
    Critical = 2, // disconnected, LDAP server offline, settings or registration missing
    Unknown = 3,  // no status: the service is unavailable, refused access or was not understood
};

struct Result
{
    State state = Unknown;
    QString line;
};

// The check of a status the service gave; `now` in seconds since 1970, for
// the age of the last contact.
Result fromReport(const StatusReport &report, qint64 now);

// No status could be had; `why` says in a few words what went wrong.
Result unknown(const QString &why);

} // namespace StatusCheck
