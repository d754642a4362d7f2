// Outputs never overwrite inputs: a mask written over its reference, or a frame over the atlas,
// would destroy what the run reads. Names are compared as the files they reach (links followed),
// or, for files not there yet, as their absolute, normalised paths.
#include <sys/stat.h>

#include <filesystem>
#include <utility>
#include <vector>

#include "tools/render/render_options.h"

namespace {
struct Named {
    const char* option;
    std::string name;
};

// The file a name reaches: its device and inode when it exists, else its normalised path.
std::string Identity(const std::string& name)
{
    struct stat st {};
    if (stat(name.c_str(), &st) == 0)
        return "inode " + std::to_string(st.st_dev) + ":" + std::to_string(st.st_ino);
    std::error_code ec;
    const std::filesystem::path path = std::filesystem::weakly_canonical(std::filesystem::absolute(name, ec), ec);
    return "path " + (ec ? name : path.string());
}
}  // namespace

bool OutputsApartFromInputs(const RenderOptions& o, std::string* error)
{
    std::vector<Named> inputs, outputs;
    if (!o.reference.empty()) inputs.push_back({"--reference", o.reference});
    if (!o.atlas.empty()) inputs.push_back({"--atlas", o.atlas});
    if (!o.out.empty()) outputs.push_back({"--out", o.out});
    if (!o.diff.empty()) outputs.push_back({"--diff", o.diff});
    if (!o.plot.empty()) outputs.push_back({"--plot", o.plot});
    if (!o.plotPv.empty()) outputs.push_back({"--plot-pv", o.plotPv});

    std::vector<std::pair<const Named*, std::string>> seen;
    for (const Named& in : inputs)
        seen.push_back({&in, Identity(in.name)});
    for (const Named& out : outputs) {
        const std::string id = Identity(out.name);
        for (const auto& [other, otherId] : seen)
            if (id == otherId) {
                *error = std::string("velkor-render: ") + out.option + ": " + out.name + " is the same file as " +
                         other->option + " " + other->name;
                return false;
            }
        seen.push_back({&out, id});
    }
    // A frame of the sequence over an input; only names that exist can be one.
    if (!o.outPattern.empty()) {
        for (int frame = 0; frame < o.frames; ++frame) {
            const std::string name = FrameFileName(o.outPattern, frame);
            struct stat st {};
            if (stat(name.c_str(), &st) != 0)
                continue;
            const std::string id = Identity(name);
            for (size_t i = 0; i < inputs.size(); ++i)
                if (id == seen[i].second) {
                    *error = "velkor-render: --out-pattern: frame " + name + " is the same file as " +
                             inputs[i].option + " " + inputs[i].name;
                    return false;
                }
        }
    }
    return true;
}
