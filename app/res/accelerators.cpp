// Accelerator table 128: Ctrl+O opens a file, Esc exits. Nothing else: every engine key is read by
// the view itself, so a new entry here would take that key away from it.
#include "app/res/accelerators.h"

#include "app/res/resource_ids.h"

namespace res {
namespace {

constexpr UINT VK_O = 0x4F;

constexpr AcceleratorKey kMainAccelerators[] = {
    // vk, shift, control, alt, command
    {VK_O, false, true, false, ID_FILE_OPEN},
    {VK_ESCAPE, false, false, false, ID_APP_EXIT},
};

}  // namespace

std::span<const AcceleratorKey> FindAccelerators(UINT id)
{
    if (id == IDR_MAINFRAME)
        return kMainAccelerators;
    return {};
}

}  // namespace res
