// Source writer: per part the positions, the index triples (shared by positions and normals,
// which are per vertex) and the normals, then the MeshDesc table in catalogue order.
#include "assets/meshgen/writer.h"

namespace meshgen {
namespace {

void WriteVectors(std::FILE* out, const char* part, const char* what, const std::vector<Vec3>& v)
{
    std::fprintf(out, "static const float k%s%s[][3] = {\n", part, what);
    for (const Vec3& p : v)
        std::fprintf(out, "    {%af, %af, %af},\n", static_cast<double>(static_cast<float>(p.x)),
                     static_cast<double>(static_cast<float>(p.y)), static_cast<double>(static_cast<float>(p.z)));
    std::fprintf(out, "};\n");
}

}  // namespace

bool WriteMeshSource(std::FILE* out, const std::vector<NamedMesh>& parts)
{
    std::fprintf(out, "// The built-in engine meshes, generated at build time by velkor_meshgen (assets/meshgen).\n"
                      "// Do not edit: change the generator instead.\n"
                      "#include \"assets/mesh.h\"\n\n");
    long triangles = 0;
    for (const auto& part : parts) {
        const Mesh& m = part.mesh;
        triangles += static_cast<long>(m.triangles.size());
        std::fprintf(out, "// %s: %zu positions, %zu triangles.\n", part.name, m.positions.size(), m.triangles.size());
        WriteVectors(out, part.name, "Positions", m.positions);
        std::fprintf(out, "static const int32_t k%sIndices[][3] = {\n", part.name);
        for (const auto& t : m.triangles)
            std::fprintf(out, "    {%d, %d, %d},\n", t[0], t[1], t[2]);
        std::fprintf(out, "};\n");
        WriteVectors(out, part.name, "Normals", m.normals);
        std::fprintf(out, "\n");
    }
    std::fprintf(out, "// %ld triangles in all.\nconst MeshDesc kBuiltinMeshes[kPartCount] = {\n", triangles);
    for (const auto& part : parts) {
        const char* n = part.name;
        std::fprintf(out, "    {k%sPositions, k%sIndices, k%sNormals, k%sIndices, %zu, %zu},\n", n, n, n, n,
                     part.mesh.triangles.size(), part.mesh.positions.size());
    }
    std::fprintf(out, "};\n");
    return !std::ferror(out);
}

}  // namespace meshgen
