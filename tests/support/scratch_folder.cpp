// The scratch folder of a file test and the reads of its contents.
#include "tests/support/scratch_folder.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

// Gives each test an empty folder and reads back what was left in it. Prefix p, process 12 and
// test T make "p-12-T"; the suite's name is not part of it.
void ScratchFolderTest::SetUp()
{
    m_dir = fs::temp_directory_path() / (std::string(m_prefix) + "-" + std::to_string(getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // An earlier run that ended before TearDown may have left a folder of this name.
    fs::remove_all(m_dir);
    fs::create_directories(m_dir);
}

void ScratchFolderTest::TearDown() { fs::remove_all(m_dir); }

std::string ReadBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<std::string> Names(const fs::path& dir)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir))
        names.push_back(entry.path().filename().native());
    // Directory iteration has no specified order.
    std::sort(names.begin(), names.end());
    return names;
}
