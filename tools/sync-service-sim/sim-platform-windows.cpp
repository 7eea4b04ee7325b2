#include "sim-platform.h"

// A pipe name names no file: there is nothing under it to replace, and it does
// not vanish under a server that listens. Whether somebody else listens on it
// already is for the caller's probe to find out.
EndpointKind endpointKind(const QString &)
{
    return EndpointKind::Socket;
}

// Pipe instances are handles, which a process does not run short of the way
// it runs short of descriptors elsewhere.
bool hasSpareDescriptors(int)
{
    return true;
}
