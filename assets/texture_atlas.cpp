// The texture atlas loader: image.dat read byte by byte into the view's texel buffer, then handed
// to GL as the default 2-D texture with mipmaps. It checks no GL result and binds no texture
// object; it relies on a current context whose fixed state is already set.
#include "assets/texture_atlas.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <cerrno>
#include <cstring>

namespace {
constexpr int kHeaderBytes = 56;       // skipped unread
constexpr int kAlphaBandFirst = 320;   // columns whose alpha is their blue byte, both ends included
constexpr int kAlphaBandLast = 384;

// One byte of the stream; past the end, after a read error or without a stream it counts as 255
// (the end-of-file result cut to a byte).
uint8_t NextByte(std::FILE* in)
{
    return static_cast<uint8_t>(in ? std::fgetc(in) : EOF);
}
}  // namespace

void DecodeTextureAtlas(std::FILE* in, uint8_t* texels)
{
    for (int i = 0; i < kHeaderBytes; ++i)
        NextByte(in);
    uint8_t* out = texels;
    for (int row = 0; row < kAtlasSize; ++row) {
        for (int col = 0; col < kAtlasSize; ++col) {
            const uint8_t red = NextByte(in);
            const uint8_t blue = NextByte(in);
            const uint8_t green = NextByte(in);
            out[0] = red;
            out[1] = green;
            out[2] = blue;
            out[3] = (col >= kAlphaBandFirst && col <= kAlphaBandLast) ? blue : 255;
            out += 4;
        }
    }
}

bool LoadTextureAtlas(ViewState& vs, const char* path, std::string* reason)
{
    std::FILE* in = std::fopen(path, "rb");
    if (!in) {
        if (reason)
            *reason = std::strerror(errno);
        return false;
    }
    DecodeTextureAtlas(in, vs.m_texture);
    std::fclose(in);

    // A view whose GL context could not be made runs on without a picture. GLU's mipmap builder
    // would read the (then null) version string, so without a current context the texels stay
    // decoded and nothing is handed over: every other GL call is a no-op there anyway.
    if (glGetString(GL_VERSION) == nullptr)
        return true;
    gluBuild2DMipmaps(GL_TEXTURE_2D, GL_RGBA, kAtlasSize, kAtlasSize, GL_RGBA, GL_UNSIGNED_BYTE, vs.m_texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexEnvf(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, static_cast<float>(GL_MODULATE));
    glDisable(GL_TEXTURE_2D);
    return true;
}
