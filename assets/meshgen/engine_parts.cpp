// The fifteen generators in catalogue order (the order of PartId), each part rounded to stored
// precision and checked before it is accepted.
#include "assets/meshgen/engine_parts.h"

#include <exception>

#include "assets/meshgen/parts.h"

namespace meshgen {
namespace {

// Rounds the positions to single precision as they will be stored and drops the triangles that
// the rounding made degenerate or turned round, so the stored data keeps the winding invariant.
void RoundToStored(Mesh& mesh)
{
    for (auto& p : mesh.positions)
        p = {static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z)};
    std::vector<std::array<int, 3>> kept;
    for (const auto& t : mesh.triangles) {
        const auto& p = mesh.positions;
        const Vec3 face = Cross(p[t[1]] - p[t[0]], p[t[2]] - p[t[0]]);
        const Vec3 n = mesh.normals[t[0]] + mesh.normals[t[1]] + mesh.normals[t[2]];
        if (Length(face) > 1e-9 && Dot(face, n) > 0)
            kept.push_back(t);
    }
    mesh.triangles = std::move(kept);
    mesh.Compact();
}

}  // namespace

std::vector<NamedMesh> BuildEngineParts(const EngineShape& shape, std::string* reason)
{
    const struct {
        const char* name;
        Mesh (*build)(const EngineShape&);
        // clang-format off
    } generators[] = {
        {"RotorMark", BuildRotorMark},           {"RotorBody", BuildRotorBody},
        {"RotorSealRings", BuildRotorSealRings}, {"RotorHousing", BuildRotorHousing},
        {"CenterHousing", BuildCenterHousing},   {"EccentricShaft", BuildEccentricShaft},
        {"StationaryGear", BuildStationaryGear}, {"PlugShell", BuildPlugShell},
        {"PlugInsulator", BuildPlugInsulator},   {"PlugTerminal", BuildPlugTerminal},
        {"PlugElectrode", BuildPlugElectrode},   {"IntakePlenum", BuildIntakePlenum},
        {"FuelRail", BuildFuelRail},             {"IntakeRunners", BuildIntakeRunners},
        {"ExhaustManifold", BuildExhaustManifold},
    };
    // clang-format on
    std::vector<NamedMesh> parts;
    for (const auto& g : generators) {
        Mesh mesh;
        try {
            mesh = g.build(shape);
        } catch (const std::exception& e) {
            *reason = std::string(g.name) + ": " + e.what();
            return {};
        }
        RoundToStored(mesh);
        const std::string problem = CheckMesh(mesh);
        if (!problem.empty() || mesh.triangles.empty()) {
            *reason = std::string(g.name) + ": " + (problem.empty() ? "no triangles" : problem);
            return {};
        }
        parts.push_back({g.name, std::move(mesh)});
    }
    return parts;
}

}  // namespace meshgen
