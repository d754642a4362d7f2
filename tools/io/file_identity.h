// Whether two names reach the same file, for tools that must not write one output over another or
// over an input: links and .. are followed, an existing file is known by its device and inode
// (a second hard link too), a name not there yet by its absolute, normalised path. Looks only.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

struct FileIdentity {
    std::string path;            // absolute, normalised, links followed as far as they exist
    std::optional<ino_t> inode;  // with the device, for a name that reaches an existing file
    dev_t device = 0;
};

FileIdentity IdentifyFile(const std::string& name);
bool SameFile(const FileIdentity& a, const FileIdentity& b);
