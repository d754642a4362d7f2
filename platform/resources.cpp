// The registered resource provider and the lookups through it. Finds nothing while none is set.
#include "platform/resources.h"

namespace {
const ResourceProvider* g_provider = nullptr;
}  // namespace

void AfxSetResourceProvider(const ResourceProvider* provider)
{
    g_provider = provider;
}

const char* AfxLoadString(UINT id)
{
    return g_provider ? g_provider->FindString(id) : nullptr;
}

std::vector<AcceleratorKey> AfxLoadAccelerators(UINT id)
{
    return g_provider ? g_provider->FindAccelerators(id) : std::vector<AcceleratorKey>{};
}
