// velkor-render's exports end to end: the files each one writes and nothing else, the refusals and
// failures as one whole line with nothing written, and every export's files held apart from the
// other outputs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/run_program.h"
#include "tests/support/scratch_folder.h"

namespace fs = std::filesystem;

namespace {
class ExportOutputs : public ScratchFolderTest {
protected:
    ExportOutputs() : ScratchFolderTest("velkor-export") {}
    ProgramResult Run(const std::vector<std::string>& args)
    {
        return RunProgram(VELKOR_RENDER, args, {}, m_dir.string());
    }
};

TEST_F(ExportOutputs, EachWritesItsFilesAndNothingElse)
{
    const struct {
        std::vector<std::string> args;
        std::vector<std::string> files;
    } cases[] = {
        {{"--export", "e.stl"}, {"e.stl"}},
        {{"--export", "e.OBJ"}, {"e.OBJ", "e.mtl"}},
        {{"--export", "e.gltf", "--scale", "2"}, {"e.bin", "e.gltf"}},
        {{"--export", "my engine #1.gltf"}, {"my engine #1.bin", "my engine #1.gltf"}},
        {{"--export", "e.glb", "--rotor", "45"}, {"e.glb"}},
        {{"--export-profile", "p.dxf"}, {"p.dxf"}},
        {{"--export-profile", "p.svg", "--design", "16,4,10", "--flank-inset", "0.3"}, {"p.svg"}},
        {{"--export", "e.stl", "--keys", "Z,Q", "--command", "ID_SHOW_EXHAUST"}, {"e.stl"}},
        {{"--export-profile", "p.dxf", "--design", "16,4,10", "--rotor", "20", "--scale", "3"}, {"p.dxf"}},
        // A rotor that cannot hold its ring gear cannot be built, but its profiles can be drawn.
        {{"--export-profile", "p.dxf", "--design", "27.4,5.48,15"}, {"p.dxf"}},
        {{"--export", "d.glb", "--design", "105,15,80", "--flank-inset", "1.5", "--scale", "2"}, {"d.glb"}},
        {{"--export-parts", "parts", "--hide", "housing,center,intake,exhaust"}, {"parts"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args[1]);
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
        const ProgramResult r = Run(c.args);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(Names(m_dir), c.files);
    }
    // The parts hidden above are left out: the plugs, shaft, gears and rotors of both banks.
    EXPECT_EQ(Names(m_dir / "parts").size(), 17u);
}

// A write that fails (here beyond the file-size limit, as on a full disk) leaves the file and its
// companion as an earlier run wrote them: never the new material file beside the old OBJ.
TEST_F(ExportOutputs, AFailedWriteLeavesTheFileAndItsCompanionAsTheyWere)
{
    ProgramResult r = Run({"--export", "e.obj", "--housing-alpha", "0.3"});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string obj = ReadBytes(m_dir / "e.obj"), mtl = ReadBytes(m_dir / "e.mtl");
    ASSERT_GT(obj.size(), 200'000u);
    ProgramSetup small;
    small.cwd = m_dir.string();
    small.limits = {{RLIMIT_FSIZE, 100'000}};  // room for the material file, not for the mesh
    r = RunProgram(VELKOR_RENDER, {"--export", "e.obj", "--rotor", "40"}, small);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(Lines(r.err), std::vector<std::string>{"velkor-render: e.obj: File too large"});
    EXPECT_EQ(ReadBytes(m_dir / "e.obj"), obj);
    EXPECT_EQ(ReadBytes(m_dir / "e.mtl"), mtl);
    EXPECT_EQ(Names(m_dir), (std::vector<std::string>{"e.mtl", "e.obj"}));
}

// A design's parts are its own at its own lengths, though it is drawn at the built-in size: a design of
// twice the built-in engine's figures gives the built-in parts twice as large.
TEST_F(ExportOutputs, ADesignsPartsHaveTheDesignsLengths)
{
    const struct {
        const char *folder, *design, *inset, *recess;
    } designs[] = {{"builtin", "27.4,4,15", "0.405", "127.6"}, {"twice", "54.8,8,30", "0.81", "1020.8"}};
    for (const auto& d : designs) {
        const ProgramResult r = Run({"--design", d.design, "--flank-inset", d.inset, "--recess-volume", d.recess,
                                     "--export-parts", d.folder, "--rotor", "10"});
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.err, "");
    }
    for (const char* part : {"RotorHousing_front.stl", "RotorBody_rear.stl", "EccentricShaft.stl"}) {
        SCOPED_TRACE(part);
        const std::string a = ReadBytes(m_dir / "builtin" / part), b = ReadBytes(m_dir / "twice" / part);
        ASSERT_EQ(a.size(), b.size());
        ASSERT_GT(a.size(), 84u);
        double worst = 0;
        for (size_t facet = 0; facet < (a.size() - 84) / 50; ++facet)
            for (int k = 3; k < 12; ++k) {  // the corners, after the facet's normal
                float x = 0, y = 0;
                std::memcpy(&x, a.data() + 84 + 50 * facet + 4 * k, 4);
                std::memcpy(&y, b.data() + 84 + 50 * facet + 4 * k, 4);
                worst = std::max(worst, std::fabs(2.0 * x - y));
            }
        EXPECT_LT(worst, 2e-4);
    }
}

TEST_F(ExportOutputs, RefusalsAndFailuresAreOneWholeLineAndWriteNothing)
{
    std::ofstream(m_dir / "file") << "a file, not a folder";
    const struct {
        std::vector<std::string> args;
        int status;
        std::string line;
    } cases[] = {
        {{"--export", "e.txt"},
         2,
         "velkor-render: --export: the name must end in .stl .obj .gltf or .glb (in any letter case): e.txt"},
        {{"--export-profile", "p.png"},
         2,
         "velkor-render: --export-profile: the name must end in .dxf or .svg (in any letter case): p.png"},
        {{"--design", "12,4,10", "--export-profile", "p.dxf"},
         2,
         "velkor-render: --design 12,4,10: K = R / e = 3 is not above 3: the epitrochoid has a cusp (K = 3) or loops "
         "(below) and no rotor fits it"},
        {{"--scale", "2", "--out", "a.png"},
         2,
         "velkor-render: --scale: applies only to --report, --plot, --plot-pv, --plot-ports, --plot-torque, "
         "--export, --export-parts or --export-profile"},
        {{"--export", "e.gltf", "--reference", "e.bin"},
         2,
         "velkor-render: --export: e.bin is the same file as --reference e.bin"},
        {{"--export", "e.obj", "--out", "e.png", "--atlas", "e.mtl"},
         2,
         "velkor-render: --export: e.mtl is the same file as --atlas e.mtl"},
        {{"--export", "CenterHousing.stl", "--export-parts", "."},
         2,
         "velkor-render: --export-parts: ./CenterHousing.stl is the same file as --export CenterHousing.stl"},
        {{"--export-parts", "parts", "--export", "parts/RotorBody_rear.stl"},
         2,
         "velkor-render: --export-parts: parts/RotorBody_rear.stl is the same file as --export parts/RotorBody_rear.stl"},
        {{"--strokes", "--export", "e.glb"},
         2,
         "velkor-render: --strokes: applies only to --out, --out-pattern, --reference or --soak"},
        {{"--yaw", "30", "--export-profile", "p.dxf"},
         2,
         "velkor-render: --yaw: applies only to --out, --out-pattern, --reference or --soak"},
        {{"--design", "27.4,5.48,15", "--export", "e.stl"},
         2,
         "velkor-render: --design 27.4,5.48,15: the rotor cannot hold its ring gear: the gear (pitch radius 3e = 16.44) "
         "with its teeth and rim reaches 18.08 from the rotor centre, past the flank's middle at 16.03; K = R / e = 5 "
         "must be at least 5.38 for this flank"},
        {{"--export", "missing/e.gltf"}, 1, "velkor-render: missing/e.bin: No such file or directory"},
        {{"--export-parts", "file"}, 1, "velkor-render: file: Not a directory"},
        {{"--export-profile", "missing/p.svg"}, 1, "velkor-render: missing/p.svg: No such file or directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const ProgramResult r = Run(c.args);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(Lines(r.err), std::vector<std::string>{c.line});
        EXPECT_EQ(Names(m_dir), std::vector<std::string>{"file"});
    }
}
}  // namespace
