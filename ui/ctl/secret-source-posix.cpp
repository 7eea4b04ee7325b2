/*
 * Secrets are read on POSIX from standard input or from a file, both through
 * readSecretFromDescriptor. A file is opened without blocking, then checked with fstat on that
 * same descriptor for its type, owner and mode before any byte is read. The descriptor is closed
 * on every path after a successful open, and a failed check takes precedence over a failed read in
 * the reason returned.
 */
#include "secret-source.h"

#include "secret-read-posix.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

QString readFailure(const QString &what, int error)
{
    return QStringLiteral("cannot read the %1: %2").arg(what, systemError(error));
}

// Why the opened file may not hold a secret, or an empty string.
QString unsafeFile(int fd, const QString &what, const QString &path)
{
    struct stat status
    {
    };
    if (::fstat(fd, &status) != 0)
        return QStringLiteral("cannot check the %1 file %2: %3").arg(what, path, systemError(errno));
    if (!S_ISREG(status.st_mode))
        return QStringLiteral("the %1 file %2 is not a regular file").arg(what, path);
    // Compared with the effective user, the one the process acts as, so under set-user-ID the file
    // must belong to that user.
    if (status.st_uid != ::geteuid())
        return QStringLiteral("the %1 file %2 is not owned by this user").arg(what, path);
    // Any group or other permission bit refuses the file; modes 600 and 400 both pass.
    if (status.st_mode & (S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH))
        return QStringLiteral("the %1 file %2 can be read or written by others: allow only its owner (chmod 600)")
            .arg(what, path);
    return QString();
}

} // namespace

bool readSecretFromStdin(qsizetype limit, const QString &what, QByteArray *bytes, QString *error)
{
    int readError = 0;
    if (readSecretFromDescriptor(STDIN_FILENO, limit, SecretReadEnd::EndOfInput, bytes, &readError))
        return true;
    *error = readFailure(what, readError);
    return false;
}

bool readSecretFromFile(const QString &path, const QString &what, qsizetype limit, QByteArray *bytes, QString *error)
{
    // Non-blocking, so that a named pipe in its place is refused instead of waited on.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        *error = QStringLiteral("cannot open the %1 file %2: %3").arg(what, path, systemError(errno));
        return false;
    }
    *error = unsafeFile(fd, what, path);
    int readError = 0;
    // The read is skipped when the check failed, yet the descriptor is still closed below.
    const bool read = error->isEmpty()
                      && readSecretFromDescriptor(fd, limit, SecretReadEnd::EndOfInput, bytes, &readError);
    ::close(fd);
    if (!error->isEmpty())
        return false;
    if (!read)
        *error = readFailure(what, readError);
    return read;
}
