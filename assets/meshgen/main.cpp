// velkor_meshgen: builds the fifteen engine parts and writes them as the source file named on
// the command line. Run at build time; a part that breaks the data set's invariants stops the
// build with a message naming it. Never reads any input.
#include <cstdio>
#include <exception>
#include <functional>

#include "assets/meshgen/parts.h"
#include "assets/meshgen/writer.h"

namespace {

using meshgen::Mesh;

// Rounds the positions to single precision as they will be stored and drops the triangles that
// the rounding made degenerate or turned round, so the stored data keeps the winding invariant.
void RoundToStored(Mesh& mesh)
{
    for (auto& p : mesh.positions) p = {static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z)};
    std::vector<std::array<int, 3>> kept;
    for (const auto& t : mesh.triangles) {
        const auto& p = mesh.positions;
        const meshgen::Vec3 face = Cross(p[t[1]] - p[t[0]], p[t[2]] - p[t[0]]);
        const meshgen::Vec3 n = mesh.normals[t[0]] + mesh.normals[t[1]] + mesh.normals[t[2]];
        if (Length(face) > 1e-9 && Dot(face, n) > 0) kept.push_back(t);
    }
    mesh.triangles = std::move(kept);
    mesh.Compact();
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: velkor_meshgen OUTPUT.cpp\n");
        return 2;
    }
    // Catalogue order, the order of PartId.
    const struct {
        const char* name;
        std::function<Mesh()> build;
    } generators[] = {
        {"RotorMark", meshgen::BuildRotorMark},           {"RotorBody", meshgen::BuildRotorBody},
        {"RotorSealRings", meshgen::BuildRotorSealRings}, {"RotorHousing", meshgen::BuildRotorHousing},
        {"CenterHousing", meshgen::BuildCenterHousing},   {"EccentricShaft", meshgen::BuildEccentricShaft},
        {"StationaryGear", meshgen::BuildStationaryGear}, {"PlugShell", meshgen::BuildPlugShell},
        {"PlugInsulator", meshgen::BuildPlugInsulator},   {"PlugTerminal", meshgen::BuildPlugTerminal},
        {"PlugElectrode", meshgen::BuildPlugElectrode},   {"IntakePlenum", meshgen::BuildIntakePlenum},
        {"FuelRail", meshgen::BuildFuelRail},             {"IntakeRunners", meshgen::BuildIntakeRunners},
        {"ExhaustManifold", meshgen::BuildExhaustManifold},
    };
    std::vector<meshgen::NamedMesh> parts;
    for (const auto& g : generators) {
        Mesh mesh;
        try {
            mesh = g.build();
        } catch (const std::exception& e) {
            std::fprintf(stderr, "velkor_meshgen: %s: %s\n", g.name, e.what());
            return 1;
        }
        RoundToStored(mesh);
        const std::string problem = meshgen::CheckMesh(mesh);
        if (!problem.empty() || mesh.triangles.empty()) {
            std::fprintf(stderr, "velkor_meshgen: %s: %s\n", g.name, problem.empty() ? "no triangles" : problem.c_str());
            return 1;
        }
        parts.push_back({g.name, std::move(mesh)});
    }
    std::FILE* f = std::fopen(argv[1], "w");
    if (!f) {
        std::perror(argv[1]);
        return 1;
    }
    const bool written = meshgen::WriteMeshSource(f, parts);
    if (std::fclose(f) != 0 || !written) {
        std::fprintf(stderr, "velkor_meshgen: could not write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
