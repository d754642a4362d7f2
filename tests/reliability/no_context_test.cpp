// The atlas loader with no GL context current, on the real GL and GLU: what the view's creation
// does when its context could not be made. The decoded atlas must still be there and nothing may
// crash. This process never creates a context.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "assets/texture_atlas.h"

namespace fs = std::filesystem;

// Without a current context GLU's mipmap builder would parse a null GL_VERSION string (a crash in
// strtod); the loader must skip the hand-over and keep the decoded texels.
TEST(NoContext, AtlasLoadsWithoutACurrentContext)
{
    const fs::path path = fs::temp_directory_path() / ("velkor-nocontext-" + std::to_string(getpid()) + ".dat");
    {
        std::ofstream out(path, std::ios::binary);
        for (int i = 0; i < 56 + 512 * 512 * 3; ++i)
            out.put(static_cast<char>(i % 3 == 2 ? 10 : 20));  // header bytes, then triples (20, 10, 20)
    }
    auto vs = std::make_unique<ViewState>();
    std::string reason;
    const bool loaded = LoadTextureAtlas(*vs, path.string().c_str(), &reason);
    fs::remove(path);
    EXPECT_TRUE(loaded) << reason;  // the file was there: this is not the missing-file failure
    // Texel 0 is the triple at offset 56 (56 % 3 == 2): R 10, B 20, G 20.
    EXPECT_EQ(vs->m_texture[0], 10);
    EXPECT_EQ(vs->m_texture[1], 20);
    EXPECT_EQ(vs->m_texture[2], 20);
}
