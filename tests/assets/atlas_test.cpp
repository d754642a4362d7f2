// Decoding image.dat: the header is skipped, triples are red, blue, green, the alpha band takes
// the blue byte, every missing byte counts as 255, and a read error ends the reading. Also the GL
// hand-over of a loaded atlas and the refusal of a missing file or one that is not a regular file.
// Files are written into a fresh temporary folder per test.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "assets/texture_atlas.h"
#include "tests/support/gl_recorder.h"

namespace fs = std::filesystem;

namespace {
// The file format as its readers know it, stated apart from the loader's constants.
constexpr size_t kHeader = 56;
constexpr size_t kTexels = 512 * 512;
// 512 * 512 is 262,144 texels at three bytes each, so 786,432 bytes follow the 56 of the header
// and a whole file has 786,488.
constexpr size_t kFullFile = kHeader + kTexels * 3;
// If the loader's constants change, the build stops here instead of the expectations below
// silently moving with them.
static_assert(kHeader == kAtlasHeaderBytes && kFullFile == kAtlasFileBytes);

// Gives a test its own folder and the two steps most tests chain: Write puts bytes on disk and
// returns the path, Decode turns that path into RGBA texels.
class AtlasFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The test's name keeps tests of one process apart, and the process id keeps apart runs
        // going on at the same time.
        m_dir = fs::temp_directory_path() /
                (std::string("velkor_atlas_") + info->name() + "_" + std::to_string(::getpid()));
        // A run that was killed skips TearDown, and its process id can come round again; removing
        // a folder that does not exist is no error.
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    // The file name is fixed, so a second call in the same test replaces the first file. The
    // stream is a temporary: it is flushed and closed at the end of its statement, before the path
    // is handed out for reading.
    std::string Write(const std::vector<uint8_t>& bytes)
    {
        const fs::path p = m_dir / "image.dat";
        std::ofstream(p, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return p.string();
    }

    // Decodes the file at path into a fresh buffer, through a stream as the loader opens it.
    static std::vector<uint8_t> Decode(const std::string& path)
    {
        // Zero is not the value of a missing byte, so a byte the decoder fails to write cannot
        // pass for white.
        std::vector<uint8_t> texels(kAtlasBytes, 0);
        std::FILE* f = std::fopen(path.c_str(), "rb");
        // A path that does not open hands the decoder a null stream, which means an all-white
        // atlas; fclose must not be given that null, hence the test after it.
        DecodeTextureAtlas(f, texels.data());
        if (f)
            std::fclose(f);
        return texels;
    }

    fs::path m_dir;
};

// A header of its own bytes (never looked at), then texels from `texel(index)` as file triples.
template <typename TexelFn>
std::vector<uint8_t> AtlasBytes(size_t texelCount, TexelFn texel)
{
    // 0x5a is 90, so a decoder that started inside the header would show 90s in the first texels.
    std::vector<uint8_t> bytes(kHeader, 0x5a);
    for (size_t n = 0; n < texelCount; ++n) {
        // The callback returns its bytes in file order: red, blue, green.
        const auto t = texel(n);
        bytes.insert(bytes.end(), t.begin(), t.end());
    }
    return bytes;
}

// Texel 832 (row 1, column 320) is {79, 118, 61} in the file and so must decode to RGBA (79, 61,
// 118, 118).
std::array<uint8_t, 3> Patterned(size_t n)
{
    // Different in every channel and along rows and columns; never 255 in the band's blue byte.
    return {static_cast<uint8_t>(n % 251), static_cast<uint8_t>((n / 7) % 200), static_cast<uint8_t>((n * 13) % 239)};
}

const uint8_t* Texel(const std::vector<uint8_t>& texels, int row, int col)
{
    // Four bytes a texel and no row padding: row 1, column 320 is (512 + 320) * 4 = 3,328 bytes
    // in.
    return texels.data() + (static_cast<size_t>(row) * 512 + col) * 4;
}

::testing::AssertionResult IsTexel(const uint8_t* t, int r, int g, int b, int a)
{
    if (t[0] == r && t[1] == g && t[2] == b && t[3] == a)
        return ::testing::AssertionSuccess();
    // Without the int conversions the stream would print the bytes as characters.
    return ::testing::AssertionFailure() << "got RGBA (" << int(t[0]) << ", " << int(t[1]) << ", " << int(t[2]) << ", "
                                         << int(t[3]) << "), want (" << r << ", " << g << ", " << b << ", " << a << ")";
}

// Alpha is compared along with the colours, so white here means opaque white.
bool AllWhite(const std::vector<uint8_t>& texels)
{
    for (uint8_t v : texels)
        if (v != 255)
            return false;
    return true;
}
}  // namespace

