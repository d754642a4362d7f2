// Menu 128, the main frame's menu bar. Captions are UTF-8 and mix half-width katakana (the
// application and help menus, the About item) with full-width katakana, exactly as shown to the user.
// Holds no check marks and no greyed items; those follow the view state at run time.
#include "app/res/menu.h"

#include "app/res/resource_ids.h"
#include "engine/command_ids.h"

namespace res {

const MenuTemplate* FindMenu(UINT id)
{
    const MenuItemTemplate separator{};
    static const MenuTemplate mainMenu{{
        {"ｱﾌﾟﾘｹｰｼｮﾝ(&A)",
         {
             {"ｱﾌﾟﾘｹｰｼｮﾝの終了(&X)", ID_APP_EXIT},
         }},
        {"回転数(&S)",
         {
             {"上げる(&U)", ID_SPEED_UP},
             {"下げる(&D)", ID_SPEED_DOWN},
             separator,
             {"停止(&S)", ID_ENGINE_STOP},
         }},
        {"回転モード(&M)",
         {
             {"固定(&F)", ID_MODE_FIXED},
             {"アクセル(&A)", ID_MODE_ACCEL},
         }},
        {"工程表示(&V)",
         {
             {"インテーク表示", ID_STROKE_INTAKE_FLOW},
             {"エキゾースト表示", ID_STROKE_EXHAUST_FLOW},
             separator,
             {"表示(&F)", ID_STROKE_SHOW},
         }},
        {"モデル表示(&D)",
         {
             {"インテーク(&I)", ID_SHOW_INTAKE},
             {"エキゾースト(&E)", ID_SHOW_EXHAUST},
             separator,
             {"センターハウジング(&U)", ID_SHOW_CENTER_HOUSING},
             {"ハウジング(&H)", ID_SHOW_HOUSING},
         }},
        {"ﾍﾙﾌﾟ(&H)",
         {
             {"velkorのﾊﾞｰｼﾞｮﾝ情報(&A)...", ID_APP_ABOUT},
         }},
    }};
    return id == IDR_MAINFRAME ? &mainMenu : nullptr;
}

}  // namespace res
