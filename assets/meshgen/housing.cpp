// The rotor housing of one bank, with the plug bores through its wall. Relies on housing_outline
// for the shapes it shares with the centre plate; the rotor body's outline is made to clear its
// running surface, and the plugs (plugs.cpp) sit in the bores.
#include <algorithm>
#include <stdexcept>

#include "assets/meshgen/earcut.h"
#include "assets/meshgen/housing_outline.h"
#include "assets/meshgen/parts.h"
#include "assets/meshgen/shapes.h"

namespace meshgen {
namespace {

constexpr double kBottom = -31.0;
// The bore's mouth is wide: the spark flash lies just beyond the running surface, below the
// chamber's gas, and is seen from beyond the open face at X = 19 only along the thin layer
// between gas and surface, which a line of sight must keep to until it reaches the mouth. A
// mouth of radius 4.5 (the flash's rim is at most 2.665) leaves 3 of that stretch. It ends on a
// seat flush with the plug shell's tip; from there a bore just wider than the shell's thread
// runs out through the bottom face, where the shell's washer covers it.
constexpr double kMouthRadius = 4.5;
constexpr double kSeatZ = -24.5;
constexpr double kThreadBoreRadius = 1.95;
constexpr int kThreadBoreSides = 24;

// The running surface's lower half (z < 0) as strips between trochoid samples k and k + 1, each
// strip a flat facet from X = 4 to 19 with y rising from sample to sample. Gives the point and
// the smooth normal (into the housing's opening) of the facet above (x, y).
struct LowerSurface {
    const std::vector<Vec2>& samples;
    std::vector<Vec2> normals;  // per sample, the average of its two edges' inward normals

