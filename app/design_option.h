// The viewer's own options, beside the framework's command-line forms: --design R,E,B opens the
// window on a designed engine instead of the built-in one, --flank-inset D and --recess-volume V
// give its rotor's flank as velkor-render takes them. Taken out of the arguments before Qt and
// the framework see them; without them nothing changes. No toolkit here.
#pragma once

#include <memory>
#include <string>

#include "assets/meshgen/designed_engine.h"
#include "base/result.h"

// Removes --design, --flank-inset and --recess-volume with their values from argv (argc shrinks
// by two for each) and builds the designed engine; null when --design is not given. A missing or
// malformed value, an option given twice, a flank without --design, or a design that cannot be
// drawn is a failure: one line, "velkor: OPTION ...: why", naming the option at fault.
Result<std::unique_ptr<meshgen::DesignedEngine>> TakeDesignOption(int& argc, char** argv);
