// A design drives the meshes: the built-in design gives the built-in shape and data bit for bit;
// a rotor that cannot hold its ring gear, or a design past the drawn range, is refused with its
// figures; and over a table of designs (K from the smallest whose gear fits to the largest drawn,
// B/R over the drawn range) the apices ride the running surface, the rotor stays inside it, the gears' pitch circles
// touch, every part keeps the data set's invariants and stays closed where the built-in one is, and the chambers
// measured from the meshes agree with the design's own figures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <string>

#include "analysis/chamber_volumes.h"
#include "analysis/rotor_design.h"
#include "analysis/rotor_kinematics.h"
#include "assets/meshgen/design_shape.h"
#include "assets/meshgen/designed_engine.h"
#include "assets/meshgen/engine_parts.h"

namespace {

using meshgen::DesignedEngine;
using meshgen::EngineShape;

const MeshDesc& PartMesh(const DesignedEngine& engine, PartId id) { return engine.Description().Mesh(id); }

DesignInput DesignOf(double k, double widthOverRadius)
{
    const double R = kGeneratingRadius;
    return {R, R / k, R * widthOverRadius, kBuiltinDesign.flankInset, kBuiltinDesign.recessVolume};
}

TEST(DesignedEngine, TheBuiltinDesignGivesTheBuiltinEngineBitForBit)
{
    const Result<EngineShape> shape = meshgen::ShapeOfDesign(kBuiltinDesign);
    ASSERT_TRUE(shape) << shape.Reason();
    const EngineShape builtin = meshgen::BuiltinShape();
    // Bit for bit: the shapes, dimensions and tubes are compared as bytes.
    // NOLINTBEGIN(bugprone-suspicious-memory-comparison)
    EXPECT_EQ(std::memcmp(&*shape, &builtin, sizeof builtin), 0) << "the shape differs from the built-in one";
    // NOLINTEND(bugprone-suspicious-memory-comparison)

    const auto engine = DesignedEngine::Make(kBuiltinDesign);
    ASSERT_TRUE(engine) << engine.Reason();
    for (int p = 0; p < kPartCount; ++p) {
        const MeshDesc& a = (*engine)->Description().meshes[p];
        const MeshDesc& b = kBuiltinMeshes[p];
        SCOPED_TRACE(PartName(static_cast<PartId>(p)));
        ASSERT_EQ(a.positionCount, b.positionCount);
        ASSERT_EQ(a.triangleCount, b.triangleCount);
        EXPECT_EQ(std::memcmp(a.positions, b.positions, sizeof(float) * 3 * b.positionCount), 0);
        EXPECT_EQ(std::memcmp(a.normals, b.normals, sizeof(float) * 3 * b.positionCount), 0);
        EXPECT_EQ(std::memcmp(a.positionIndices, b.positionIndices, sizeof(int32_t) * 3 * b.triangleCount), 0);
    }
    // The stroke display's dimensions and port tubes come out exactly as the drawing's own figures,
    // so that every picture of the built-in design is the built-in engine's.
    const EngineDescription& d = (*engine)->Description();
    const EngineDescription& e = BuiltinEngine();
    EXPECT_EQ(d.eccentricity, e.eccentricity);
    EXPECT_EQ(d.rearBankOffset, e.rearBankOffset);
    // NOLINTBEGIN(bugprone-suspicious-memory-comparison)
    EXPECT_EQ(std::memcmp(&d.strokes.outline, &e.strokes.outline, sizeof(OutlineDimensions)), 0) << "the outline";
    EXPECT_EQ(std::memcmp(&d.strokes.gas, &e.strokes.gas, sizeof(GasDimensions)), 0) << "the gas";
    EXPECT_EQ(std::memcmp(&d.strokes.spark, &e.strokes.spark, sizeof(SparkDimensions)), 0) << "the flash";
    const FlowTube* tubes[][2] = {{d.strokes.intakeSpray, e.strokes.intakeSpray},
                                  {d.strokes.intakeFlow, e.strokes.intakeFlow},
                                  {d.strokes.exhaustFront, e.strokes.exhaustFront},
                                  {d.strokes.exhaustRear, e.strokes.exhaustRear}};
    for (const auto& t : tubes)
        EXPECT_EQ(std::memcmp(t[0], t[1], sizeof(FlowTube)), 0) << "a port tube";
    // NOLINTEND(bugprone-suspicious-memory-comparison)
}

// The ring gear's pitch radius is 3e whatever the design, the flank's middle about R - 2e less the
// inset: below the limit the design is refused for drawing with both figures, just above it built.
TEST(DesignedEngine, ARotorThatCannotHoldItsRingGearIsRefusedWithBothFigures)
{
    const double limit = SmallestKHoldingRingGear(kGeneratingRadius, kBuiltinDesign.flankInset);
    EXPECT_NEAR(limit, 5.3 * 27.4 / (27.4 - 0.405), 1e-12);
    const auto refused = DesignedEngine::Make(DesignOf(5, 15.0 / 27.4));
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.Reason(),
              "the rotor cannot hold its ring gear: the gear (pitch radius 3e = 16.44) with its teeth and rim reaches "
              "18.08 from the rotor centre, past the flank's middle at 16.03; K = R / e = 5 must be at least 5.38 for "
              "this flank");
    EXPECT_FALSE(DesignedEngine::Make(DesignOf(limit - 0.01, 0.55)));
    const auto fits = DesignedEngine::Make(DesignOf(limit + 0.01, 0.55));
    EXPECT_TRUE(fits) << fits.Reason();
    // A design that cannot exist at all keeps its own reason.
    const auto cusp = DesignedEngine::Make(DesignOf(3, 0.55));
    ASSERT_FALSE(cusp);
    EXPECT_EQ(cusp.Reason().rfind("K = R / e = 3 is not above 3", 0), 0u) << cusp.Reason();
}

