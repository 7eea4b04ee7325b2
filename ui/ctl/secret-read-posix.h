#pragma once

#include "secret-read.h"

// readSecretBytes() from a file descriptor; on a failure `error` is its errno.
bool readSecretFromDescriptor(int fd, qsizetype limit, SecretReadEnd end, QByteArray *bytes, int *error);
