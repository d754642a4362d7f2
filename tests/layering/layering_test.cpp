// The dependency rule, checked on the sources: which folder may include which (the architecture's
// arrows, kept here as data and drawn by docs/ARCHITECTURE.md, whose diagram is checked against
// them), and which may include a toolkit, GL or window-system header. Nothing points back up.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {
namespace fs = std::filesystem;

// The program's folders, the deepest one holding a file being its box; tests/ and bench/ stand
// outside and may use anything, but nothing uses them.
struct Folder {
    const char* path;
    bool qt;                            // may include Qt
    bool gl;                            // may include GL, GLU or EGL
    std::set<std::string> qtFiles = {};  // files of a folder without Qt that may include it, and why
};
const Folder kFolders[] = {
    {"base", false, false},  // every folder may use it; it uses nothing of the program's
    {"engine", false, false},
    {"assets", false, true},
    {"assets/meshgen", false, false},
    {"render", false, true},
    {"overlay", false, false},
    {"platform", false, false},  // the toolkit-free framework; its backends live in subfolders
    {"platform/qt", true, true},
    {"platform/null", false, false},
    {"platform/headless", false, true},
    {"view", false, false},
    {"offscreen", false, true},
    {"app", false, true, {"main.cpp"}},  // starts the Qt application and the backend
    {"app/res", false, false, {"write_png.cpp"}},  // a build tool beside the resource data
    {"analysis", false, false},
    {"tools/io", true, false},      // PNG encoding of a QImage
    {"tools/atlas", true, false},   // make-atlas paints with Qt
    {"tools/render", true, true},   // the overlay on a QImage, the report's JSON, the plots
};

// The folder every other one may use (the result-or-reason type, angles), drawn by no arrow.
const std::string kEveryonesFolder = "base";

// An arrow: `from` may include headers of `to` (only the `only` ones, when given; only from the
// `by` files of `from`, when given).
struct Arrow {
    const char* from;
    const char* to;
    std::set<std::string> only = {};
    std::set<std::string> by = {};
};
const Arrow kArrows[] = {
    {"engine", "platform", {"win_types.h", "cmd_ui.h"}},  // handle types and the update-UI interface
    {"assets", "engine"},
    {"assets", "platform", {"regular_file.h"}},  // the atlas is opened as every named file is
    {"assets/meshgen", "assets", {"engine_dimensions.h"}},
    {"assets/meshgen", "analysis", {"rotor_kinematics.h"}},  // the running surface the apices trace
    {"render", "engine"},
    {"render", "assets"},
    {"render", "platform"},
    {"overlay", "engine"},
    {"overlay", "platform"},
    {"platform/qt", "platform"},
    {"platform/null", "platform"},
    {"view", "render"},
    {"view", "overlay"},
    {"view", "assets"},
    {"view", "engine"},
    {"view", "platform"},
    {"offscreen", "view"},
    {"offscreen", "render"},
    {"offscreen", "engine"},
    {"offscreen", "platform"},
    {"offscreen", "platform/headless"},
    {"app", "view"},
    {"app", "render"},
    {"app", "engine"},
    {"app", "platform"},
    {"app", "platform/qt", {}, {"main.cpp"}},  // the application starts on the Qt backend
    {"app", "app/res"},
    {"app", "assets", {"texture_atlas.h"}},  // the atlas's file name
    {"app/res", "engine"},
    {"app/res", "platform"},
    {"analysis", "assets"},
    {"tools/atlas", "tools/io"},
    {"tools/io", "platform", {"regular_file.h"}},  // pictures are read as the atlas is
    {"tools/atlas", "assets", {"texture_atlas.h"}},  // the file format make-atlas writes
    {"tools/render", "tools/io"},
    {"tools/render", "offscreen"},
    {"tools/render", "analysis"},
    {"tools/render", "render"},
    {"tools/render", "assets"},
    {"tools/render", "engine"},
    {"tools/render", "platform/qt"},
};

// The box of a path inside the tree: the deepest folder of the table holding it, or "".
std::string FolderOf(const std::string& path)
{
    std::string best;
    for (const Folder& f : kFolders) {
        const std::string prefix = std::string(f.path) + "/";
        if (path.rfind(prefix, 0) == 0 && prefix.size() > best.size() + 1)
            best = f.path;
    }
    return best;
}

// Whether a file may include a project header; if not, why.
bool MayInclude(const std::string& file, const std::string& header, std::string* why)
{
    const std::string from = FolderOf(file), to = FolderOf(header);
    if (to.empty()) {
        *why = "includes " + header + ", outside the program's folders";
        return false;
    }
    if (from == to || (to == kEveryonesFolder && from != kEveryonesFolder))
        return true;
    const std::string name = header.substr(to.size() + 1), by = fs::path(file).filename().string();
    for (const Arrow& a : kArrows)
        if (from == a.from && to == a.to && (a.only.empty() || a.only.count(name)) && (a.by.empty() || a.by.count(by)))
            return true;
    *why = from + " may not use " + to + " (" + header + ")";
    return false;
}

