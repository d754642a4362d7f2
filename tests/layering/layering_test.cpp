// The dependency rule, checked on the sources: which folders may include a toolkit, GL or window-
// system header. Arrows point one way; a header that crosses one breaks the build's layering.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>

namespace {
const char kToolkit[] = R"(#\s*include\s*[<"](Q[A-Za-z]*|qt|platform/qt/|platform/null/|platform/headless/))";
const char kToolkitOrGL[] = R"(#\s*include\s*[<"](Q[A-Za-z]*|qt|GL/|EGL/|platform/qt/|platform/null/|platform/headless/))";
// The offscreen view draws on the headless context but opens no window and paints with no toolkit.
const char kWindowOrToolkit[] = R"(#\s*include\s*[<"](Q[A-Za-z]*|qt|platform/qt/|platform/null/))";
// The engine model sees only the framework's basic types and the update-UI interface.
const char kEngine[] =
    R"(#\s*include\s*[<"](Q[A-Za-z]*|qt|GL/|EGL/|platform/(?!win_types\.h|cmd_ui\.h)))";
}  // namespace

TEST(Layering, FoldersIncludeOnlyWhatTheyMay)
{
    const struct {
        const char* folder;
        const char* forbidden;
        std::set<std::string> exceptions;  // file names allowed to cross, with the reason in a comment
    } cases[] = {
        {"engine", kEngine, {}},
        {"overlay", kToolkitOrGL, {}},
        {"render", kToolkit, {}},
        {"assets", kToolkit, {}},
        {"platform", kToolkit, {}},  // the toolkit-free framework; its backends live in subfolders
        {"offscreen", kWindowOrToolkit, {}},
        // The PNG writer is a build tool beside the resource data, not part of the library.
        {"app/res", kToolkitOrGL, {"write_png.cpp"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder);
        const std::regex forbidden(c.forbidden);
        int files = 0;
        for (const auto& entry : std::filesystem::directory_iterator(std::string(VELKOR_SOURCE_DIR) + "/" + c.folder)) {
            const auto ext = entry.path().extension();
            if ((ext != ".h" && ext != ".cpp") || c.exceptions.count(entry.path().filename().string()))
                continue;
            ++files;
            std::ifstream in(entry.path());
            std::string line;
            for (int n = 1; std::getline(in, line); ++n)
                EXPECT_FALSE(std::regex_search(line, forbidden)) << entry.path() << ":" << n << ": " << line;
        }
        EXPECT_GT(files, 0);
    }
}
