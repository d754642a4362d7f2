// The drawn parts as the files other programs open: binary STL, OBJ with its MTL, glTF 2.0 (JSON
// with its .bin buffer, or one .glb). Encoded in memory through Assimp; writing the files is the
// caller's.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "base/result.h"
#include "export/engine_parts.h"

enum class MeshFormat { Stl, Obj, Gltf, Glb };

// The format a file name asks for by its ending (any letter case), or false.
bool MeshFormatOfName(const std::string& name, MeshFormat* format);

// One file of an export: the name's stem plus `suffix` ("" for the named file itself, ".mtl" or
// ".bin" for the file it refers to), and its bytes.
struct MeshFile {
    std::string suffix;
    std::string bytes;
};

// The files of parts in a format, the named file last (so that its companions exist before it
// refers to them). `stem` is the file's name without its ending and folder, which the OBJ's mtllib
// and the glTF's buffer name. Lengths: model units times mmPerUnit, in millimetres; glTF in metres,
// as glTF requires, and with +Y up (the model's +Z). STL and OBJ keep the model's axes. Or why the
// format library could not encode them.
Result<std::vector<MeshFile>> EncodeMeshFiles(std::span<const PlacedPart> parts, MeshFormat format, double mmPerUnit,
                                              const std::string& stem);
