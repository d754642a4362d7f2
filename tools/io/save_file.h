// Writing a file whole or not at all: the bytes go to a temporary file in the same folder, which
// is renamed over the name only once every write, the flush to disk and the close have succeeded.
// It never opens the name itself, so an earlier file there stays byte for byte until the rename.
#pragma once

#include <cstddef>
#include <string>

#include "base/result.h"

// Writes `size` bytes to `path` (a name of bytes, taken as given). A failure's reason is one short
// phrase ("No space left on device", "Is a directory") and leaves no
// temporary file and any earlier file at `path` as it was. A write beyond the file-size limit is
// such a failure, not the end of the process. While a temporary file exists, SIGINT, SIGTERM and
// SIGHUP remove it before they end the process as they would have. A device or FIFO under the name
// (/dev/null, a pipe) holds no file to keep: the bytes are written straight into it, and a FIFO
// without a reader is refused at once ("No such device or address") instead of waiting for one.
// The temporary file's name is relative to its folder, so a name that fits the system's path limit
// is never refused for the temporary file's sake. The first write into a folder removes the
// temporary files there that processes killed by SIGKILL left behind (only this writer's names,
// only where that process no longer exists).
Result<void> SaveFileWhole(const std::string& path, const void* bytes, size_t size);

// The same for a file written piece by piece (an animation as its frames come): Open, Write and
// WriteAt as often as needed, then Commit, each failing with its reason. A file not
// committed is removed when the object goes; until the commit the name keeps what it had. To a
// device or FIFO the bytes are held and written at the commit. At most four such files, and the
// writes of SaveFileWhole, at once.
class WholeFile {
public:
    WholeFile() = default;
    ~WholeFile();
    WholeFile(const WholeFile&) = delete;
    WholeFile& operator=(const WholeFile&) = delete;

    Result<void> Open(const std::string& path);
    Result<void> Write(const void* bytes, size_t size);
    // Writes over bytes already written, at `offset` from the start (a header's sizes, once known).
    Result<void> WriteAt(size_t offset, const void* bytes, size_t size);
    Result<void> Commit();

private:
    std::string m_destination;
    std::string m_name;  // the destination's name in its folder
    std::string m_held;  // for a device or FIFO
    bool m_stream = false;
    unsigned m_mode = 0666;
    int m_folder = -1;  // the destination's folder, open while the temporary file exists
    int m_fd = -1;
    int m_slot = -1;
};
