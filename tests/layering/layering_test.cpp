// The dependency rule, checked on the sources: which folder may include which (the architecture's
// arrows, kept here as data and drawn by docs/ARCHITECTURE.md, whose diagram is checked against
// them), and which may include a toolkit, GL or window-system header. Every include is resolved to
// the file the compiler would read, relative and angle-bracket ones too. Nothing points back up.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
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
    bool qt;                             // may include Qt
    bool gl;                             // may include GL, GLU or EGL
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
    {"app/res",
     false,
     false,
     {"write_png.cpp", "icon_design.cpp"}},  // a build tool and its drawing beside the resource data
    {"analysis", false, false},
    {"export", false, false},
    {"tools/io", true, false},               // PNG encoding of a QImage
    {"tools/atlas", true, false},            // make-atlas paints with Qt
    {"tools/render", true, true},            // the program: the overlay on a QImage, the frames it draws
    {"tools/render/options", false, false},  // the command line
    {"tools/render/reports", true, false},   // the reports' JSON, the plots and the sheet (Qt's painter)
    {"tools/render/output", true, false},    // frames as images, compared, encoded and written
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
    // The generator's shared figures, and a designed engine's description and port tubes.
    {"assets/meshgen", "assets", {"engine_dimensions.h", "engine_description.h", "flow_tubes.h", "mesh.h"}},
    // The running surface the apices trace, and a design's own figures.
    {"assets/meshgen", "analysis", {"rotor_kinematics.h", "rotor_design.h", "ring_gear.h"}},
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
    {"app", "assets/meshgen", {"designed_engine.h"}, {"design_option.h"}},  // --design: a designed engine
    {"app", "analysis", {"rotor_design.h"}, {"design_option.cpp"}},         // a design's inputs and refusals
    {"app", "assets", {"texture_atlas.h"}},                                 // the atlas's file name
    {"app/res", "engine"},
    {"app/res", "platform"},
    {"analysis", "assets"},
    {"export", "analysis"},
    {"export", "render", {"scene_composition.h", "drawn_engine.h"}},  // where the frame places each part, no GL
    {"export", "assets"},
    {"export", "engine"},
    {"tools/atlas", "tools/io"},
    {"tools/io", "platform", {"regular_file.h"}},    // pictures are read as the atlas is
    {"tools/atlas", "assets", {"texture_atlas.h"}},  // the file format make-atlas writes
    {"tools/render", "tools/io"},
    {"tools/render", "offscreen"},
    {"tools/render", "analysis"},
    {"tools/render", "export"},
    {"tools/render", "render"},
    {"tools/render", "assets"},
    {"tools/render", "assets/meshgen", {"designed_engine.h", "design_shape.h"}},  // a design's engine, drawn
    {"tools/render", "engine"},
    {"tools/render", "platform/qt"},
    {"tools/render", "tools/render/options"},
    {"tools/render", "tools/render/reports"},
    {"tools/render", "tools/render/output"},
    {"tools/render/options", "analysis"},
    {"tools/render/options", "engine"},
    {"tools/render/options", "assets/meshgen", {"design_shape.h"}},  // the range a design is drawn in, for --help
    {"tools/render/options", "assets", {"texture_atlas.h"}},         // the atlas's file name
    {"tools/render/options", "export", {"part_names.h"}},            // --export-parts' file names
    {"tools/render/options", "tools/io", {"file_identity.h"}},       // outputs held apart from inputs
    {"tools/render/options", "tools/render/output", {"image_difference.h"}},  // --reference's tolerance
    {"tools/render/reports", "analysis"},
    {"tools/render/reports", "assets", {"engine_dimensions.h"}},
    {"tools/render/reports", "render", {"chamber_gas.h", "spark_flash.h"}},  // the stroke display's bands
    {"tools/render/output", "tools/io"},
    {"tools/render/output", "offscreen"},
    {"tools/render/output", "engine"},
    {"tools/render/output", "platform/qt", {"qt_painter_dc.h"}},  // the overlay painted on a QImage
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
    return *std::find_if(std::begin(kFolders), std::end(kFolders), [&](const Folder& f) { return folder == f.path; });
}

