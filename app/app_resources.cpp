// The framework's resource lookups answered from the resource data in app/res.
#include "app/app_resources.h"

#include "app/res/accelerators.h"
#include "app/res/strings.h"

namespace {
class Resources : public ResourceProvider {
public:
    const char* FindString(UINT id) const override { return res::FindString(id); }

    std::vector<AcceleratorKey> FindAccelerators(UINT id) const override
    {
        std::vector<AcceleratorKey> keys;
        if (const res::AcceleratorTable* table = res::FindAccelerators(id))
            for (const res::Accelerator& a : table->entries)
                keys.push_back({a.key, (a.flags & res::FSHIFT) != 0, (a.flags & res::FCONTROL) != 0,
                                (a.flags & res::FALT) != 0, a.command});
        return keys;
    }
};
}  // namespace

const ResourceProvider& AppResources()
{
    static const Resources resources;
    return resources;
}
