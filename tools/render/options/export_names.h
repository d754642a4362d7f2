// The files velkor-render's exports write, with the option naming each: the output rules hold
// every one of them apart from the other outputs and the inputs. Names only; nothing is written.
#pragma once

#include <string>
#include <vector>

#include "tools/render/options/render_options.h"

// An output file of the exports and the option that names it.
struct ExportName {
    const char* option;
    std::string name;
};

// The files the options' exports may write beyond those their rows name (--export's file and
// --export-profile's, which the option table holds apart itself): the companions (an OBJ's .mtl, a
// glTF's .bin) and every part file --export-parts could write, whatever is hidden.
std::vector<ExportName> ExportFileNames(const RenderOptions& options);

// The name without its ending ("out/engine.gltf" -> "out/engine"), to which a companion's ending is added.
std::string WithoutEnding(const std::string& name);
// The endings of the files a mesh file refers to, which are written beside it: ".mtl" for an OBJ,
// ".bin" for a glTF.
std::vector<std::string> CompanionEndings(const std::string& name);
// The file a part goes to in the --export-parts folder.
std::string PartFileName(const std::string& folder, const std::string& part);