TEST_F(AtlasFile, TripleIsRedBlueGreenWithAlphaFromBlueInTheBand)
{
    // Three different values, so that any swap of two channels shows.
    const auto texels = Decode(Write(AtlasBytes(kTexels, [](size_t) { return std::array<uint8_t, 3>{10, 20, 30}; })));
    const struct {
        const char* name;
        int col;
        int alpha;
    } cases[] = {
        {"column 0", 0, 255},
        {"column 319, just before the band", 319, 255},
        {"column 320, first of the band", 320, 20},
        {"column 352, inside", 352, 20},
        {"column 384, last of the band", 384, 20},
        {"column 385, just after", 385, 255},
        {"column 511", 511, 255},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The band depends on the column alone, so the first, second, a middle and the last row
        // must agree.
        for (int row : {0, 1, 255, 511}) {
            SCOPED_TRACE(row);
            EXPECT_TRUE(IsTexel(Texel(texels, row, c.col), 10, 30, 20, c.alpha));
        }
    }
}

TEST_F(AtlasFile, LengthsOfTheFile)
{
    // The texel a file triple n ends up as, or white where the file has no byte for a channel.
    const struct {
        const char* name;
        size_t bytes;  // file length; the texel data repeats Patterned
    } cases[] = {
        {"exactly a whole file", kFullFile},
        {"longer: the excess is ignored", kFullFile + 5000},
        {"ends inside a triple", kHeader + 3 * 1000 + 2},
        {"ends after the first row", kHeader + 3 * 512},
        {"56 bytes: header only", kHeader},
        {"20 bytes: inside the header", 20},
        {"empty", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The 2,000 extra triples are 6,000 bytes, more than the longest case needs, so the resize
        // below always cuts and never pads with zeros.
        std::vector<uint8_t> bytes = AtlasBytes(kTexels + 2000, Patterned);
        bytes.resize(c.bytes);
        const auto texels = Decode(Write(bytes));
        for (size_t n = 0; n < kTexels; ++n) {
            const int col = static_cast<int>(n % 512);
            const size_t at = kHeader + 3 * n;
            // Takes an offset from the start of the file. With 3,058 bytes, triple 1000 starts at
            // 3,056: red 247 and blue 142 are there, green at 3,058 is not, so the texel is (247,
            // 255, 142, 255).
            auto byteAt = [&](size_t k) { return k < bytes.size() ? int(bytes[k]) : 255; };
            const int red = byteAt(at), blue = byteAt(at + 1), green = byteAt(at + 2);
            // In the band a missing blue byte makes alpha 255 as well, the same as outside it.
            const int alpha = (col >= 320 && col <= 384) ? blue : 255;
            const auto ok = IsTexel(texels.data() + n * 4, red, green, blue, alpha);
            if (!ok) {
                ADD_FAILURE() << "texel " << n << ": " << ok.message();
                // One wrong offset would spoil up to 262,144 texels; the first is reported and the
                // next file length is still tried.
                break;
            }
        }
    }
}

TEST_F(AtlasFile, FirstTripleIsRowZeroColumnZeroAndRowsFollowWithoutPadding)
{
    std::vector<uint8_t> bytes = AtlasBytes(kTexels, [](size_t) { return std::array<uint8_t, 3>{0, 0, 0}; });
    // Takes the channels in file order, red, blue, green, while IsTexel takes red, green, blue: 1,
    // 2, 3 here is 1, 3, 2 there.
    auto put = [&](int row, int col, uint8_t r, uint8_t b, uint8_t g) {
        const size_t at = kHeader + (static_cast<size_t>(row) * 512 + col) * 3;
        bytes[at] = r;
        bytes[at + 1] = b;
        bytes[at + 2] = g;
    };
    put(0, 0, 1, 2, 3);
    put(0, 511, 4, 5, 6);
    put(1, 0, 7, 8, 9);
    put(511, 511, 11, 12, 13);
    const auto texels = Decode(Write(bytes));
    EXPECT_TRUE(IsTexel(texels.data(), 1, 3, 2, 255));  // the very first four bytes of the buffer
    EXPECT_TRUE(IsTexel(Texel(texels, 0, 511), 4, 6, 5, 255));
    EXPECT_TRUE(IsTexel(texels.data() + 2048, 7, 9, 8, 255));  // row 1 starts 2,048 bytes in
    EXPECT_TRUE(IsTexel(texels.data() + kAtlasBytes - 4, 11, 13, 12, 255));
    // The neighbour of the first texel keeps its black, so the texel before it did not spill over.
    EXPECT_TRUE(IsTexel(Texel(texels, 0, 1), 0, 0, 0, 255));
}

TEST_F(AtlasFile, NoStreamGivesWhite)
{
    // 7 is neither white nor zero, so a byte left alone would be noticed.
    std::vector<uint8_t> texels(kAtlasBytes, 7);
    DecodeTextureAtlas(nullptr, texels.data());
    EXPECT_TRUE(AllWhite(texels));
}

TEST_F(AtlasFile, LoadHandsTheAtlasToGLInOrderAndLeavesTexturingOff)
{
    const std::string path = Write(AtlasBytes(kTexels, [](size_t) { return std::array<uint8_t, 3>{10, 20, 30}; }));
    auto vs = std::make_unique<ViewState>();
    gl_recorder::Clear();
    // A successful load must leave the caller's reason as it was.
    std::string reason = "untouched";
    ASSERT_TRUE(LoadTextureAtlas(*vs, path.c_str(), &reason));
    EXPECT_EQ(reason, "untouched");
    EXPECT_TRUE(IsTexel(vs->m_texture, 10, 30, 20, 255));
    EXPECT_TRUE(IsTexel(vs->m_texture + 320 * 4, 10, 30, 20, 20));

    char want[8][96];
    std::snprintf(want[0], sizeof want[0], "gluBuild2DMipmaps(%d, %d, 512, 512, %d, %d, 10)", GL_TEXTURE_2D, GL_RGBA,
                  GL_RGBA, GL_UNSIGNED_BYTE);
    std::snprintf(want[1], sizeof want[1], "glTexParameteri(%d, %d, %d)", GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    std::snprintf(want[2], sizeof want[2], "glTexParameteri(%d, %d, %d)", GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    std::snprintf(want[3], sizeof want[3], "glTexParameteri(%d, %d, %d)", GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER,
                  GL_NEAREST);
    std::snprintf(want[4], sizeof want[4], "glTexParameteri(%d, %d, %d)", GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  GL_LINEAR_MIPMAP_LINEAR);
    std::snprintf(want[5], sizeof want[5], "glTexEnvf(%d, %d, %d)", GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    std::snprintf(want[6], sizeof want[6], "glDisable(%d)", GL_TEXTURE_2D);
    const auto calls = gl_recorder::FormatAll();
    // This has to stop the test on a mismatch, since the loop below uses the call's index for
    // want, where seven rows are filled.
    ASSERT_EQ(calls.size(), 7u);
    for (size_t i = 0; i < calls.size(); ++i)
        EXPECT_EQ(calls[i], want[i]) << "call " << i;
    // The mode goes through a float parameter, so the recorded number is compared too, not just
    // its formatted text.
    EXPECT_EQ(gl_recorder::CallsNamed("glTexEnvf")[0].args[2], double(float(GL_MODULATE)));
}

TEST_F(AtlasFile, MissingFileGivesTheSystemsReasonAndNoGLCall)
{
    auto vs = std::make_unique<ViewState>();
    gl_recorder::Clear();
    std::string reason;
    EXPECT_FALSE(LoadTextureAtlas(*vs, (m_dir / "image.dat").string().c_str(), &reason));
    // Comparing with strerror keeps the test independent of how the C library words the message.
    EXPECT_EQ(reason, std::strerror(ENOENT));
    EXPECT_TRUE(gl_recorder::Calls().empty());
}

TEST_F(AtlasFile, OnlyARegularFileIsAnAtlasAndOpeningNeverWaits)
{
    // Links are followed: a link to a good file loads it, a link to anything else is that thing.
    const fs::path good = m_dir / "good.dat";
    // Header and texels are all 0x40, so the three colours agree and only alpha, 255 at column 0,
    // differs.
    std::ofstream(good, std::ios::binary) << std::string(kFullFile, '\x40');
    const fs::path fifo = m_dir / "fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0) << std::strerror(errno);
    const fs::path socketPath = m_dir / "socket";
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The address starts zeroed and the copy leaves out the last byte, so the name stays
    // terminated.
    std::strncpy(address.sun_path, socketPath.c_str(), sizeof address.sun_path - 1);
    // Binding is what creates the socket's entry in the folder; nothing needs to listen on it.
    ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0) << std::strerror(errno);
    fs::create_directory(m_dir / "folder");
    fs::create_symlink(good, m_dir / "link-to-good");
    fs::create_symlink(fifo, m_dir / "link-to-fifo");
    fs::create_symlink(m_dir / "folder", m_dir / "link-to-folder");

    const struct {
        const char* name;
        fs::path path;
        bool loads;
    } cases[] = {
        {"a regular file", good, true},
        {"a link to a regular file", m_dir / "link-to-good", true},
        {"a folder", m_dir / "folder", false},
        {"a link to a folder", m_dir / "link-to-folder", false},
        {"a FIFO without a writer", fifo, false},  // would wait for ever if opening blocked
        {"a link to a FIFO", m_dir / "link-to-fifo", false},
        {"a device", "/dev/null", false},
        {"a socket", socketPath, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The good file and its link hold the same texels, so a reused state could let the second
        // pass without loading anything.
        auto vs = std::make_unique<ViewState>();
        gl_recorder::Clear();
        std::string reason;
        EXPECT_EQ(LoadTextureAtlas(*vs, c.path.c_str(), &reason), c.loads) << reason;
        if (c.loads) {
            EXPECT_TRUE(IsTexel(vs->m_texture, 0x40, 0x40, 0x40, 255));
            EXPECT_EQ(gl_recorder::Count("gluBuild2DMipmaps"), 1);
        } else {
            EXPECT_EQ(reason, "not a regular file");
            EXPECT_TRUE(gl_recorder::Calls().empty());
        }
    }
    ::close(sock);
}

// A stream that gives `good` bytes of 0x11 and then fails every read, counting the reads it fails.
struct FailingStream {
    size_t good;
    size_t given = 0;
    int failedReads = 0;
};

// The read callback of a fopencookie stream: -1 reports an error, whereas 0 would mean the end of
// the file, which the decoder accepts.
ssize_t ReadFailing(void* cookie, char* buffer, size_t size)
{
    auto* stream = static_cast<FailingStream*>(cookie);
    if (stream->given >= stream->good) {
        ++stream->failedReads;
        errno = EIO;
        return -1;
    }
    // The last good read may be short; the error comes with the call after it.
    const size_t n = std::min(size, stream->good - stream->given);
    std::memset(buffer, 0x11, n);
    stream->given += n;
    return static_cast<ssize_t>(n);
}

TEST_F(AtlasFile, AReadErrorEndsTheReadingAtOnceWithItsReason)
{
    // Fails before any byte, inside triple 314 (1,000 - 56 = 944 = 3 * 314 + 2), and at the very
    // last green byte.
    for (size_t good : {size_t{0}, size_t{1000}, kFullFile - 1}) {
        SCOPED_TRACE(good);
        FailingStream stream{good};
        // The stream keeps a pointer to the local object, which therefore has to outlive the
        // fclose below.
        std::FILE* in = fopencookie(&stream, "rb", cookie_io_functions_t{ReadFailing, nullptr, nullptr, nullptr});
        ASSERT_NE(in, nullptr);
        std::setvbuf(in, nullptr, _IOFBF, 512);
        std::vector<uint8_t> texels(kAtlasBytes, 7);
        // The round before leaves EIO behind, so it is cleared to prove that this round's read set
        // it.
        errno = 0;
        EXPECT_FALSE(DecodeTextureAtlas(in, texels.data()));
        EXPECT_EQ(errno, EIO);
        std::fclose(in);
        EXPECT_EQ(stream.failedReads, 1) << "the stream was asked again after it failed";
        // What came before the error is kept; from the error on every byte counts as 255.
        auto byteAt = [good](size_t k) { return k < good ? 0x11 : 255; };
        for (size_t n : {size_t{0}, size_t{300}, kTexels - 1}) {  // outside the alpha band
            const size_t at = kHeader + 3 * n;
            EXPECT_TRUE(IsTexel(texels.data() + 4 * n, byteAt(at), byteAt(at + 2), byteAt(at + 1), 255)) << n;
        }
    }
}

TEST_F(AtlasFile, AWholeFileDecodesWithoutError)
{
    std::vector<uint8_t> texels(kAtlasBytes, 0);
    // An empty file is short but not failing: reaching the end still returns true, unlike a read
    // error.
    for (size_t size : {size_t{0}, kFullFile}) {
        SCOPED_TRACE(size);
        std::vector<uint8_t> bytes(size, 0x22);
        // The temporary path string lives until the end of this statement, long enough for fopen.
        std::FILE* in = std::fopen(Write(bytes).c_str(), "rb");
        ASSERT_NE(in, nullptr);
        EXPECT_TRUE(DecodeTextureAtlas(in, texels.data()));
        std::fclose(in);
    }
}
