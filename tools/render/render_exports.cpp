// The exports' files: a name's companions share its stem (frame.gltf refers to frame.bin), a part
// file is the part's name in the folder. The named file is written after its companions, so that
// what it refers to is there when it appears.
#include "tools/render/render_exports.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

#include "analysis/rotor_design.h"
#include "assets/meshgen/design_shape.h"
#include "export/engine_parts.h"
#include "export/mesh_files.h"
#include "export/profile_dxf.h"
#include "export/profile_svg.h"
#include "tools/io/one_line.h"
#include "tools/io/save_file.h"
#include "tools/render/options/export_names.h"
#include "tools/render/render_measurements.h"

namespace {
// One line, names escaped as every line of the tool's is.
int Report(const std::string& what)
{
    PrintOneLine(stderr, "velkor-render: " + what);
    return 1;
}
int Report(const std::string& file, const std::string& reason) { return Report(file + ": " + reason); }

double MillimetresPerUnit(const RenderOptions& options)
{
    return options.scale ? options.scale->MillimetresPerUnit() : 1.0;
}

// The drawn parts' lengths in millimetres: a design is drawn at the built-in engine's size in the
// view, so its parts go back to the design's own lengths first.
double MillimetresPerDrawnUnit(const RenderOptions& options)
{
    return MillimetresPerUnit(options) / (options.design ? meshgen::ViewScale(options.designInput) : 1.0);
}

// The file name alone without its ending, which names a file's companions inside it.
std::string Stem(const std::string& name) { return std::filesystem::path(name).stem().string(); }

int Write(const std::string& name, const std::string& bytes)
{
    if (const Result<void> saved = SaveFileWhole(name, bytes.data(), bytes.size()); !saved)
        return Report(name, saved.Reason());
    return 0;
}

int ExportEngine(const RenderOptions& options, const std::vector<PlacedPart>& parts)
{
    MeshFormat format{};
    MeshFormatOfName(options.exportMesh, &format);  // the parser took only these endings
    const Result<std::vector<MeshFile>> encoded = EncodeMeshFiles(parts, format, MillimetresPerDrawnUnit(options),
                                                                  Stem(options.exportMesh));
    if (!encoded)
        return Report(options.exportMesh, encoded.Reason());
    const std::vector<MeshFile>& files = *encoded;
    // The companions the format library wrote must be those the output checks held apart.
    const std::vector<std::string> endings = CompanionEndings(options.exportMesh);
    for (size_t i = 0; i + 1 < files.size(); ++i)
        if (i >= endings.size() || files[i].suffix != endings[i])
            return Report(options.exportMesh + ": the format library wrote an unforeseen file ending in " +
                          files[i].suffix);
    // Every file is written out before any is put in place, so that a failed write (a full disk)
    // leaves a file and its companion as they were, never a new one beside an old one.
    std::vector<std::unique_ptr<WholeFile>> staged;
    std::vector<std::string> names;
    for (const MeshFile& f : files) {
        names.push_back(f.suffix.empty() ? options.exportMesh : WithoutEnding(options.exportMesh) + f.suffix);
        staged.push_back(std::make_unique<WholeFile>());
        if (Result<void> written = staged.back()->Open(names.back());
            !written || !(written = staged.back()->Write(f.bytes.data(), f.bytes.size())))
            return Report(names.back(), written.Reason());
    }
    // Companions first, the named file last, which refers to them.
    for (size_t i = 0; i < staged.size(); ++i)
        if (const Result<void> committed = staged[i]->Commit(); !committed)
            return Report(names[i], committed.Reason());
    return 0;
}

int ExportParts(const RenderOptions& options, const std::vector<PlacedPart>& parts)
{
    const std::string& folder = options.exportParts;
    struct stat st {};
    if (stat(folder.c_str(), &st) != 0 && (errno != ENOENT || mkdir(folder.c_str(), 0777) != 0))
        return Report(folder + ": " + std::strerror(errno));
    if (stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
        return Report(folder + ": " + std::strerror(ENOTDIR));
    for (const PlacedPart& part : parts) {
        const Result<std::vector<MeshFile>> files = EncodeMeshFiles({&part, 1}, MeshFormat::Stl,
                                                                    MillimetresPerDrawnUnit(options), part.name);
        const std::string name = PartFileName(folder, part.name);
        if (!files)
            return Report(name, files.Reason());
        if (const int status = Write(name, files->back().bytes); status != 0)
            return status;
    }
    return 0;
}

int ExportProfile(const RenderOptions& options, const ViewState& vs)
{
    // A design that cannot exist is bad input (exit 2), named by the option at fault.
    DesignInputPart at = DesignInputPart::Figures;
    const Result<RotorDesign> design = RotorDesign::Make(options.design ? options.designInput : kBuiltinDesign, &at);
    if (!design) {
        Report(DesignRefusal(options, design.Reason(), at));
        return 2;
    }
    const std::vector<ProfileCurve> curves = DesignProfiles(*design, vs.m_rotorAngle, MillimetresPerUnit(options));
    const bool svg = HasSuffix(options.exportProfile, ".svg");
    return Write(options.exportProfile, svg ? ProfileSvg(curves) : ProfileDxf(curves));
}
}  // namespace

int RunExports(const RenderOptions& options, const ViewState& vs)
{
    if (!options.exportMesh.empty() || !options.exportParts.empty()) {
        const std::vector<PlacedPart> parts = EngineParts(vs);
        if (!options.exportMesh.empty())
            if (const int status = ExportEngine(options, parts); status != 0)
                return status;
        if (!options.exportParts.empty())
            if (const int status = ExportParts(options, parts); status != 0)
                return status;
    }
    if (!options.exportProfile.empty())
        return ExportProfile(options, vs);
    return 0;
}
