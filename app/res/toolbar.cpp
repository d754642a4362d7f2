// Toolbar 128 of the main frame: 15 buttons of 24 x 24 pixels in 9 groups. The image of each button
// is drawn in toolbar_bitmap.cpp in the same order. The buttons give commands the menu lacks (the
// transparency steps, the mode toggle, translucency, view reset) and repeat a few it has.
#include "app/res/toolbar.h"

#include "app/res/pictures.h"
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

constexpr int kButtonSize = 24;  // pixels, also the width and height of one image in the bitmap

}  // namespace

std::optional<ToolBarTemplate> FindToolBar(UINT id)
{
    if (id != IDR_MAINFRAME)
        return std::nullopt;
    const ImageResult bitmap = LoadBitmapResource(IDR_MAINFRAME);
    if (!bitmap.ok())
        return std::nullopt;
    return ToolBarTemplate{kButtonSize,
                           kButtonSize,
                           {std::begin(kMainToolbarEntries), std::end(kMainToolbarEntries)},
                           ToRgba(bitmap.image)};
}

}  // namespace res
