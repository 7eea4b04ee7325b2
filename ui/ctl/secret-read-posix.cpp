/*
 * Adapts a POSIX descriptor to readSecretBytes' chunk reader, retrying reads a signal interrupted
 * and keeping the errno of a real failure.
 */
#include "secret-read-posix.h"

#include <cerrno>
#include <unistd.h>

bool readSecretFromDescriptor(int fd, qsizetype limit, SecretReadEnd end, QByteArray *bytes, int *error)
{
    return readSecretBytes(
        [fd, error](char *chunk, std::size_t size) -> qint64 {
            ssize_t got;
            do
                got = ::read(fd, chunk, size);
            while (got < 0 && errno == EINTR);
            if (got < 0)
                *error = errno;
            return got;
        },
        limit, end, bytes);
}
