// String table of the program: the document template string, the application title, one string per
// command offered by the menu, the toolbar or an accelerator ("prompt\ntooltip"), and the
// framework's standard strings in Japanese. With no status bar only the tooltips are ever shown.
#include "app/res/strings.h"

#include <algorithm>

#include "app/res/resource_ids.h"
#include "engine/command_ids.h"

namespace res {
namespace {

// The framework's standard string ids that the table carries.
constexpr UINT ID_FILE_MRU_FILE1 = 57616;
constexpr UINT ID_WINDOW_SPLIT = 57653;
constexpr UINT ID_NEXT_PANE = 57680;
constexpr UINT ID_PREV_PANE = 57681;
constexpr UINT ID_INDICATOR_EXT = 59136;
constexpr UINT ID_INDICATOR_CAPS = 59137;
constexpr UINT ID_INDICATOR_NUM = 59138;
constexpr UINT ID_INDICATOR_SCRL = 59139;
constexpr UINT ID_INDICATOR_OVR = 59140;
constexpr UINT ID_INDICATOR_REC = 59141;
constexpr UINT ID_INDICATOR_KANA = 59142;
constexpr UINT ID_VIEW_TOOLBAR = 59392;
constexpr UINT AFX_IDS_SCSIZE = 61184;
constexpr UINT AFX_IDS_SCMOVE = 61185;
constexpr UINT AFX_IDS_SCMINIMIZE = 61186;
constexpr UINT AFX_IDS_SCMAXIMIZE = 61187;
constexpr UINT AFX_IDS_SCNEXTWINDOW = 61188;
constexpr UINT AFX_IDS_SCPREVWINDOW = 61189;
constexpr UINT AFX_IDS_SCCLOSE = 61190;
constexpr UINT AFX_IDS_SCRESTORE = 61202;
constexpr UINT AFX_IDS_SCTASKLIST = 61203;

// Kept in ascending id order (a test checks it).
constexpr StringEntry kStrings[] = {
    {IDR_MAINFRAME, "velkor2\n\nVelkor\n\n\nVelkor2.Document\nVelkor Document"},

    // The engine view's commands.
    {ID_ENGINE_STOP, "エンジンの回転を止める\n回転中止"},
    {ID_STROKE_SHOW, "工程状態を表示\n工程表示"},
    {ID_SPEED_UP, "回転数を上げる\n回転上"},
    {ID_SPEED_DOWN, "回転数を下げる\n回転下"},
    {ID_SHOW_HOUSING, "ハウジングを表示\nハウジングの表示"},
    {ID_SHOW_CENTER_HOUSING, "センターハウジングを表示\nセンターハウジングを表示"},
    {ID_VIEW_RESET, "VIEWの初期設定\n初期ビュー画面"},
    {ID_SHOW_EXHAUST, "エキゾーストの表示\nエキゾーストの表示"},
    {ID_SHOW_INTAKE, "インテークの表示\nインテークの表示"},
    {ID_HOUSING_LESS_TRANSPARENT, "ハウジングの透明度を無くす\nハウジング透明度を無くす"},
    {ID_HOUSING_MORE_TRANSPARENT, "ハウジングの透明度を上げる\nハウジング透明度を上げる"},
    {ID_INTAKE_LESS_TRANSPARENT, "インテークの透明度を無くす\nインテーク透明度を無くす"},
    {ID_EXHAUST_LESS_TRANSPARENT, "エキゾーストの透明度を無くす\nエキゾースト透明度を無くす"},
    {ID_EXHAUST_MORE_TRANSPARENT, "エキゾーストの透明度を上げる\nエキゾースト透明度を上げる"},
    {ID_INTAKE_MORE_TRANSPARENT, "インテークの透明度を上げる\nインテーク透明度を上げる"},
    {ID_STROKE_INTAKE_FLOW, "インテーク表示\nインテーク表示"},
    {ID_STROKE_EXHAUST_FLOW, "エキゾースト表示\nエキゾースト表示"},
    {ID_MODE_TOGGLE, "回転モードの選択\n回転選択のモード選択"},
    {ID_MODE_FIXED, "固定の回転モード選択\n固定の回転モード"},
    {ID_MODE_ACCEL, "モデルの半透明\nモデルの半透明"},
    {ID_MODEL_TRANSLUCENT, "モデルの半透明化\nモデルの半透明化"},

    // The application title, the caption of message boxes that give none.
    {AFX_IDS_APP_TITLE, "velkor2"},
    {AFX_IDS_IDLEMESSAGE, "ﾚﾃﾞｨ"},

    // The framework's commands and standard prompts.
    {ID_FILE_OPEN, "既存のﾌｧｲﾙを開く\n開く"},
    {ID_FILE_MRU_FILE1, "このﾌｧｲﾙを開く"},
    {ID_WINDOW_SPLIT, "作業中のｳｨﾝﾄﾞｳを分割\n分割"},
    {ID_APP_ABOUT, "ﾌﾟﾛｸﾞﾗﾑ情報、ﾊﾞｰｼﾞｮﾝそして著作権を表示\nﾊﾞｰｼﾞｮﾝ情報"},
    {ID_APP_EXIT, "ｱﾌﾟﾘｹｰｼｮﾝを終了し、ﾌｧｲﾙの保存を指示\n終了"},
    {ID_NEXT_PANE, "次のｳｨﾝﾄﾞｳに切り替える\n次のﾍﾟｲﾝ"},
    {ID_PREV_PANE, "前のｳｨﾝﾄﾞｳに切り替える\n前のﾍﾟｲﾝ"},
    {ID_INDICATOR_EXT, "EXT"},
    {ID_INDICATOR_CAPS, "CAP"},
    {ID_INDICATOR_NUM, "NUM"},
    {ID_INDICATOR_SCRL, "SCRL"},
    {ID_INDICATOR_OVR, "OVR"},
    {ID_INDICATOR_REC, "REC"},
    {ID_INDICATOR_KANA, "ｶﾅ"},
    {ID_VIEW_TOOLBAR, "ﾂｰﾙ ﾊﾞｰの表示/非表示\nﾂｰﾙ ﾊﾞｰの表示切り替え"},
    {AFX_IDS_SCSIZE, "ｳｨﾝﾄﾞｳのｻｲｽﾞを変更"},
    {AFX_IDS_SCMOVE, "ｳｨﾝﾄﾞｳの位置を変更"},
    {AFX_IDS_SCMINIMIZE, "ｳｨﾝﾄﾞｳを最小化する"},
    {AFX_IDS_SCMAXIMIZE, "ｳｨﾝﾄﾞｳを最大化する"},
    {AFX_IDS_SCNEXTWINDOW, "次のﾄﾞｷｭﾒﾝﾄ ｳｨﾝﾄﾞｳに切り替える"},
    {AFX_IDS_SCPREVWINDOW, "前のﾄﾞｷｭﾒﾝﾄ ｳｨﾝﾄﾞｳに切り替える"},
    {AFX_IDS_SCCLOSE, "作業中のｳｨﾝﾄﾞｳを閉じ、ﾌｧｲﾙの保存を指示"},
    {AFX_IDS_SCRESTORE, "ｳｨﾝﾄﾞｳを通常のｻｲｽﾞに戻す"},
    {AFX_IDS_SCTASKLIST, "ﾀｽｸ一覧をｱｸﾃｨﾌﾞにする"},
};

}  // namespace

std::span<const StringEntry> StringTable() { return kStrings; }

const char* FindString(UINT id)
{
    const auto it = std::lower_bound(std::begin(kStrings), std::end(kStrings), id,
                                     [](const StringEntry& e, UINT key) { return e.id < key; });
    return it != std::end(kStrings) && it->id == id ? it->text : nullptr;
}

}  // namespace res
