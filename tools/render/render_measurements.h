// velkor-render's --report and --plot: the chambers measured from the built-in meshes (or in design
// mode computed from the design's trochoid), the report printed on stdout and the plot written as a
// PNG. Needs a GUI application for the plot's fonts;
// no GL context.
#pragma once

#include <string>

#include "analysis/rotor_design.h"
#include "tools/render/options/render_options.h"

// Runs what the options ask for; returns the exit status: 0, 1 with one line on stderr, or 2 with
// one line for a design that cannot exist. The report is left in stdout's buffer: the caller
// flushes it and checks the write.
int RunMeasurements(const RenderOptions& options);

// Why the options' design cannot be drawn, as the one line to print ("--design R,E,B: why", or
// "--flank-inset D: why" where the flank is at fault), or "" when it can.
std::string DesignRefusal(const RenderOptions& options, const std::string& reason, DesignInputPart at);
