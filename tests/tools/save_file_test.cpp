// The whole-or-nothing writer on the real file system: what it leaves at the name and beside it,
// the permissions it keeps, links, folders, devices and FIFOs, and the reason it gives. The full
// disk and the signals are tested on velkor-render itself (tests/reliability).
#include <gtest/gtest.h>

#include <limits.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/scratch_folder.h"
#include "tests/support/succeeded.h"
#include "tools/io/save_file.h"

namespace fs = std::filesystem;

namespace {
// Exercises the writer on real files and checks both the bytes at the name and the folder's list
// of names, since a leftover temporary shows only in the second. Most tests go through Save, which
// hands a whole string over in one call; one drives WholeFile by hand to look at the folder
// between opening and committing. The tests work below the fixture's m_dir, apart from the device
// cases, which write to /dev. Exact comparisons of the folder's names hold only while a test puts
// nothing else there.
class SaveFile : public ScratchFolderTest {
protected:
    SaveFile() : ScratchFolderTest("velkor-save") {}
};

// Passes the length along with the pointer, so an empty string is a valid save of zero bytes.
Result<void> Save(const fs::path& path, const std::string& bytes)
{
    return SaveFileWhole(path.native(), bytes.data(), bytes.size());
}
}  // namespace

TEST_F(SaveFile, WritesTheBytesUnderTheNameAndNothingBeside)
{
    const std::string big(3'000'000, 'x');  // more than one write's worth
    for (const std::string& bytes : {std::string(), std::string("short"), big}) {
        SCOPED_TRACE(bytes.size());
        ASSERT_TRUE(Succeeded(Save(m_dir / "a.png", bytes)));
        EXPECT_EQ(ReadBytes(m_dir / "a.png"), bytes);  // replaced each time, never appended to
        EXPECT_EQ(Names(m_dir), std::vector<std::string>{"a.png"});
    }
}

