// Accelerator table 128: Ctrl+O opens a file, Esc exits. Nothing else: every engine key is read by
// the view itself, so a new entry here would take that key away from it.
#include "app/res/accelerators.h"

#include "app/res/resource_ids.h"

namespace res {
namespace {

constexpr UINT VK_O = 0x4F;

constexpr Accelerator kMainAccelerators[] = {
    {FVIRTKEY | FNOINVERT | FCONTROL, VK_O, ID_FILE_OPEN},
    {FVIRTKEY | FNOINVERT, VK_ESCAPE, ID_APP_EXIT},
};

constexpr AcceleratorTable kTables[] = {
    {IDR_MAINFRAME, kMainAccelerators},
};

constexpr std::uint8_t kModifierFlags = FSHIFT | FCONTROL | FALT;

}  // namespace

const AcceleratorTable* FindAccelerators(UINT id)
{
    for (const AcceleratorTable& t : kTables)
        if (t.id == id)
            return &t;
    return nullptr;
}

UINT TranslateAccelerator(const AcceleratorTable& table, UINT key, std::uint8_t modifiers)
{
    for (const Accelerator& a : table.entries)
        if (a.key == key && (a.flags & kModifierFlags) == (modifiers & kModifierFlags))
            return a.command;
    return 0;
}

}  // namespace res