    explicit LowerSurface(const std::vector<Vec2>& s) : samples(s)
    {
        const size_t n = s.size();
        auto inward = [&](size_t i) { return Perp(Normalize(s[(i + 1) % n] - s[i])); };  // loop is CCW
        for (size_t i = 0; i < n; ++i)
            normals.push_back(Normalize(inward((i + n - 1) % n) + inward(i)));
    }
    bool IsLower(size_t k) const { return samples[k].y < 0 && samples[(k + 1) % samples.size()].y < 0; }
    size_t StripAt(double y) const
    {
        for (size_t k = 0; k < samples.size(); ++k) {
            const Vec2 a = samples[k], b = samples[(k + 1) % samples.size()];
            if (IsLower(k) && a.x <= y && y < b.x)
                return k;
        }
        throw std::runtime_error("no strip of the running surface at this y");
    }
    double Fraction(size_t k, double y) const
    {
        const Vec2 a = samples[k], b = samples[(k + 1) % samples.size()];
        return (y - a.x) / (b.x - a.x);
    }
    Vec3 Point(size_t k, double x, double y) const
    {
        const Vec2 a = samples[k], b = samples[(k + 1) % samples.size()];
        return {x, y, a.y + (b.y - a.y) * Fraction(k, y)};
    }
    Vec3 Normal(size_t k, double y) const
    {
        const double t = Fraction(k, y);
        const Vec2 n = normals[k] * (1 - t) + normals[(k + 1) % samples.size()] * t;
        return {0, n.x, n.y};
    }
};

// One flat polygon (x, y) of strip k, lifted onto its facet and triangulated.
void AddStripPiece(Mesh& mesh, const LowerSurface& surface, size_t k, const std::vector<Vec2>& polygon)
{
    const int base = static_cast<int>(mesh.positions.size());
    for (Vec2 p : polygon)
        mesh.Add(surface.Point(k, p.x, p.y), surface.Normal(k, p.y));
    for (const auto& t : Triangulate({polygon}))
        mesh.Triangle(base + t[0], base + t[1], base + t[2]);
}

// On another shape the mouth keeps its share of a chamber: a smaller eccentricity (a shallower
// chamber) narrows it alike, and a bank narrower than the built-in one narrows it to leave 0.5 of
// the surface beside it. Both keep it wider than the flash's rim (2.665) for K up to 13 and banks
// down to 6.4.
double MouthRadius(const EngineShape& shape)
{
    return std::min({kMouthRadius, kMouthRadius * shape.GearScale(), shape.Width() / 2 - 0.5});
}

// Where plug k's bore stands on a shape: its axis's y and the seat's z, both moved with the plug.
struct BorePlace {
    double y, seatZ;
};
BorePlace PlugBore(const EngineShape& shape, int k)
{
    return {EngineShape::kBuiltinPlugY[k] + shape.plugShift[k].x, kSeatZ + shape.plugShift[k].y};
}

// The strips that a plug's mouth cuts (every strip from the one holding its lowest y to the one
// holding its highest), built with the mouth cut out. The mouth's points lie on the strip lines
// (two per line, where the circle crosses it) and at its lowest and highest y, so every piece is
// flat on its facet and the bore wall meets the surface edge to edge. Returns the mouth loop
// counter-clockwise in (x, y), each point with its strip.
std::vector<std::pair<Vec2, size_t>> AddSurfaceAroundMouth(Mesh& mesh, const EngineShape& shape,
                                                           const LowerSurface& surface, double yc,
                                                           std::vector<bool>& built)
{
    const double r = MouthRadius(shape), xc = shape.BankMiddle(), near = shape.bankNear, far = shape.bankFar;
    const size_t first = surface.StripAt(yc - r), last = surface.StripAt(yc + r);
    if (first == last)
        throw std::runtime_error("a plug bore's mouth lies within one strip");
    auto halfWidth = [&](double y) { return std::sqrt(std::max(0.0, r * r - (y - yc) * (y - yc))); };
    std::vector<std::pair<Vec2, size_t>> right, left;  // upwards on the +x side, downwards on the -x side
    right.push_back({{xc, yc - r}, first});
    for (size_t k = first; k != last; ++k) {
        const double y = surface.samples[k + 1].x;  // the line between strips k and k + 1
        const double w = halfWidth(y);
        right.push_back({{xc + w, y}, k + 1});
        left.push_back({{xc - w, y}, k + 1});
    }
    std::reverse(left.begin(), left.end());
    std::vector<std::pair<Vec2, size_t>> mouth = right;
    mouth.push_back({{xc, yc + r}, last});
    mouth.insert(mouth.end(), left.begin(), left.end());

    for (size_t k = first; k <= last; ++k) {
        const double y0 = surface.samples[k].x, y1 = surface.samples[k + 1].x;
        const double w0 = halfWidth(y0), w1 = halfWidth(y1);
        if (k == first) {
            AddStripPiece(mesh, surface, k,
                          {{near, y0}, {far, y0}, {far, y1}, {xc + w1, y1}, {xc, yc - r}, {xc - w1, y1}, {near, y1}});
        } else if (k == last) {
            AddStripPiece(mesh, surface, k,
                          {{near, y0}, {xc - w0, y0}, {xc, yc + r}, {xc + w0, y0}, {far, y0}, {far, y1}, {near, y1}});
        } else {
            AddStripPiece(mesh, surface, k, {{near, y0}, {xc - w0, y0}, {xc - w1, y1}, {near, y1}});
            AddStripPiece(mesh, surface, k, {{xc + w0, y0}, {far, y0}, {far, y1}, {xc + w1, y1}});
        }
        built[k] = true;
    }
    return mouth;
}

// One plug's bore: the mouth's wall down to the seat, the seat around the thread bore, and the
// thread bore down to the bottom face. Walls face the bore's axis, the seat faces the rotor.
void AddPlugBore(Mesh& mesh, const EngineShape& shape, const LowerSurface& surface, int plug, std::vector<bool>& built)
{
    const auto [yc, seatZ] = PlugBore(shape, plug);
    const double xc = shape.BankMiddle();
    const auto mouth = AddSurfaceAroundMouth(mesh, shape, surface, yc, built);
    const Vec3 axis{xc, yc, 0};
    std::vector<std::pair<int, int>> columns;
    std::vector<Vec2> mouthLoop;
    for (const auto& [p, k] : mouth) {
        const Vec3 top = surface.Point(k, p.x, p.y);
        const Vec3 n = axis - Vec3{p.x, p.y, 0};
        columns.push_back({mesh.Add(top, n), mesh.Add({p.x, p.y, seatZ}, n)});
        mouthLoop.push_back(p);
    }
    for (size_t i = 0; i < columns.size(); ++i) {
        const auto a = columns[i], b = columns[(i + 1) % columns.size()];
        mesh.Quad(a.first, b.first, b.second, a.second);
    }
    const Frame plane{{0, 0, 0}, kAxisX, kAxisY};  // normal +Z, depth = z
    const auto thread = CircleLoop({xc, yc}, kThreadBoreRadius, kThreadBoreSides);
    FlatFace(mesh, plane, {mouthLoop, thread}, seatZ, true);
    LoopWall(mesh, plane, thread, kBottom, seatZ, false);
}

}  // namespace

// RotorHousing: a ring from X = 4 to 19 around the epitrochoid running surface (240 samples
// exactly on the curve, smooth normals facing the rotor), open on both sides so the rotor shows
// through. Outer outline a rounded rectangle y -39..37.905, z -31..32, whose flat top at z = 32
// carries the intake and exhaust flanges; ten bolt holes of radius 1 run through the rim.
// At each plug (x = 11.5, y = +-9) a bore along Z runs through the wall: a mouth of radius 4.5
// cut into the running surface down to a seat at z = -24.5 (flush with the plug shell's tip),
// then radius 1.95 out through the bottom face at z = -31.
// Faces at X = 4 (to -X) and X = 19 (to +X) are flat; all rims are sharp edges with split
// normals. Corners run counter-clockwise seen from outside.
Mesh BuildRotorHousing(const EngineShape& shape)
{
    Mesh mesh;
    const double near = shape.bankNear, far = shape.bankFar, xc = shape.BankMiddle();
    const Frame plane = CrossSection(0);
    const auto outline = HousingOutline(37.905, kBottom);
    // 240 samples: the chords stay within 0.006 of the curve, and no two samples lie more than
    // 1.9 degrees apart seen from the centre.
    const auto surface = Trochoid(shape, 240);
    std::vector<std::vector<Vec2>> loops = {outline, surface};
    for (Vec2 c : BoltCentres())
        loops.push_back(CircleLoop(c, kBoltRadius, kBoltSides));
    FlatFace(mesh, plane, loops, near, false);
    FlatFace(mesh, plane, loops, far, true);

    // The outline's last edge is the flat bottom (from its lower left corner to the lower right
    // one): built below with the bores' exits in it.
    const size_t bottomEdge = outline.size() - 1;
    LoopWall(mesh, plane, outline, near, far, true, 30, [&](size_t i) { return i == bottomEdge; });
    const Vec2 bottomFrom = outline[bottomEdge], bottomTo = outline[0];
    const Frame xy{{0, 0, 0}, kAxisX, kAxisY};  // normal +Z, depth = z
    std::vector<std::vector<Vec2>> bottom = {
        {{near, bottomFrom.x}, {far, bottomFrom.x}, {far, bottomTo.x}, {near, bottomTo.x}}};
    for (int k = 0; k < 2; ++k)
        bottom.push_back(CircleLoop({xc, PlugBore(shape, k).y}, kThreadBoreRadius, kThreadBoreSides));
    FlatFace(mesh, xy, bottom, kBottom, false);

    const LowerSurface lower(surface);
    std::vector<bool> built(surface.size(), false);
    for (int k = 0; k < 2; ++k)
        AddPlugBore(mesh, shape, lower, k, built);
    LoopWall(mesh, plane, surface, near, far, false, 30, [&](size_t i) { return built[i]; });

    for (size_t i = 2; i < loops.size(); ++i)
        LoopWall(mesh, plane, loops[i], near, far, false);
    mesh.Compact();
    return mesh;
}

}  // namespace meshgen
