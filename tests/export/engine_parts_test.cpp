// The exported parts are the frame's: the same parts in the same order with the same triangles
// (the frame's calls read back from the GL call recorder), hidden ones left out, and placed by
// the engine's kinematics (rotor centres on the eccentric's circle, rotors turned by minus the
// rotor angle, the rear bank's parts where the frame puts them).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <stdexcept>
#include <memory>
#include <string>

#include "analysis/rotor_design.h"
#include "export/engine_parts.h"
#include "render/drawn_engine.h"
#include "render/scene.h"
#include "tests/render/recorded_script.h"
#include "tests/support/gl_recorder.h"

namespace {
// Checks EngineParts against two independent sources built from the same ViewState: the calls
// DrawScene leaves in the GL recorder, and positions worked out here from the trochoid's geometry.
// View makes that state from a rotor angle and four show flags, leaving the rest, opacities
// included, at the defaults of a new view. The recorder is shared, so it has to be cleared before
// DrawScene and read before anything else is drawn. For placement, Named picks a part out of the
// list and Farthest measures it against a function giving each vertex's expected place.
std::unique_ptr<ViewState> View(float rho, int housing, int center, int intake, int exhaust)
{
    std::unique_ptr<ViewState> vs = NewViewState();
    vs->m_rotorAngle = rho;
    vs->m_showHousing = housing, vs->m_showCenterHousing = center;
    vs->m_showIntake = intake, vs->m_showExhaust = exhaust;
    return vs;
}

// The part counts start from 24: hiding the housings removes the two rotor housings, the centre
// housing is one part, and the two manifold flags together remove four (plenum, fuel rail,
// runners, exhaust). All of them hidden leaves 24 - 7 = 17.
TEST(EngineParts, AreTheFramesPartsInItsOrderWithItsTriangles)
{
    const struct {
        const char* name;
        float rho;
        int housing, center, intake, exhaust;
        size_t parts;
    } cases[] = {
        {"everything", 0, 1, 1, 1, 1, 24},
        {"housings hidden", 77.25f, 0, 1, 1, 1, 22},
        {"centre housing hidden", 200, 1, 0, 1, 1, 23},
        {"manifolds hidden", 30, 1, 1, 0, 0, 20},
        {"all four hidden", 359, 0, 0, 0, 0, 17},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<ViewState> vs = View(c.rho, c.housing, c.center, c.intake, c.exhaust);
        const std::vector<PlacedPart> parts = EngineParts(*vs);
        EXPECT_EQ(parts.size(), c.parts);

        // Without this the vertex count below would include the calls of the previous case.
        gl_recorder::Clear();
        DrawScene(*vs);
        std::vector<std::string> drawn;
        // Lines starting with "part " name the parts in drawing order; dropping those five
        // characters leaves the text that PartName gives.
        for (const std::string& line : SceneScript())
            if (line.rfind("part ", 0) == 0)
                drawn.push_back(line.substr(5));
        std::vector<std::string> exported;
        size_t corners = 0;
        for (const PlacedPart& p : parts) {
            exported.push_back(PartName(p.id));
            // The frame sends one glVertex3fv for each triangle corner, so three per exported
            // triangle must add up to the recorder's count.
            corners += 3 * p.triangles.size();
            EXPECT_EQ(p.positions.size(), p.normals.size());
        }
        // Comparing the vectors checks the order as well as the names.
        EXPECT_EQ(exported, drawn);
        EXPECT_EQ(corners, static_cast<size_t>(gl_recorder::Count("glVertex3fv")));
    }
}

// A part that exists once per bank gets _front or _rear; a part the engine has once, such as
// EccentricShaft or FuelRail, keeps its bare name. The list is in export order, so moving a part
// in the frame changes it too.
TEST(EngineParts, NamedByPartAndBank)
{
    const std::unique_ptr<ViewState> vs = View(0, 1, 1, 1, 1);
    std::vector<std::string> names;
    for (const PlacedPart& p : EngineParts(*vs))
        names.push_back(p.name);
    const std::vector<std::string> want = {"PlugShell_front",     "PlugInsulator_front",
                                           "PlugTerminal_front",  "PlugElectrode_front",
                                           "PlugShell_rear",      "PlugInsulator_rear",
                                           "PlugTerminal_rear",   "PlugElectrode_rear",
                                           "EccentricShaft",      "StationaryGear_front",
                                           "StationaryGear_rear", "RotorMark_front",
                                           "RotorBody_front",     "RotorSealRings_front",
                                           "RotorMark_rear",      "RotorBody_rear",
                                           "RotorSealRings_rear", "RotorHousing_front",
                                           "RotorHousing_rear",   "CenterHousing",
                                           "IntakePlenum",        "FuelRail",
                                           "IntakeRunners",       "ExhaustManifold"};
    EXPECT_EQ(names, want);
}

// Returns a reference into the caller's vector, which must outlive it. A missing name throws, so
// the test fails there instead of comparing some other part.
const PlacedPart& Named(const std::vector<PlacedPart>& parts, const std::string& name)
{
    for (const PlacedPart& p : parts)
        if (p.name == name)
            return p;
    throw std::runtime_error("no part " + name);
}

// Every position of a part against where the kinematics put its modelled position.
double Farthest(const PlacedPart& placed, PartId id, const std::function<std::array<double, 3>(const float*)>& where)
{
    // The mesh holds the part as modelled, before any placement. Vertex v here is matched with
    // vertex v of the placed part, so the export has to keep the mesh's vertex order.
    const MeshDesc& mesh = DrawnEngine().Mesh(id);
    double farthest = 0;
    for (int v = 0; v < mesh.positionCount; ++v) {
        const std::array<double, 3> want = where(mesh.positions[v]);
        // Takes the largest difference along a single axis, not the straight-line distance: an
        // error of (0.1, 0.1, 0) counts as 0.1.
        for (int k = 0; k < 3; ++k)
            farthest = std::max(farthest, std::fabs(placed.positions[v][k] - want[k]));
    }
    return farthest;
}

// The expected places come from the rotor angle alone, since View sets no shaft angle. At 200 and
// 359.5 three times the angle is more than a full turn, so the shaft's wrapping is covered as
// well.
TEST(EngineParts, PlacedByTheEnginesKinematics)
{
    const trochoid::Trochoid curve(kBuiltinDesign.generatingRadius, kBuiltinDesign.eccentricity);
    for (const float rho : {0.0f, 30.0f, 77.25f, 200.0f, 359.5f}) {
        SCOPED_TRACE("rotor angle " + std::to_string(rho));
        const std::unique_ptr<ViewState> vs = View(rho, 1, 1, 1, 1);
        const std::vector<PlacedPart> parts = EngineParts(*vs);
        // RotorCentre is given rho as it is, in degrees, while Rotated takes radians. Points are
        // split the same way throughout: p[0] runs along the shaft, and p[1] and p[2] are the y
        // and z of the plane the rotor turns in.
        const trochoid::Vec2 centre = curve.RotorCentre(rho);
        // Front rotor: turned by -rho about its centre. Rear rotor: half a turn about Z first, then the
        // same turn, about the opposite centre.
        const auto front = [&](const float* p) {
            const trochoid::Vec2 q = centre + trochoid::Rotated({p[1], p[2]}, Radians(-rho));
            return std::array<double, 3>{p[0], q.y, q.z};
        };
        const auto rear = [&](const float* p) {
            // Half a turn about Z negates x and y and keeps z, and it must come before the turn by
            // -rho. At rho 0 a modelled point (2, 1, 5) lands at x = -2, with (-1, 5) added to the
            // opposite centre.
            const trochoid::Vec2 q = -1 * centre + trochoid::Rotated({-p[1], p[2]}, Radians(-rho));
            return std::array<double, 3>{-p[0], q.y, q.z};
        };
        // The shaft turns three times as fast, the same way; the rear bank's housing lies 23 along -X.
        const auto shaft = [&](const float* p) {
            // The angle is left unwrapped, which gives the same rotation: 200 makes -600 degrees,
            // equal to the -240 of a wrapped shaft angle.
            const trochoid::Vec2 q = trochoid::Rotated({p[1], p[2]}, Radians(-3.0 * rho));
            return std::array<double, 3>{p[0], q.y, q.z};
        };
        // A pure shift, with no half turn as the rear rotor has: a point at x = 5 goes to -18.
        const auto rearBank = [](const float* p) { return std::array<double, 3>{p[0] - 23.0, p[1], p[2]}; };
        // The rear gear is the front one turned half a turn about Z. The rotor angle does not
        // enter, so it must stay put at each angle tested.
        const auto rearGear = [](const float* p) { return std::array<double, 3>{-p[0], -p[1], p[2]}; };
        const struct {
            const char* name;
            PartId id;
            // The lambdas have different types, some with captures and some without; std::function
            // lets them share one table.
            std::function<std::array<double, 3>(const float*)> where;
        } cases[] = {
            {"RotorBody_front", PartId::RotorBody, front},
            {"RotorMark_front", PartId::RotorMark, front},
            {"RotorBody_rear", PartId::RotorBody, rear},
            {"RotorSealRings_rear", PartId::RotorSealRings, rear},
            {"EccentricShaft", PartId::EccentricShaft, shaft},
            {"RotorHousing_rear", PartId::RotorHousing, rearBank},
            {"PlugShell_rear", PartId::PlugShell, rearBank},
            {"StationaryGear_rear", PartId::StationaryGear, rearGear},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            // The margin, in model units, leaves room for rounding only; a part misplaced by 0.001
            // would fail.
            EXPECT_LT(Farthest(Named(parts, c.name), c.id, c.where), 2e-4);
        }
    }
}

// Three different values show which setting each part follows: the centre housing takes the
// housings' opacity, the fuel rail takes the intake's, and the rotor body stays at 1. The
// comparison is exact, so the value must arrive without being recomputed.
TEST(EngineParts, CarryTheFramesOpacities)
{
    std::unique_ptr<ViewState> vs = View(0, 1, 1, 1, 1);
    vs->m_housingAlpha = 0.3f, vs->m_intakeAlpha = 0.5f, vs->m_exhaustAlpha = 0.7f;
    const struct {
        const char* name;
        float opacity;
    } cases[] = {{"RotorHousing_rear", 0.3f}, {"CenterHousing", 0.3f},   {"IntakePlenum", 0.5f},
                 {"FuelRail", 0.5f},          {"ExhaustManifold", 0.7f}, {"RotorBody_front", 1.0f}};
    const std::vector<PlacedPart> parts = EngineParts(*vs);
    for (const auto& c : cases)
        EXPECT_EQ(Named(parts, c.name).opacity, c.opacity) << c.name;
}
}  // namespace
