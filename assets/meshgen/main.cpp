// velkor_meshgen: builds the fifteen parts of the built-in engine and writes them as the source
// file named on the command line. Run at build time; a part that breaks the data set's
// invariants stops the build with a message naming it. Never reads any input.
#include <cstdio>

#include "assets/meshgen/engine_parts.h"
#include "assets/meshgen/writer.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: velkor_meshgen OUTPUT.cpp\n");
        return 2;
    }
    std::string reason;
    const std::vector<meshgen::NamedMesh> parts = meshgen::BuildEngineParts(meshgen::BuiltinShape(), &reason);
    if (parts.empty()) {
        std::fprintf(stderr, "velkor_meshgen: %s\n", reason.c_str());
        return 1;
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
