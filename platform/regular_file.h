// Reading a file the user named, as the runtime library's open and read do, but only when it is a
// regular file: a folder, device, FIFO or socket under the name would read as nothing, for ever,
// or not at all, and a FIFO without a writer would hold the program at the open.
#pragma once

#include <cstddef>
#include <string>

// Opens `path` read-only (links followed) when it is a regular file. The open never waits: the
// name is looked at before opening (a socket cannot be opened at all) and what was opened is looked
// at again, so a FIFO put under the name in between is refused too. Returns the descriptor, or -1
// with the reason in *reason: "not a regular file", or the system's ("No such file or directory").
int OpenRegularFile(const char* path, std::string* reason);

// Reads the whole regular file at `path` into *bytes, when it holds at most `maxBytes`; a larger
// one (also one that keeps growing while it is read, such as a file of /proc) is refused with
// "larger than N bytes" (or "N MiB") without reading it all. Other failures as OpenRegularFile's, or the read's.
bool ReadRegularFile(const char* path, size_t maxBytes, std::string* bytes, std::string* reason);
