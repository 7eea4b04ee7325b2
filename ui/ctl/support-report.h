#pragma once

#include <QString>

// What one lodestar-ctl command printed and how it ended, as the support
// report quotes it.
struct CommandText
{
    int exitCode = 0;
    QString out;
    QString err;
};

struct SupportReportInput
{
    CommandText status;
    bool ldapAsked = false; // not when the service did not answer the status
    CommandText ldap;
};

// The text of `lodestar-ctl report`: versions, the service endpoint and
// whether it answers, the status and the stored LDAP settings as `status`
// and `ldap get` print them, and the log folder's current logs (whole when
// short, else their last lines) with the names and sizes of the rotated
// copies. It holds nothing that was not printed or logged, and neither
// secret is ever either.
QString supportReportText(const SupportReportInput &input);

// What is copied of each current log at most: its last 64 KiB.
constexpr qint64 kReportLogBytes = 64 * 1024;
