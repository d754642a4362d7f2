// Bitmap 128: the fifteen 24 x 24 toolbar button images, put side by side in the toolbar's button
// order into one 360 x 24 strip. Each image is its own XPM file in toolbar/, named after its command,
// so that a reviewer can see and edit one button at a time.
#include <string>

#include "app/res/pictures.h"
#include "app/res/resource_ids.h"
#include "app/res/xpm.h"

namespace res {
namespace {

#include "app/res/toolbar/exit.xpm"
#include "app/res/toolbar/speed_up.xpm"
#include "app/res/toolbar/speed_down.xpm"
#include "app/res/toolbar/engine_stop.xpm"
#include "app/res/toolbar/mode_toggle.xpm"
#include "app/res/toolbar/housing_more_transparent.xpm"
#include "app/res/toolbar/housing_less_transparent.xpm"
#include "app/res/toolbar/intake_more_transparent.xpm"
#include "app/res/toolbar/intake_less_transparent.xpm"
#include "app/res/toolbar/exhaust_more_transparent.xpm"
#include "app/res/toolbar/exhaust_less_transparent.xpm"
#include "app/res/toolbar/model_translucent.xpm"
#include "app/res/toolbar/stroke_show.xpm"
#include "app/res/toolbar/view_reset.xpm"
#include "app/res/toolbar/app_about.xpm"

// In the order of the toolbar's buttons (toolbar.cpp).
const std::span<const char* const> kButtonImages[] = {
    exit_xpm,
    speed_up_xpm,
    speed_down_xpm,
    engine_stop_xpm,
    mode_toggle_xpm,
    housing_more_transparent_xpm,
    housing_less_transparent_xpm,
    intake_more_transparent_xpm,
    intake_less_transparent_xpm,
    exhaust_more_transparent_xpm,
    exhaust_less_transparent_xpm,
    model_translucent_xpm,
    stroke_show_xpm,
    view_reset_xpm,
    app_about_xpm,
};

ImageResult Fail(std::string message)
{
    ImageResult r;
    r.error = std::move(message);
    return r;
}

}  // namespace

ImageResult LoadBitmapResource(UINT id)
{
    if (id != IDR_MAINFRAME)
        return Fail("no bitmap resource " + std::to_string(id));

    std::vector<IndexedImage> images;
    for (std::size_t i = 0; i < std::size(kButtonImages); ++i) {
        ImageResult one = DecodeXpm(kButtonImages[i]);
        if (!one.ok())
            return Fail("toolbar image " + std::to_string(i + 1) + ": " + one.error);
        if (!images.empty() && one.image.height != images.front().height)
            return Fail("toolbar image " + std::to_string(i + 1) + " is not as high as the first");
        images.push_back(std::move(one.image));
    }

    ImageResult strip;
    strip.image.height = images.front().height;
    for (const IndexedImage& im : images)
        strip.image.width += im.width;
    strip.image.pixels.resize(static_cast<std::size_t>(strip.image.width) * strip.image.height);
    int left = 0;
    for (const IndexedImage& im : images) {
        for (int y = 0; y < im.height; ++y)
            for (int x = 0; x < im.width; ++x)
                strip.image.pixels[static_cast<std::size_t>(y) * strip.image.width + left + x] = im.At(x, y);
        left += im.width;
    }
    return strip;
}

}  // namespace res
