/*
 * On Linux, the simulator child dies with its parent, and the endpoint is the path itself.
 */
#include "service-simulator.h"

#include <csignal>
#include <sys/prctl.h>

void ServiceSimulator::ChildProcess::setupChildProcess()
{
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
}

QString ServiceSimulator::privateEndpoint(const QString &path)
{
    return path;
}
