// The resources are plain data: no Qt or GL header in the library's sources. Only the PNG writer,
// a build tool beside them, may use Qt.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

TEST(ResourcesLayering, IncludeNoQtOrGLHeader)
{
    const std::regex forbidden(R"(#\s*include\s*[<"](Q[A-Za-z]*|GL/|EGL/|qt|platform/qt|platform/null))");
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(VELKOR_SOURCE_DIR "/app/res")) {
        const auto ext = entry.path().extension();
        if ((ext != ".h" && ext != ".cpp") || entry.path().filename() == "write_png.cpp")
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
    EXPECT_GT(files, 10);
}
