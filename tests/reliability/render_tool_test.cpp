// velkor-render given bad input and a hard time, end to end: every option with a bad value, every
// kind of broken image.dat, no usable EGL, extreme image sizes, unwritable and full outputs,
// signals during a write, runs at once into one file, an inherited Qt platform, byte file names,
// an unwritable stdout, too little memory, a disabled command, progress on a terminal and a German
// locale. Each case states its exit status, its stderr, and what was written.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <QImage>

#include "tests/support/run_program.h"
#include "tests/support/german_locale.h"
#include "tests/support/scratch_folder.h"

namespace fs = std::filesystem;

namespace {
constexpr size_t kWholeAtlasFile = 56 + 512 * 512 * 3;
const QRgb kBackground = qRgb(26, 26, 153);  // the clear colour (0.1, 0.1, 0.6) in bytes

class RenderTool : public ScratchFolderTest {
protected:
    RenderTool() : ScratchFolderTest("velkor-rel") {}

    // A fresh folder per case, so that an image written by one case cannot pass for the next.
    fs::path CaseDir()
    {
        fs::path dir = m_dir / std::to_string(m_cases++);
        fs::create_directories(dir);
        return dir;
    }

    static void WriteBytes(const fs::path& path, size_t size)
    {
        std::ofstream out(path, std::ios::binary);
        for (size_t i = 0; i < size; ++i)
            out.put(static_cast<char>(i * 31 % 251));
    }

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
        const char* option;  // named at the start of the error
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
    // it goes, every byte it lacks counting as 255 (white). Without --atlas, anything called
    // image.dat in the working directory is the atlas; only when there is nothing of that name does
    // the program look for its installed one, and the build tree has none: the line says where it
    // looked and names --atlas.
    const std::string nowhere =
        "No such file or directory in the working directory or in " +
        (fs::path(VELKOR_RENDER).parent_path() / VELKOR_ATLAS_FROM_BINDIR).lexically_normal().parent_path().string() +
        ": name the atlas with --atlas PATH";
    enum Kind { Missing, Bytes, Directory, DanglingLink, Fifo, Device };
    const struct {
        const char* name;
        Kind kind;
        size_t size;
        const char* reason;  // null: it loads
    } cases[] = {
        {"missing", Missing, 0, nowhere.c_str()},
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
        const ProgramResult r = RunProgram(VELKOR_RENDER,
                                           {"--strokes", "--width", "64", "--height", "48", "--out", out.string()},
                                           {"LC_ALL=C"}, dir.string());
        if (!c.reason) {
            EXPECT_EQ(r.status, 0) << r.err;
            EXPECT_TRUE(r.err.empty()) << r.err;
            EXPECT_EQ(QImage(QString::fromStdString(out.string())).size(), QSize(64, 48));
        } else {
            EXPECT_EQ(r.status, 1) << r.err;
            EXPECT_EQ(r.err, std::string("velkor-render: image.dat: ") + c.reason + "\n");
            EXPECT_FALSE(fs::exists(out));
        }
    }
}

TEST_F(RenderTool, TheWorkingDirectorysAtlasIsAnInputThatNoOutputReplaces)
{
    // Without --atlas the working directory's image.dat is the atlas, and an output reaching it
    // (here through a link) is refused as one reaching a named atlas would be.
    const fs::path dir = CaseDir();
    WriteBytes(dir / "image.dat", kWholeAtlasFile);
    fs::create_symlink("image.dat", dir / "atlas.png");
    const ProgramResult r = RunProgram(VELKOR_RENDER, {"--width", "64", "--height", "48", "--out", "atlas.png"},
                                       {"LC_ALL=C"}, dir.string());
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "velkor-render: --out: atlas.png is the same file as --atlas image.dat\n");
    EXPECT_EQ(fs::file_size(dir / "image.dat"), kWholeAtlasFile);
    EXPECT_TRUE(fs::is_symlink(dir / "atlas.png"));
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
        const ProgramResult r = RunProgram(VELKOR_RENDER,
                                           {"--atlas", VELKOR_ATLAS, "--width", std::to_string(c.width), "--height",
                                            std::to_string(c.height), "--out", out.string()},
                                           {}, dir.string());
        ASSERT_EQ(r.status, 0) << r.err;
        const QImage image(QString::fromStdString(out.string()));
        ASSERT_EQ(image.size(), QSize(c.width, c.height));
        // The corner is background (the clear colour), never uninitialised memory.
        if (c.cornerIsBackground) {
            EXPECT_EQ(image.pixel(0, 0), kBackground) << std::hex << image.pixel(0, 0);
        }
    }
}

