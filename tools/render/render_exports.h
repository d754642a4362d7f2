// velkor-render's exports: the drawn engine's parts as drawn (--export, --export-parts: a design's
// once it is the drawn engine) and a design's or the built-in engine's profiles (--export-profile),
// each file written whole through the file writer. No GL context, no toolkit.
#pragma once

#include "engine/view_state.h"
#include "tools/render/options/render_options.h"

// Runs the exports asked for, with the view state as the options left it; returns the exit status:
// 0, 1 with one line on stderr, or 2 for a design that cannot exist.
int RunExports(const RenderOptions& options, const ViewState& vs);
