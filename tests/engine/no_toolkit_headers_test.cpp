// The engine model must build without any window system or GL: no Qt or GL header in engine/.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

TEST(EngineLayering, IncludesNoQtOrGLHeader)
{
    const std::regex forbidden(R"(#\s*include\s*[<"](Q[A-Za-z]*|GL/|EGL/|qt|platform/qt|platform/null))");
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(VELKOR_SOURCE_DIR "/engine")) {
        if (entry.path().extension() != ".h" && entry.path().extension() != ".cpp")
            continue;
        ++files;
        std::ifstream in(entry.path());
        std::string line;
        int n = 0;
        while (std::getline(in, line)) {
            ++n;
            EXPECT_FALSE(std::regex_search(line, forbidden)) << entry.path() << ":" << n << ": " << line;
        }
    }
    EXPECT_GT(files, 0);
}
