// The rotor group: the mark cone, the rotor body with its seals, bore and internal gear, and the
// grooved seal rings of both faces. Built about the rotor's own centre on the X axis, front-bank
// place (faces at X = 4 and 19); the scene turns and carries them. Relies on shapes and
// rotor_outline; the ring and mark polygons here must match the holes cut in the body.
#include <algorithm>

#include "assets/meshgen/parts.h"
#include "assets/meshgen/rotor_outline.h"
#include "assets/meshgen/shapes.h"

namespace meshgen {
namespace {

constexpr int kRingSides = 21;
// The built-in radii of the seal rings and their groove; on another shape they keep their places
// between the gear's roots and the flank's middle (see Radii).
constexpr double kRingInner = 14.0, kRingOuter = 15.5;
constexpr double kGrooveInner = 14.5, kGrooveOuter = 15.0, kGrooveDepth = 0.5, kRingDepth = 1.0;
// The two faces' rings are turned against each other by a part of a side, so that one ring has
// a corner at +Z and +Y sides, the other a corner close to -Y.
constexpr double kRingStartFar = 90.0;    // ring on the far face
constexpr double kRingStartNear = 181.9;  // ring on the near face

constexpr int kMarkSides = 21;
const Vec2 kMarkCentre{20.0, 0.0};
constexpr double kMarkRadius = 1.0, kMarkStartDeg = 180.0;

constexpr double kSealProud = 0.3;
constexpr double kApexSealWidth = 0.31, kApexSealDepth = 1.4;
constexpr double kCornerSealRadius = 0.6, kCornerSealInset = 1.5;
constexpr double kSideSealInset = 1.1, kSideSealWidth = 0.35;

// Built-in radii of the bore and the internal gear, scaled with the eccentricity on another shape.
constexpr double kBoreRadius = 11.0, kGearStart = 13.5;
constexpr int kGearTeeth = 60;
constexpr double kGearTipRadius = 11.6, kGearRootRadius = 12.4;
constexpr double kGearPhaseDeg = 3.0;  // gaps at 0, 6, 12, ... : a gap meets the fixed gear's tooth
constexpr double kBuiltinFlankMiddle = 18.995;

// The rotor's radii on a shape: the gear and bore scale with the eccentricity (pitch radius 3e),
// the seal rings keep their fractions of the band between the gear's roots and the flank middle.
struct Radii {
    double bore, gearTip, gearRoot, ringInner, ringOuter, grooveInner, grooveOuter;
    explicit Radii(const EngineShape& shape)
    {
        const double g = shape.GearScale();
        bore = kBoreRadius * g;
        gearTip = kGearTipRadius * g;
        gearRoot = kGearRootRadius * g;
        const double band = (shape.flankMiddle - gearRoot) / (kBuiltinFlankMiddle - kGearRootRadius);
        auto inBand = [&](double r) { return gearRoot + (r - kGearRootRadius) * band; };
        ringInner = inBand(kRingInner);
        ringOuter = inBand(kRingOuter);
        grooveInner = inBand(kGrooveInner);
        grooveOuter = inBand(kGrooveOuter);
    }
};

// The recess along the rotor: built-in from X = 6.5 to 16.5 with edges of 1.2, stretched with the
// bank's width on another shape.
constexpr double kRecessX0 = 6.5, kRecessX1 = 16.5, kRecessEdgeX = 1.2;
struct RecessPlace {
    double x0, x1, edge, depth;
    explicit RecessPlace(const EngineShape& shape)
        : x0(shape.BankX(kRecessX0)), x1(shape.BankX(kRecessX1)),
          edge(kRecessEdgeX * (shape.Width() / (EngineShape::kBuiltinBankFar - EngineShape::kBuiltinBankNear))),
          depth(shape.recessDepth)
    {}
};

// Flank columns in the flank parameter s (-1 and 1 at the apices). A flank is an arc of radius
// about 56, so any of these steps stays within 0.01 of it; the steps are what keeps the moving
// highlights smooth: 0.05 (1.3 degrees of normal) beside the recess and across its edges
// (|s| 0.35 to 0.5), 0.058 across its floor. s = 0 meets the flank middle.
std::vector<double> FlankColumns()
{
    std::vector<double> s;
    for (int j = 0; j < 10; ++j)
        s.push_back(-1.0 + 0.05 * j);  // side, to -0.55
    for (int j = 0; j < 3; ++j)
        s.push_back(-0.5 + 0.05 * j);  // recess edge, to -0.4
    for (int j = 0; j < 12; ++j)
        s.push_back(-0.35 + 0.7 * j / 12);  // recess floor, to 0.29
    for (int j = 0; j < 3; ++j)
        s.push_back(0.35 + 0.05 * j);  // recess edge, to 0.45
    for (int j = 0; j <= 10; ++j)
        s.push_back(0.5 + 0.05 * j);  // side, to the apex
    return s;
}
constexpr double kRecessHalfSpan = 0.5, kRecessEdge = 0.15;  // in flank parameter s

double SmoothStep(double t)
{
    t = std::clamp(t, 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// Depth of the combustion recess below the flank at flank parameter s and axial position x.
double RecessDepth(const RecessPlace& r, double s, double x)
{
    const double across = SmoothStep((kRecessHalfSpan - std::fabs(s)) / kRecessEdge);
    const double along = SmoothStep((x - r.x0) / r.edge) * SmoothStep((r.x1 - x) / r.edge);
    return r.depth * across * along;
}

std::vector<Vec2> Outline(const EngineShape& shape)
{
    const std::vector<double> columns = FlankColumns();
    std::vector<Vec2> loop;
    for (int k = 0; k < 3; ++k) {
        const Flank f = RotorFlank(shape, k);
        for (size_t j = 0; j + 1 < columns.size(); ++j)
            loop.push_back(f.At(columns[j]));
    }
    return loop;
}

// One flank: columns along the arc; across the rotor, rows at the recess's edges where the
// recess is (|s| up to 0.5) and only the two face edges beside it, where the flank is straight
// across. The last recess column (at |s| = 0.5, where the recess has no depth) meets the first
// side column in a fan, so no vertex of one lies on an edge of the other.
void AddFlank(Mesh& mesh, const EngineShape& shape, int k)
{
    const Flank f = RotorFlank(shape, k);
    const RecessPlace r(shape);
    const std::vector<double> recessRows = {shape.bankNear, r.x0,          r.x0 + r.edge / 3,     r.x0 + 2 * r.edge / 3,
                                            r.x0 + r.edge,  r.x1 - r.edge, r.x1 - 2 * r.edge / 3, r.x1 - r.edge / 3,
                                            r.x1,           shape.bankFar};
    const std::vector<double> sideRows = {shape.bankNear, shape.bankFar};
    auto surface = [&](double s, double x) { return AtX(x, f.At(s, RecessDepth(r, s, x))); };
    // A column's vertices from the near face to the far one.
    auto column = [&](double s) {
        const std::vector<double>& rows = std::fabs(s) < kRecessHalfSpan + 1e-9 ? recessRows : sideRows;
        std::vector<int> ids;
        for (double x : rows) {
            const double h = 1e-4;
            const Vec3 ds = surface(std::min(s + h, 1.0), x) - surface(std::max(s - h, -1.0), x);
            const Vec3 dx = surface(s, x + h) - surface(s, x - h);
            Vec3 n = Cross(ds, dx);
            if (Dot(n, AtX(0, f.OutwardAt(s))) < 0)
                n = -n;
            ids.push_back(mesh.Add(surface(s, x), n));
        }
        return ids;
    };
    const std::vector<double> columns = FlankColumns();
    std::vector<int> prev = column(columns[0]);
    for (size_t j = 1; j < columns.size(); ++j) {
        const std::vector<int> next = column(columns[j]);
        if (prev.size() == next.size()) {
            for (size_t i = 0; i + 1 < prev.size(); ++i)
                mesh.Quad(prev[i], next[i], next[i + 1], prev[i + 1]);
        } else {
            // Fan between the recess's outer column and a side column: the long column's edges
            // each make a triangle with the nearer end of the short one, and one triangle
            // crosses in the middle.
            const std::vector<int>& many = prev.size() > next.size() ? prev : next;
            const std::vector<int>& two = prev.size() > next.size() ? next : prev;
            const size_t half = many.size() / 2;
            for (size_t i = 0; i + 1 < many.size(); ++i)
                mesh.Triangle(many[i], many[i + 1], i < half ? two[0] : two[1]);
            mesh.Triangle(many[half], two[1], two[0]);
        }
        prev = next;
    }
}

// A seal part standing proud of a face: its plan outline raised from the face by kSealProud.
void AddProud(Mesh& mesh, const EngineShape& shape, const std::vector<Vec2>& plan, bool farFace)
{
    const Frame plane = CrossSection(0);
    const double near = shape.bankNear, far = shape.bankFar;
    if (farFace) {
        LoopWall(mesh, plane, plan, far, far + kSealProud, true);
        FlatFace(mesh, plane, {plan}, far + kSealProud, true);
    } else {
        LoopWall(mesh, plane, plan, near - kSealProud, near, true);
        FlatFace(mesh, plane, {plan}, near - kSealProud, false);
    }
}

void AddSeals(Mesh& mesh, const EngineShape& shape)
{
    const double R = shape.generatingRadius, near = shape.bankNear, far = shape.bankFar;
    const Frame plane = CrossSection(0);
    for (int k = 0; k < 3; ++k) {
        // Apex seal: a strip along the whole rotor, its top at the generating radius.
        const Vec2 out = Dir(120.0 * k), side = Perp(out);
        const double top = R, bottom = R - kApexSealDepth;
        const double w = kApexSealWidth / 2;
        const std::vector<Vec2> apex = {out * bottom - side * w, out * top - side * w, out * top + side * w,
                                        out * bottom + side * w};
        LoopWall(mesh, plane, apex, near - kSealProud, far + kSealProud, true);
        FlatFace(mesh, plane, {apex}, near - kSealProud, false);
        FlatFace(mesh, plane, {apex}, far + kSealProud, true);
        // Corner seals on both faces where the apex and side seals meet.
        const Vec2 corner = out * (R - kCornerSealInset);
        AddProud(mesh, shape, CircleLoop(corner, kCornerSealRadius, 8), true);
        AddProud(mesh, shape, CircleLoop(corner, kCornerSealRadius, 8), false);
        // Side seals: thin arcs along the flank, inset from its edge, ending at the corner seals.
        const Flank f = RotorFlank(shape, k);
        const double inner = f.radius - kSideSealInset - kSideSealWidth, outer = f.radius - kSideSealInset;
        auto sAt = [&](Vec2 p) {
            const Vec2 d = p - f.centre;
            return std::remainder(Degrees(std::atan2(d.y, d.x)) - f.middleDeg, 360.0) / f.halfDeg;
        };
        const Vec2 cornerNext = Dir(120.0 * (k + 1)) * (R - kCornerSealInset);
        const double margin = kCornerSealRadius * 0.8 / (outer * Radians(f.halfDeg));
        const double s0 = sAt(corner) + margin, s1 = sAt(cornerNext) - margin;
        std::vector<Vec2> strip;
        const int steps = 10;  // 4.5 degrees of the flank's arc each, within 0.05 of it
        for (int j = 0; j <= steps; ++j)
            strip.push_back(f.centre + Dir(f.middleDeg + (s0 + (s1 - s0) * j / steps) * f.halfDeg) * outer);
        for (int j = steps; j >= 0; --j)
            strip.push_back(f.centre + Dir(f.middleDeg + (s0 + (s1 - s0) * j / steps) * f.halfDeg) * inner);
        AddProud(mesh, shape, strip, true);
        AddProud(mesh, shape, strip, false);
    }
}

}  // namespace

// RotorBody: the rotor about its own centre on the X axis, faces at X = 4 and 19.
// - Outline: apices at radius 27.4 at 0, 120 and 240 degrees (the first at +Y); circular flanks
//   reaching 18.995 at 60, 180 and 300 degrees, which clears the epitrochoid running surface at
//   every rotor angle. Each flank carries a smooth combustion recess 0.7 deep in its middle.
// - Seals, 0.3 proud of both faces (X 3.7 and 19.3): apex strips 0.31 wide along the whole
//   rotor (their outer corners give the Z extent of +-23.807), corner seals and arc side seals.
// - Faces: X = 4 looks to -X, X = 19 to +X. Each has an open 21-sided channel (radius 14 to 15.5)
//   filled by RotorSealRings; the X = 19 face has a 21-sided pocket (radius 1, 1 deep) at
//   (y, z) = (20, 0) holding RotorMark.
// - Bore of radius 11 from X = 4 to 13.5 carrying the shaft lobe; internal gear of 60 teeth
//   (tips 11.6, roots 12.4, gaps at multiples of 6 degrees) from X = 13.5 to 19, in mesh with
//   the stationary gear.
// Sharp edges (face rims, apices, seal edges, tooth corners) have split normals; flanks, bore and
// pocket wall are smooth. Corners run counter-clockwise seen from outside.
Mesh BuildRotorBody(const EngineShape& shape)
{
    Mesh mesh;
    for (int k = 0; k < 3; ++k)
        AddFlank(mesh, shape, k);
    const Frame plane = CrossSection(0);
    const Radii r(shape);
    const double near = shape.bankNear, far = shape.bankFar, gearStart = shape.BankX(kGearStart);
    const std::vector<Vec2> outline = Outline(shape);
    const auto gear = GearLoop(kGearTeeth, r.gearRoot, r.gearTip, kGearPhaseDeg);
    const auto bore = CircleLoop({0, 0}, r.bore, 36);
    const auto mark = CircleLoop(kMarkCentre, kMarkRadius, kMarkSides, kMarkStartDeg);
    FlatFace(mesh, plane, {outline, CircleLoop({0, 0}, r.ringOuter, kRingSides, kRingStartFar), mark}, far, true);
    FlatFace(mesh, plane, {CircleLoop({0, 0}, r.ringInner, kRingSides, kRingStartFar), gear}, far, true);
    FlatFace(mesh, plane, {outline, CircleLoop({0, 0}, r.ringOuter, kRingSides, kRingStartNear)}, near, false);
    FlatFace(mesh, plane, {CircleLoop({0, 0}, r.ringInner, kRingSides, kRingStartNear), bore}, near, false);
    LoopWall(mesh, plane, mark, far - 1.0, far, false);
    LoopWall(mesh, plane, bore, near, gearStart, false);
    LoopWall(mesh, plane, gear, gearStart, far, false, 35);
    FlatFace(mesh, plane, {gear, bore}, gearStart, true);
    AddSeals(mesh, shape);
    mesh.Compact();
    return mesh;
}

// RotorMark: a cone of radius 1 and height 1 with 21 sides and no base, axis parallel to X,
// base at X = 18 centred on (y, z) = (20, 0), tip at X = 19: it fills the rotor's mark pocket,
// its tip flush with the X = 19 face, on the line to the apex at +Y. Base corners at 180 +
// k * 360 / 21 degrees about its axis; smooth normals at 45 degrees to the axis, the tip split
// per side. Counter-clockwise seen from outside (from +X).
Mesh BuildRotorMark(const EngineShape& shape)
{
    const double far = shape.bankFar;
    Mesh mesh;
    const double step = 360.0 / kMarkSides;
    for (int j = 0; j < kMarkSides; ++j) {
        const double a0 = kMarkStartDeg + step * j, a1 = a0 + step, am = a0 + step / 2;
        auto normal = [](double deg) { return AtX(1.0, Dir(deg)); };  // radial + axial, 45 degrees
        const int b0 = mesh.Add(AtX(far - 1.0, kMarkCentre + Dir(a0) * kMarkRadius), normal(a0));
        const int b1 = mesh.Add(AtX(far - 1.0, kMarkCentre + Dir(a1) * kMarkRadius), normal(a1));
        const int tip = mesh.Add(AtX(far, kMarkCentre), normal(am));
        mesh.Triangle(b0, b1, tip);
    }
    return mesh;
}

// RotorSealRings: one grooved ring in each face of the rotor, concentric with it: 21-sided,
// radius 14 to 15.5, reaching 1 into the rotor (X 4..5 and 18..19), its top flush with the face
// and a groove between radius 14.5 and 15, 0.5 deep. The rings' corners start at 181.9 degrees
// (X = 4 face) and 90 degrees (X = 19 face), matching the rotor's channels. Closed solids:
// each face and wall has its own normals; counter-clockwise seen from outside.
Mesh BuildRotorSealRings(const EngineShape& shape)
{
    Mesh mesh;
    const Radii r(shape);

    // Cross-section from the ring's top face (depth 0) inwards, run so that the outside lies to
    // the left in (along the axis, radius) coordinates for the X = 4 ring.
    const struct {
        double depth, radius;
    } section[] = {{0, r.ringInner},   {0, r.grooveInner}, {kGrooveDepth, r.grooveInner}, {kGrooveDepth, r.grooveOuter},
                   {0, r.grooveOuter}, {0, r.ringOuter},   {kRingDepth, r.ringOuter},     {kRingDepth, r.ringInner},
                   {0, r.ringInner}};
    std::vector<ProfilePoint> near, far;
    for (const auto& p : section) {
        near.push_back({shape.bankNear + p.depth, p.radius});
        far.push_back({shape.bankFar - p.depth, p.radius});
    }
    std::reverse(far.begin(), far.end());  // mirrored in X, so run the other way round
    Lathe(mesh, AxisAlongX(), near, kRingSides, kRingStartNear);
    Lathe(mesh, AxisAlongX(), far, kRingSides, kRingStartFar);
    mesh.Compact();
    return mesh;
}

}  // namespace meshgen
