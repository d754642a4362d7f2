// Dialog 100, the About box: the icon, the program's name and version, the maker's notice and OK.
// Positions and sizes are dialog units of the dialog font, the proportional Gothic at 9 points.
// The first text holds an ideographic space (U+3000) between its words and six spaces before Version.
#include "app/res/dialog.h"
#include "app/res/makers_notice.h"
#include "app/res/resource_ids.h"

namespace res {
namespace {

constexpr std::uint32_t kChild = WS_CHILD | WS_VISIBLE;

constexpr DialogControl kAboutControls[] = {
    {ControlClass::staticControl, 7, 7, 20, 20, IDC_STATIC, kChild | SS_ICON, nullptr, IDR_MAINFRAME},
    {ControlClass::staticControl, 37, 7, 70, 19, IDC_STATIC, kChild | SS_LEFT | SS_NOPREFIX | WS_GROUP,
     "Velkor\u3000engine\n      Version 2.01a", 0},
    {ControlClass::staticControl, 27, 32, 79, 16, IDC_STATIC, kChild | SS_LEFT | WS_GROUP, kMakersNoticeTwoLines, 0},
    {ControlClass::button, 39, 56, 50, 14, IDOK, kChild | BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP, "OK", 0},
};

constexpr DialogTemplate kDialogs[] = {
    {IDD_ABOUTBOX, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT, 0, 0, 130, 77,
     "velkorのﾊﾞｰｼﾞｮﾝ情報", "ＭＳ Ｐゴシック", 9, kAboutControls},
};

}  // namespace

const DialogTemplate* FindDialog(UINT id)
{
    for (const DialogTemplate& d : kDialogs)
        if (d.id == id)
            return &d;
    return nullptr;
}

}  // namespace res
