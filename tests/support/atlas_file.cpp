// Uniform atlas files, as long as the file format says.
#include "tests/support/atlas_file.h"

#include <fstream>
#include <string>

#include "assets/texture_atlas.h"

bool WriteUniformAtlas(const std::filesystem::path& path, char byte)
{
    const std::string bytes(kAtlasFileBytes, byte);
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    return static_cast<bool>(out);
}
