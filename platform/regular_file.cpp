// POSIX open, fstat and read; no toolkit.
#include "platform/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {
// Closes fd (when there is one) and gives the reason; the reason is taken before the close can
// change errno.
int Fail(int fd, std::string* reason, const std::string& what)
{
    if (fd >= 0)
        close(fd);
    if (reason)
        *reason = what;
    return -1;
}
}  // namespace

int OpenRegularFile(const char* path, std::string* reason)
{
    struct stat st {};
    if (stat(path, &st) != 0)
        return Fail(-1, reason, std::strerror(errno));
    if (!S_ISREG(st.st_mode))
        return Fail(-1, reason, "not a regular file");
    const int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return Fail(-1, reason, std::strerror(errno));
    if (fstat(fd, &st) != 0)
        return Fail(fd, reason, std::strerror(errno));
    if (!S_ISREG(st.st_mode))
        return Fail(fd, reason, "not a regular file");
    return fd;
}

bool ReadRegularFile(const char* path, size_t maxBytes, std::string* bytes, std::string* reason)
{
    bytes->clear();
    const int fd = OpenRegularFile(path, reason);
    if (fd < 0)
        return false;
    const auto fail = [&](const std::string& what) {
        Fail(fd, reason, what);
        bytes->clear();
        return false;
    };
    const std::string tooLarge = "larger than " + (maxBytes % (1 << 20) == 0 ? std::to_string(maxBytes >> 20) + " MiB"
                                                                             : std::to_string(maxBytes) + " bytes");
    struct stat st {};
    if (fstat(fd, &st) != 0)
        return fail(std::strerror(errno));
    if (static_cast<unsigned long long>(st.st_size) > maxBytes)
        return fail(tooLarge);
    // The size is only a hint: files of /proc say 0 and hold text, and a file may grow meanwhile.
    bytes->reserve(static_cast<size_t>(st.st_size));
    char chunk[65536];
    for (;;) {
        const ssize_t got = read(fd, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return fail(std::strerror(errno));
        if (got == 0)
            break;
        if (static_cast<size_t>(got) > maxBytes - bytes->size())
            return fail(tooLarge);
        bytes->append(chunk, static_cast<size_t>(got));
    }
    close(fd);
    return true;
}
