// Menu 128, the main frame's menu bar. Captions are UTF-8 and mix half-width katakana (the
// application and help menus, the About item) with full-width katakana, exactly as shown to the user.
// Holds no check marks and no greyed items; those follow the view state at run time.
#include "app/res/menu.h"

#include "app/res/resource_ids.h"
#include "engine/command_ids.h"

namespace res {
namespace {

constexpr MenuItem kSeparator{nullptr, 0};

constexpr MenuItem kApplicationItems[] = {
    {"ｱﾌﾟﾘｹｰｼｮﾝの終了(&X)", ID_APP_EXIT},
};

constexpr MenuItem kSpeedItems[] = {
    {"上げる(&U)", ID_SPEED_UP},
    {"下げる(&D)", ID_SPEED_DOWN},
    kSeparator,
    {"停止(&S)", ID_ENGINE_STOP},
};

constexpr MenuItem kModeItems[] = {
    {"固定(&F)", ID_MODE_FIXED},
    {"アクセル(&A)", ID_MODE_ACCEL},
};

constexpr MenuItem kStrokeItems[] = {
    {"インテーク表示", ID_STROKE_INTAKE_FLOW},
    {"エキゾースト表示", ID_STROKE_EXHAUST_FLOW},
    kSeparator,
    {"表示(&F)", ID_STROKE_SHOW},
};

constexpr MenuItem kModelItems[] = {
    {"インテーク(&I)", ID_SHOW_INTAKE},
    {"エキゾースト(&E)", ID_SHOW_EXHAUST},
    kSeparator,
    {"センターハウジング(&U)", ID_SHOW_CENTER_HOUSING},
    {"ハウジング(&H)", ID_SHOW_HOUSING},
};

constexpr MenuItem kHelpItems[] = {
    {"velkorのﾊﾞｰｼﾞｮﾝ情報(&A)...", ID_APP_ABOUT},
};

constexpr MenuPopup kMainMenu[] = {
    {"ｱﾌﾟﾘｹｰｼｮﾝ(&A)", kApplicationItems},
    {"回転数(&S)", kSpeedItems},
    {"回転モード(&M)", kModeItems},
    {"工程表示(&V)", kStrokeItems},
    {"モデル表示(&D)", kModelItems},
    {"ﾍﾙﾌﾟ(&H)", kHelpItems},
};

constexpr MenuResource kMenus[] = {
    {IDR_MAINFRAME, kMainMenu},
};

}  // namespace

const MenuResource* FindMenu(UINT id)
{
    for (const MenuResource& m : kMenus)
        if (m.id == id)
            return &m;
    return nullptr;
}

char MnemonicOf(const char* caption)
{
    if (caption == nullptr)
        return 0;
    for (const char* p = caption; *p != '\0'; ++p) {
        if (*p != '&')
            continue;
        if (p[1] == '&') {
            ++p;  // a literal ampersand
            continue;
        }
        return p[1];
    }
    return 0;
}

}  // namespace res
