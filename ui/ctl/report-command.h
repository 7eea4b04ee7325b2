#pragma once

#include "ctl-options.h"

// `lodestar-ctl report [--output FILE]`: asks for the status and the LDAP
// settings as `status` and `ldap get` do, and writes the support report (see
// support-report.h) to standard output or, whole or not at all, to FILE. It
// is written whatever the service answers; the exit code is the status's.
int runReport(const CtlOptions &options);
