// Counts what a frame submits: the benchmark executable links with the linker's --wrap for
// glBegin, glEnd and glVertex3f(v), so every call the drawing code makes passes through here on
// its way to the real GL. Counting is a few increments per vertex; it never changes a call.
#pragma once

#include <functional>

struct FrameCensus {
    long triangles = 0;  // triangles as rasterised: quads count two, fans and strips n - 2
    long vertices = 0;   // glVertex calls
    long batches = 0;    // glBegin / glEnd pairs
};

// Runs `draw` and returns what it submitted in immediate mode.
FrameCensus CountSubmitted(const std::function<void()>& draw);
