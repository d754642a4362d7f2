// Resource lookup by id: strings and accelerator tables, from whatever the program registers as
// its resources. Toolkit-free; the framework asks here, the program's resource data answers.
#pragma once

#include <vector>

#include "platform/backend.h"
#include "platform/win_types.h"

class ResourceProvider {
public:
    virtual ~ResourceProvider() = default;
    // The string with this id, or nullptr.
    virtual const char* FindString(UINT id) const = 0;
    // The accelerator table with this id; empty when there is none.
    virtual std::vector<AcceleratorKey> FindAccelerators(UINT id) const = 0;
};

// The program's resources; null until registered (every lookup then finds nothing).
void AfxSetResourceProvider(const ResourceProvider* provider);
const char* AfxLoadString(UINT id);
std::vector<AcceleratorKey> AfxLoadAccelerators(UINT id);
