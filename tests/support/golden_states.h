// The golden states of tests/golden/golden_states.txt: each golden picture's name with the
// velkor-render options that set its view state. The image tests draw them through the offscreen
// view, and the suite runs the shipped velkor-render with the same options (tests/tools).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "assets/meshgen/designed_engine.h"
#include "engine/view_state.h"

struct GoldenState {
    std::string name;               // the picture is tests/golden/<name>.png
    std::vector<std::string> args;  // velkor-render's options, split at spaces
};

// Every state of the list, in its order; empty when the list cannot be read.
std::vector<GoldenState> GoldenStates();

// The view state of the golden picture `name`: the defaults with its options applied as
// velkor-render applies them. Null, with *reason set, when the list has no such state or its
// options do not parse or do not all apply.
std::unique_ptr<ViewState> GoldenViewState(const std::string& name, std::string* reason);

// The engine the golden picture `name` shows when its options give --design: that design's,
// built as velkor-render builds it (the caller draws it as the drawn engine and puts the built-in
// one back after). Null for the built-in engine, and null with *reason set when the design
// cannot be drawn or the state cannot be read.
std::unique_ptr<meshgen::DesignedEngine> GoldenDesignedEngine(const std::string& name, std::string* reason);
