// The default atlas: its file layout read back through the program's own decoder, determinism,
// the look of each band in numbers (colour, opacity, mirror symmetry, seamless repeats), and the
// make-atlas program writing image.dat where it is told.
#include <gtest/gtest.h>

#include <algorithm>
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
#include "tests/support/run_program.h"
#include "tests/support/scratch_folder.h"
#include "tools/atlas/make_atlas_painter.h"

namespace {
// The atlas is square, so N is both the number of rows and the number of columns, and valid
// indices run from 0 to 511.
constexpr int N = 512;

// Painted on the first call and kept for the life of the program, so the tests share one painting
// and pointers into it stay valid.
const std::vector<uint8_t>& Texels()
{
    static const std::vector<uint8_t> texels = PaintAtlasTexels();
    return texels;
}

// Texels lie row after row, four bytes each in the order red, green, blue, alpha: row 1, column 2
// starts at byte (512 + 2) * 4 = 2056. Nothing checks the range, so callers keep row and col
// within 0 to 511.
const uint8_t* At(int row, int col) { return &Texels()[(static_cast<size_t>(row) * N + col) * 4]; }

// Channel averages on the bytes' own scale of 0 to 255, not 0 to 1.
struct Mean {
    double r = 0, g = 0, b = 0, a = 0;
};
// Columns come before rows in the arguments, and both ends of each range are included: (0, 122, 0,
// 511) averages 123 * 512 = 62976 texels. An empty range divides zero by zero, and the NaN that
// gives fails every comparison made with it.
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
    // The sum over four channels is divided by the texels alone, so a difference of 2 in each
    // channel gives 8, and the largest possible result is 1020.
    return sum / (col1 - col0 + 1);
}
// The same measure as RowDiff, per texel and summed over the four channels, taken down all 512
// rows.
double ColDiff(int colA, int colB)
{
    double sum = 0;
    for (int row = 0; row < N; ++row)
        for (int c = 0; c < 4; ++c)
            sum += std::abs(int(At(row, colA)[c]) - int(At(row, colB)[c]));
    return sum / N;
}
}  // namespace

TEST(DefaultAtlas, FileDecodesBackToThePaintedTexels)
{
    const std::vector<uint8_t> bytes = EncodeAtlasFile(Texels());
    ASSERT_EQ(bytes.size(), static_cast<size_t>(kAtlasFileBytes));
    // The process id in the name keeps test processes running at the same time from writing over
    // each other's file.
    const std::string path = std::filesystem::temp_directory_path() /
                             ("velkor_default_atlas_" + std::to_string(getpid()));
    // The stream is a temporary that is destroyed at the end of this statement, which flushes and
    // closes the file before fopen reads it below.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    std::FILE* f = std::fopen(path.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    auto decoded = std::make_unique<uint8_t[]>(kAtlasBytes);
    DecodeTextureAtlas(f, decoded.get());
    std::fclose(f);
    std::filesystem::remove(path);
    EXPECT_EQ(0, std::memcmp(decoded.get(), Texels().data(), kAtlasBytes));
}

// PaintAtlasTexels paints afresh here while Texels() holds a separate painting, so the comparison
// covers two runs of the painter, byte for byte.
TEST(DefaultAtlas, PaintingIsDeterministic) { EXPECT_EQ(PaintAtlasTexels(), Texels()); }

