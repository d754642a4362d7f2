// The blank atlas: an empty file made in the temporary folder on first use, removed at exit.
#include "tests/support/blank_atlas.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {
struct BlankFile {
    std::string path =
        (std::filesystem::temp_directory_path() / ("velkor-blank-atlas-" + std::to_string(getpid()) + ".dat")).string();
    BlankFile() { std::ofstream{path, std::ios::binary}; }
    ~BlankFile() { unlink(path.c_str()); }
};
}  // namespace

const char* BlankAtlasPath()
{
    static const BlankFile blank;
    return blank.path.c_str();
}
