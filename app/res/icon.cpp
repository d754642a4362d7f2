// Icon 128, the frame's icon and the About box picture, in two sizes of the same drawing: a grey
// rotor with rings around its open centre, transparent outside the rotor and inside the centre.
// Each size is its own XPM file in icon/.
#include <string>

#include "app/res/pictures.h"
#include "app/res/resource_ids.h"
#include "app/res/xpm.h"

namespace res {
namespace {

#include "app/res/icon/icon_32.xpm"
#include "app/res/icon/icon_16.xpm"

constexpr int kIconSizes[] = {32, 16};

const std::span<const char* const> kIconImages[] = {icon_32_xpm, icon_16_xpm};

ImageResult Fail(std::string message)
{
    ImageResult r;
    r.error = std::move(message);
    return r;
}

}  // namespace

std::span<const int> IconSizes(UINT id)
{
    if (id != IDR_MAINFRAME)
        return {};
    return kIconSizes;
}

ImageResult LoadIconResource(UINT id, int size)
{
    if (id != IDR_MAINFRAME)
        return Fail("no icon resource " + std::to_string(id));
    for (std::size_t i = 0; i < std::size(kIconSizes); ++i) {
        if (kIconSizes[i] != size)
            continue;
        ImageResult r = DecodeXpm(kIconImages[i]);
        if (r.ok() && (r.image.width != size || r.image.height != size))
            return Fail("icon image " + std::to_string(size) + " is " + std::to_string(r.image.width) + " x " +
                        std::to_string(r.image.height));
        return r;
    }
    return Fail("icon " + std::to_string(id) + " has no " + std::to_string(size) + " x " + std::to_string(size) +
                " image");
}

std::vector<RgbaBitmap> FindIcon(UINT id)
{
    std::vector<RgbaBitmap> images;
    for (int size : IconSizes(id)) {
        const ImageResult icon = LoadIconResource(id, size);
        if (!icon.ok())
            return {};
        images.push_back(ToRgba(icon.image));
    }
    return images;
}

}  // namespace res
