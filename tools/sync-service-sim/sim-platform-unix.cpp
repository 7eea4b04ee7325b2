#include "sim-platform.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

EndpointKind endpointKind(const QString &endpoint)
{
    // lstat: a link is not a socket, and whatever it points at is not ours.
    struct stat status;
    if (::lstat(QFile::encodeName(endpoint).constData(), &status) != 0)
        return EndpointKind::Absent; // listening says why, should it fail
    return S_ISSOCK(status.st_mode) ? EndpointKind::Socket : EndpointKind::Other;
}

bool hasSpareDescriptor()
{
    const int probe = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (probe < 0)
        return errno != EMFILE && errno != ENFILE;
    ::close(probe);
    return true;
}
