// The benchmarks' offscreen view and the view states they draw: the tests' shared view
// (tests/support/shared_view) at the window's default client size, created with the window's
// steps (fixed state, atlas, projection). Aborts the program with a message when no view can be made.
#pragma once

#include <memory>
#include <string>

#include "engine/view_state.h"
#include "offscreen/offscreen_view.h"

constexpr int kBenchWidth = 700;
constexpr int kBenchHeight = 540;

// The atlas the benchmarks load: the default image.dat the build paints beside the programs, or the
// tests' blank atlas (an all-white atlas of the same size, which costs the same to sample) when
// there is none, saying so on stderr.
std::string BenchAtlasPath();

// The process's view, created on first use; its context is current.
OffscreenView& BenchView();

// A new view state with the defaults (everything visible), its client height set; the stroke
// display on at the given rotor angle when `strokes`. The speed stays 0, so every frame is the same.
std::unique_ptr<ViewState> MakeBenchView(bool strokes, float rotorAngle);
