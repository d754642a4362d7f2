// A headless renderer for image tests: one EGL context per process with the fixed state set once,
// as the view sets it on creation. Draws one frame of a view state and returns its pixels.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/view_state.h"

class HeadlessRenderer {
public:
    // Creates (once) the context at width x height, sets the fixed state and the projection.
    // Returns null with *reason set when no context can be made.
    static HeadlessRenderer* Get(int width, int height, std::string* reason);

    // RenderFrame (which also advances the animation) and the pixels, top row first.
    std::vector<uint8_t> Frame(ViewState& vs);

    int Width() const;
    int Height() const;

private:
    HeadlessRenderer() = default;
};
