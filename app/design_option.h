// The viewer's one option of its own, beside the framework's command-line forms: --design R,E,B
// opens the window on a designed engine instead of the built-in one. Taken out of the arguments
// before Qt and the framework see them; without it nothing changes. No toolkit here.
#pragma once

#include <memory>
#include <string>

#include "assets/meshgen/designed_engine.h"
#include "base/result.h"

// Removes --design and its value from argv (argc shrinks by two) and builds the designed engine;
// null when the option is not given. A missing or malformed value, a second --design, or a
// design that cannot be drawn is a failure: one line, "velkor: --design ...: why".
Result<std::unique_ptr<meshgen::DesignedEngine>> TakeDesignOption(int& argc, char** argv);
