#include "sim-platform.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

EndpointKind endpointKind(const QString &endpoint)
{
    // lstat: a link is not a socket, and whatever it points at is not ours.
    struct stat status;
    if (::lstat(QFile::encodeName(endpoint).constData(), &status) != 0)
        return EndpointKind::Absent; // listening says why, should it fail
    return S_ISSOCK(status.st_mode) ? EndpointKind::Socket : EndpointKind::Other;
}

bool hasSpareDescriptors(int count)
{
    std::vector<int> probes;
    bool spare = true;
    for (int i = 0; i < count; ++i) {
        const int probe = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        if (probe < 0) {
            // Without /dev/null there is nothing to tell: Qt's accept will.
            spare = errno != EMFILE && errno != ENFILE;
            break;
        }
        probes.push_back(probe);
    }
    for (const int probe : probes)
        ::close(probe);
    return spare;
}
