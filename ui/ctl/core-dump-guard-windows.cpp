#include "core-dump-guard.h"

void forbidCoreDumps()
{
    // Windows writes a crash dump only where an administrator has set up
    // Windows Error Reporting to collect them: nothing is on by default that
    // a program could turn off for itself.
}
