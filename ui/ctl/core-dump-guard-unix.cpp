#include "core-dump-guard.h"

#include <sys/prctl.h>
#include <sys/resource.h>

void forbidCoreDumps()
{
    // A core size limit of nothing stops the kernel's own core files; not
    // being dumpable also stops a core handler that the kernel pipes to
    // (which ignores the limit), and another process of the same user from
    // reading this one's memory through ptrace or /proc.
    const rlimit nothing{0, 0};
    ::setrlimit(RLIMIT_CORE, &nothing);
    ::prctl(PR_SET_DUMPABLE, 0, 0, 0, 0);
}
