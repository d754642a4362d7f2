// The texture atlas loader: image.dat read byte by byte into the view's texel buffer, then handed
// to GL as the default 2-D texture with mipmaps. It checks no GL result and binds no texture
// object; it relies on a current context whose fixed state is already set, and on POSIX files.
#include "assets/texture_atlas.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/regular_file.h"

namespace {
constexpr int kAlphaBandFirst = 320;  // columns whose alpha is their blue byte, both ends included
constexpr int kAlphaBandLast = 384;

// The bytes of the stream one at a time; past the end, without a stream, or once a read has
// failed each counts as 255 (the end-of-file result cut to a byte). After a failure the stream
// is not asked again: a broken device would otherwise answer every remaining byte with an error.
class ByteReader {
public:
    explicit ByteReader(std::FILE* in) : m_in(in) {}

    uint8_t Next()
    {
        if (!m_in)
            return 255;
        const int c = std::fgetc(m_in);
        if (c == EOF) {
            if (std::ferror(m_in))
                m_error = errno;
            m_in = nullptr;
        }
        return static_cast<uint8_t>(c);
    }
    int Error() const { return m_error; }

private:
    std::FILE* m_in;
    int m_error = 0;
};

bool Fail(std::string* reason, const char* what)
{
    if (reason)
        *reason = what;
    return false;
}
}  // namespace

bool DecodeTextureAtlas(std::FILE* in, uint8_t* texels)
{
    ByteReader reader(in);
    for (int i = 0; i < kAtlasHeaderBytes; ++i)
        reader.Next();
    uint8_t* out = texels;
    for (int row = 0; row < kAtlasSize; ++row) {
        for (int col = 0; col < kAtlasSize; ++col) {
            const uint8_t red = reader.Next();
            const uint8_t blue = reader.Next();
            const uint8_t green = reader.Next();
            out[0] = red;
            out[1] = green;
            out[2] = blue;
            out[3] = (col >= kAlphaBandFirst && col <= kAlphaBandLast) ? blue : 255;
            out += 4;
        }
    }
    if (reader.Error() == 0)
        return true;
    errno = reader.Error();
    return false;
}

bool LoadTextureAtlas(ViewState& vs, const char* path, std::string* reason)
{
    // Only a regular file is an atlas: a folder, FIFO, device or socket would read as nothing, or
    // for ever.
    const int fd = OpenRegularFile(path, reason);
    if (fd < 0)
        return false;
    std::FILE* in = fdopen(fd, "rb");
    if (!in) {
        const int error = errno;
        close(fd);
        return Fail(reason, std::strerror(error));
    }
    const bool read = DecodeTextureAtlas(in, vs.m_texture);
    const int error = errno;
    std::fclose(in);
    if (!read)
        return Fail(reason, std::strerror(error));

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