TEST_F(RenderTool, UnwritableOutputExitsOneAndSaysWhy)
{
    const std::string longName(300, 'n');
    const struct {
        const char* name;
        std::vector<std::string> output;
        std::string line;  // the whole of stderr
    } cases[] = {
        {"a folder that does not exist",
         {"--out", "no/such/folder/out.png"},
         "velkor-render: no/such/folder/out.png: No such file or directory"},
        {"a pattern into a folder that does not exist",
         {"--out-pattern", "no/such/folder/%04d.png"},
         "velkor-render: no/such/folder/0000.png: No such file or directory"},
        {"the name of a folder",
         {"--out", "/"},
         "velkor-render: --out: the name must end in .png or .webp (in any letter case): /"},
        {"a folder named as a picture", {"--out", "../folder.png"}, "velkor-render: ../folder.png: Is a directory"},
        {"a name too long", {"--out", longName + ".png"}, "velkor-render: " + longName + ".png: File name too long"},
        {"a full device", {"--out", "../full.png"}, "velkor-render: ../full.png: No space left on device"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path dir = CaseDir();
        std::vector<std::string> args{"--atlas", VELKOR_ATLAS, "--width", "32", "--height", "24"};
        args.insert(args.end(), c.output.begin(), c.output.end());
        fs::create_directories(dir.parent_path() / "folder.png");
        if (!fs::is_symlink(dir.parent_path() / "full.png"))
            fs::create_symlink("/dev/full", dir.parent_path() / "full.png");  // a picture's name on a full device
        const ProgramResult r = RunProgram(VELKOR_RENDER, args, {"LC_ALL=C"}, dir.string());
        EXPECT_EQ(r.status, c.line.find(": --out: ") != std::string::npos ? 2 : 1);
        EXPECT_EQ(r.err, c.line + "\n");
        EXPECT_TRUE(fs::is_empty(dir));
    }
}

namespace {
void WriteText(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// Waits until the program held by hold_at_fsync reports on the FIFO (true), or ends without (false).
bool AwaitHold(const fs::path& fifo, pid_t pid)
{
    const int report = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    bool held = false;
    while (report >= 0 && !held) {
        pollfd p{report, POLLIN, 0};
        char byte = 0;
        if (poll(&p, 1, 100) > 0 && (p.revents & POLLIN) && read(report, &byte, 1) == 1) {
            held = true;
            break;
        }
        siginfo_t info{};
        if (waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == pid)
            break;  // it ended: nothing will report any more
    }
    if (report >= 0)
        close(report);
    return held;
}

// A picture's earlier version at a name: bytes that no run writes, kept small for the size limits.
const std::string kEarlier = "an earlier picture, to be kept byte for byte";
}  // namespace

TEST_F(RenderTool, AFullDiskKeepsTheEarlierFileAndSaysWhy)
{
    // A file-size limit: every write beyond it fails, as on a full disk (and is not the end of the
    // process, which the limit's signal would otherwise be). Each picture here is far above it.
    const rlim_t limit = 4096;
    const struct {
        const char* name;
        std::vector<std::string> output;
        std::vector<std::string> earlier;  // files there before the run
        const char* line;
    } cases[] = {
        {"one picture", {"--out", "full/keep.png"}, {"keep.png"}, "velkor-render: full/keep.png: File too large"},
        {"the first of a sequence",
         {"--out-pattern", "full/%d.png", "--frames", "3"},
         {"0.png", "1.png"},
         "velkor-render: full/0.png: File too large"},
        {"an animation, written as its frames come",
         {"--out", "full/keep.webp", "--frames", "3", "--speed", "5"},
         {"keep.webp"},
         "velkor-render: full/keep.webp: File too large"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path dir = CaseDir();
        fs::create_directory(dir / "full");
        for (const std::string& name : c.earlier)
            WriteText(dir / "full" / name, kEarlier + name);
        std::vector<std::string> args{"--atlas", VELKOR_ATLAS, "--width", "320", "--height", "240"};
        args.insert(args.end(), c.output.begin(), c.output.end());
        ProgramSetup setup;
        setup.env = {"LC_ALL=C"};
        setup.cwd = dir.string();
        setup.limits = {{RLIMIT_FSIZE, limit}};
        const ProgramResult r = RunProgram(VELKOR_RENDER, args, setup);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, std::string(c.line) + "\n");
        EXPECT_EQ(Names(dir / "full"), c.earlier) << "a temporary file was left, or an earlier one lost";
        for (const std::string& name : c.earlier)
            EXPECT_EQ(ReadBytes(dir / "full" / name), kEarlier + name);
    }
}

TEST_F(RenderTool, AFullFileSystemKeepsTheEarlierFileAndSaysWhy)
{
    // A real full disk: a tmpfs of 88 KiB, which the default picture (about 92 KiB) does not fit.
    const fs::path dir = CaseDir();
    const fs::path full = dir / "full";
    fs::create_directory(full);
    if (mount("tmpfs", full.c_str(), "tmpfs", 0, "size=88k") != 0)
        GTEST_SKIP() << "cannot mount a tmpfs here (" << std::strerror(errno) << "); the file-size limit stands in";
    WriteText(full / "keep.png", kEarlier);
    const ProgramResult r = RunProgram(VELKOR_RENDER, {"--atlas", VELKOR_ATLAS, "--out", "full/keep.png"}, {"LC_ALL=C"},
                                       dir.string());
    const std::vector<std::string> names = Names(full);
    const std::string kept = ReadBytes(full / "keep.png");
    umount(full.c_str());
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "velkor-render: full/keep.png: No space left on device\n");
    EXPECT_EQ(names, std::vector<std::string>{"keep.png"});
    EXPECT_EQ(kept, kEarlier);
}

TEST_F(RenderTool, ASignalDuringAWriteKeepsTheEarlierFileAndLeavesNoTemporaryFile)
{
    // The program is held inside its write, after the picture's bytes went out and before the
    // rename, and the signal arrives there.
    const struct {
        const char* name;
        int signal;
        std::vector<std::string> output;
        int holdAt;                        // which file's write is held (1: the first)
        std::vector<std::string> written;  // the files written whole before it
        std::vector<std::string> earlier;  // files there before the run, all kept
    } cases[] = {
        {"SIGTERM, one picture", SIGTERM, {"--out", "keep.png"}, 1, {}, {"keep.png"}},
        {"SIGINT, one picture", SIGINT, {"--out", "keep.png"}, 1, {}, {"keep.png"}},
        {"SIGHUP, one picture", SIGHUP, {"--out", "keep.png"}, 1, {}, {"keep.png"}},
        {"SIGTERM, the second of a sequence",
         SIGTERM,
         {"--out-pattern", "%d.png", "--frames", "3"},
         2,
         {"0.png"},
         {"1.png", "2.png"}},
        {"SIGTERM, an animation",
         SIGTERM,
         {"--out", "keep.webp", "--frames", "3", "--speed", "5"},
         1,
         {},
         {"keep.webp"}},
        // Two temporary files at once: the animation's, open from its first frame, and a picture's.
        {"SIGINT, a sequence beside an animation",
         SIGINT,
         {"--out-pattern", "%d.png", "--out", "keep.webp", "--frames", "3", "--speed", "5"},
         2,
         {"0.png"},
         {"keep.webp"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path dir = CaseDir();
        for (const std::string& name : c.earlier)
            WriteText(dir / name, kEarlier + name);
        const fs::path fifo = m_dir / ("hold-" + std::to_string(m_cases));
        ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
        std::vector<std::string> args{"--atlas", VELKOR_ATLAS, "--width", "320", "--height", "240"};
        args.insert(args.end(), c.output.begin(), c.output.end());
        ProgramSetup setup;
        const char* asan = std::getenv("ASAN_OPTIONS");
        setup.env = {"LD_PRELOAD=" VELKOR_HOLD_AT_FSYNC, "VELKOR_HOLD_FIFO=" + fifo.string(),
                     "VELKOR_HOLD_AT=" + std::to_string(c.holdAt),
                     // The preloaded library comes before the sanitizer's runtime, which is then told so.
                     std::string("ASAN_OPTIONS=") + (asan ? asan : "") + ":verify_asan_link_order=0"};
        setup.cwd = dir.string();
        StartedProgram started = StartProgram(VELKOR_RENDER, args, setup);
        ASSERT_GT(started.pid, 0);
        const bool reported = AwaitHold(fifo, started.pid);
        if (reported)
            kill(started.pid, c.signal);
        const ProgramResult r = FinishProgram(started);
        fs::remove(fifo);
        ASSERT_TRUE(reported) << r.err;
        EXPECT_EQ(r.status, 128 + c.signal) << r.err;  // ended by the signal, as it would have been
        std::vector<std::string> want = c.earlier;
        want.insert(want.end(), c.written.begin(), c.written.end());
        std::sort(want.begin(), want.end());
        EXPECT_EQ(Names(dir), want) << "a temporary file was left";
        for (const std::string& name : c.earlier)
            EXPECT_EQ(ReadBytes(dir / name), kEarlier + name) << name;
        for (const std::string& name : c.written)
            EXPECT_EQ(QImage(QString::fromStdString((dir / name).string())).size(), QSize(320, 240)) << name;
    }
}

TEST_F(RenderTool, SixRunsIntoOneFileLeaveOneRunsPicture)
{
    // Each run draws a different rotor angle; the file is exactly one of the six pictures.
    const fs::path dir = CaseDir();
    auto args = [](int run, const std::string& out) {
        return std::vector<std::string>{"--atlas",  VELKOR_ATLAS, "--width", "640",
                                        "--height", "480",        "--rotor", std::to_string(run * 15),
                                        "--out",    out};
    };
    std::vector<std::string> pictures;
    for (int run = 0; run < 6; ++run) {
        const fs::path alone = m_dir / ("alone-" + std::to_string(run) + ".png");
        ASSERT_EQ(RunProgram(VELKOR_RENDER, args(run, alone.string())).status, 0);
        pictures.push_back(ReadBytes(alone));
    }
    for (int trial = 0; trial < 3; ++trial) {
        SCOPED_TRACE(trial);
        std::vector<StartedProgram> runs;
        ProgramSetup setup;
        setup.cwd = dir.string();
        for (int run = 0; run < 6; ++run)
            runs.push_back(StartProgram(VELKOR_RENDER, args(run, "shared.png"), setup));
        for (StartedProgram& run : runs) {
            const ProgramResult r = FinishProgram(run);
            EXPECT_EQ(r.status, 0) << r.err;
            EXPECT_TRUE(r.err.empty()) << r.err;
        }
        EXPECT_EQ(Names(dir), std::vector<std::string>{"shared.png"});
        const std::string shared = ReadBytes(dir / "shared.png");
        EXPECT_NE(std::find(pictures.begin(), pictures.end(), shared), pictures.end())
            << "the file is none of the runs' pictures (" << shared.size() << " bytes)";
    }
}

TEST_F(RenderTool, AnInheritedQtPlatformIsNotUsed)
{
    const struct {
        const char* name;
        std::vector<std::string> env;
    } cases[] = {
        {"wayland without a compositor", {"QT_QPA_PLATFORM=wayland", "WAYLAND_DISPLAY=velkor-nowhere"}},
        {"xcb without a display", {"QT_QPA_PLATFORM=xcb", "DISPLAY=:97"}},
        {"a name of no platform", {"QT_QPA_PLATFORM=velkor-bogus"}},
        {"a plugin folder with no plugins", {"QT_QPA_PLATFORM_PLUGIN_PATH=/nonexistent", "DISPLAY=:97"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path dir = CaseDir();
        const ProgramResult r = RunProgram(VELKOR_RENDER,
                                           {"--atlas", VELKOR_ATLAS, "--width", "64", "--height", "48", "--out",
                                            "out.png"},
                                           c.env, dir.string());
        EXPECT_EQ(r.status, 0);
        EXPECT_TRUE(r.err.empty()) << r.err;
        EXPECT_EQ(QImage(QString::fromStdString((dir / "out.png").string())).size(), QSize(64, 48));
    }
}

TEST_F(RenderTool, FileNamesAreBytes)
{
    // Latin-1 names, not UTF-8: each is written under exactly the name given.
    const struct {
        const char* name;
        std::vector<std::string> output;
        std::vector<std::string> written;
    } cases[] = {
        {"one picture", {"--out", "caf\xe9.png"}, {"caf\xe9.png"}},
        {"a sequence", {"--out-pattern", "\xe9t\xe9-%d.png", "--frames", "2"}, {"\xe9t\xe9-0.png", "\xe9t\xe9-1.png"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path dir = CaseDir();
        std::vector<std::string> args{"--atlas", VELKOR_ATLAS, "--width", "32", "--height", "24"};
        args.insert(args.end(), c.output.begin(), c.output.end());
        const ProgramResult r = RunProgram(VELKOR_RENDER, args, {}, dir.string());
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(Names(dir), c.written);
    }
}

TEST_F(RenderTool, StandardOutputThatCannotBeWrittenIsAFailure)
{
    const struct {
        const char* name;
        std::vector<std::string> args;
        ProgramSetup::Stdout to;
        const char* line;
    } cases[] = {
        {"--help to a full device",
         {"--help"},
         ProgramSetup::Full,
         "velkor-render: standard output: No space left on device"},
        {"--help with stdout closed",
         {"--help"},
         ProgramSetup::Closed,
         "velkor-render: standard output: Bad file descriptor"},
        {"the soak's report to a full device",
         {"--soak", "3", "--width", "32", "--height", "24"},
         ProgramSetup::Full,
         "velkor-render: standard output: No space left on device"},
        {"the soak's report with stdout closed, and a picture after it",
         {"--soak", "3", "--width", "32", "--height", "24", "--out", "out.png"},
         ProgramSetup::Closed,
         "velkor-render: standard output: Bad file descriptor"},
        {"the report with stdout closed, and a plot after it",
         {"--report", "--plot", "pp.png"},
         ProgramSetup::Closed,
         "velkor-render: standard output: Bad file descriptor"},
        {"the report to a full device, and a plot after it",
         {"--report", "--plot", "pp.png"},
         ProgramSetup::Full,
         "velkor-render: standard output: No space left on device"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path dir = CaseDir();
        std::vector<std::string> args{"--atlas", VELKOR_ATLAS};
        args.insert(args.end(), c.args.begin(), c.args.end());
        ProgramSetup setup;
        setup.env = {"LC_ALL=C"};
        setup.cwd = dir.string();
        setup.stdoutTo = c.to;
        const ProgramResult r = RunProgram(VELKOR_RENDER, args, setup);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, std::string(c.line) + "\n");
        EXPECT_TRUE(fs::is_empty(dir)) << "nothing is written after a failure";
    }
}

TEST_F(RenderTool, OutOfMemoryIsOneLineNamingThePictureSize)
{
#if defined(VELKOR_SANITIZED)
    GTEST_SKIP() << "the address sanitizer's shadow memory does not fit in a limited address space";
#else
    // llvmpipe's thread count is fixed so that the program's own address space does not depend on
    // the machine's cores; a small picture fits in every limit, an 8192 x 8192 one in none: the
    // first limit runs out at the framebuffer, the second later, at the read-back or the picture.
    const rlim_t gib = rlim_t{1} << 30;
    for (rlim_t limit : {gib, gib * 7 / 5}) {
        SCOPED_TRACE(limit);
        for (int size : {64, 8192}) {
            SCOPED_TRACE(size);
            const fs::path dir = CaseDir();
            const std::string side = std::to_string(size);
            ProgramSetup setup;
            setup.env = {"LP_NUM_THREADS=2"};
            setup.cwd = dir.string();
            setup.limits = {{RLIMIT_AS, limit}};
            const ProgramResult r = RunProgram(
                VELKOR_RENDER, {"--atlas", VELKOR_ATLAS, "--width", side, "--height", side, "--out", "out.png"}, setup);
            if (size == 64) {
                EXPECT_EQ(r.status, 0) << r.err;
                EXPECT_TRUE(r.err.empty()) << r.err;
            } else {
                EXPECT_EQ(r.status, 1);
                EXPECT_EQ(r.err, "velkor-render: out of memory drawing 8192 x 8192\n");
                EXPECT_TRUE(fs::is_empty(dir));
            }
        }
    }
#endif
}

TEST_F(RenderTool, ACommandTheWindowDisablesIsNotCarriedOutAndSaysSo)
{
    // Accelerator mode disables the speed steps: ID_SPEED_UP does nothing, so after ID_MODE_FIXED
    // the picture is the one of the unchanged speed in fixed mode.
    const fs::path dir = CaseDir();
    const std::vector<std::string> size{"--atlas", VELKOR_ATLAS, "--width", "200", "--height", "150"};
    auto with = [&size](std::vector<std::string> more) {
        more.insert(more.begin(), size.begin(), size.end());
        return more;
    };
    const ProgramResult r = RunProgram(VELKOR_RENDER,
                                       with({"--accel", "--command", "ID_SPEED_UP", "--command", "ID_MODE_FIXED",
                                             "--out", "commands.png"}),
                                       {}, dir.string());
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "velkor-render: --command ID_SPEED_UP: disabled in the present state, as in the window; not "
                     "carried out\n");
    ASSERT_EQ(RunProgram(VELKOR_RENDER, with({"--out", "plain.png"}), {}, dir.string()).status, 0);
    ASSERT_EQ(
        RunProgram(VELKOR_RENDER, with({"--command", "ID_SPEED_UP", "--out", "stepped.png"}), {}, dir.string()).status,
        0);
    EXPECT_EQ(ReadBytes(dir / "commands.png"), ReadBytes(dir / "plain.png"));
    EXPECT_NE(ReadBytes(dir / "stepped.png"), ReadBytes(dir / "plain.png")) << "the speed step shows in the picture";
}

TEST_F(RenderTool, ProgressShowsOnATerminalOnly)
{
    const struct {
        const char* name;
        bool terminal;
        std::vector<std::string> output;
        int status;
        std::string err;
    } cases[] = {
        {"a terminal",
         true,
         {"--out-pattern", "%d.png"},
         0,
         "\rvelkor-render: frame 1 of 3\rvelkor-render: frame 2 of 3\rvelkor-render: frame 3 of 3\r\033[K"},
        {"a terminal, one picture at the end",
         true,
         {"--out", "out.png"},
         0,
         "\rvelkor-render: frame 1 of 3\rvelkor-render: frame 2 of 3\rvelkor-render: frame 3 of 3\r\033[K"},
        // The progress line is ended, so the failure is a line of its own (a terminal shows \n as \r\n).
        {"a terminal, a failure",
         true,
         {"--out-pattern", "no/such/%d.png"},
         1,
         "\rvelkor-render: frame 1 of 3\r\nvelkor-render: no/such/0.png: No such file or directory\r\n"},
        {"a file", false, {"--out-pattern", "%d.png"}, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path dir = CaseDir();
        std::vector<std::string> args{"--atlas", VELKOR_ATLAS, "--width", "32", "--height", "24", "--frames", "3"};
        args.insert(args.end(), c.output.begin(), c.output.end());
        ProgramSetup setup;
        setup.env = {"LC_ALL=C"};
        setup.cwd = dir.string();
        setup.stderrTerminal = c.terminal;
        const ProgramResult r = RunProgram(VELKOR_RENDER, args, setup);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.err, c.err);
    }
}

TEST_F(RenderTool, ReferenceComparisonSaysHowMuchDiffersInOneLine)
{
    const fs::path dir = CaseDir();
    const std::vector<std::string> small{"--atlas", VELKOR_ATLAS, "--height", "48", "--no-overlay"};
    const fs::path reference = dir / "reference.png";
    std::vector<std::string> drawReference = small;
    drawReference.insert(drawReference.end(), {"--width", "64"});
    drawReference.insert(drawReference.end(), {"--out", reference.string()});
    ASSERT_EQ(RunProgram(VELKOR_RENDER, drawReference, {}, dir.string()).status, 0);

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
        {"a mask that cannot be written",
         {"--reference", reference.string(), "--diff", "no/such/folder/mask.png"},
         1,
         "no/such/folder/mask.png: No such file or directory",
         NoMask},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path caseDir = CaseDir();
        std::vector<std::string> args = small;
        if (std::find(c.args.begin(), c.args.end(), "--width") == c.args.end())
            args.insert(args.end(), {"--width", "64"});
        args.insert(args.end(), c.args.begin(), c.args.end());
        const ProgramResult r = RunProgram(VELKOR_RENDER, args, {"LC_ALL=C"}, caseDir.string());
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

TEST_F(RenderTool, AReferenceIsReadOnlyFromAWholeRegularPngOfTheFramesSize)
{
    // Read as the atlas is: a regular file only, links followed, never waiting on the name and
    // never reading without end; then decoded without libpng printing a line of its own. Each
    // failure is one line naming the reference and why, status 1, before anything is drawn.
    const fs::path dir = CaseDir();
    const std::vector<std::string> small{"--atlas", VELKOR_ATLAS, "--width", "64", "--height", "48", "--no-overlay"};
    const fs::path good = dir / "good.png";
    std::vector<std::string> drawGood = small;
    drawGood.insert(drawGood.end(), {"--out", good.string()});
    ASSERT_EQ(RunProgram(VELKOR_RENDER, drawGood, {}, dir.string()).status, 0);
    const fs::path narrow = dir / "narrow.png";
    const std::vector<std::string> drawNarrow{"--atlas",  VELKOR_ATLAS, "--width", "32",
                                              "--height", "48",         "--out",   narrow.string()};
    ASSERT_EQ(RunProgram(VELKOR_RENDER, drawNarrow, {}, dir.string()).status, 0);
    std::ifstream in(good, std::ios::binary);
    const std::string png((std::istreambuf_iterator<char>(in)), {});
    ASSERT_GT(png.size(), 200u);
    const auto writeFile = [&](const char* name, const std::string& bytes) {
        std::ofstream(dir / name, std::ios::binary) << bytes;
        return (dir / name).string();
    };
    const std::string cutHeader = writeFile("cut-header.png", png.substr(0, 20));
    const std::string cutPixels = writeFile("cut-pixels.png", png.substr(0, png.size() / 2));
    const std::string notPng = writeFile("not.png", std::string(100, 'x'));
    const std::string deep = (dir / "deep.png").string();  // 16 bits a channel, as other programs may write it
    ASSERT_TRUE(QImage(QString::fromStdString(good.string()))
                    .convertToFormat(QImage::Format_RGBA64)
                    .save(QString::fromStdString(deep), "PNG"));
    const fs::path huge = dir / "huge.png";  // sparse: it takes no room on the disk
    writeFile("huge.png", png);
    fs::resize_file(huge, size_t{300} << 20);
    fs::create_directory(dir / "folder");
    const fs::path fifo = dir / "fifo.png";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0) << std::strerror(errno);
    fs::create_symlink(good, dir / "link.png");
    fs::create_symlink(fifo, dir / "link-to-fifo.png");

    const struct {
        const char* name;
        std::string reference;
        int status;
        std::string line;     // the whole line after "velkor-render: "; empty: no line
        bool lineStartsOnly;  // libpng's reason ends the line
    } cases[] = {
        {"the picture itself", good.string(), 0, "", false},
        {"a link to the picture", (dir / "link.png").string(), 0, "", false},
        {"the picture in 16 bits a channel", deep, 0, "", false},
        {"missing", "/nonexistent/reference.png", 1, "/nonexistent/reference.png: No such file or directory", false},
        {"a folder", (dir / "folder").string(), 1, (dir / "folder").string() + ": not a regular file", false},
        {"a FIFO without a writer", fifo.string(), 1, fifo.string() + ": not a regular file", false},
        {"a link to a FIFO", (dir / "link-to-fifo.png").string(), 1,
         (dir / "link-to-fifo.png").string() + ": not a regular file", false},
        {"a device without end", "/dev/zero", 1, "/dev/zero: not a regular file", false},
        {"a device of random bytes", "/dev/urandom", 1, "/dev/urandom: not a regular file", false},
        {"a file that cannot be read", "/proc/self/mem", 1, "/proc/self/mem: Input/output error", false},
        {"larger than any picture", huge.string(), 1, huge.string() + ": larger than 288 MiB", false},
        {"not a PNG", notPng, 1, notPng + ": not a PNG picture", false},
        {"cut in the header", cutHeader, 1, cutHeader + ": not a readable PNG picture: ", true},
        {"cut in the pixels", cutPixels, 1, cutPixels + ": not a readable PNG picture: ", true},
        {"another size", narrow.string(), 1, narrow.string() + ": the picture is 32 x 48, not 64 x 48", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path caseDir = CaseDir();
        std::vector<std::string> args = small;
        args.insert(args.end(), {"--reference", c.reference, "--out", "out.png"});
        ProgramSetup setup;
        setup.env = {"LC_ALL=C", "LP_NUM_THREADS=2"};
        setup.cwd = caseDir.string();
#if !defined(VELKOR_SANITIZED)
        setup.limits = {{RLIMIT_AS, rlim_t{2} << 30}};  // reading without end would end here, not in the machine
#endif
        const ProgramResult r = RunProgram(VELKOR_RENDER, args, setup);
        EXPECT_EQ(r.status, c.status) << r.err;
        EXPECT_TRUE(r.out.empty()) << r.out;
        if (c.line.empty()) {
            EXPECT_TRUE(r.err.empty()) << r.err;
            EXPECT_TRUE(fs::exists(caseDir / "out.png"));
            continue;
        }
        ASSERT_EQ(Lines(r.err).size(), 1u) << r.err;
        if (c.lineStartsOnly)
            ExpectOneErrorLine(r, "velkor-render: " + c.line);
        else
            EXPECT_EQ(r.err, "velkor-render: " + c.line + "\n");
        EXPECT_TRUE(fs::is_empty(caseDir)) << "a failed reference draws nothing";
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
            EXPECT_TRUE(x < with.width() / 2 && y >= with.height() / 2)
                << "a difference outside the overlay at " << x << ", " << y;
        }
    EXPECT_GT(differing, 0) << "the overlay drew nothing";
}

TEST_F(RenderTool, OverlayNumbersKeepTheirPointInAGermanLocale)
{
    const fs::path locales = m_dir / "locales";
    std::string reason;
    ASSERT_TRUE(MakeGermanLocale(locales, &reason)) << reason;
    const std::vector<std::string> german{"LOCPATH=" + locales.string(), std::string("LC_ALL=") + kGermanLocale};
    // The locale is in force for a child given this environment: it cannot fall back to C.
    const ProgramResult probe = RunProgram("/usr/bin/printf", {"%.1f", "1,5"}, german);
    ASSERT_EQ(probe.out, "1,5") << probe.err;

    // Speed, rotor and shaft angle all shown: every number of the text has its decimals.
    const std::vector<std::string> args{"--atlas", VELKOR_ATLAS, "--width", "400",  "--height", "120",
                                        "--speed", "5.5",        "--rotor", "12.5", "--keys",   "5"};
    std::vector<std::string> c = args, de = args;
    c.insert(c.end(), {"--out", (m_dir / "c.png").string()});
    de.insert(de.end(), {"--out", (m_dir / "de.png").string()});
    const ProgramResult inC = RunProgram(VELKOR_RENDER, c, {"LC_ALL=C"}, m_dir.string());
    const ProgramResult inGerman = RunProgram(VELKOR_RENDER, de, german, m_dir.string());
    ASSERT_EQ(inC.status, 0) << inC.err;
    ASSERT_EQ(inGerman.status, 0) << inGerman.err;
    const QImage want(QString::fromStdString((m_dir / "c.png").string()));
    const QImage got(QString::fromStdString((m_dir / "de.png").string()));
    ASSERT_FALSE(want.isNull());
    EXPECT_EQ(got, want) << "the overlay's text differs in the German locale";
}
