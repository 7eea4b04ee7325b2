#include "file-logger-platform.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace logplatform {

std::string unsafeFolder(const std::string &path)
{
    const std::string::size_type slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string(".") : path.substr(0, slash == 0 ? 1 : slash);
    struct stat info;
    // A folder that cannot be looked at cannot be opened in either: that
    // failure is the open's to report.
    if (::stat(folder.c_str(), &info) != 0)
        return std::string();
    // There any user may remove or replace the log and its copies between
    // two of our calls; the sticky bit leaves each file to its owner.
    if ((info.st_mode & S_IWOTH) && !(info.st_mode & S_ISVTX))
        return std::string(program_invocation_short_name) + ": the log folder " + folder
               + " can be written by every user and is not sticky: nothing is logged";
    return std::string();
}

FILE *openForAppend(const std::string &path)
{
    // Never through a link, which whoever may write the folder could point
    // at a file of their choosing for this process to append to (a file
    // that only root may write, when root runs lodestar-ctl). Non-blocking,
    // so that a FIFO in its place is refused instead of waited on. Only the
    // owner reads the log: it names the directory and its servers.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK,
                          S_IRUSR | S_IWUSR);
    if (fd < 0)
        return nullptr;
    struct stat info;
    // A second name (a hard link) would let the same kind of plant write
    // elsewhere; the flags are set anew to drop O_NONBLOCK.
    const bool plainFile = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_nlink == 1
                           && ::fcntl(fd, F_SETFL, O_APPEND) == 0;
    FILE *stream = plainFile ? ::fdopen(fd, "a") : nullptr;
    if (!stream)
        ::close(fd);
    return stream;
}

bool fileSize(const std::string &path, FILE *stream, std::uint64_t &size, std::string &error)
{
    struct stat info;
    if (::fstat(::fileno(stream), &info) != 0) {
        error = "fstat(" + path + "): error code " + std::to_string(errno) + "\n";
        return false;
    }
    size = static_cast<std::uint64_t>(info.st_size);
    return true;
}

int writeText(FILE *stream, const std::string &text)
{
    const std::size_t written = std::fwrite(text.data(), 1, text.size(), stream);
    return written == text.size() ? int(written) : -1;
}

bool renameFile(const std::string &from, const std::string &to)
{
    return std::rename(from.c_str(), to.c_str()) == 0;
}

void removeFile(const std::string &path)
{
    std::remove(path.c_str());
}

void localAndUtcTime(std::time_t when, std::tm &local, std::tm &utc)
{
    ::localtime_r(&when, &local);
    ::gmtime_r(&when, &utc);
}

} // namespace logplatform