TEST(DefaultAtlas, BandColours)
{
    // The fresh band's columns run from 0 to 126; the mean stops at 122 and so leaves out the last
    // four.
    const Mean fresh = MeanOf(0, 122, 0, 511);
    EXPECT_GT(fresh.b, fresh.r + 40) << "fresh charge is a cool blue-white";
    EXPECT_GT(fresh.g, fresh.r);
    EXPECT_GT(fresh.b, 200);

    // Combustion and expansion share the same columns and are told apart by rows alone: 256 to 507
    // for one, 0 to 251 for the other. The four rows that end each half are left out of both
    // means.
    const Mean combustion = MeanOf(133, 250, 256, 507);
    const Mean expansion = MeanOf(133, 250, 0, 251);
    EXPECT_GT(combustion.r + combustion.g, expansion.r + expansion.g + 100) << "the flame outshines the glow";
    EXPECT_GT(expansion.r, 2 * expansion.g) << "expansion is red";
    EXPECT_GT(expansion.g, expansion.b);
    // The flame front is at the band's middle, the dull edges at its sides.
    const Mean flameMiddle = MeanOf(186, 197, 256, 507), flameEdge = MeanOf(133, 140, 256, 507);
    EXPECT_GT(flameMiddle.g, flameEdge.g + 80);
    EXPECT_GT(flameMiddle.b, 100) << "yellow-white at the front";
    const Mean glowMiddle = MeanOf(186, 197, 0, 251), glowEdge = MeanOf(133, 140, 0, 251);
    EXPECT_GT(glowMiddle.r, glowEdge.r + 40) << "the glow fades to dull red at the edges";

    const Mean exhaust = MeanOf(389, 509, 0, 511);
    // Equality is allowed here, so a neutral grey passes; together with the bound below, red may
    // exceed blue by anything from 0 to just under 40.
    EXPECT_GE(exhaust.r, exhaust.g);
    EXPECT_GE(exhaust.g, exhaust.b);
    EXPECT_LT(exhaust.r - exhaust.b, 40) << "grey-brown smoke, not coloured";
    EXPECT_LT(exhaust.r, 160);

    const Mean overlap = MeanOf(261, 317, 0, 511);
    EXPECT_GT(overlap.b, exhaust.b + 20) << "overlap holds fresh charge";
    EXPECT_LT(overlap.b, fresh.b) << "and spent gas";
}

TEST(DefaultAtlas, OnlyTheSprayBandIsTranslucentWithDropletsOverMist)
{
    // Both counts are of texels, not of droplets; alphas from 101 to 229 fall into neither.
    int opaqueDroplets = 0, faintMist = 0;
    for (int row = 0; row < N; ++row) {
        for (int col = 0; col < N; ++col) {
            const uint8_t* t = At(row, col);
            if (col < 320 || col > 384) {
                // ASSERT ends the test at the first wrong texel; EXPECT could report one failure
                // for each of the 228864 texels outside the band.
                ASSERT_EQ(t[3], 255) << "row " << row << " col " << col;
                continue;
            }
            ASSERT_EQ(t[2], t[3]) << "the band's blue is its alpha, row " << row << " col " << col;
            opaqueDroplets += t[3] >= 230;
            faintMist += t[3] <= 100;
        }
    }
    EXPECT_GT(opaqueDroplets, 300);
    // The band checked is 65 columns wide, 33280 texels in all, and more than 16384 of them, about
    // half, must be faint.
    EXPECT_GT(faintMist, 512 * 64 / 2) << "mostly clear between droplets";
}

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
        int col0, col1;    // the band's columns
        int wrapA, wrapB;  // columns that meet where the band goes round its tube
    } cases[] = {
        {"fresh charge", 0, 126, 126, 0},
        {"spray", 320, 383, 383, 320},
        // Column 384 is the alpha band's last: the exhaust tubes start half a texel into it.
        {"exhaust", 385, 509, 509, 385},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The average step over the 511 pairs of adjacent rows is the yardstick for the seam, so a
        // band with strong texture is allowed a larger step there than a smooth one.
        double neighbours = 0;
        for (int row = 0; row < N - 1; ++row)
            neighbours += RowDiff(row, row + 1, c.col0, c.col1);
        neighbours /= N - 1;
        // Row 511 meets row 0 as smoothly as neighbouring rows meet.
        EXPECT_LT(RowDiff(N - 1, 0, c.col0, c.col1), 2.5 * neighbours + 1);
        double columnNeighbours = 0;
        for (int col = c.col0; col < c.col1; ++col)
            columnNeighbours += ColDiff(col, col + 1);
        columnNeighbours /= c.col1 - c.col0;
        // An average step of 4 allows 11 at the seam. The added 1 keeps a perfectly flat band,
        // whose average is 0, from facing a bound that even a zero difference could not pass.
        EXPECT_LT(ColDiff(c.wrapA, c.wrapB), 2.5 * columnNeighbours + 1);
    }
}