// The designs the 3-D engine is built for: K up to 15 and B/R from 0.25 to 2 (the table below builds
// and checks the designs at those bounds); past each, one line naming the figure and the bound. A
// ratio of figures typed at a bound is the bound, though it rounds a unit in the last place past it.
TEST(DesignedEngine, ADesignPastTheDrawnRangeIsRefusedNamingTheFigureAndTheBound)
{
    const struct {
        DesignInput design;
        const char* refused;  // null: built
    } cases[] = {
        {DesignWithBuiltinRotor(27.4, 27.4 / 15.01, 15),
         "K = R / e = 15.01 is above 15, the most the 3-D engine is built for: beyond it the rotor housing's faces "
         "about the plug bores do not mesh (--report and --plot answer for it)"},
        {DesignWithBuiltinRotor(27.4, 0.0274, 15),
         "K = R / e = 1000 is above 15, the most the 3-D engine is built for: beyond it the rotor housing's faces "
         "about the plug bores do not mesh (--report and --plot answer for it)"},
        {DesignWithBuiltinRotor(27.4, 4, 6.8),
         "the width over the generating radius, B / R = 0.2482, is below 0.25, the narrowest the 3-D engine is built "
         "for: narrower, the intake runners do not fit between the ports (--report and --plot answer for it)"},
        {DesignWithBuiltinRotor(27.4, 4.5667, 5.48),
         "the width over the generating radius, B / R = 0.2, is below 0.25, the narrowest the 3-D engine is built "
         "for: narrower, the intake runners do not fit between the ports (--report and --plot answer for it)"},
        {DesignWithBuiltinRotor(27.4, 3, 1000),
         "the width over the generating radius, B / R = 36.5, is above 2, the widest the 3-D engine is drawn: wider, "
         "its ends come nearer the closest camera than the view's near plane and it is seen from inside (--report "
         "and --plot answer for it)"},
        {DesignWithBuiltinRotor(27.4, 4, 54.81),
         "the width over the generating radius, B / R = 2.0004, is above 2, the widest the 3-D engine is drawn: "
         "wider, its ends come nearer the closest camera than the view's near plane and it is seen from inside "
         "(--report and --plot answer for it)"},
        {DesignWithBuiltinRotor(10.5, 0.7, 5), nullptr},  // K = 15.000000000000002 as computed
        {DesignWithBuiltinRotor(27.4, 4, 6.85), nullptr},
        {DesignWithBuiltinRotor(27.4, 4, 54.8), nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refused ? c.refused : "built");
        const auto made = DesignedEngine::Make(c.design);
        if (c.refused) {
            ASSERT_FALSE(made);
            EXPECT_EQ(made.Reason(), c.refused);
        } else {
            EXPECT_TRUE(made) << made.Reason();
        }
    }
}

