// Outputs never overwrite inputs or each other: a mask written over its reference, a frame over the
// atlas or over the plot would destroy what the run reads or has just written. Names are compared
// as the files they reach (links and .. followed, device and inode for files that exist), or, for
// files not there yet, as their absolute, normalised paths. A pattern's frames are all compared,
// those not written yet too. Looks at the file system; never writes.
#include <dirent.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tools/io/file_identity.h"
#include "tools/render/options/render_option_table.h"
#include "tools/render/options/export_names.h"
#include "tools/render/options/render_options.h"

namespace fs = std::filesystem;

namespace {
struct Named {
    const char* option;
    std::string name;
    FileIdentity id;
};

Named Identify(const char* option, const std::string& name) { return {option, name, IdentifyFile(name)}; }
bool Same(const Named& a, const Named& b) { return SameFile(a.id, b.id); }

// The pattern's fixed text before and after its conversion, as the frames' names hold it.
struct SplitPattern {
    std::string before, after;
};
SplitPattern Split(const std::string& pattern)
{
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != '%')
            continue;
        if (i + 1 < pattern.size() && pattern[i + 1] == '%') {
            ++i;
            continue;
        }
        const size_t d = pattern.find('d', i);
        return {FrameFileName(pattern.substr(0, i), 0), FrameFileName(pattern.substr(d + 1), 0)};
    }
    return {pattern, ""};
}

// The frame index a name is written under by the pattern, if it is one of the first `frames`.
std::optional<int> FrameIndex(const std::string& pattern, const SplitPattern& split, const std::string& name,
                              int frames)
{
    const size_t fixed = split.before.size() + split.after.size();
    if (name.size() <= fixed || name.compare(0, split.before.size(), split.before) != 0 ||
        name.compare(name.size() - split.after.size(), split.after.size(), split.after) != 0)
        return std::nullopt;
    std::string digits = name.substr(split.before.size(), name.size() - fixed);
    digits.erase(0, std::min(digits.find_first_not_of(' '), digits.size()));  // padding: spaces or zeros
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size() - 1));
    if (digits.empty() || digits.size() > 7 || digits.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    const int index = std::stoi(digits);
    if (index >= frames || FrameFileName(pattern, index) != name)
        return std::nullopt;
    return index;
}

Failure Refuse(const Named& out, const std::string& frame, const Named& other)
{
    return Fail(std::string("velkor-render: ") + out.option + ": " + (frame.empty() ? out.name : "frame " + frame) +
                " is the same file as " + other.option + " " + other.name);
}

// Every frame of the sequence against the other names. Where the conversion lies in the file's own
// name, the folder is fixed: the other names are matched against the pattern, and the frames that
// exist already are found by listing the folder once. A conversion in a folder's name makes every
// frame a name of its own to look at.
Result<void> FramesApart(const RenderOptions& o, const std::vector<Named>& others)
{
    const std::string& pattern = o.outPattern;
    const size_t slash = pattern.rfind('/');
    const std::string folderPattern = slash == std::string::npos ? "" : pattern.substr(0, slash + 1);
    if (folderPattern.find('%') != std::string::npos &&
        FrameFileName(folderPattern, 0) != FrameFileName(folderPattern, 1)) {
        for (int frame = 0; frame < o.frames; ++frame) {
            const Named n = Identify("--out-pattern", FrameFileName(pattern, frame));
            for (const Named& other : others)
                if (Same(n, other))
                    return Refuse(n, n.name, other);
        }
        return Done();
    }
    const std::string folder = FrameFileName(folderPattern, 0);
    const std::string filePattern = pattern.substr(folderPattern.size());
    const SplitPattern split = Split(filePattern);
    const std::string folderName = folder.empty()      ? "."
                                   : folder.size() > 1 ? folder.substr(0, folder.size() - 1)
                                                       : folder;
    const std::string folderPath = IdentifyFile(folderName).path;
    // A name of another option that the pattern writes.
    for (const Named& other : others) {
        const fs::path path(other.id.path);
        if (path.parent_path().string() == folderPath &&
            FrameIndex(filePattern, split, path.filename().string(), o.frames))
            return Refuse({"--out-pattern", pattern, {}}, folder + path.filename().string(), other);
    }
    // A frame there already that is another name's file (a link or a second name of it).
    if (DIR* dir = opendir(folderName.c_str())) {
        Result<void> apart = Done();
        while (const dirent* entry = apart ? readdir(dir) : nullptr) {
            if (!FrameIndex(filePattern, split, entry->d_name, o.frames))
                continue;
            const Named n = Identify("--out-pattern", folder + entry->d_name);
            for (const Named& other : others)
                if (apart && n.id.inode && Same(n, other))
                    apart = Refuse(n, n.name, other);
        }
        closedir(dir);
        return apart;
    }
    return Done();
}
}  // namespace

Result<void> OutputsApartFromInputs(const RenderOptions& o)
{
    // The file options as the option table has them: the inputs first, then the outputs.
    std::vector<Named> names;
    size_t inputs = 0;
    for (bool input : {true, false}) {
        for (const RenderOptionRow& row : RenderOptionTable()) {
            if (!row.rule.file || row.rule.input != input)
                continue;
            const std::string& name = o.*row.rule.file;
            if (!name.empty())
                names.push_back(Identify(row.name, name));
        }
        if (input)
            inputs = names.size();
    }
    // The files the exports write beside the one their option names: companions and part files.
    for (const ExportName& e : ExportFileNames(o))
        names.push_back(Identify(e.option, e.name));
    for (size_t i = inputs; i < names.size(); ++i)
        for (size_t j = 0; j < i; ++j)
            if (Same(names[i], names[j]))
                return Refuse(names[i], "", names[j]);
    return o.outPattern.empty() ? Done() : FramesApart(o, names);
}
