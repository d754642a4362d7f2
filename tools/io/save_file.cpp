// The whole-or-nothing file writer: a temporary file beside the name (created exclusively, so runs
// at once never share one), every write, the flush to disk and the close checked, then one rename.
// The temporary file is named relative to its folder, opened once, so that its name is never longer
// than the output's own path. Temporary files that a killed process left (SIGKILL cannot be caught)
// are removed by the next writer into that folder, only where their process is gone. The signal
// handler only removes the temporary files and lets the signal end the process; it relies on
// nothing but unlinkat, which is safe there. Files may be written from several threads, a few at
// once: each temporary name has a slot of its own for the handler.
#include "tools/io/save_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <set>
#include <tuple>
#include <utility>

namespace {
// The temporary files that exist now, for the signal handler: a slot each, its folder (open) and its
// name there set before the file is created and the slot cleared after the file is renamed or removed; removing a name
// that is already gone does no harm. A file created on another thread while the handler runs is removed by its writer,
// which sees g_dying once the file exists.
constexpr int kTemporarySlots = 4;
constexpr char kTemporaryPrefix[] = ".velkor-";
constexpr char kTemporarySuffix[] = ".tmp";
char g_temporary[kTemporarySlots][64];
volatile sig_atomic_t g_temporaryFolder[kTemporarySlots] = {};
volatile sig_atomic_t g_haveTemporary[kTemporarySlots] = {};
std::atomic<bool> g_slotTaken[kTemporarySlots] = {};
std::atomic<bool> g_dying{false};
static_assert(std::atomic<bool>::is_always_lock_free, "the signal handler sets g_dying");

constexpr int kCleanedSignals[] = {SIGINT, SIGTERM, SIGHUP};

void RemoveTemporaryAndDie(int number)
{
    g_dying = true;
    for (int slot = 0; slot < kTemporarySlots; ++slot)
        if (g_haveTemporary[slot])
            unlinkat(g_temporaryFolder[slot], g_temporary[slot], 0);
    // The handler was reset on entry (SA_RESETHAND) and the signal is blocked while it runs: raised
    // again, it ends the process as soon as the handler returns, with the status the signal gives.
    raise(number);
}

// A slot for one temporary name, or -1 when every slot is in use.
int TakeSlot()
{
    for (int slot = 0; slot < kTemporarySlots; ++slot)
        if (!g_slotTaken[slot].exchange(true))
            return slot;
    return -1;
}

void ReleaseSlot(int slot)
{
    g_haveTemporary[slot] = 0;
    g_slotTaken[slot] = false;
}

// Once per process: the cleanup on the signals that would end it (left alone where they are
// ignored or someone else handles them), and a file-size limit reported as a failed write.
void InstallSignalHandlers()
{
    static std::atomic<bool> installed{false};
    if (installed.exchange(true))
        return;
    for (int number : kCleanedSignals) {
        struct sigaction old {};
        if (sigaction(number, nullptr, &old) != 0 || old.sa_handler != SIG_DFL || (old.sa_flags & SA_SIGINFO))
            continue;
        struct sigaction action {};
        action.sa_handler = RemoveTemporaryAndDie;
        action.sa_flags = SA_RESETHAND;
        sigemptyset(&action.sa_mask);
        for (int other : kCleanedSignals)
            sigaddset(&action.sa_mask, other);
        sigaction(number, &action, nullptr);
    }
    signal(SIGXFSZ, SIG_IGN);
}

// The failure of a system call, in the system's words ("No space left on device").
Failure SystemFailure(int error) { return Fail(std::strerror(error)); }

// The file the name stands for: a link to an existing file is written through, as opening the name
// would; anything else (a plain name, a link to nothing) is replaced under the name itself.
std::string Destination(const std::string& path)
{
    struct stat st {};
    if (lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        if (char* real = realpath(path.c_str(), nullptr)) {
            std::string resolved(real);
            std::free(real);
            return resolved;
        }
    }
    return path;
}

// The folder part and the name part of a path ("a/b.png": "a", "b.png"; "b.png": ".", "b.png").
std::pair<std::string, std::string> Split(const std::string& path)
{
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return {".", path};
    return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

// Whether a name in a folder is a temporary file of this writer whose process no longer exists.
bool LeftByAGoneProcess(const char* name)
{
    const size_t prefix = sizeof kTemporaryPrefix - 1, suffix = sizeof kTemporarySuffix - 1;
    const size_t length = std::strlen(name);
    if (length <= prefix + suffix || std::strncmp(name, kTemporaryPrefix, prefix) != 0 ||
        std::strcmp(name + length - suffix, kTemporarySuffix) != 0)
        return false;
    // .velkor-PID-N.tmp: digits, a dash, digits.
    const std::string middle(name + prefix, length - prefix - suffix);
    const size_t dash = middle.find('-');
    if (dash == 0 || dash == std::string::npos || dash > 9 || dash + 1 == middle.size() ||
        middle.find_first_not_of("0123456789-") != std::string::npos || middle.find('-', dash + 1) != std::string::npos)
        return false;
    const pid_t pid = static_cast<pid_t>(std::stol(middle.substr(0, dash)));
    // Only a process that is certainly gone: one that exists under another user answers EPERM.
    return pid > 0 && pid != getpid() && kill(pid, 0) != 0 && errno == ESRCH;
}

// Once per folder and process (a folder known by its name and its inode, which a new folder may
// reuse): removes the temporary files of processes that were killed before they could remove their
// own. Regular files only, and only this writer's names.
void RemoveLeftTemporaries(int folder, const std::string& folderName)
{
    struct stat st {};
    if (fstat(folder, &st) != 0)
        return;
    static std::mutex mutex;
    static std::set<std::tuple<dev_t, ino_t, std::string>> cleaned;
    {
        const std::lock_guard<std::mutex> lock(mutex);
        if (!cleaned.insert({st.st_dev, st.st_ino, folderName}).second)
            return;
    }
    const int listing = dup(folder);
    DIR* dir = listing >= 0 ? fdopendir(listing) : nullptr;
    if (!dir) {
        if (listing >= 0)
            close(listing);
        return;
    }
    while (const dirent* entry = readdir(dir)) {
        struct stat file {};
        if (LeftByAGoneProcess(entry->d_name) && fstatat(folder, entry->d_name, &file, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(file.st_mode))
            unlinkat(folder, entry->d_name, 0);
    }
    closedir(dir);
}

// Creates a fresh temporary file in the open folder with `mode` (the umask applies) and records it
// in `slot`.
int CreateTemporary(int folder, mode_t mode, int slot)
{
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string name = kTemporaryPrefix + std::to_string(getpid()) + "-" +
                                 std::to_string(counter.fetch_add(1)) + kTemporarySuffix;
        g_haveTemporary[slot] = 0;
        std::memcpy(g_temporary[slot], name.c_str(), name.size() + 1);
        g_temporaryFolder[slot] = folder;
        g_haveTemporary[slot] = 1;
        const int fd = openat(folder, g_temporary[slot], O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0 && g_dying) {
            // A signal is ending the process, and its handler may have run before the file existed.
            unlinkat(folder, g_temporary[slot], 0);
            close(fd);
            errno = EINTR;
            return -1;
        }
        if (fd >= 0 || errno != EEXIST) {
            if (fd < 0)
                g_haveTemporary[slot] = 0;
            return fd;
        }
    }
    g_haveTemporary[slot] = 0;
    errno = EEXIST;
    return -1;
}

bool WriteAll(int fd, const char* data, size_t size);

// A device or a FIFO under the name holds no file to keep: the bytes go straight into it. Opening
// does not wait for a reader (a FIFO without one is refused); writing then waits as a pipe does.
Result<void> WriteStream(const std::string& path, const void* bytes, size_t size)
{
    const int fd = open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return SystemFailure(errno);
    const int flags = fcntl(fd, F_GETFL);
    bool ok = flags != -1 && fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != -1 &&
              WriteAll(fd, static_cast<const char*>(bytes), size);
    int error = ok ? 0 : errno;
    if (close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    return ok ? Done() : SystemFailure(error);
}

bool WriteAll(int fd, const char* data, size_t size)
{
    while (size > 0) {
        const ssize_t n = write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}
}  // namespace

WholeFile::~WholeFile()
{
    if (m_fd >= 0) {
        close(m_fd);
        unlinkat(m_folder, g_temporary[m_slot], 0);
    }
    if (m_slot >= 0)
        ReleaseSlot(m_slot);
    if (m_folder >= 0)
        close(m_folder);
}

Result<void> WholeFile::Open(const std::string& path)
{
    InstallSignalHandlers();
    m_destination = Destination(path);

    // A folder under the name would only fail at the rename; an existing file keeps its permissions.
    struct stat st {};
    if (stat(m_destination.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode))
            return SystemFailure(EISDIR);
        if (!S_ISREG(st.st_mode)) {
            m_stream = true;
            return Done();
        }
        m_mode = st.st_mode & 0777;
    }
    const auto [folder, name] = Split(m_destination);
    m_name = name;
    m_folder = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_folder < 0)
        return SystemFailure(errno);
    RemoveLeftTemporaries(m_folder, folder);
    m_slot = TakeSlot();
    if (m_slot < 0)
        return SystemFailure(EMFILE);
    m_fd = CreateTemporary(m_folder, m_mode, m_slot);
    if (m_fd < 0) {
        const int error = errno;
        ReleaseSlot(m_slot);
        m_slot = -1;
        return SystemFailure(error);
    }
    return Done();
}

Result<void> WholeFile::Write(const void* bytes, size_t size)
{
    if (m_stream) {
        m_held.append(static_cast<const char*>(bytes), size);
        return Done();
    }
    return WriteAll(m_fd, static_cast<const char*>(bytes), size) ? Done() : SystemFailure(errno);
}

Result<void> WholeFile::WriteAt(size_t offset, const void* bytes, size_t size)
{
    if (m_stream) {
        m_held.replace(offset, size, static_cast<const char*>(bytes), size);
        return Done();
    }
    const bool ok = lseek(m_fd, static_cast<off_t>(offset), SEEK_SET) >= 0 &&
                    WriteAll(m_fd, static_cast<const char*>(bytes), size) && lseek(m_fd, 0, SEEK_END) >= 0;
    return ok ? Done() : SystemFailure(errno);
}

Result<void> WholeFile::Commit()
{
    if (m_stream)
        return WriteStream(m_destination, m_held.data(), m_held.size());
    bool ok = true;
    if (m_mode != 0666)
        ok = fchmod(m_fd, m_mode) == 0;  // the umask may have narrowed what the earlier file had
    if (ok)
        ok = fsync(m_fd) == 0;
    int error = ok ? 0 : errno;
    if (close(m_fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    m_fd = -1;
    if (ok && renameat(m_folder, g_temporary[m_slot], m_folder, m_name.c_str()) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok)
        unlinkat(m_folder, g_temporary[m_slot], 0);
    ReleaseSlot(m_slot);
    m_slot = -1;
    return ok ? Done() : SystemFailure(error);
}

Result<void> SaveFileWhole(const std::string& path, const void* bytes, size_t size)
{
    WholeFile file;
    if (Result<void> opened = file.Open(path); !opened)
        return opened;
    if (Result<void> written = file.Write(bytes, size); !written)
        return written;
    return file.Commit();
}
