// velkor-render's exports as the programs that open such files read them: the Khronos glTF
// validator, Blender's glTF import (headless), admesh on each part's STL, ezdxf's reading and audit
// of the DXF, and librsvg's drawing of the SVG; none of them ours. Each runs on files velkor-render
// has just written into a scratch folder.
#include <gtest/gtest.h>

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "analysis/trochoid.h"
#include "tests/support/run_program.h"
#include "tests/support/scratch_folder.h"

namespace fs = std::filesystem;

namespace {
class ExportCheckers : public ScratchFolderTest {
protected:
    ExportCheckers() : ScratchFolderTest("velkor-export-check") {}
    // velkor-render in the scratch folder; it must succeed and say nothing.
    void Render(const std::vector<std::string>& args)
    {
        const ProgramResult r = RunProgram(VELKOR_RENDER, args, {}, m_dir.string());
        ASSERT_EQ(r.status, 0) << r.err;
        ASSERT_EQ(r.err, "");
    }
    std::string Path(const std::string& name) const { return (m_dir / name).string(); }
};

QJsonObject JsonLine(const std::string& text, const std::string& mark = "")
{
    for (const std::string& line : Lines(text))
        if (line.rfind(mark, 0) == 0)
            return QJsonDocument::fromJson(QByteArray::fromStdString(line.substr(mark.size()))).object();
    return {};
}

// The facets of a binary STL, from its header's count.
long StlFacets(const fs::path& file)
{
    const std::string bytes = ReadBytes(file);
    if (bytes.size() < 84)
        return -1;
    uint32_t count = 0;
    std::memcpy(&count, bytes.data() + 80, 4);
    return count;
}

// The exports' states: the default view, one with the housings hidden, the manifolds translucent,
// millimetres and another rotor angle, and a design of K = 7 at its own lengths.
const struct State {
    const char* name;
    std::vector<std::string> args;
} kStates[] = {
    {"default", {}},
    {"hidden and translucent",
     {"--rotor", "77.25", "--hide", "housing", "--intake-alpha", "0.4", "--exhaust-alpha", "0.6", "--scale", "3.83"}},
    {"a design", {"--design", "105,15,80", "--flank-inset", "1.5", "--rotor", "20", "--scale", "1"}},
};

std::vector<std::string> With(std::vector<std::string> args, const std::vector<std::string>& more)
{
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

TEST_F(ExportCheckers, GltfValidatorFindsNoErrorsAndNoWarnings)
{
    for (const State& s : kStates)
        for (const char* name : {"engine.gltf", "engine.glb", "my engine #1.gltf"}) {
            SCOPED_TRACE(std::string(s.name) + ": " + name);
            Render(With(s.args, {"--export", name}));
            const ProgramResult r = RunProgram(NODE, {VALIDATE_GLTF, Path(name)},
                                               {"NODE_PATH=" EXPORT_CHECKS_NODE_MODULES});
            ASSERT_EQ(r.status, 0) << r.err;
            const QJsonObject issues = JsonLine(r.out);
            ASSERT_TRUE(issues.contains("numErrors")) << r.out;
            EXPECT_EQ(issues["numErrors"].toInt(), 0) << r.out;
            EXPECT_EQ(issues["numWarnings"].toInt(), 0) << r.out;
        }
}

// Blender finds one mesh object per part, named as the part, with as many triangles as the frame
// draws of it (the part files' facets: the frame's own triangles, as tests/export's recorder test
// holds them).
TEST_F(ExportCheckers, BlenderImportsEveryPartWithItsTriangles)
{
    for (const State& s : kStates)
        for (const char* name : {"engine.gltf", "engine.glb"}) {
            SCOPED_TRACE(std::string(s.name) + ": " + name);
            fs::remove_all(m_dir / "parts");
            Render(With(s.args, {"--export", name, "--export-parts", "parts"}));
            std::map<std::string, long> want;
            for (const std::string& file : Names(m_dir / "parts"))
                want[fs::path(file).stem().string()] = StlFacets(m_dir / "parts" / file);
            ASSERT_GE(want.size(), 17u);
            const ProgramResult r = RunProgram(BLENDER,
                                               {"-b", "--factory-startup", "--python-exit-code", "1", "--python",
                                                BLENDER_IMPORT, "--", Path(name)},
                                               {"HOME=" + m_dir.string()});
            ASSERT_EQ(r.status, 0) << r.out << r.err;
            const QJsonObject counts = JsonLine(r.out, "VELKOR-IMPORT ");
            std::map<std::string, long> got;
            for (auto it = counts.begin(); it != counts.end(); ++it)
                got[it.key().toStdString()] = it.value().toInt();
            EXPECT_EQ(got, want);
        }
}

// admesh reads every part; the closed solids report no disconnected facets (so no holes) and no
// degenerate ones. The others are open by their design: the shaft's ends are not capped, the fuel
// rail is open at its inlet, the runners at their mouths on the housing, the rotor body where its
// seal rings and mark sit in it, and the mark is a cone without a base, standing in its pocket.
TEST_F(ExportCheckers, AdmeshFindsTheClosedPartsClosed)
{
    const std::set<std::string> open = {"EccentricShaft", "FuelRail", "IntakeRunners", "RotorBody", "RotorMark"};
    for (const auto& engine :
         {std::vector<std::string>{}, std::vector<std::string>{"--design", "105,15,80", "--flank-inset", "1.5"}}) {
        SCOPED_TRACE(engine.empty() ? "built-in" : "a design");
        fs::remove_all(m_dir / "parts");
        Render(With(engine, {"--export-parts", "parts", "--rotor", "33"}));
        const std::regex disconnected(R"(Total disconnected facets\s*:\s*(\d+))"),
            degenerate(R"(Degenerate facets\s*:\s*(\d+))");
        const std::regex facets(R"(Number of facets\s*:\s*(\d+))");
        const std::vector<std::string> files = Names(m_dir / "parts");
        EXPECT_EQ(files.size(), 24u);
        for (const std::string& file : files) {
            SCOPED_TRACE(file);
            const ProgramResult r = RunProgram(ADMESH, {"--exact", (m_dir / "parts" / file).string()});
            ASSERT_EQ(r.status, 0) << r.err;
            std::smatch m;
            ASSERT_TRUE(std::regex_search(r.out, m, facets)) << r.out;
            EXPECT_EQ(std::stol(m[1]), StlFacets(m_dir / "parts" / file));
            ASSERT_TRUE(std::regex_search(r.out, m, degenerate)) << r.out;
            EXPECT_EQ(m[1], "0");
            ASSERT_TRUE(std::regex_search(r.out, m, disconnected)) << r.out;
            const std::string part = file.substr(0, file.find_first_of("_."));
            if (open.count(part))
                EXPECT_NE(m[1], "0") << "closed now: take it off the list of open parts";
            else
                EXPECT_EQ(m[1], "0");
        }
    }
}

const struct ProfileCase {
    const char* name;
    std::vector<std::string> args;
    double R, e, mm;
} kProfiles[] = {
    {"built-in", {}, 27.4, 4, 1},
    {"design in millimetres",
     {"--design", "105,15,80", "--flank-inset", "1.5", "--scale", "2", "--rotor", "20"},
     105,
     15,
     2},
};

TEST_F(ExportCheckers, EzdxfReadsTheDrawingWithNothingToFixAndTheEpitrochoidOnItsLayer)
{
    for (const ProfileCase& c : kProfiles) {
        SCOPED_TRACE(c.name);
        Render(With(c.args, {"--export-profile", "profile.dxf"}));
        char figures[3][32];
        std::snprintf(figures[0], 32, "%.17g", c.R), std::snprintf(figures[1], 32, "%.17g", c.e);
        std::snprintf(figures[2], 32, "%.17g", c.mm);
        const ProgramResult r = RunProgram(DEBIAN_PYTHON,
                                           {CHECK_DXF, Path("profile.dxf"), figures[0], figures[1], figures[2]});
        ASSERT_EQ(r.status, 0) << r.err;
        const QJsonObject dxf = JsonLine(r.out);
        EXPECT_EQ(dxf["errors"].toInt(-1), 0) << r.out;
        EXPECT_EQ(dxf["fixes"].toInt(-1), 0) << r.out;
        EXPECT_EQ(dxf["insunits"].toInt(), 4) << "millimetres";
        const QJsonArray polylines = dxf["polylines"].toArray();
        const char* layers[] = {"RUNNING_SURFACE", "APEX_PATH", "INNER_ENVELOPE", "ROTOR_FLANK"};
        ASSERT_EQ(polylines.size(), 4);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(polylines[i].toObject()["layer"].toString(), layers[i]);
            EXPECT_TRUE(polylines[i].toObject()["closed"].toBool());
            EXPECT_TRUE(dxf["layers"].toArray().contains(layers[i]));
        }
        EXPECT_LT(dxf["surface_deviation"].toDouble(1), 1e-6);
    }
}

// librsvg draws the SVG at 10 pixels a millimetre: the picture has the drawing's size in mm, and
// the housing's outline (drawn black, over the others) lies on the epitrochoid: every point of the
// curve has black within a pixel and a half, and every black pixel lies within two of the curve.
TEST_F(ExportCheckers, SvgDrawnByLibrsvgHasItsTrueSizeAndTheHousingsOutline)
{
    for (const ProfileCase& c : kProfiles) {
        SCOPED_TRACE(c.name);
        Render(With(c.args, {"--export-profile", "profile.svg"}));
        const std::string svg = ReadBytes(m_dir / "profile.svg");
        std::smatch m;
        ASSERT_TRUE(std::regex_search(
            svg, m,
            std::regex(R"re(width="([^"]+)mm" height="([^"]+)mm" viewBox="([^ ]+) ([^ ]+) ([^ ]+) ([^ ]+)")re")));
        const double width = std::stod(m[1]), height = std::stod(m[2]), left = std::stod(m[3]), top = std::stod(m[4]);
        EXPECT_EQ(std::stod(m[5]), width);
        EXPECT_EQ(std::stod(m[6]), height);
        // The drawing reaches a twentieth beyond the running surface's major semi-axis on each side.
        const double major = c.mm * (c.R + c.e);
        EXPECT_NEAR(width, 2 * major * 1.1, 1e-6 * major);

        const double pxPerMm = 10;
        const ProgramResult r = RunProgram(RSVG_CONVERT, {"-d", "254", "-p", "254", "-b", "white", "-o",
                                                          Path("profile.png"), Path("profile.svg")});
        ASSERT_EQ(r.status, 0) << r.err;
        const QImage image = QImage(QString::fromStdString(Path("profile.png"))).convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(image.isNull());
        EXPECT_NEAR(image.width(), width * pxPerMm, 1);
        EXPECT_NEAR(image.height(), height * pxPerMm, 1);

        const trochoid::Trochoid curve(c.R, c.e);
        const auto pixel = [&](trochoid::Vec2 p) {
            return QPointF((c.mm * p.y - left) * pxPerMm, (-c.mm * p.z - top) * pxPerMm);
        };
        const auto black = [&](int x, int y) {
            if (x < 0 || y < 0 || x >= image.width() || y >= image.height())
                return false;
            const QRgb v = image.pixel(x, y);
            return qRed(v) < 90 && qGreen(v) < 90 && qBlue(v) < 90;
        };
        std::vector<QPointF> onCurve;
        int missed = 0;
        for (int i = 0; i < 2000; ++i) {
            const QPointF at = pixel(curve.At(2 * kPi * i / 2000));
            onCurve.push_back(at);
            bool found = false;
            for (int dy = -1; dy <= 1 && !found; ++dy)
                for (int dx = -1; dx <= 1 && !found; ++dx)
                    found = black(static_cast<int>(at.x()) + dx, static_cast<int>(at.y()) + dy);
            missed += !found;
        }
        EXPECT_EQ(missed, 0);
        int stray = 0, inked = 0;
        for (int y = 0; y < image.height(); y += 2)
            for (int x = 0; x < image.width(); x += 2) {
                if (!black(x, y))
                    continue;
                ++inked;
                // The distance to the curve's chords, which stray from it by far less than a pixel.
                const QPointF p(x + 0.5, y + 0.5);
                double nearest = 1e9;
                for (size_t i = 0; i < onCurve.size(); ++i) {
                    const QPointF a = onCurve[i], ab = onCurve[(i + 1) % onCurve.size()] - a;
                    const double t = std::clamp(QPointF::dotProduct(p - a, ab) / QPointF::dotProduct(ab, ab), 0.0, 1.0);
                    const QPointF d = p - (a + t * ab);
                    nearest = std::min(nearest, std::hypot(d.x(), d.y()));
                }
                stray += nearest > 2;
            }
        EXPECT_GT(inked, 500);
        EXPECT_EQ(stray, 0);
    }
}
}  // namespace
