// Chamber volumes from the meshes. Each cross-section X = const is cut out of the triangles and
// seen along the section rays: from the engine axis the nearest crossing is the running surface
// (or a plug bore's mouth and the plug closing it), from the rotor's centre the farthest crossing
// is its outline. A chamber's area follows from Green's
// theorem around its boundary (running surface from apex to apex, flank back), each part taken
// about its own centre; the X integral is exact per band between the meshes' vertex planes.
#include "analysis/chamber_volumes.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "analysis/mesh_section.h"
#include "analysis/rotor_kinematics.h"
#include "base/angles.h"

namespace {
constexpr int kRays = kSectionRays;
constexpr double kRayStep = kSectionRayStep;
constexpr int kRaysPerFlank = kRays / 3;

using Vec2 = SectionPoint;
using Segment = SectionSegment;
double Cross(Vec2 a, Vec2 b) { return a.y * b.z - a.z * b.y; }

// Area swept about the origin from ray 0 to ray i, for i = 0 to kRays: the triangles between
// neighbouring rays' crossings.
std::vector<double> SweptArea(const std::vector<double>& r)
{
    std::vector<double> area(kRays + 1, 0.0);
    const double s = std::sin(Radians(kRayStep));
    for (int i = 0; i < kRays; ++i)
        area[i + 1] = area[i] + 0.5 * r[i] * r[(i + 1) % kRays] * s;
    return area;
}

// The X planes of a mesh's vertices, where the sections change slope.
void AddVertexPlanes(const MeshDesc& mesh, std::vector<double>* planes)
{
    for (int i = 0; i < mesh.positionCount; ++i)
        planes->push_back(mesh.positions[i][0]);
}
}  // namespace

double AsSinglePrecisionStatesIt(double measured)
{
    char text[32];
    const char* end = std::to_chars(text, text + sizeof text, static_cast<float>(measured)).ptr;
    double stated = measured;
    std::from_chars(text, end, stated);
    return stated;
}

Result<ChamberVolumes> ChamberVolumes::Measure(const MeshDesc& housing, const std::vector<const MeshDesc*>& seated,
                                               const MeshDesc& rotor)
{
    if (housing.positionCount <= 0 || rotor.positionCount <= 0)
        return Fail("a mesh without vertices");
    double x0 = housing.positions[0][0], x1 = x0;
    for (int i = 0; i < housing.positionCount; ++i) {
        x0 = std::min<double>(x0, housing.positions[i][0]);
        x1 = std::max<double>(x1, housing.positions[i][0]);
    }
    std::vector<double> planes = {x0, x1};
    AddVertexPlanes(housing, &planes);
    for (const MeshDesc* part : seated)
        AddVertexPlanes(*part, &planes);
    AddVertexPlanes(rotor, &planes);
    std::sort(planes.begin(), planes.end());
    std::vector<double> bands;
    for (double p : planes)
        if (p >= x0 && p <= x1 && (bands.empty() || p - bands.back() > 1e-7))
            bands.push_back(p);

    if (bands.size() < 2)
        return Fail("a housing without width along X");
    ChamberVolumes v;
    v.m_width = AsSinglePrecisionStatesIt(x1 - x0);
    double major = 0, minor = 0;
    // Within a band every section's corners move linearly with X, so its area is quadratic in X:
    // two Gauss points per band integrate it exactly.
    for (size_t b = 0; b + 1 < bands.size(); ++b) {
        const double half = (bands[b + 1] - bands[b]) / 2, mid = (bands[b + 1] + bands[b]) / 2;
        for (double side : {-1.0, 1.0}) {
            const double x = mid + side * half / std::sqrt(3.0);
            std::vector<Segment> wall = MeshSection(housing, x);
            for (const MeshDesc* part : seated) {
                const std::vector<Segment> more = MeshSection(*part, x);
                wall.insert(wall.end(), more.begin(), more.end());
            }
            const std::vector<double> h = RadialEnvelope(wall, false);
            const std::vector<double> r = RadialEnvelope(MeshSection(rotor, x), true);
            for (int i = 0; i < kRays; ++i) {
                if (std::isnan(h[i]) || std::isnan(r[i]))
                    return Fail("the " + std::string(std::isnan(h[i]) ? "housing" : "rotor") + "'s section at X = " +
                                std::to_string(x) + " is open at " + std::to_string(i * kRayStep) + " degrees");
            }
            Station s;
            s.weight = half;
            s.housingSector = SweptArea(h);
            const std::vector<double> rotorArea = SweptArea(r);
            for (int k = 0; k < 3; ++k) {
                s.flankArea[k] = rotorArea[(k + 1) * kRaysPerFlank] - rotorArea[k * kRaysPerFlank];
                s.apexRadius[k] = r[k * kRaysPerFlank];
            }
            major += half * (h[0] + h[kRays / 2]) / 2;
            minor += half * (h[kRays / 4] + h[3 * kRays / 4]) / 2;
            v.m_stations.push_back(std::move(s));
        }
    }
    major /= v.m_width;
    minor /= v.m_width;
    v.m_generatingRadius = AsSinglePrecisionStatesIt((major + minor) / 2);
    v.m_eccentricity = AsSinglePrecisionStatesIt((major - minor) / 2);
    return v;
}

