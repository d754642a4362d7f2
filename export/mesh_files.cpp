// One Assimp scene per export: a root node with one child node and one mesh per drawn part, each
// named as the part, and one material per catalogue part (its diffuse, specular and ambient
// colours and shininess, its opacity as the frame draws it, two-sided where its face is). The
// vertices are placed already, so every node is the identity. Assimp owns what the scene points at
// and frees it with the scene.
#include "export/mesh_files.h"

#include <assimp/Exporter.hpp>
#include <assimp/material.h>
#include <assimp/scene.h>

#include <cctype>
#include <map>
#include <memory>

namespace {
struct FormatRow {
    MeshFormat format;
    const char* suffix;
    const char* assimpId;
};
constexpr FormatRow kFormats[] = {
    {MeshFormat::Stl, ".stl", "stlb"},
    {MeshFormat::Obj, ".obj", "obj"},
    {MeshFormat::Gltf, ".gltf", "gltf2"},
    {MeshFormat::Glb, ".glb", "glb2"},
};

aiColor4D Colour(const float (&c)[4], float alpha) { return {c[0], c[1], c[2], alpha}; }

// glTF gets no specular colour: with one Assimp writes the archived specular-glossiness extension
// instead of the core metallic-roughness material alone.
aiMaterial* Material(const PlacedPart& part, bool gltf)
{
    auto* m = new aiMaterial;
    const MaterialSet& set = *part.material;
    const aiString name(PartName(part.id));
    m->AddProperty(&name, AI_MATKEY_NAME);
    const aiColor4D diffuse = Colour(set.diffuse, 1.0f), specular = Colour(set.specular, 1.0f),
                    ambient = Colour(set.ambient, 1.0f);
    m->AddProperty(&diffuse, 1, AI_MATKEY_COLOR_DIFFUSE);
    if (!gltf)
        m->AddProperty(&specular, 1, AI_MATKEY_COLOR_SPECULAR);
    m->AddProperty(&ambient, 1, AI_MATKEY_COLOR_AMBIENT);
    if (set.hasEmission) {
        const aiColor4D emission = Colour(set.emission, 1.0f);
        m->AddProperty(&emission, 1, AI_MATKEY_COLOR_EMISSIVE);
    }
    const float shininess = set.shininess, opacity = part.opacity;
    m->AddProperty(&shininess, 1, AI_MATKEY_SHININESS);
    // The exporters multiply the opacity into the colour's alpha themselves (glTF's blend mode).
    m->AddProperty(&opacity, 1, AI_MATKEY_OPACITY);
    const int twoSided = IsTwoSided(set) ? 1 : 0;
    m->AddProperty(&twoSided, 1, AI_MATKEY_TWOSIDED);
    return m;
}

// Model (x, y, z) in the file's frame: glTF's +Y up is the model's +Z, its +Z the model's -Y.
aiVector3D Placed(const std::array<float, 3>& p, bool gltf, double factor)
{
    const double x = p[0] * factor, y = p[1] * factor, z = p[2] * factor;
    return gltf ? aiVector3D(static_cast<float>(x), static_cast<float>(z), static_cast<float>(-y))
                : aiVector3D(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
}

aiMesh* Mesh(const PlacedPart& part, unsigned material, bool gltf, double factor)
{
    auto* mesh = new aiMesh;
    mesh->mName = part.name;
    mesh->mMaterialIndex = material;
    mesh->mPrimitiveTypes = aiPrimitiveType_TRIANGLE;
    mesh->mNumVertices = static_cast<unsigned>(part.positions.size());
    mesh->mVertices = new aiVector3D[mesh->mNumVertices];
    mesh->mNormals = new aiVector3D[mesh->mNumVertices];
    for (unsigned v = 0; v < mesh->mNumVertices; ++v) {
        mesh->mVertices[v] = Placed(part.positions[v], gltf, factor);
        mesh->mNormals[v] = Placed(part.normals[v], gltf, 1.0).NormalizeSafe();
    }
    mesh->mNumFaces = static_cast<unsigned>(part.triangles.size());
    mesh->mFaces = new aiFace[mesh->mNumFaces];
    for (unsigned f = 0; f < mesh->mNumFaces; ++f) {
        aiFace& face = mesh->mFaces[f];
        face.mNumIndices = 3;
        face.mIndices = new unsigned[3];
        for (int c = 0; c < 3; ++c)
            face.mIndices[c] = static_cast<unsigned>(part.triangles[f][c]);
    }
    return mesh;
}

std::unique_ptr<aiScene> Scene(std::span<const PlacedPart> parts, bool gltf, double factor)
{
    auto scene = std::make_unique<aiScene>();
    std::map<PartId, unsigned> materialOf;
    std::vector<aiMaterial*> materials;
    for (const PlacedPart& p : parts)
        if (materialOf.emplace(p.id, static_cast<unsigned>(materials.size())).second)
            materials.push_back(Material(p, gltf));
    scene->mNumMaterials = static_cast<unsigned>(materials.size());
    scene->mMaterials = new aiMaterial*[materials.size()];
    std::copy(materials.begin(), materials.end(), scene->mMaterials);

    scene->mNumMeshes = static_cast<unsigned>(parts.size());
    scene->mMeshes = new aiMesh*[parts.size()];
    scene->mRootNode = new aiNode("Velkor");
    std::vector<aiNode*> nodes;
    for (size_t i = 0; i < parts.size(); ++i) {
        scene->mMeshes[i] = Mesh(parts[i], materialOf.at(parts[i].id), gltf, factor);
        auto* node = new aiNode(parts[i].name);
        node->mNumMeshes = 1;
        node->mMeshes = new unsigned[1]{static_cast<unsigned>(i)};
        nodes.push_back(node);
    }
    scene->mRootNode->addChildren(static_cast<unsigned>(nodes.size()), nodes.data());
    return scene;
}

// The stem as a glTF file refers to its buffer: a relative URI, so every byte but the unreserved ones
// percent-encoded ("my engine" -> "my%20engine").
std::string UriEncoded(const std::string& stem)
{
    static const char kHex[] = "0123456789ABCDEF";
    std::string uri;
    for (const unsigned char c : stem) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += kHex[c >> 4];
            uri += kHex[c & 15];
        }
    }
    return uri;
}
}  // namespace

