// Dialog 100, the About box: the icon, the program's name and version, the maker's notice and OK.
// Positions and sizes are dialog units of the dialog font, the proportional Gothic at 9 points.
// The first text holds an ideographic space (U+3000) between its words and six spaces before Version.
#include "app/res/dialog.h"
#include "app/res/makers_notice.h"
#include "app/res/resource_ids.h"
#include "platform/window_styles.h"

namespace res {

const DialogTemplate* FindDialog(UINT id)
{
    constexpr std::uint32_t child = WS_CHILD | WS_VISIBLE;
    // clang-format off
    static const DialogTemplate about{
        WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT, 0, 0, 130, 77,
        "velkorのﾊﾞｰｼﾞｮﾝ情報", "ＭＳ Ｐゴシック", 9,
        {
            {DialogItemKind::staticControl, 7, 7, 20, 20, IDC_STATIC, child | SS_ICON, "", IDR_MAINFRAME},
            {DialogItemKind::staticControl, 37, 7, 70, 19, IDC_STATIC, child | SS_LEFT | SS_NOPREFIX | WS_GROUP,
             "Velkor\u3000engine\n      Version 2.01a", 0},
            {DialogItemKind::staticControl, 27, 32, 79, 16, IDC_STATIC, child | SS_LEFT | WS_GROUP,
             kMakersNoticeTwoLines, 0},
            {DialogItemKind::button, 39, 56, 50, 14, IDOK, child | BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP, "OK", 0},
        }};
    // clang-format on
    return id == IDD_ABOUTBOX ? &about : nullptr;
}

}  // namespace res
