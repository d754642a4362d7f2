// Toolbar 128 of the main frame: 15 buttons of 24 x 24 pixels in 9 groups. The image of each button
// is drawn in toolbar_bitmap.cpp in the same order. The buttons give commands the menu lacks (the
// transparency steps, the mode toggle, translucency, view reset) and repeat a few it has.
#include "app/res/toolbar.h"

#include "app/res/resource_ids.h"
#include "engine/command_ids.h"

namespace res {
namespace {

constexpr UINT kMainToolbarEntries[] = {
    ID_APP_EXIT,
    ID_SEPARATOR,
    ID_SPEED_UP,
    ID_SPEED_DOWN,
    ID_ENGINE_STOP,
    ID_SEPARATOR,
    ID_MODE_TOGGLE,
    ID_SEPARATOR,
    ID_HOUSING_MORE_TRANSPARENT,
    ID_HOUSING_LESS_TRANSPARENT,
    ID_SEPARATOR,
    ID_INTAKE_MORE_TRANSPARENT,
    ID_INTAKE_LESS_TRANSPARENT,
    ID_SEPARATOR,
    ID_EXHAUST_MORE_TRANSPARENT,
    ID_EXHAUST_LESS_TRANSPARENT,
    ID_SEPARATOR,
    ID_MODEL_TRANSLUCENT,
    ID_SEPARATOR,
    ID_STROKE_SHOW,
    ID_SEPARATOR,
    ID_VIEW_RESET,
    ID_SEPARATOR,
    ID_APP_ABOUT,
};

constexpr ToolbarResource kToolbars[] = {
    {IDR_MAINFRAME, 1, 24, 24, IDR_MAINFRAME, kMainToolbarEntries},
};

}  // namespace

const ToolbarResource* FindToolbar(UINT id)
{
    for (const ToolbarResource& t : kToolbars)
        if (t.id == id)
            return &t;
    return nullptr;
}

int ButtonCount(const ToolbarResource& toolbar)
{
    int n = 0;
    for (UINT e : toolbar.entries)
        if (e != ID_SEPARATOR)
            ++n;
    return n;
}

int ImageIndexOf(const ToolbarResource& toolbar, int entry)
{
    if (entry < 0 || entry >= static_cast<int>(toolbar.entries.size()))
        return -1;
    if (toolbar.entries[entry] == ID_SEPARATOR)
        return -1;
    int image = 0;
    for (int i = 0; i < entry; ++i)
        if (toolbar.entries[i] != ID_SEPARATOR)
            ++image;
    return image;
}

}  // namespace res