bool MeshFormatOfName(const std::string& name, MeshFormat* format)
{
    const auto endsIn = [&name](std::string_view suffix) {
        if (name.size() < suffix.size())
            return false;
        for (size_t i = 0; i < suffix.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(name[name.size() - suffix.size() + i])) != suffix[i])
                return false;
        return true;
    };
    for (const FormatRow& row : kFormats)
        if (endsIn(row.suffix)) {
            *format = row.format;
            return true;
        }
    return false;
}

Result<std::vector<MeshFile>> EncodeMeshFiles(std::span<const PlacedPart> parts, MeshFormat format, double mmPerUnit,
                                              const std::string& stem)
{
    const FormatRow* row = nullptr;
    for (const FormatRow& r : kFormats)
        if (r.format == format)
            row = &r;
    const bool gltf = format == MeshFormat::Gltf || format == MeshFormat::Glb;
    const std::unique_ptr<aiScene> scene = Scene(parts, gltf, gltf ? mmPerUnit / 1000 : mmPerUnit);

    Assimp::Exporter exporter;
    // The blob's name is the stem the glTF's buffer URI and the OBJ's mtllib are written with.
    const std::string blobStem = gltf ? UriEncoded(stem) : stem;
    Assimp::ExportProperties properties;
    properties.SetPropertyString(AI_CONFIG_EXPORT_BLOB_NAME, blobStem);
    const aiExportDataBlob* blob = exporter.ExportToBlob(scene.get(), row->assimpId, 0, &properties);
    if (!blob)
        return Fail(std::string("cannot encode ") + row->suffix + ": " + exporter.GetErrorString());
    // The first blob is the named file; the others are its companions, named by their ending.
    std::vector<MeshFile> files;
    for (const aiExportDataBlob* b = blob->next; b; b = b->next) {
        // A companion is named as the blob name given plus its ending ("engine.bin"), or by its ending alone.
        const std::string name = b->name.C_Str();
        std::string suffix = name.rfind(blobStem + ".", 0) == 0 ? name.substr(blobStem.size())
                                                                : std::string(".").append(name);
        files.push_back({std::move(suffix), std::string(static_cast<const char*>(b->data), b->size)});
    }
    files.push_back({"", std::string(static_cast<const char*>(blob->data), blob->size)});
    return files;
}
