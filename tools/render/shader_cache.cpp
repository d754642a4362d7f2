// The folder Mesa's cache lives in, found as Mesa finds it: MESA_SHADER_CACHE_DIR, else
// XDG_CACHE_HOME, else the home's .cache (HOME, else the password entry's home). It can be written
// when a folder can be made in its nearest existing folder on the way up (tried, not guessed).
#include "tools/render/shader_cache.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace {
// Whether a folder can be made in `folder`, tried by making one and removing it: permissions alone
// do not tell (root passes every check, /proc and read-only mounts refuse root too).
bool CanMakeIn(const std::string& folder)
{
    std::string probe = folder + "/.velkor-cache-probe-XXXXXX";
    if (!mkdtemp(probe.data()))
        return false;
    rmdir(probe.c_str());
    return true;
}

bool CanBeMade(std::string path)
{
    while (!path.empty()) {
        struct stat st {};
        if (stat(path.c_str(), &st) == 0)
            return S_ISDIR(st.st_mode) && (access(path.c_str(), W_OK | X_OK) == 0 && CanMakeIn(path));
        const size_t slash = path.find_last_of('/');
        path = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
        if (path == "/" || path == ".")
            return access(path.c_str(), W_OK | X_OK) == 0 && CanMakeIn(path);
    }
    return false;  // an empty name, as Mesa would be handed
}
}  // namespace

void KeepShaderCacheQuiet()
{
    if (std::getenv("MESA_SHADER_CACHE_DISABLE"))
        return;
    std::string folder;
    if (const char* own = std::getenv("MESA_SHADER_CACHE_DIR")) {
        folder = own;
    } else if (const char* xdg = std::getenv("XDG_CACHE_HOME")) {
        folder = xdg;
    } else {
        const char* home = std::getenv("HOME");
        if (!home)
            if (const passwd* entry = getpwuid(getuid()))
                home = entry->pw_dir;
        if (!home)
            return;
        folder = std::string(home) + "/.cache";
    }
    if (!CanBeMade(folder))
        setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
}