TEST_F(SaveFile, ANewFileHasTheUmasksPermissionsAnEarlierFileKeepsItsOwn)
{
    // The mask is set here because the expected mode depends on it: 0666 less 022 is 0644. It
    // belongs to the whole process, so the old value is put back afterwards.
    const mode_t mask = umask(022);
    ASSERT_TRUE(Succeeded(Save(m_dir / "new.png", "new")));
    std::ofstream(m_dir / "private.png") << "earlier";
    // 0600 differs from the 0644 a new file gets under this mask, so the check below can tell a
    // kept mode from a fresh one.
    fs::permissions(m_dir / "private.png", fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_TRUE(Succeeded(Save(m_dir / "private.png", "later")));
    umask(mask);
    struct stat st {};
    ASSERT_EQ(stat((m_dir / "new.png").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644u);
    ASSERT_EQ(stat((m_dir / "private.png").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(ReadBytes(m_dir / "private.png"), "later");
}

TEST_F(SaveFile, ALinkIsWrittenThroughADanglingOneReplaced)
{
    fs::create_directory(m_dir / "real");
    std::ofstream(m_dir / "real" / "target.png") << "earlier";
    fs::create_symlink(m_dir / "real" / "target.png", m_dir / "link.png");
    fs::create_symlink(m_dir / "nowhere.png", m_dir / "dangling.png");
    ASSERT_TRUE(Succeeded(Save(m_dir / "link.png", "through")));
    EXPECT_TRUE(fs::is_symlink(m_dir / "link.png"));
    EXPECT_EQ(ReadBytes(m_dir / "real" / "target.png"), "through");
    EXPECT_EQ(Names(m_dir / "real"), std::vector<std::string>{"target.png"});  // its temporary went there
    ASSERT_TRUE(Succeeded(Save(m_dir / "dangling.png", "replaced")));
    EXPECT_FALSE(fs::is_symlink(m_dir / "dangling.png"));
    EXPECT_EQ(ReadBytes(m_dir / "dangling.png"), "replaced");
}

TEST_F(SaveFile, FailuresGiveTheReasonAndLeaveNothing)
{
    fs::create_directory(m_dir / "folder");
    // Nothing opens the FIFO for reading. A plain blocking open for writing would wait for a
    // reader and hang the test; a non-blocking one fails with ENXIO.
    ASSERT_EQ(mkfifo((m_dir / "fifo").c_str(), 0600), 0);
    // Each row pairs a path with the errno whose text must come back. The long name is 300 + 4 =
    // 304 bytes, over the 255 Linux file systems commonly allow for one name.
    const struct {
        const char* name;
        fs::path path;
        int error;
    } cases[] = {
        {"a folder that does not exist", m_dir / "missing" / "a.png", ENOENT},
        {"a folder", m_dir / "folder", EISDIR},
        {"a name too long", m_dir / (std::string(300, 'n') + ".png"), ENAMETOOLONG},
        {"a FIFO without a reader (refused at once)", m_dir / "fifo", ENXIO},
        {"a full device", "/dev/full", ENOSPC},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Result<void> saved = Save(c.path, "bytes");
        ASSERT_FALSE(saved);
        EXPECT_EQ(saved.Reason(), std::strerror(c.error));
        // Checked after every case, so a stray file is reported under the case that left it.
        EXPECT_EQ(Names(m_dir), (std::vector<std::string>{"fifo", "folder"}));
        EXPECT_TRUE(fs::is_empty(m_dir / "folder"));
    }
}

TEST_F(SaveFile, ADeviceIsWrittenInto)
{
    EXPECT_TRUE(Succeeded(Save("/dev/null", "bytes")));
    // Renaming a temporary over the name, given the rights to do so, would turn the device into a
    // regular file while the save still reported success.
    EXPECT_TRUE(fs::is_character_file("/dev/null")) << "the device was replaced";
}

TEST_F(SaveFile, AFileWrittenInPiecesAppearsWholeAtTheCommitOrNotAtAll)
{
    const fs::path name = m_dir / "a.webp";
    const struct {
        const char* name;
        bool commit;
        const char* after;  // at the name afterwards
    } cases[] = {
        {"committed", true, "HEAD, body, tail"},
        {"abandoned", false, "earlier"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Opening truncates, so the abandoned pass starts from "earlier" again and not from what
        // the committed pass left.
        std::ofstream(name) << "earlier";
        {
            // The inner block ends the writer's life before the final checks: without a commit,
            // its destruction has to clear away the temporary file.
            WholeFile file;
            ASSERT_TRUE(Succeeded(file.Open(name.native())));
            for (const std::string piece : {"head", ", body"})
                ASSERT_TRUE(Succeeded(file.Write(piece.data(), piece.size())));
            // Overwrites bytes 0 to 3 without moving the place where Write goes on. The two pieces
            // made 10 bytes, so the tail lands at offset 10 and the whole is 16 bytes.
            ASSERT_TRUE(Succeeded(file.WriteAt(0, "HEAD", 4)));
            ASSERT_TRUE(Succeeded(file.Write(", tail", 6)));  // on at the end again
            EXPECT_EQ(ReadBytes(name), "earlier") << "the name changed before the commit";
            EXPECT_EQ(Names(m_dir).size(), 2u) << "the pieces go to a file beside the name";
            if (c.commit) {
                ASSERT_TRUE(Succeeded(file.Commit()));
            }
        }
        EXPECT_EQ(ReadBytes(name), c.after);
        EXPECT_EQ(Names(m_dir), std::vector<std::string>{"a.webp"});
    }
}

TEST_F(SaveFile, FilesWrittenFromSeveralThreadsAtOnceAreEachWhole)
{
    std::vector<std::thread> threads;
    // Failures are counted across the threads and checked once after the joins, hence the atomic.
    std::atomic<int> failures{0};
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < 50; ++i) {
                // Length and letter together identify the save: thread 2 at i = 7 writes 1207
                // times 'c'. Bytes mixed from two threads would show as a wrong letter or length.
                const std::string bytes(1000 + t * 100 + i, static_cast<char>('a' + t));
                // Each thread replaces its own five names ten times, so no name is shared between
                // threads, and 4 * 5 = 20 files remain.
                if (!Save(m_dir / (std::to_string(t) + "-" + std::to_string(i % 5)), bytes))
                    ++failures;
            }
        });
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(Names(m_dir).size(), 20u) << "a temporary file was left";
    // The name ending in 4 was last written at i = 49, as 49 % 5 is 4, so its length must be that
    // of the last save.
    for (int t = 0; t < 4; ++t)
        EXPECT_EQ(ReadBytes(m_dir / (std::to_string(t) + "-4")),
                  std::string(1000 + t * 100 + 49, static_cast<char>('a' + t)));
}

// A process killed by SIGKILL cannot remove its temporary file: the next writer into that folder
// removes such files whose process is gone, and nothing else.
TEST_F(SaveFile, TemporaryFilesOfGoneProcessesAreRemovedAndNothingElse)
{
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    // _exit skips the exit handlers and stream flushing that the child inherited from the test
    // program.
    if (child == 0)
        _exit(0);
    // Until it is reaped, an ended child still holds its PID and would look like an existing
    // process.
    ASSERT_EQ(waitpid(child, nullptr, 0), child);  // its PID now names no process
    // The parent is a process certain to be other than this one and, normally, still running.
    const std::string gone = std::to_string(child), alive = std::to_string(getppid());
    // Only the exact form .velkor-PID-number.tmp with a gone PID may go. The later rows each break
    // one part of it: the ending, the number, the PID or the leading dot.
    const struct {
        std::string name;
        bool kept;
    } cases[] = {
        {".velkor-" + gone + "-0.tmp", false},
        {".velkor-" + gone + "-17.tmp", false},
        {".velkor-" + alive + "-0.tmp", true},                       // its process runs
        {".velkor-" + std::to_string(getpid()) + "-900.tmp", true},  // this process's own
        {".velkor-" + gone + "-0.tmp.png", true},                    // not the writer's name
        {".velkor-" + gone + ".tmp", true},
        {".velkor--0.tmp", true},
        {"velkor-" + gone + "-0.tmp", true},
        {".velkor-" + gone + "-x.tmp", true},
    };
    for (const auto& c : cases)
        std::ofstream(m_dir / c.name) << "left";
    fs::create_directory(m_dir / (".velkor-" + gone + "-5.tmp"));  // a folder of that name is not a file to remove
    // This ordinary save into the folder is what sets off the removal.
    ASSERT_TRUE(Succeeded(Save(m_dir / "a.png", "new")));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(fs::exists(m_dir / c.name), c.kept);
    }
    EXPECT_TRUE(fs::is_directory(m_dir / (".velkor-" + gone + "-5.tmp")));
    EXPECT_EQ(ReadBytes(m_dir / "a.png"), "new");
}

// A name that fits the system's path limit is written, however little room its folder's path leaves.
TEST_F(SaveFile, ANameAtThePathLimitIsWritten)
{
    // PATH_MAX counts the closing NUL, so the longest usable path has PATH_MAX - 1 bytes, 4095 on
    // Linux.
    fs::path folder = m_dir;
    const std::string part(200, 'd');
    // Adds folders while a slash, the part, another slash and 6 bytes of name still fit. With 4095
    // bytes the folder ends between 3887 and 4087 long, leaving 7 to 207 for the name: within the
    // usual 255, and never so few that the unsigned count of 'n's below wraps round. At 7 bytes, a
    // temporary name such as .velkor-1-0.tmp, 15 bytes, would not fit in a full path.
    while (folder.native().size() + 1 + part.size() + 1 + 6 < PATH_MAX - 1)
        folder /= part;
    fs::create_directories(folder);
    std::string name = "a.png";
    name.insert(0, PATH_MAX - 1 - folder.native().size() - 1 - name.size(), 'n');  // one byte short of the limit
    const fs::path path = folder / name;
    ASSERT_EQ(path.native().size(), static_cast<size_t>(PATH_MAX - 1));
    ASSERT_TRUE(Succeeded(Save(path, "whole")));
    EXPECT_EQ(ReadBytes(path), "whole");
    EXPECT_EQ(Names(folder), std::vector<std::string>{name});
}
