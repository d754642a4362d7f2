// The default atlas: its file layout read back through the program's own decoder, determinism,
// the look of each band in numbers (colour, opacity, mirror symmetry, seamless repeats), and the
// make-atlas program writing image.dat where it is told.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include <unistd.h>

#include "assets/texture_atlas.h"
#include "tools/atlas/make_atlas_painter.h"

namespace {
// The atlas's side in texels: rows and columns both run from 0 to 511, and every offset and
// average below counts on it.
constexpr int N = 512;

// Painted on the first call and kept for the whole run, so the tests share one picture and must
// not depend on which of them runs first.
const std::vector<uint8_t>& Texels()
{
    static const std::vector<uint8_t> texels = PaintAtlasTexels();
    return texels;
}

// Texels lie row after row, four bytes each in the order r, g, b, a: row 1, column 2 starts at
// byte (512 + 2) * 4 = 2056. Both arguments must lie within 0 to 511, as nothing here checks them.
const uint8_t* At(int row, int col) { return &Texels()[(static_cast<size_t>(row) * N + col) * 4]; }

struct Mean {
    double r = 0, g = 0, b = 0, a = 0;
};
// Both ends of each range are included, so columns 0 to 122 over rows 0 to 511 average 123 * 512 =
// 62976 texels. A range must hold at least one texel, or the division is by zero.
Mean MeanOf(int col0, int col1, int row0, int row1)
{
    Mean m;
    double n = 0;
    for (int row = row0; row <= row1; ++row)
        for (int col = col0; col <= col1; ++col, ++n) {
            const uint8_t* t = At(row, col);
            m.r += t[0], m.g += t[1], m.b += t[2], m.a += t[3];
        }
    m.r /= n, m.g /= n, m.b /= n, m.a /= n;
    return m;
}

// Mean absolute RGBA difference between two texels lines (rows, or columns over all rows).
double RowDiff(int rowA, int rowB, int col0, int col1)
{
    double sum = 0;
    for (int col = col0; col <= col1; ++col)
        for (int c = 0; c < 4; ++c)
            sum += std::abs(int(At(rowA, col)[c]) - int(At(rowB, col)[c]));
    // Only the columns are divided out, not the four channels: two rows that differ by 1 in every
    // channel give 4, not 1.
    return sum / (col1 - col0 + 1);
}
double ColDiff(int colA, int colB)
{
    double sum = 0;
    for (int row = 0; row < N; ++row)
        for (int c = 0; c < 4; ++c)
            sum += std::abs(int(At(row, colA)[c]) - int(At(row, colB)[c]));
    // Divided by the rows alone, so the result is on the same scale as RowDiff's.
    return sum / N;
}
}  // namespace

