// The framework's resource lookups answered from the resource data in app/res: strings,
// accelerators, the menu bar, the toolbar with its bitmap, the icon and the About box template,
// each converted into the shape the framework reads. Pictures that fail to decode are no resource.
#include "app/app_resources.h"

#include "app/res/accelerators.h"
#include "app/res/dialog.h"
#include "app/res/menu.h"
#include "app/res/pictures.h"
#include "app/res/strings.h"
#include "app/res/toolbar.h"

namespace {
RgbaBitmap ToBitmap(const res::IndexedImage& image)
{
    res::RgbaImage rgba = res::ToRgba(image);
    return RgbaBitmap{rgba.width, rgba.height, std::move(rgba.rgba)};
}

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

    std::optional<MenuTemplate> FindMenu(UINT id) const override
    {
        const res::MenuResource* menu = res::FindMenu(id);
        if (menu == nullptr)
            return std::nullopt;
        MenuTemplate out;
        for (const res::MenuPopup& p : menu->popups) {
            MenuPopupTemplate popup{p.caption, {}};
            for (const res::MenuItem& i : p.items)
                popup.items.push_back(i.IsSeparator() ? MenuItemTemplate{} : MenuItemTemplate{i.caption, i.command});
            out.popups.push_back(std::move(popup));
        }
        return out;
    }

    std::optional<ToolBarTemplate> FindToolBar(UINT id) const override
    {
        const res::ToolbarResource* toolbar = res::FindToolbar(id);
        if (toolbar == nullptr)
            return std::nullopt;
        const res::ImageResult bitmap = res::LoadBitmapResource(toolbar->bitmapId);
        if (!bitmap.ok())
            return std::nullopt;
        return ToolBarTemplate{toolbar->buttonWidth, toolbar->buttonHeight,
                               {toolbar->entries.begin(), toolbar->entries.end()}, ToBitmap(bitmap.image)};
    }

    std::vector<RgbaBitmap> FindIcon(UINT id) const override
    {
        std::vector<RgbaBitmap> images;
        for (int size : res::IconSizes(id)) {
            const res::ImageResult icon = res::LoadIconResource(id, size);
            if (!icon.ok())
                return {};
            images.push_back(ToBitmap(icon.image));
        }
        return images;
    }

    std::optional<DialogTemplate> FindDialog(UINT id) const override
    {
        const res::DialogTemplate* dialog = res::FindDialog(id);
        if (dialog == nullptr)
            return std::nullopt;
        DialogTemplate out{dialog->style, dialog->x, dialog->y, dialog->cx, dialog->cy, dialog->caption,
                           dialog->fontFace, dialog->fontPointSize, {}};
        for (const res::DialogControl& c : dialog->controls) {
            const DialogItemKind kind =
                c.kind == res::ControlClass::button ? DialogItemKind::button : DialogItemKind::staticControl;
            out.items.push_back({kind, c.x, c.y, c.cx, c.cy, c.id, c.style, c.text ? c.text : "", c.iconId});
        }
        return out;
    }
};
}  // namespace

const ResourceProvider& AppResources()
{
    static const Resources resources;
    return resources;
}
