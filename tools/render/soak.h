// The soak of velkor-render: thousands of frames with a command or key before each, in a seeded
// pseudo-random order, checking the GL error state and every view-state field after each frame.
// It draws through the caller's frame function and owns no context; it relies on one being current.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "base/result.h"
#include "engine/view_state.h"

struct SoakInput {
    enum Kind { Key, Command } kind;
    UINT code;         // virtual-key code or command identifier
    const char* name;  // for the report of a fault
};

// Every command of the view's command table and every key the key action reads, plus one key it
// does not read (a keypad digit).
std::vector<SoakInput> SoakInputs();

// Every field in its range and finite, or the first that is not, described in one line.
// A yaw outside a turn is a fault unless the run started there (--yaw 400): each wrap step brings
// such a yaw back by a turn, so it may stay as far out as `startYaw` was, never further.
Result<void> ViewStateInRange(const ViewState& vs, float startYaw = 0);

// Runs `frames` frames: before each, the next input of a shuffled round of SoakInputs (a key is
// followed by the camera clamp, as in the view); after each, glGetError must be clean and
// ViewStateInRange. Prints the seed first and one line at the end. Returns true when clean.
bool RunSoak(ViewState& vs, long frames, uint32_t seed, const std::function<void(ViewState&)>& drawFrame,
             std::FILE* out);
