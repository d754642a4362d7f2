// The names the exports give the parts a frame draws: a part's own name, or for a part drawn once
// for each bank its name with _front or _rear. Names only: no meshes, no GL.
#pragma once

#include <string>
#include <vector>

#include "engine/view_state.h"

// The drawn parts' names for vs, in drawing order, hidden ones left out.
std::vector<std::string> DrawnPartNames(const ViewState& vs);
