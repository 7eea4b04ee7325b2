#pragma once

#include <QString>

// What the simulator asks of the system it runs on. Each platform has its
// own source file with these; the serving logic around them is shared.

// What the endpoint's name holds now.
enum class EndpointKind {
    Absent, // nothing: listening may create it
    Socket, // a socket, perhaps left by a simulator that was killed
    Other,  // anything else, which is never ours to replace
};
EndpointKind endpointKind(const QString &endpoint);

// Whether the process could open `count` more descriptors now.
bool hasSpareDescriptors(int count);
