// File identities through stat and std::filesystem's normalisation.
#include "tools/io/file_identity.h"

#include <sys/stat.h>

#include <filesystem>

// Reduces a name to a normalised path and, where stat succeeds, a device and inode; SameFile
// prefers the latter when both names have them.
FileIdentity IdentifyFile(const std::string& name)
{
    namespace fs = std::filesystem;
    FileIdentity id;
    std::error_code ec;
    const fs::path path = fs::weakly_canonical(fs::absolute(name, ec), ec);
    id.path = ec ? name : path.string();
    struct stat st {};
    if (stat(name.c_str(), &st) == 0) {
        id.inode = st.st_ino;
        id.device = st.st_dev;
    }
    return id;
}

bool SameFile(const FileIdentity& a, const FileIdentity& b)
{
    // Inode numbers are unique only within one device.
    if (a.inode && b.inode)
        return *a.inode == *b.inode && a.device == b.device;
    return a.path == b.path;
}
