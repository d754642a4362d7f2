// A full-size image.dat of one byte repeated, for tests that need the viewer to start but no
// particular picture.
#pragma once

#include <filesystem>

// Writes kAtlasFileBytes bytes of `byte` to path; false when it cannot.
bool WriteUniformAtlas(const std::filesystem::path& path, char byte);
