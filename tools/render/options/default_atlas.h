// The texture atlas velkor-render reads when --atlas is not given.
#pragma once

#include <string>

#include "base/result.h"

#include "assets/texture_atlas.h"  // kAtlasFileName, the atlas's name in the working directory
// The installed atlas relative to the installed program's folder (../share/velkor/image.dat as a
// rule), set by the build from the install layout.
extern const char* const kInstalledAtlasFromProgram;

// image.dat in the working directory, as the viewer reads it, when anything of that name is there
// (a broken one is then reported as such, not passed over); else the image.dat installed with the
// program, looked for from the program's own place (share/velkor beside its bin folder), so that an
// installed tree finds it wherever it was installed, staged or unpacked. Returns false with the
// failure line, naming --atlas, when there is neither.
Result<std::string> FindDefaultAtlas();
