// The framework's resource lookups answered from the resource tables of app/res, which are held in
// the framework's own shapes; a lookup that finds nothing answers nothing.
#include "app/app_resources.h"

#include "app/res/accelerators.h"
#include "app/res/dialog.h"
#include "app/res/menu.h"
#include "app/res/pictures.h"
#include "app/res/strings.h"
#include "app/res/toolbar.h"

namespace {
template <class T>
std::optional<T> CopyOf(const T* resource)
{
    return resource ? std::optional<T>(*resource) : std::nullopt;
}

class Resources : public ResourceProvider {
public:
    const char* FindString(UINT id) const override { return res::FindString(id); }
    std::vector<AcceleratorKey> FindAccelerators(UINT id) const override
    {
        const auto keys = res::FindAccelerators(id);
        return {keys.begin(), keys.end()};
    }
    std::optional<MenuTemplate> FindMenu(UINT id) const override { return CopyOf(res::FindMenu(id)); }
    std::optional<ToolBarTemplate> FindToolBar(UINT id) const override { return res::FindToolBar(id); }
    std::vector<RgbaBitmap> FindIcon(UINT id) const override { return res::FindIcon(id); }
    std::optional<DialogTemplate> FindDialog(UINT id) const override { return CopyOf(res::FindDialog(id)); }
};
}  // namespace

const ResourceProvider& AppResources()
{
    static const Resources resources;
    return resources;
}
