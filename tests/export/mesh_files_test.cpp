// The mesh files read back byte by byte and by their own structure: a binary STL's facets are the
// parts' triangles in millimetres, glTF's nodes and meshes are the parts by name in metres with +Y
// up and their opacities as blended materials, a GLB is one container of the stated length, an OBJ
// names its MTL and each part's group and material.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>

#include "export/engine_parts.h"
#include "export/mesh_files.h"

namespace {
// Each call builds its own view state and parts, so no test sees another's changes. The default
// opacity of 1 leaves the housing opaque; the glTF and OBJ tests pass 0.3 so that there is a
// see-through material to find.
std::vector<PlacedPart> Parts(float housingAlpha = 1)
{
    std::unique_ptr<ViewState> vs = NewViewState();
    vs->m_rotorAngle = 41.5f;
    vs->m_housingAlpha = housingAlpha;
    return EngineParts(*vs);
}

// The base name "engine" given here is the one the tests later look for inside the files, as
// engine.bin and engine.mtl. A refusal is recorded as a failure but does not stop the test: the
// caller gets an empty list, so it must assert the number of files before it indexes them.
std::vector<MeshFile> Encode(const std::vector<PlacedPart>& parts, MeshFormat format, double mm)
{
    Result<std::vector<MeshFile>> files = EncodeMeshFiles(parts, format, mm, "engine");
    if (!files) {
        ADD_FAILURE() << files.Reason();
        return {};
    }
    return *std::move(files);
}

// Copies the four bytes out because an offset in a byte string need not be aligned for a float.
// Nothing checks the offset here, so the caller must have asserted the file's size first. The
// bytes are taken in the host's order, which agrees with STL's little-endian floats on a
// little-endian machine.
float FloatAt(const std::string& bytes, size_t offset)
{
    float v = 0;
    std::memcpy(&v, bytes.data() + offset, sizeof v);
    return v;
}

TEST(MeshFiles, FormatsByTheNamesEnding)
{
    // Only the last ending counts, in either letter case: the dot in the folder dir.x is passed
    // over, a.glb.txt is unknown, and so is a bare "stl" with no dot. The format in the unknown
    // rows is a filler that is not compared.
    const struct {
        const char* name;
        bool known;
        MeshFormat format;
    } cases[] = {
        {"a.stl", true, MeshFormat::Stl},
        {"dir.x/A.STL", true, MeshFormat::Stl},
        {"a.obj", true, MeshFormat::Obj},
        {"a.gltf", true, MeshFormat::Gltf},
        {"a.GLB", true, MeshFormat::Glb},
        {"a.glb.txt", false, {}},
        {"stl", false, {}},
    };
    for (const auto& c : cases) {
        MeshFormat format{};
        EXPECT_EQ(MeshFormatOfName(c.name, &format), c.known) << c.name;
        if (c.known) {
            EXPECT_EQ(format, c.format) << c.name;
        }
    }
}

TEST(MeshFiles, BinaryStlHoldsEveryTriangleInMillimetres)
{
    const std::vector<PlacedPart> parts = Parts();
    const double mm = 3.83;
    const std::vector<MeshFile> files = Encode(parts, MeshFormat::Stl, mm);
    ASSERT_EQ(files.size(), 1u);
    const std::string& stl = files[0].bytes;
    size_t triangles = 0;
    for (const PlacedPart& p : parts)
        triangles += p.triangles.size();
    // 80 bytes of header and 4 of facet count, then 50 a facet: twelve floats (48 bytes) and a
    // 2-byte attribute. Two triangles would make 184 bytes. This has to be an assertion, since the
    // reads below rely on the size.
    ASSERT_EQ(stl.size(), 84 + 50 * triangles);
    uint32_t count = 0;
    std::memcpy(&count, stl.data() + 80, 4);
    EXPECT_EQ(count, triangles);
    // The parts' triangles in order: the first corner of the first and of the last facet.
    const PlacedPart& first = parts.front();
    const PlacedPart& last = parts.back();
    const auto& a = first.positions[first.triangles.front()[0]];
    const auto& b = last.positions[last.triangles.back()[0]];
    for (int k = 0; k < 3; ++k) {
        // 84 skips the header and count, and 12 the facet's normal, which leads its corners. At
        // 3.83 mm per unit a coordinate of 10 must read 38.3.
        EXPECT_NEAR(FloatAt(stl, 84 + 12 + 4 * k), a[k] * mm, 1e-4);
        EXPECT_NEAR(FloatAt(stl, 84 + 50 * (triangles - 1) + 12 + 4 * k), b[k] * mm, 1e-4);
    }
}

TEST(MeshFiles, GltfNamesEveryPartInMetresWithItsMaterial)
{
    const std::vector<PlacedPart> parts = Parts(0.3f);
    const std::vector<MeshFile> files = Encode(parts, MeshFormat::Gltf, 1.0);
    ASSERT_EQ(files.size(), 2u);
    // The buffer comes first and the JSON that refers to it second; an empty suffix marks the file
    // that carries the requested name itself.
    EXPECT_EQ(files[0].suffix, ".bin");
    EXPECT_EQ(files[1].suffix, "");
    const QJsonObject gltf = QJsonDocument::fromJson(QByteArray::fromStdString(files[1].bytes)).object();
    EXPECT_EQ(gltf["asset"].toObject()["version"].toString(), "2.0");
    EXPECT_EQ(gltf["buffers"].toArray()[0].toObject()["uri"].toString(), "engine.bin");
    EXPECT_EQ(gltf["buffers"].toArray()[0].toObject()["byteLength"].toInt(), static_cast<int>(files[0].bytes.size()));

    const QJsonArray nodes = gltf["nodes"].toArray(), meshes = gltf["meshes"].toArray();
    const QJsonArray materials = gltf["materials"].toArray(), accessors = gltf["accessors"].toArray();
    ASSERT_EQ(meshes.size(), static_cast<qsizetype>(parts.size()));
    for (size_t i = 0; i < parts.size(); ++i) {
        SCOPED_TRACE(parts[i].name);
        // The mesh, accessors and material are reached through the indices stored in the file, so
        // only the order of the nodes is fixed, with the root at 0 and part i at i + 1.
        const QJsonObject node = nodes[static_cast<qsizetype>(i) + 1].toObject();  // after the root
        EXPECT_EQ(node["name"].toString().toStdString(), parts[i].name);
        const QJsonObject mesh = meshes[node["mesh"].toInt()].toObject();
        EXPECT_EQ(mesh["name"].toString().toStdString(), parts[i].name);
        const QJsonObject primitive = mesh["primitives"].toArray()[0].toObject();
        EXPECT_EQ(accessors[primitive["indices"].toInt()].toObject()["count"].toInt(),
                  static_cast<int>(3 * parts[i].triangles.size()));
        // Metres, +Y up: the model's x, z, -y over a thousand.
        const QJsonObject position = accessors[primitive["attributes"].toObject()["POSITION"].toInt()].toObject();
        // Starts below any coordinate of the engine, so the first point replaces it. The third
        // maximum comes from the smallest y because the axis is negated: a point (10, 20, 30) is
        // written as (0.01, 0.03, -0.02).
        double high[3] = {-1e9, -1e9, -1e9};
        for (const auto& p : parts[i].positions) {
            high[0] = std::max(high[0], double(p[0])), high[1] = std::max(high[1], double(p[2]));
            high[2] = std::max(high[2], -double(p[1]));
        }
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(position["max"].toArray()[k].toDouble(), high[k] / 1000, 1e-7);
        const QJsonObject material = materials[primitive["material"].toInt()].toObject();
        EXPECT_EQ(material["name"].toString().toStdString(), PartName(parts[i].id));
        const QJsonArray colour = material["pbrMetallicRoughness"].toObject()["baseColorFactor"].toArray();
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(colour[k].toDouble(), parts[i].material->diffuse[k], 1e-6);
        EXPECT_NEAR(colour[3].toDouble(), parts[i].opacity, 1e-6);
        // An opaque material is expected to leave alphaMode out: Qt reads a missing key as an
        // empty string, and glTF's default is OPAQUE. In the same way a missing doubleSided reads
        // as false below.
        EXPECT_EQ(material["alphaMode"].toString(), parts[i].opacity < 1 ? "BLEND" : "");
        EXPECT_EQ(material["doubleSided"].toBool(), IsTwoSided(*parts[i].material));
    }
}

TEST(MeshFiles, GlbIsOneContainerOfItsStatedLength)
{
    const std::vector<MeshFile> files = Encode(Parts(), MeshFormat::Glb, 1.0);
    ASSERT_EQ(files.size(), 1u);
    const std::string& glb = files[0].bytes;
    // 12 bytes of file header and 8 of the first chunk's header, the least that a GLB with a chunk
    // can have. It also keeps the header copy below within the string.
    ASSERT_GE(glb.size(), 20u);
    uint32_t header[3] = {};
    std::memcpy(header, glb.data(), sizeof header);
    EXPECT_EQ(std::string(glb.data(), 4), "glTF");
    EXPECT_EQ(header[1], 2u);
    // The third header word counts the whole file, the header itself included, and not just the
    // chunks.
    EXPECT_EQ(header[2], glb.size());
}

TEST(MeshFiles, ObjNamesItsMaterialsAndEveryPart)
{
    const std::vector<PlacedPart> parts = Parts(0.3f);
    const std::vector<MeshFile> files = Encode(parts, MeshFormat::Obj, 1.0);
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[0].suffix, ".mtl");
    const std::string& obj = files[1].bytes;
    const std::string& mtl = files[0].bytes;
    EXPECT_NE(obj.find("\nmtllib engine.mtl\n"), std::string::npos);
    size_t faces = 0;
    // The leading line break ties the match to the start of a line, so an "f " inside a name or
    // comment is not counted as a face.
    for (size_t at = obj.find("\nf "); at != std::string::npos; at = obj.find("\nf ", at + 1))
        ++faces;
    size_t triangles = 0;
    for (const PlacedPart& p : parts) {
        triangles += p.triangles.size();
        // Group and material are sought as one string, so the usemtl line must follow its group
        // line directly; a material set elsewhere would not pass.
        EXPECT_NE(obj.find("\ng " + p.name + "\nusemtl " + PartName(p.id) + "\n"), std::string::npos) << p.name;
    }
    EXPECT_EQ(faces, triangles);
    // The colours are floats printed to nine significant digits, enough to restore a float
    // exactly: 0.8f prints as 0.800000012, and the opacity 0.3f below as 0.300000012. Fewer digits
    // in the writer would break both searches.
    EXPECT_NE(mtl.find("newmtl RotorHousing\nKd 0.800000012 0.800000012 0.850000024\n"), std::string::npos);
    EXPECT_NE(mtl.find("\nd 0.300000012\n"), std::string::npos);
}
}  // namespace
