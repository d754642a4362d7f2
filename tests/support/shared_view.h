// The offscreen view the GL tests of one process share: one headless context, created once with
// the window's creation steps, since every frame starts from the same fixed state. Each test draws
// its own view states through it.
#pragma once

#include <string>

#include "offscreen/offscreen_view.h"

// The process's view at width x height with the atlas at atlasPath, created on the first call.
// Returns null with *reason set when no view can be made, or when it exists at another size or
// with another atlas.
OffscreenView* SharedView(int width, int height, const char* atlasPath, std::string* reason);