TEST(DefaultAtlas, ProgramWritesImageDatInTheWorkingDirectoryOrAtItsPath)
{
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("velkor_make_atlas_" + std::to_string(getpid()));
    // Process ids come round again, so a folder of this name may remain from an earlier run; its
    // old files could otherwise pass for new output.
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string exe = MAKE_ATLAS_EXE;
    // With no argument the program writes to its working directory, hence the cd; the quotes keep
    // spaces in either path from splitting it.
    EXPECT_EQ(0, std::system(("cd '" + dir.string() + "' && '" + exe + "'").c_str()));
    EXPECT_EQ(0, std::system(("'" + exe + "' '" + (dir / "other.dat").string() + "'").c_str()));
    // The parent folder does not exist, and the program must fail rather than create it. Its
    // message is discarded to keep the test's output quiet.
    EXPECT_NE(0, std::system(("'" + exe + "' '" + (dir / "missing" / "x.dat").string() + "' 2>/dev/null").c_str()));
    const std::vector<uint8_t> want = EncodeAtlasFile(Texels());
    for (const char* name : {"image.dat", "other.dat"}) {
        SCOPED_TRACE(name);
        std::ifstream in(dir / name, std::ios::binary);
        const std::vector<uint8_t> got{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        EXPECT_EQ(got.size(), static_cast<size_t>(kAtlasFileBytes));
        // Compared inside EXPECT_TRUE so that a failure does not print the contents of both files.
        // A file that was never written reads as empty and fails the size check above.
        EXPECT_TRUE(got == want);
    }
    fs::remove_all(dir);
}

class MakeAtlasProgram : public ScratchFolderTest {
protected:
    MakeAtlasProgram() : ScratchFolderTest("velkor-make-atlas") {}
};

// make-atlas holds to the rules velkor-render does: outputs apart from each other however the names
// reach them, one value an option, a preview named for what it holds, no empty name, -h as --help,
// each refusal one line naming the argument (escaped), and a file written whole or not at all.
TEST_F(MakeAtlasProgram, EveryRefusalIsOneLineNamingTheArgumentAndWritesNothing)
{
    std::filesystem::create_directory(m_dir / "sub");
    // This text is the marker that every case checks afterwards, to show that nothing wrote to
    // old.png, whether directly or through link.dat or hard.png.
    std::ofstream(m_dir / "old.png") << "earlier";
    std::filesystem::create_symlink(m_dir / "old.png", m_dir / "link.dat");
    // A hard link is a second name for the same file with no link to follow, so resolving paths is
    // not enough to see that the two are one.
    std::filesystem::create_hard_link(m_dir / "old.png", m_dir / "hard.png");
    // /dev/full opens normally and fails on writing, so this reaches the write error rather than
    // the open error.
    std::filesystem::create_symlink("/dev/full", m_dir / "full.dat");
    const struct {
        const char* name;
        std::vector<std::string> args;
        // 2 for arguments refused, 1 for a file that could not be written, 0 for success, help
        // included.
        int status;
        const char* line;               // the whole of stderr ("" for none)
        // A failed run can still leave a file: when only the preview's folder is missing, the
        // finished atlas a.dat stays.
        std::vector<const char*> left;  // the folder's names afterwards, besides the ones made above
        // clang-format off
    } cases[] = {
        {"the preview over the atlas", {"--preview", "image.dat"}, 2,
         "make-atlas: --preview: the name must end in .png (in any letter case): image.dat", {}},
        {"one name for both", {"same.png", "--preview", "same.png"}, 2,
         "make-atlas: --preview: same.png is the same file as the atlas same.png", {}},
        {"one file through ..", {"sub/../x.png", "--preview", "x.png"}, 2,
         "make-atlas: --preview: x.png is the same file as the atlas sub/../x.png", {}},
        {"one file through a link", {"link.dat", "--preview", "old.png"}, 2,
         "make-atlas: --preview: old.png is the same file as the atlas link.dat", {}},
        {"one file under a second name", {"old.png", "--preview", "hard.png"}, 2,
         "make-atlas: --preview: hard.png is the same file as the atlas old.png", {}},
        {"a preview given twice", {"--preview", "a.png", "--preview", "b.png"}, 2,
         "make-atlas: --preview: given more than once (it takes one value)", {}},
        {"a preview without a name", {"--preview"}, 2, "make-atlas: --preview: needs a file name", {}},
        {"a preview with an empty name", {"--preview", ""}, 2, "make-atlas: --preview: needs a file name", {}},
        {"an empty path", {""}, 2, "make-atlas: PATH: needs a file name (an empty one was given)", {}},
        {"two paths", {"a.dat", "b.dat"}, 2, "make-atlas: b.dat: a second PATH (one atlas is written, to a.dat)", {}},
        {"an unknown option", {"-x"}, 2, "make-atlas: -x: unknown option (see --help)", {}},
        {"a newline in a name", {"--preview", "a\nb.jpg"}, 2,
         "make-atlas: --preview: the name must end in .png (in any letter case): a\\nb.jpg", {}},
        {"a missing folder", {"missing/a.dat"}, 1, "make-atlas: missing/a.dat: No such file or directory", {}},
        {"a full device", {"full.dat"}, 1, "make-atlas: full.dat: No space left on device", {}},
        {"a preview into a missing folder", {"a.dat", "--preview", "no\nne/p.png"}, 1,
         "make-atlas: no\\nne/p.png: No such file or directory", {"a.dat"}},
        {"atlas and preview", {"a.dat", "--preview", "A.PNG"}, 0, "", {"A.PNG", "a.dat"}},
        {"-h as --help", {"-h", "x.dat"}, 0, "", {}},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ProgramResult r = RunProgram(MAKE_ATLAS_EXE, c.args, {}, m_dir.string());
        EXPECT_EQ(r.status, c.status);
        // The whole of stderr is compared, so a second line, a missing newline or any output on
        // success fails the case.
        EXPECT_EQ(r.err, c.line[0] ? std::string(c.line) + "\n" : "");
        std::vector<std::string> want = {"full.dat", "hard.png", "link.dat", "old.png", "sub"};
        want.insert(want.end(), c.left.begin(), c.left.end());
        // Names are compared in byte order, where capitals come first: A.PNG sorts before a.dat,
        // and both before full.dat.
        std::sort(want.begin(), want.end());
        EXPECT_EQ(Names(m_dir), want);
        EXPECT_EQ(ReadBytes(m_dir / "old.png"), "earlier");
        // Each case must start from the same five names, or the next one's listing would not
        // match.
        for (const char* name : c.left)
            std::filesystem::remove(m_dir / name);
    }
    const ProgramResult help = RunProgram(MAKE_ATLAS_EXE, {"--help"}, {}, m_dir.string());
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out, RunProgram(MAKE_ATLAS_EXE, {"-h"}, {}, m_dir.string()).out);
    // Searching backwards from position 0 can match only at the start, so this tests that the help
    // begins with the usage line.
    EXPECT_EQ(help.out.rfind("usage: make-atlas ", 0), 0u) << help.out;
    ProgramSetup full;
    full.cwd = m_dir.string();
    // Help that cannot be written counts as a failure: status 1 and a reason, where the same
    // option otherwise gives 0.
    full.stdoutTo = ProgramSetup::Full;
    const ProgramResult unwritten = RunProgram(MAKE_ATLAS_EXE, {"-h"}, full);
    EXPECT_EQ(unwritten.status, 1);
    EXPECT_EQ(unwritten.err, "make-atlas: standard output: No space left on device\n");
}

// A file-size limit below the atlas's size fails the write with its reason, and leaves nothing.
TEST_F(MakeAtlasProgram, ALimitedDiskLeavesNoFile)
{
    ProgramSetup setup;
    setup.cwd = m_dir.string();
    // Passing this limit raises SIGXFSZ, which by default kills the process. The status and
    // message expected below need the program to survive it and see the write fail instead.
    setup.limits = {{RLIMIT_FSIZE, 4096}};
    const ProgramResult r = RunProgram(MAKE_ATLAS_EXE, {"a.dat"}, setup);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "make-atlas: a.dat: File too large\n");
    // This test puts nothing in the folder itself, so empty means that neither a partial atlas nor
    // a temporary file was left behind.
    EXPECT_TRUE(std::filesystem::is_empty(m_dir));
}
