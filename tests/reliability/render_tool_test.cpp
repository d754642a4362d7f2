// velkor-render given bad input, end to end: every option with a bad value, every kind of broken
// image.dat, no usable EGL, and extreme image sizes. Each case states its exit status, that the
// error is one line, and whether an image was written.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <QImage>

#include "tests/reliability/run_program.h"

namespace fs = std::filesystem;

namespace {
constexpr size_t kWholeAtlasFile = 56 + 512 * 512 * 3;
const QRgb kBackground = qRgb(26, 26, 153);  // the clear colour (0.1, 0.1, 0.6) in bytes

class RenderTool : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_dir = fs::temp_directory_path() / ("velkor-rel-" + std::to_string(getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    // A fresh folder per case, so that an image written by one case cannot pass for the next.
    fs::path CaseDir()
    {
        const fs::path dir = m_dir / std::to_string(m_cases++);
        fs::create_directories(dir);
        return dir;
    }

    static void WriteBytes(const fs::path& path, size_t size)
    {
        std::ofstream out(path, std::ios::binary);
        for (size_t i = 0; i < size; ++i)
            out.put(static_cast<char>(i * 31 % 251));
    }

    fs::path m_dir;
    int m_cases = 0;
};

// An error is one line that names the program; the sanitizers' reports would add more.
void ExpectOneErrorLine(const ProgramResult& r, const std::string& start)
{
    const auto lines = Lines(r.err);
    ASSERT_EQ(lines.size(), 1u) << r.err;
    EXPECT_EQ(lines[0].rfind(start, 0), 0u) << lines[0];
}
}  // namespace

TEST_F(RenderTool, EveryOptionWithABadValueExitsTwoAndWritesNothing)
{
    const struct {
        const char* name;
        std::vector<std::string> args;  // --out OUT is appended unless the case is about the output
        bool addOut;
        const char* option;             // named at the start of the error
    } cases[] = {
        {"width zero", {"--width", "0"}, true, "--width"},
        {"width above 8192", {"--width", "8193"}, true, "--width"},
        {"height not a number", {"--height", "tall"}, true, "--height"},
        {"height with trailing text", {"--height", "48px"}, true, "--height"},
        {"frames zero", {"--frames", "0"}, true, "--frames"},
        {"frames above a million", {"--frames", "1000001"}, true, "--frames"},
        {"frames without a value", {"--frames"}, false, "--frames"},
        {"out empty", {"--out", ""}, false, "--out"},
        {"no output at all", {"--speed", "5"}, false, "--out"},
        {"pattern without a conversion", {"--out-pattern", "frame.png"}, false, "--out-pattern"},
        {"pattern with %s", {"--out-pattern", "frame%s.png"}, false, "--out-pattern"},
        {"pattern with %n", {"--out-pattern", "frame%n%d.png"}, false, "--out-pattern"},
        {"pattern with two conversions", {"--out-pattern", "%d-%d.png"}, false, "--out-pattern"},
        {"pattern with a huge width", {"--out-pattern", "%999999999d.png"}, false, "--out-pattern"},
        {"atlas empty", {"--atlas", ""}, true, "--atlas"},
        {"rotor below 0", {"--rotor", "-0.5"}, true, "--rotor"},
        {"rotor not finite", {"--rotor", "nan"}, true, "--rotor"},
        {"speed above 73", {"--speed", "73.5"}, true, "--speed"},
        {"yaw infinite", {"--yaw", "inf"}, true, "--yaw"},
        {"yaw beyond a float", {"--yaw", "1e39"}, true, "--yaw"},
        {"pitch below -90", {"--pitch", "-91"}, true, "--pitch"},
        {"distance above 285", {"--distance", "286"}, true, "--distance"},
        {"pan not a number", {"--pan", "left"}, true, "--pan"},
        {"housing alpha below 0.3", {"--housing-alpha", "0.29"}, true, "--housing-alpha"},
        {"intake alpha above 1", {"--intake-alpha", "1.01"}, true, "--intake-alpha"},
        {"exhaust alpha empty", {"--exhaust-alpha", ""}, true, "--exhaust-alpha"},
        {"hide an unknown part", {"--hide", "housing,rotor"}, true, "--hide"},
        {"keys: Esc is the frame's", {"--keys", "Up,Esc"}, true, "--keys"},
        {"keys: an empty entry", {"--keys", "Up,,Down"}, true, "--keys"},
        {"command of the frame", {"--command", "ID_FILE_OPEN"}, true, "--command"},
        {"command number unknown", {"--command", "32773"}, true, "--command"},
        {"command number too large", {"--command", "4294967297"}, true, "--command"},
        {"soak zero", {"--soak", "0"}, true, "--soak"},
        {"soak negative", {"--soak", "-20000"}, true, "--soak"},
        {"seed negative", {"--seed", "-1", "--soak", "1"}, true, "--seed"},
        {"unknown option", {"--fps", "60"}, true, "--fps"},
        {"empty argument", {""}, true, "\"\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path dir = CaseDir();
        const fs::path out = dir / "out.png";
        std::vector<std::string> args = c.args;
        if (c.addOut)
            args.insert(args.end(), {"--out", out.string()});
        const ProgramResult r = RunProgram(VELKOR_RENDER, args, {}, dir.string());
        EXPECT_EQ(r.status, 2);
        ExpectOneErrorLine(r, std::string("velkor-render: ") + c.option + ":");
        EXPECT_TRUE(r.out.empty()) << r.out;
        EXPECT_TRUE(fs::is_empty(dir)) << "something was written";
    }
}

TEST_F(RenderTool, BrokenImageDat)
{
    // Only a regular file (links followed) is an atlas; anything else cannot be opened, as a missing
    // file cannot: one line naming it with the reason, status 1. A regular file is read as far as
    // it goes, every byte it lacks counting as 255 (white).
    enum Kind { Missing, Bytes, Directory, DanglingLink, Fifo, Device };
    const struct {
        const char* name;
        Kind kind;
        size_t size;
        const char* reason;  // null: it loads
    } cases[] = {
        {"missing", Missing, 0, "No such file or directory"},
        {"a symbolic link to nothing", DanglingLink, 0, "No such file or directory"},
        {"empty", Bytes, 0, nullptr},
        {"56 bytes: the header only", Bytes, 56, nullptr},
        {"one byte short", Bytes, kWholeAtlasFile - 1, nullptr},
        {"ten times too long", Bytes, kWholeAtlasFile * 10, nullptr},
        {"a directory", Directory, 0, "not a regular file"},
        {"a FIFO without a writer", Fifo, 0, "not a regular file"},  // used to wait for ever
        {"a link to a device", Device, 0, "not a regular file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path dir = CaseDir();
        const fs::path atlas = dir / "image.dat";
        switch (c.kind) {
        case Missing: break;
        case Bytes: WriteBytes(atlas, c.size); break;
        case Directory: fs::create_directory(atlas); break;
        case DanglingLink: fs::create_symlink(dir / "nowhere.dat", atlas); break;
        case Fifo: ASSERT_EQ(mkfifo(atlas.c_str(), 0600), 0); break;
        case Device: fs::create_symlink("/dev/zero", atlas); break;
        }
        const fs::path out = dir / "out.png";
        const ProgramResult r =
            RunProgram(VELKOR_RENDER, {"--strokes", "--width", "64", "--height", "48", "--out", out.string()},
                       {"LC_ALL=C"}, dir.string());
        if (!c.reason) {
            EXPECT_EQ(r.status, 0) << r.err;
            EXPECT_TRUE(r.err.empty()) << r.err;
            EXPECT_EQ(QImage(QString::fromStdString(out.string())).size(), QSize(64, 48));
        } else {
            EXPECT_EQ(r.status, 1) << r.err;
            ExpectOneErrorLine(r, std::string("velkor-render: image.dat: ") + c.reason);
            EXPECT_FALSE(fs::exists(out));
        }
    }
}

TEST_F(RenderTool, NoUsableGLExitsOneAndSaysSo)
{
    // Each environment leaves the EGL dispatcher without a driver to load.
    const struct {
        const char* name;
        std::vector<std::string> env;
    } cases[] = {
        {"vendor list pointing nowhere", {"__EGL_VENDOR_LIBRARY_FILENAMES=/nonexistent/vendor.json"}},
        {"vendor folder empty", {"__EGL_VENDOR_LIBRARY_DIRS=/nonexistent", "__EGL_VENDOR_LIBRARY_FILENAMES="}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path dir = CaseDir();
        const fs::path out = dir / "out.png";
        const ProgramResult r = RunProgram(VELKOR_RENDER, {"--out", out.string()}, c.env, dir.string());
        EXPECT_EQ(r.status, 1);
        ExpectOneErrorLine(r, "velkor-render: ");
        EXPECT_FALSE(fs::exists(out));
    }
}

TEST_F(RenderTool, ExtremeImageSizesDrawWholeImages)
{
    const struct {
        const char* name;
        int width, height;
        bool cornerIsBackground;  // a 1 x 1 image is the middle of the picture, where the engine is
    } cases[] = {
        {"1 x 1", 1, 1, false},
        {"1 x 8192", 1, 8192, true},
        {"4000 x 3000", 4000, 3000, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path dir = CaseDir();
        const fs::path out = dir / "out.png";
        const ProgramResult r = RunProgram(
            VELKOR_RENDER,
            {"--atlas", VELKOR_ATLAS, "--width", std::to_string(c.width), "--height", std::to_string(c.height),
             "--out", out.string()},
            {},
            dir.string());
        ASSERT_EQ(r.status, 0) << r.err;
        const QImage image(QString::fromStdString(out.string()));
        ASSERT_EQ(image.size(), QSize(c.width, c.height));
        // The corner is background (the clear colour), never uninitialised memory.
        if (c.cornerIsBackground) {
            EXPECT_EQ(image.pixel(0, 0), kBackground) << std::hex << image.pixel(0, 0);
        }
    }
}

TEST_F(RenderTool, UnwritableOutputExitsOneAndSaysSo)
{
    const struct {
        const char* name;
        std::vector<std::string> output;
    } cases[] = {
        {"a folder that does not exist", {"--out", "no/such/folder/out.png"}},
        {"a pattern into a folder that does not exist", {"--out-pattern", "no/such/folder/%04d.png"}},
        {"the name of a folder", {"--out", "."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path dir = CaseDir();
        std::vector<std::string> args{"--atlas", VELKOR_ATLAS, "--width", "32", "--height", "24"};
        args.insert(args.end(), c.output.begin(), c.output.end());
        const ProgramResult r = RunProgram(VELKOR_RENDER, args, {}, dir.string());
        EXPECT_EQ(r.status, 1);
        ExpectOneErrorLine(r, "velkor-render: ");
        EXPECT_TRUE(fs::is_empty(dir));
    }
}

TEST_F(RenderTool, ReferenceComparisonSaysHowMuchDiffersInOneLine)
{
    const fs::path dir = CaseDir();
    const std::vector<std::string> small{"--atlas", VELKOR_ATLAS, "--width", "64", "--height", "48", "--no-overlay"};
    const fs::path reference = dir / "reference.png";
    std::vector<std::string> drawReference = small;
    drawReference.insert(drawReference.end(), {"--out", reference.string()});
    ASSERT_EQ(RunProgram(VELKOR_RENDER, drawReference, {}, dir.string()).status, 0);
    const fs::path notPng = dir / "not.png";
    WriteBytes(notPng, 100);

    enum Mask { NoMask, BlackMask, GreyMask };
    const struct {
        const char* name;
        std::vector<std::string> args;  // after the small no-overlay view
        int status;
        const char* error;  // how the one error line goes on after "velkor-render: "; empty: none
        Mask mask;          // what --diff wrote (the cases with a mask ask for one)
    } cases[] = {
        {"the same view", {"--reference", reference.string(), "--diff", "mask.png"}, 0, "", BlackMask},
        {"another rotor angle",
         {"--rotor", "40", "--reference", reference.string(), "--diff", "mask.png"},
         1,
         "the frame differs: ",
         GreyMask},
        {"another size", {"--width", "32", "--reference", reference.string()}, 1, "the reference is 64 x 48", NoMask},
        {"a missing reference", {"--reference", "missing.png"}, 1, "cannot read the reference", NoMask},
        {"a reference that is no PNG", {"--reference", notPng.string()}, 1, "cannot read the reference", NoMask},
        {"a mask that cannot be written",
         {"--reference", reference.string(), "--diff", "no/such/folder/mask.png"},
         1,
         "cannot write the image",
         NoMask},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path caseDir = CaseDir();
        std::vector<std::string> args = small;
        args.insert(args.end(), c.args.begin(), c.args.end());
        const ProgramResult r = RunProgram(VELKOR_RENDER, args, {}, caseDir.string());
        EXPECT_EQ(r.status, c.status) << r.err;
        EXPECT_TRUE(r.out.empty()) << r.out;
        if (*c.error) {
            ExpectOneErrorLine(r, "velkor-render: ");
            EXPECT_NE(r.err.find(c.error), std::string::npos) << r.err;
        } else {
            EXPECT_TRUE(r.err.empty()) << r.err;
        }
        const QImage mask(QString::fromStdString((caseDir / "mask.png").string()));
        if (c.mask == NoMask) {
            EXPECT_TRUE(mask.isNull());
            continue;
        }
        ASSERT_EQ(mask.size(), QSize(64, 48));
        int grey = 0;
        for (int y = 0; y < mask.height(); ++y)
            for (int x = 0; x < mask.width(); ++x)
                grey += mask.pixel(x, y) != qRgb(0, 0, 0) ? 1 : 0;
        if (c.mask == BlackMask)
            EXPECT_EQ(grey, 0);
        else
            EXPECT_GT(grey, 0);
    }
}

TEST_F(RenderTool, NoOverlayLeavesTheSceneAlone)
{
    // The overlay sits at the bottom left; with it left out, the picture is the scene that the
    // overlay is otherwise painted over, and nothing else changes.
    const fs::path dir = CaseDir();
    const auto draw = [&](const char* name, bool overlay) {
        std::vector<std::string> args{"--atlas", VELKOR_ATLAS, "--width", "200", "--height", "150", "--out", name};
        if (!overlay)
            args.push_back("--no-overlay");
        const ProgramResult r = RunProgram(VELKOR_RENDER, args, {}, dir.string());
        EXPECT_EQ(r.status, 0) << r.err;
        return QImage(QString::fromStdString((dir / name).string()));
    };
    const QImage with = draw("with.png", true);
    const QImage without = draw("without.png", false);
    ASSERT_EQ(with.size(), QSize(200, 150));
    ASSERT_EQ(without.size(), with.size());
    int differing = 0;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x) {
            if (with.pixel(x, y) == without.pixel(x, y))
                continue;
            ++differing;
            EXPECT_TRUE(x < with.width() / 2 && y >= with.height() / 2) << "a difference outside the overlay at " << x
                                                                         << ", " << y;
        }
    EXPECT_GT(differing, 0) << "the overlay drew nothing";
}