// Whether every directed edge of the mesh, its positions welded, has its reverse: a closed surface.
bool Closed(const MeshDesc& m)
{
    meshgen::Mesh copy;
    for (int i = 0; i < m.positionCount; ++i)
        copy.positions.push_back({m.positions[i][0], m.positions[i][1], m.positions[i][2]});
    const std::vector<int> weld = meshgen::WeldedPositions(copy, meshgen::kWeldDistance);
    std::map<std::pair<int, int>, int> edges;
    for (int t = 0; t < m.triangleCount; ++t)
        for (int c = 0; c < 3; ++c)
            ++edges[{weld[m.positionIndices[t][c]], weld[m.positionIndices[t][(c + 1) % 3]]}];
    for (const auto& [edge, count] : edges) {
        const auto back = edges.find({edge.second, edge.first});
        if (back == edges.end() || back->second != count)
            return false;
    }
    return true;
}

// The running surface's distance from the shaft axis along a direction (it is star-shaped for K > 3).
double SurfaceRadiusAt(double R, double e, double angle)
{
    double lo = angle - 1, hi = angle + 1;  // the housing parameter lies within a radian of the direction
    for (int i = 0; i < 80; ++i) {
        const double mid = (lo + hi) / 2;
        const PlanePoint p = TrochoidPoint(R, e, mid);
        (std::remainder(std::atan2(p.z, p.y) - angle, 2 * kPi) < 0 ? lo : hi) = mid;
    }
    const PlanePoint p = TrochoidPoint(R, e, (lo + hi) / 2);
    return std::hypot(p.y, p.z);
}

// A rotor-local point of the front rotor at rotor angle rho (degrees), as the scene places it.
PlanePoint Placed(double eccentricity, double y, double z, double rho)
{
    const PlanePoint c = RotorCentre(eccentricity, rho);
    const double a = Radians(-rho);
    return {c.y + std::cos(a) * y - std::sin(a) * z, c.z + std::sin(a) * y + std::cos(a) * z};
}

double Swing(const ChamberVolumes& v, double* smallest)
{
    double lo = 1e300, hi = -1e300;
    for (int shaft = 0; shaft <= 1080; shaft += 2) {
        const double vol = v.Volume(0, shaft / 3.0);
        lo = std::min(lo, vol);
        hi = std::max(hi, vol);
    }
    *smallest = lo;
    return hi - lo;
}