// The program's sources, as paths relative to the tree.
std::vector<std::string> Sources()
{
    std::vector<std::string> files;
    const fs::path root = VELKOR_SOURCE_DIR;
    for (const char* top :
         {"base", "engine", "assets", "render", "overlay", "platform", "view", "offscreen", "app", "analysis", "tools"})
        for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
            const auto ext = entry.path().extension();
            if (ext == ".h" || ext == ".cpp")
                files.push_back(fs::relative(entry.path(), root).string());
        }
    std::sort(files.begin(), files.end());
    return files;
}

// Where an include can lead: a file of the tree (by its path inside it), a Qt header, a GL, GLU or
// EGL header, any other header outside the tree, or nothing.
enum class Kind { Tree, Qt, GL, System, Unresolved };
struct Target {
    Kind kind;
    std::string path;  // inside the tree for Kind::Tree, else the name as written
};

// An include line's name and its delimiters ('"' or '<'), or nothing when the line is no include;
// an include of anything else (a macro) gives the delimiter '?'.
const std::regex kInclude(R"re(^\s*#\s*include\s*(?:"([^"]*)"|<([^>]*)>|(.*)))re");

// What an existing file is: a file of the tree, a Qt header (under Qt's headers), a GL, GLU, GLES or
// EGL header (or the platform types they share), or another header of the system.
Target Classify(const fs::path& existing, const std::string& name)
{
    const fs::path file = fs::weakly_canonical(existing);
    const auto under = [&file](const fs::path& folder) {
        const fs::path relative = file.lexically_relative(fs::weakly_canonical(folder));
        return !relative.empty() && *relative.begin() != "..";
    };
    if (under(VELKOR_SOURCE_DIR))
        return {Kind::Tree, file.lexically_relative(fs::weakly_canonical(VELKOR_SOURCE_DIR)).string()};
    if (under(VELKOR_QT_HEADERS))
        return {Kind::Qt, name};
    for (const char* gl : {"GL", "GLES", "GLES2", "GLES3", "EGL", "KHR"})
        if (under(fs::path("/usr/include") / gl) || under(fs::path("/usr/include") / VELKOR_MULTIARCH / gl))
            return {Kind::GL, name};
    return {Kind::System, name};
}

// The file an include names, looked for as the compiler does: for "name" in the including file's
// own folder first, then in the tree's root (every target's include path), Qt's headers' root and
// each Qt module's folder (<QtCore/QString>, <QString>, <qglobal.h>) and the system's folders; for
// <name> the same without the file's folder. A name found nowhere is a system header when it is
// in angle brackets (the compiler's own), and names no file when it is in quotes.
Target Resolve(const std::string& file, const std::string& name, bool quoted)
{
    const fs::path root = VELKOR_SOURCE_DIR, qt = VELKOR_QT_HEADERS, asWritten(name);
    std::vector<fs::path> candidates;
    if (asWritten.is_absolute()) {
        candidates.push_back(asWritten);
    } else {
        if (quoted)
            candidates.push_back(root / fs::path(file).parent_path() / asWritten);
        candidates.push_back(root / asWritten);
        candidates.push_back(qt / asWritten);
        for (const auto& module : fs::directory_iterator(qt))
            if (module.is_directory())
                candidates.push_back(module.path() / asWritten);
        candidates.push_back(fs::path("/usr/include") / VELKOR_MULTIARCH / asWritten);
        candidates.push_back(fs::path("/usr/include") / asWritten);
    }
    for (const fs::path& candidate : candidates)
        if (fs::is_regular_file(candidate))
            return Classify(candidate, name);
    return {quoted ? Kind::Unresolved : Kind::System, name};
}

// Every include of a file with its line number; an include of something that is not a name in
// quotes or angle brackets comes back with kind Unresolved and the line as its path.
struct Include {
    int line;
    Target target;
};
std::vector<Include> IncludesOf(const std::string& file)
{
    std::vector<Include> found;
    std::ifstream in(fs::path(VELKOR_SOURCE_DIR) / file);
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
        std::smatch m;
        if (!std::regex_search(line, m, kInclude))
            continue;
        if (m[3].matched)
            found.push_back({n, {Kind::Unresolved, line}});
        else
            found.push_back({n, Resolve(file, m[1].matched ? m[1].str() : m[2].str(), m[1].matched)});
    }
    return found;
}
}  // namespace

