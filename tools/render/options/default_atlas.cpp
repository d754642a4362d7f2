// The installed atlas is found through /proc/self/exe, the program's own file with links resolved.
#include "tools/render/options/default_atlas.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace fs = std::filesystem;

const char* const kInstalledAtlasFromProgram = VELKOR_ATLAS_FROM_BINDIR;

namespace {
// lstat does not follow links, so a dangling link counts as there. So does a name that cannot be
// looked at for a reason other than ENOENT, such as a folder without search permission.
bool Exists(const char* path)
{
    struct stat st {};
    return lstat(path, &st) == 0 || errno != ENOENT;
}
}  // namespace

Result<std::string> FindDefaultAtlas()
{
    if (Exists(kAtlasFileName))
        return std::string(kAtlasFileName);
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    std::string installedFolder = "the installed data folder";
    if (!error) {
        // lexically_normal folds the .. without touching the disk: /usr/bin and
        // ../share/velkor/image.dat give /usr/share/velkor/image.dat.
        const fs::path installed = (program.parent_path() / kInstalledAtlasFromProgram).lexically_normal();
        if (Exists(installed.c_str()))
            return installed.string();
        installedFolder = installed.parent_path().string();
    }
    return Fail(std::string(kAtlasFileName) + ": " + std::strerror(ENOENT) + " in the working directory or in " +
                installedFolder + ": name the atlas with --atlas PATH");
}
