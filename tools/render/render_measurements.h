// velkor-render's --report and --plot: the chambers measured from the built-in meshes, the report
// printed on stdout and the plot written as a PNG. Needs a GUI application for the plot's fonts;
// no GL context.
#pragma once

#include "tools/render/render_options.h"

// Runs what the options ask for; returns the exit status (0, or 1 with one line on stderr). The
// report is left in stdout's buffer: the caller flushes it and checks the write.
int RunMeasurements(const RenderOptions& options);
