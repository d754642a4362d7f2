// The benchmarks' drawing surface and the view states they draw: one headless EGL context per
// process at the viewer's default client size, with the fixed state and the atlas loaded once,
// as the view does on creation. Aborts the program with a message when no context can be made.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/view_state.h"

constexpr int kBenchWidth = 700;
constexpr int kBenchHeight = 540;

// The default image.dat, next to the executable (where make-atlas writes it).
std::string DefaultAtlasPath();

// Creates the context on first use and makes it current.
void EnsureBenchContext();

// The framebuffer as RGBA bytes (waits for the frame to finish).
std::vector<uint8_t> ReadBenchPixels();

// A new view with the defaults (everything visible), its client height set; the stroke display
// on at the given rotor angle when `strokes`. The speed stays 0, so every frame is the same.
std::unique_ptr<ViewState> MakeBenchView(bool strokes, float rotorAngle);
