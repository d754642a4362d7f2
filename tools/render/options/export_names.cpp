// Companions share the named file's stem (frame.gltf refers to frame.bin, frame.obj to frame.mtl);
// a part file is the part's name in the folder, for every part a frame can draw. Names only: the
// option checks and their fuzz target use it without meshes or a format library.
#include "tools/render/options/export_names.h"

#include <memory>

#include "export/part_names.h"

std::string WithoutEnding(const std::string& name) { return name.substr(0, name.rfind('.')); }

std::string PartFileName(const std::string& folder, const std::string& part)
{
    return folder + (folder.back() == '/' ? "" : "/") + part + ".stl";
}

std::vector<std::string> CompanionEndings(const std::string& name)
{
    if (HasSuffix(name, ".obj"))
        return {".mtl"};
    if (HasSuffix(name, ".gltf"))
        return {".bin"};
    return {};
}

std::vector<ExportName> ExportFileNames(const RenderOptions& options)
{
    std::vector<ExportName> names;
    if (!options.exportMesh.empty()) {
        for (const std::string& ending : CompanionEndings(options.exportMesh))
            names.push_back({"--export", WithoutEnding(options.exportMesh) + ending});
    }
    if (!options.exportParts.empty()) {
        const std::unique_ptr<ViewState> everything = NewViewState();
        for (const std::string& part : DrawnPartNames(*everything))
            names.push_back({"--export-parts", PartFileName(options.exportParts, part)});
    }
    return names;
}