TEST(DesignedEngine, EveryDesignOfTheTableRidesItsSurfaceMeshesItsGearsAndHoldsItsChambers)
{
    const double smallestK = SmallestKHoldingRingGear(kGeneratingRadius, kBuiltinDesign.flankInset) + 0.01;
    const double ks[] = {smallestK, 6.0, 6.85, 8.0, 10.0, meshgen::kMaxDrawnK};
    const double widths[] = {meshgen::kMinDrawnWidthRatio, 0.3, 0.55, 1.0, meshgen::kMaxDrawnWidthRatio};
    bool builtinClosed[kPartCount];
    for (int p = 0; p < kPartCount; ++p)
        builtinClosed[p] = Closed(kBuiltinMeshes[p]);

    for (double k : ks) {
        for (double w : widths) {
            const DesignInput design = DesignOf(k, w);
            SCOPED_TRACE("K " + std::to_string(k) + ", B/R " + std::to_string(w));
            const auto made = DesignedEngine::Make(design);
            ASSERT_TRUE(made) << made.Reason();
            const DesignedEngine& engine = **made;
            const EngineShape& shape = engine.Shape();
            const double R = shape.generatingRadius, e = shape.eccentricity, tolerance = 1e-3 * R;

            for (int p = 0; p < kPartCount; ++p)
                if (builtinClosed[p]) {
                    EXPECT_TRUE(Closed(PartMesh(engine, static_cast<PartId>(p)))) << PartName(static_cast<PartId>(p));
                }

            // Apex tips: the middle of each apex seal's top, at the generating radius on the apex's
            // line; the flank vertices (all but the seals, whose flat tops lean with the surface)
            // stay inside the running surface.
            const MeshDesc& rotor = PartMesh(engine, PartId::RotorBody);
            std::vector<PlanePoint> flank;
            for (int i = 0; i < rotor.positionCount; ++i) {
                const float* q = rotor.positions[i];
                const double r = std::hypot(double{q[1]}, double{q[2]});
                const double apexward = std::fmod(std::atan2(q[2], q[1]) * 180 / kPi + 360 + 60, 120.0) - 60;
                const bool seal = r > R - 1.5 && std::fabs(r * std::sin(Radians(apexward))) < 0.2;
                if (!seal && std::fabs(q[0] - shape.bankNear) < 1e-4)
                    flank.push_back({q[1], q[2]});
            }
            ASSERT_GT(flank.size(), 50u);
            double worstTip = 0, worstOut = -1e9;
            for (int deg = 0; deg < 360; ++deg) {
                for (int apex = 0; apex < 3; ++apex) {
                    const PlanePoint tip = Placed(e, R * std::cos(Radians(120.0 * apex)),
                                                  R * std::sin(Radians(120.0 * apex)), deg);
                    const PlanePoint on = TrochoidPoint(R, e, Radians(ApexAngle(apex, deg)));
                    worstTip = std::max(worstTip, std::hypot(tip.y - on.y, tip.z - on.z));
                }
                if (deg % 3 != 0)
                    continue;
                for (const PlanePoint& q : flank) {
                    const PlanePoint p = Placed(e, q.y, q.z, deg);
                    worstOut = std::max(worstOut, std::hypot(p.y, p.z) - SurfaceRadiusAt(R, e, std::atan2(p.z, p.y)));
                }
            }
            EXPECT_LT(worstTip, tolerance);
            EXPECT_LT(worstOut, tolerance);
            // The apex seal tops are where the apex runs: the mesh's seal at the generating radius.
            double sealTop = 0;
            for (int i = 0; i < rotor.positionCount; ++i)
                sealTop = std::max(sealTop, std::hypot(double{rotor.positions[i][1]}, double{rotor.positions[i][2]}));
            EXPECT_NEAR(sealTop, std::hypot(R, 0.155), tolerance);

            // Pitch circles: the middle of each gear's teeth, the rotor's 3e about its centre and the
            // fixed one's 2e about the axis, touch when the centres stand e apart.
            // Each gear's tooth loop in the bank's outer face: tips and roots 0.1e either side of it.
            const auto toothMiddle = [&](const MeshDesc& m, double r0, double r1) {
                double lo = 1e9, hi = 0;
                for (int i = 0; i < m.positionCount; ++i) {
                    const float* q = m.positions[i];
                    const double r = std::hypot(double{q[1]}, double{q[2]});
                    if (std::fabs(q[0] - shape.bankFar) < 1e-4 && r > r0 && r < r1) {
                        lo = std::min(lo, r);
                        hi = std::max(hi, r);
                    }
                }
                return (lo + hi) / 2;
            };
            const double ringPitch = toothMiddle(rotor, 2.85 * e, 3.12 * e);
            const double fixedPitch = toothMiddle(PartMesh(engine, PartId::StationaryGear), 1.85 * e, 2.15 * e);
            EXPECT_NEAR(ringPitch, 3 * e, tolerance);
            EXPECT_NEAR(ringPitch - fixedPitch, e, tolerance);

            // The chambers from the meshes (the plugs seated in their bores) against the design's
            // figures at the drawn size.
            const auto measured = ChamberVolumes::Measure(PartMesh(engine, PartId::RotorHousing),
                                                          {&PartMesh(engine, PartId::PlugShell),
                                                           &PartMesh(engine, PartId::PlugElectrode)},
                                                          rotor);
            ASSERT_TRUE(measured) << measured.Reason();
            const double s = meshgen::ViewScale(design);
            const auto drawn = RotorDesign::Make({design.generatingRadius * s, design.eccentricity * s,
                                                  design.width * s, design.flankInset * s,
                                                  design.recessVolume * s * s * s});
            ASSERT_TRUE(drawn) << drawn.Reason();
            double smallest = 0;
            const double swing = Swing(*measured, &smallest);
            EXPECT_NEAR(swing, drawn->Figures().displacement, 0.005 * swing);
            const double atOverlap = measured->Volume(0, 90);
            EXPECT_NEAR(atOverlap, drawn->Volume(0, 90, Profile::Flank), 0.01 * atOverlap);
        }
    }
}

}  // namespace