TEST(DefaultAtlas, FileDecodesBackToThePaintedTexels)
{
    const std::vector<uint8_t> bytes = EncodeAtlasFile(Texels());
    ASSERT_EQ(bytes.size(), static_cast<size_t>(kAtlasFileBytes));
    // The process id in the name keeps test processes running side by side off each other's file.
    const std::string path = std::filesystem::temp_directory_path() / ("velkor_default_atlas_" + std::to_string(getpid()));
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before fopen reads it.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    std::FILE* f = std::fopen(path.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    auto decoded = std::make_unique<uint8_t[]>(kAtlasBytes);
    DecodeTextureAtlas(f, decoded.get());
    std::fclose(f);
    std::filesystem::remove(path);
    EXPECT_EQ(0, std::memcmp(decoded.get(), Texels().data(), kAtlasBytes));
}

TEST(DefaultAtlas, PaintingIsDeterministic)
{
    // Painting a second time in the same process would show any state that the painter carries
    // over from one call to the next.
    EXPECT_EQ(PaintAtlasTexels(), Texels());
}

TEST(DefaultAtlas, BandColours)
{
    const Mean fresh = MeanOf(0, 122, 0, 511);
    EXPECT_GT(fresh.b, fresh.r + 40) << "fresh charge is a cool blue-white";
    EXPECT_GT(fresh.g, fresh.r);
    EXPECT_GT(fresh.b, 200);

    // The burning band's two halves share their columns and differ in rows: flame in 256 to 507,
    // glow in 0 to 251. The last four rows of each half are left out of the means.
    const Mean combustion = MeanOf(133, 250, 256, 507);
    const Mean expansion = MeanOf(133, 250, 0, 251);
    EXPECT_GT(combustion.r + combustion.g, expansion.r + expansion.g + 100) << "the flame outshines the glow";
    EXPECT_GT(expansion.r, 2 * expansion.g) << "expansion is red";
    EXPECT_GT(expansion.g, expansion.b);
    // The flame front is at the band's middle, the dull edges at its sides.
    const Mean flameMiddle = MeanOf(186, 197, 256, 507), flameEdge = MeanOf(133, 140, 256, 507);
    // Columns 186 to 197 lie evenly about the middle, six on each side. One edge is enough, since
    // the mirror test below holds the other side to it.
    EXPECT_GT(flameMiddle.g, flameEdge.g + 80);
    EXPECT_GT(flameMiddle.b, 100) << "yellow-white at the front";
    const Mean glowMiddle = MeanOf(186, 197, 0, 251), glowEdge = MeanOf(133, 140, 0, 251);
    EXPECT_GT(glowMiddle.r, glowEdge.r + 40) << "the glow fades to dull red at the edges";

    const Mean exhaust = MeanOf(389, 509, 0, 511);
    EXPECT_GE(exhaust.r, exhaust.g);
    EXPECT_GE(exhaust.g, exhaust.b);
    EXPECT_LT(exhaust.r - exhaust.b, 40) << "grey-brown smoke, not coloured";
    EXPECT_LT(exhaust.r, 160);

    // The overlap is judged against its two sources: its blue has to fall between the exhaust's,
    // with 20 to spare, and the fresh charge's.
    const Mean overlap = MeanOf(261, 317, 0, 511);
    EXPECT_GT(overlap.b, exhaust.b + 20) << "overlap holds fresh charge";
    EXPECT_LT(overlap.b, fresh.b) << "and spent gas";
}

TEST(DefaultAtlas, OnlyTheSprayBandIsTranslucentWithDropletsOverMist)
{
    int opaqueDroplets = 0, faintMist = 0;
    for (int row = 0; row < N; ++row) {
        for (int col = 0; col < N; ++col) {
            const uint8_t* t = At(row, col);
            // The spray's 65 columns, 320 to 384, are the exception. The assertion stops at the
            // first bad texel instead of reporting up to 228864 of them.
            if (col < 320 || col > 384) {
                ASSERT_EQ(t[3], 255) << "row " << row << " col " << col;
                continue;
            }
            ASSERT_EQ(t[2], t[3]) << "the band's blue is its alpha, row " << row << " col " << col;
            // Each comparison adds 0 or 1. Alphas from 101 to 229, the soft edges between droplet
            // and mist, count for neither.
            opaqueDroplets += t[3] >= 230;
            faintMist += t[3] <= 100;
        }
    }
    EXPECT_GT(opaqueDroplets, 300);
    EXPECT_GT(faintMist, 512 * 64 / 2) << "mostly clear between droplets";
}

// Every third row is compared, columns 133 to 191 against 250 down to 192; a difference of 1 in a
// channel is allowed for rounding.
TEST(DefaultAtlas, BurningBandIsMirroredAboutItsMiddle)
{
    // s = 0.375 lies between columns 191 and 192: column c mirrors column 383 - c.
    for (int row = 0; row < N; row += 3)
        for (int col = 133; col <= 191; ++col)
            for (int c = 0; c < 4; ++c)
                ASSERT_NEAR(At(row, col)[c], At(row, 383 - col)[c], 1) << "row " << row << " col " << col;
}

TEST(DefaultAtlas, FlowBandsRepeatSeamlessly)
{
    const struct {
        const char* name;
        int col0, col1;  // the band's columns
        int wrapA, wrapB;  // columns that meet where the band goes round its tube
    } cases[] = {
        {"fresh charge", 0, 126, 126, 0},
        {"spray", 320, 383, 383, 320},
        // Column 384 is the alpha band's last: the exhaust tubes start half a texel into it.
        {"exhaust", 385, 509, 509, 385},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        double neighbours = 0;
        // Averages the 511 steps between neighbouring rows, which gives the band's own roughness
        // as the measure for its seam.
        for (int row = 0; row < N - 1; ++row)
            neighbours += RowDiff(row, row + 1, c.col0, c.col1);
        neighbours /= N - 1;
        // Row 511 meets row 0 as smoothly as neighbouring rows meet.
        EXPECT_LT(RowDiff(N - 1, 0, c.col0, c.col1), 2.5 * neighbours + 1);
        double columnNeighbours = 0;
        for (int col = c.col0; col < c.col1; ++col)
            columnNeighbours += ColDiff(col, col + 1);
        columnNeighbours /= c.col1 - c.col0;
        // The seam is judged relative to the band's texture, so a coarse band may have a coarser
        // seam. The added 1 keeps the bound above zero for a nearly flat band.
        EXPECT_LT(ColDiff(c.wrapA, c.wrapB), 2.5 * columnNeighbours + 1);
    }
}

TEST(DefaultAtlas, ProgramWritesImageDatInTheWorkingDirectoryOrAtItsPath)
{
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("velkor_make_atlas_" + std::to_string(getpid()));
    // Clears what an earlier run with the same process id may have left, so an old image.dat
    // cannot pass for a new one.
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string exe = MAKE_ATLAS_EXE;
    // The cd happens in the shell that system starts, so the test's own working directory stays as
    // it was.
    EXPECT_EQ(0, std::system(("cd '" + dir.string() + "' && '" + exe + "'").c_str()));
    EXPECT_EQ(0, std::system(("'" + exe + "' '" + (dir / "other.dat").string() + "'").c_str()));
    // The folder "missing" is never created, so the file cannot be opened and the program has to
    // report that in its exit status.
    EXPECT_NE(0, std::system(("'" + exe + "' '" + (dir / "missing" / "x.dat").string() + "' 2>/dev/null").c_str()));
    const std::vector<uint8_t> want = EncodeAtlasFile(Texels());
    for (const char* name : {"image.dat", "other.dat"}) {
        SCOPED_TRACE(name);
        // A file that was not written gives a failed stream and an empty vector, which the size
        // check then reports.
        std::ifstream in(dir / name, std::ios::binary);
        const std::vector<uint8_t> got{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        EXPECT_EQ(got.size(), static_cast<size_t>(kAtlasFileBytes));
        EXPECT_TRUE(got == want);
    }
    fs::remove_all(dir);
}
