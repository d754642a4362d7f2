// Reading a named file whole within a bound: the size the file system states and the bytes really
// read both count, so a file that says it is empty but is not (a file of /proc) is refused as well
// as one that says it is too large; a failed read leaves nothing behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/regular_file.h"
#include "tests/support/scratch_folder.h"

namespace fs = std::filesystem;

namespace {
class RegularFile : public ScratchFolderTest {
protected:
    RegularFile() : ScratchFolderTest("velkor-regular-file") {}
};
}  // namespace

TEST_F(RegularFile, AWholeReadStaysWithinItsBound)
{
    const fs::path ten = m_dir / "ten";
    std::ofstream(ten, std::ios::binary) << "0123456789";
    const fs::path empty = m_dir / "empty";
    std::ofstream(empty, std::ios::binary).flush();
    const fs::path big = m_dir / "big";
    std::ofstream(big, std::ios::binary).flush();
    fs::resize_file(big, (size_t{3} << 20) + 1);  // sparse
    const struct {
        const char* name;
        fs::path path;
        size_t maxBytes;
        bool reads;
        const char* reason;  // when it does not
    } cases[] = {
        {"exactly the bound", ten, 10, true, ""},
        {"one byte over the bound", ten, 9, false, "larger than 9 bytes"},
        {"an empty file", empty, 0, true, ""},
        {"over a bound of whole mebibytes", big, size_t{3} << 20, false, "larger than 3 MiB"},
        {"a file of /proc that states no size but holds more", "/proc/self/cmdline", 16, false, "larger than 16 bytes"},
        {"a file of /proc within the bound", "/proc/self/cmdline", size_t{1} << 20, true, ""},
        {"an unreadable file", "/proc/self/mem", 1024, false, "Input/output error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string bytes = "left over", reason;
        EXPECT_EQ(ReadRegularFile(c.path.c_str(), c.maxBytes, &bytes, &reason), c.reads) << reason;
        if (c.reads) {
            EXPECT_EQ(bytes, ReadBytes(c.path));
        } else {
            EXPECT_EQ(reason, c.reason);
            EXPECT_TRUE(bytes.empty());
        }
    }
}
