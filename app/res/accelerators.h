// Accelerator table 128 of the main frame in the framework's shape (platform/resource_types.h):
// virtual key, the modifiers that must be held exactly, command. Toolkit-free; every key that is
// not here goes to the view.
#pragma once

#include <span>

#include "platform/resource_types.h"
#include "platform/win_types.h"

namespace res {

// The accelerator table with this resource id; empty when there is none.
std::span<const AcceleratorKey> FindAccelerators(UINT id);

}  // namespace res