Result<ChamberVolumes> ChamberVolumes::MeasureBuiltin()
{
    const auto mesh = [](PartId id) { return &kBuiltinMeshes[static_cast<int>(id)]; };
    return Measure(*mesh(PartId::RotorHousing), {mesh(PartId::PlugShell), mesh(PartId::PlugElectrode)},
                   *mesh(PartId::RotorBody));
}

double ChamberVolumes::FormulaDisplacement() const
{
    return 3.0 * std::sqrt(3.0) * m_eccentricity * m_generatingRadius * m_width;
}

double ChamberVolumes::HousingSector(const Station& s, double fromDeg, double toDeg) const
{
    const auto swept = [&s](double deg) {
        const double turns = std::floor(deg / 360.0);
        const double pos = (deg - 360.0 * turns) / kRayStep;
        const int i = std::min(static_cast<int>(pos), kRays - 1);
        const double f = pos - i;
        return turns * s.housingSector[kRays] + s.housingSector[i] + f * (s.housingSector[i + 1] - s.housingSector[i]);
    };
    return swept(toDeg) - swept(fromDeg);
}

double ChamberVolumes::Volume(int chamber, double rotorAngle) const
{
    // Chamber j is bounded by flank (j + 1) mod 3, which faces -Y at rotor angle 120 j.
    const int k = (chamber + 1) % 3;
    const PlanePoint centre = RotorCentre(m_eccentricity, rotorAngle);
    const Vec2 c{centre.y, centre.z};
    const double leading = Radians(ApexAngle(k, rotorAngle)), trailing = Radians(ApexAngle(k + 1, rotorAngle));
    double volume = 0;
    for (const Station& s : m_stations) {
        const Vec2 a{c.y + s.apexRadius[k] * std::cos(leading), c.z + s.apexRadius[k] * std::sin(leading)};
        const int next = (k + 1) % 3;
        const Vec2 b{c.y + s.apexRadius[next] * std::cos(trailing), c.z + s.apexRadius[next] * std::sin(trailing)};
        const double from = Wrap360(Degrees(std::atan2(a.z, a.y)));
        const double span = Wrap360(Degrees(std::atan2(b.z, b.y)) - from);
        // Running surface from a to b about the axis, flank from b back to a about the rotor's
        // centre (its part about the axis adds c x (a - b) / 2); the radial closing pieces add nothing.
        const double area = HousingSector(s, from, from + span) - s.flankArea[k] +
                            0.5 * Cross(c, Vec2{a.y - b.y, a.z - b.z});
        volume += s.weight * area;
    }
    return volume;
}

void ChamberVolumes::ApexPosition(int apex, double rotorAngle, double* y, double* z) const
{
    double radius = 0, width = 0;
    for (const Station& s : m_stations) {
        radius += s.weight * s.apexRadius[apex];
        width += s.weight;
    }
    radius /= width;
    const double turn = Radians(ApexAngle(apex, rotorAngle));
    const PlanePoint centre = RotorCentre(m_eccentricity, rotorAngle);
    *y = centre.y + radius * std::cos(turn);
    *z = centre.z + radius * std::sin(turn);
}