TEST(Layering, EveryProjectIncludeFollowsAnArrow)
{
    const std::vector<std::string> files = Sources();
    ASSERT_GT(files.size(), 100u);
    for (const std::string& file : files) {
        ASSERT_FALSE(FolderOf(file).empty()) << file << " lies in no folder of the layering table";
        std::string why;
        for (const Include& i : IncludesOf(file)) {
            EXPECT_NE(i.target.kind, Kind::Unresolved)
                << file << ":" << i.line << ": includes " << i.target.path << ", which names no file";
            if (i.target.kind == Kind::Tree) {
                EXPECT_TRUE(MayInclude(file, i.target.path, &why)) << file << ":" << i.line << ": " << why;
            }
        }
    }
}

TEST(Layering, OnlyTheirFoldersIncludeQtAndGL)
{
    for (const std::string& file : Sources()) {
        const Folder& rule = FolderRule(FolderOf(file));
        const bool qt = rule.qt || rule.qtFiles.count(fs::path(file).filename().string());
        for (const Include& i : IncludesOf(file)) {
            EXPECT_FALSE(!qt && i.target.kind == Kind::Qt) << file << ":" << i.line << ": Qt's " << i.target.path;
            EXPECT_FALSE(!rule.gl && i.target.kind == Kind::GL) << file << ":" << i.line << ": " << i.target.path;
        }
    }
}

// Includes in every spelling resolve to what the compiler would read.
TEST(Layering, IncludesResolveToTheFilesTheyName)
{
    const struct {
        const char* file;
        const char* name;
        bool quoted;
        Kind kind;
        const char* path;  // for a file of the tree
    } cases[] = {
        {"engine/input.cpp", "../render/scene.h", true, Kind::Tree, "render/scene.h"},
        {"engine/input.cpp", "input.h", true, Kind::Tree, "engine/input.h"},
        {"engine/input.cpp", "render/scene.h", true, Kind::Tree, "render/scene.h"},
        {"engine/input.cpp", "render/scene.h", false, Kind::Tree, "render/scene.h"},
        {"engine/input.cpp", "./../engine/../render/./scene.h", true, Kind::Tree, "render/scene.h"},
        {"platform/qt/qt_backend.cpp", "../wnd.h", true, Kind::Tree, "platform/wnd.h"},
        {"engine/input.cpp", "QString", false, Kind::Qt, ""},
        {"engine/input.cpp", "QtCore/QString", false, Kind::Qt, ""},
        {"engine/input.cpp", "qglobal.h", false, Kind::Qt, ""},
        {"engine/input.cpp", "QtGui", false, Kind::Qt, ""},
        {"engine/input.cpp", "QPainter", true, Kind::Qt, ""},
        {"engine/input.cpp", "GL/gl.h", false, Kind::GL, ""},
        {"engine/input.cpp", "GL/glu.h", true, Kind::GL, ""},
        {"engine/input.cpp", "EGL/egl.h", false, Kind::GL, ""},
        {"engine/input.cpp", "/usr/include/GL/gl.h", false, Kind::GL, ""},
        {"engine/input.cpp", "vector", false, Kind::System, ""},
        {"engine/input.cpp", "png.h", false, Kind::System, ""},
        {"engine/input.cpp", "no_such_header.h", true, Kind::Unresolved, ""},
    };
    for (const auto& c : cases) {
        const Target t = Resolve(c.file, c.name, c.quoted);
        EXPECT_EQ(t.kind, c.kind) << c.file << " includes " << c.name;
        if (c.kind == Kind::Tree) {
            EXPECT_EQ(t.path, c.path) << c.file << " includes " << c.name;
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
        {"engine/input.cpp", "tools/render/options/render_options.h", false},
        {"engine/input.cpp", "platform/wnd.h", false},  // past the handle types
        {"engine/input.cpp", "platform/win_types.h", true},
        {"platform/wnd.cpp", "platform/qt/qt_backend.h", false},  // the framework never sees its backend
        {"analysis/chamber_volumes.cpp", "render/scene.h", false},
        {"tools/io/save_file.cpp", "tools/render/soak.h", false},
        {"render/scene.cpp", "tests/support/gl_recorder.h", false},
        {"tools/render/velkor_render.cpp", "offscreen/offscreen_view.h", true},
        {"app/res/menu.cpp", "app/res/resource_ids.h", true},
        {"app/main.cpp", "platform/qt/qt_start.h", true},
        {"app/velkor2_view.cpp", "platform/qt/qt_backend.h", false},  // the view knows only the framework
        {"engine/input.cpp", "base/result.h", true},                  // every folder may use base/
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