const Folder& FolderRule(const std::string& folder)
{
    return *std::find_if(std::begin(kFolders), std::end(kFolders),
                         [&](const Folder& f) { return folder == f.path; });
}

// The program's sources, as paths relative to the tree.
std::vector<std::string> Sources()
{
    std::vector<std::string> files;
    const fs::path root = VELKOR_SOURCE_DIR;
    for (const char* top : {"base", "engine", "assets", "render", "overlay", "platform", "view", "offscreen", "app", "analysis", "tools"})
        for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
            const auto ext = entry.path().extension();
            if (ext == ".h" || ext == ".cpp")
                files.push_back(fs::relative(entry.path(), root).string());
        }
    std::sort(files.begin(), files.end());
    return files;
}

const std::regex kProjectInclude(R"re(^\s*#\s*include\s*"([a-z_]+/[^"]+)")re");
const std::regex kQtInclude(R"re(^\s*#\s*include\s*<(Q[A-Za-z]*|qt)[>/])re");
const std::regex kGLInclude(R"re(^\s*#\s*include\s*<(GL|EGL)/)re");
}  // namespace

TEST(Layering, EveryProjectIncludeFollowsAnArrow)
{
    const std::vector<std::string> files = Sources();
    ASSERT_GT(files.size(), 100u);
    for (const std::string& file : files) {
        ASSERT_FALSE(FolderOf(file).empty()) << file << " lies in no folder of the layering table";
        std::ifstream in(fs::path(VELKOR_SOURCE_DIR) / file);
        std::string line, why;
        for (int n = 1; std::getline(in, line); ++n)
            if (std::smatch m; std::regex_search(line, m, kProjectInclude)) {
                EXPECT_TRUE(MayInclude(file, m[1], &why)) << file << ":" << n << ": " << why;
            }
    }
}

TEST(Layering, OnlyTheirFoldersIncludeQtAndGL)
{
    for (const std::string& file : Sources()) {
        const Folder& rule = FolderRule(FolderOf(file));
        const bool qt = rule.qt || rule.qtFiles.count(fs::path(file).filename().string());
        std::ifstream in(fs::path(VELKOR_SOURCE_DIR) / file);
        std::string line;
        for (int n = 1; std::getline(in, line); ++n) {
            EXPECT_FALSE(!qt && std::regex_search(line, kQtInclude)) << file << ":" << n << ": " << line;
            EXPECT_FALSE(!rule.gl && std::regex_search(line, kGLInclude)) << file << ":" << n << ": " << line;
        }
    }
}

// The checker itself, on arrows that point back up or skip the rule.
TEST(Layering, BackArrowsAreRefused)
{
    const struct {
        const char* file;
        const char* header;
        bool allowed;
    } cases[] = {
        {"render/scene.cpp", "app/velkor2_view.h", false},
        {"engine/input.cpp", "tools/render/render_options.h", false},
        {"engine/input.cpp", "platform/wnd.h", false},        // past the handle types
        {"engine/input.cpp", "platform/win_types.h", true},
        {"platform/wnd.cpp", "platform/qt/qt_backend.h", false},  // the framework never sees its backend
        {"analysis/chamber_volumes.cpp", "render/scene.h", false},
        {"tools/io/save_file.cpp", "tools/render/soak.h", false},
        {"render/scene.cpp", "tests/support/gl_recorder.h", false},
        {"tools/render/velkor_render.cpp", "offscreen/offscreen_view.h", true},
        {"app/res/menu.cpp", "app/res/resource_ids.h", true},
        {"app/main.cpp", "platform/qt/qt_start.h", true},
        {"app/velkor2_view.cpp", "platform/qt/qt_backend.h", false},  // the view knows only the framework
        {"engine/input.cpp", "base/result.h", true},  // every folder may use base/
        {"base/result.h", "engine/view_state.h", false},
    };
    for (const auto& c : cases) {
        std::string why;
        EXPECT_EQ(MayInclude(c.file, c.header, &why), c.allowed) << c.file << " -> " << c.header << ": " << why;
    }
}

// docs/ARCHITECTURE.md draws exactly these arrows: its diagram's nodes are folders ("/" written
// "_"), its edges "from --> to".
TEST(Layering, TheArchitectureDiagramDrawsTheseArrows)
{
    std::ifstream in(fs::path(VELKOR_SOURCE_DIR) / "docs/ARCHITECTURE.md");
    ASSERT_TRUE(in);
    std::set<std::pair<std::string, std::string>> drawn, table;
    bool inDiagram = false;
    const std::regex edge(R"re(^\s*(\w+)\s*-->(?:\|[^|]*\|)?\s*(\w+)\s*$)re");
    const auto folder = [](std::string id) {
        std::replace(id.begin(), id.end(), '_', '/');
        return id;
    };
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("```mermaid", 0) == 0)
            inDiagram = true;
        else if (line.rfind("```", 0) == 0)
            inDiagram = false;
        else if (std::smatch m; inDiagram && std::regex_match(line, m, edge))
            drawn.insert({folder(m[1]), folder(m[2])});
    }
    for (const Arrow& a : kArrows)
        table.insert({a.from, a.to});
    EXPECT_EQ(drawn, table);
}
