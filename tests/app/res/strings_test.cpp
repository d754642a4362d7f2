// The string table: prompt and tooltip of every command string, the document template string in
// its seven parts, the application title, the framework's standard strings and the order of the
// table. The parts are read as the framework reads them, with AfxExtractSubString.
#include <gtest/gtest.h>

#include <string>

#include "app/res/accelerators.h"
#include "app/res/menu.h"
#include "app/res/resource_ids.h"
#include "app/res/strings.h"
#include "app/res/toolbar.h"
#include "platform/resources.h"
#include "utf8.h"

namespace {
// Looks up strings by id with res::FindString and compares them with the expected text, whole and
// in parts. Part cuts a string at its line feeds, counting from 0, so a command string has its
// prompt at 0 and its tooltip at 1. An id without a string and an index past the last part must
// both give an empty result, and the tests for missing strings and for the document template
// depend on that. Other tests join the table to the menu, toolbar and accelerators, so a command
// added there needs a string here too.
std::string Part(UINT id, int index) { return AfxExtractSubString(res::FindString(id), index); }
}  // namespace

TEST(Strings, EveryCommandStringIsPromptLineFeedTooltip)
{
    const struct {
        UINT id;
        const char* prompt;
        const char* tooltip;
    } cases[] = {
        {32771, "エンジンの回転を止める", "回転中止"},
        {32772, "工程状態を表示", "工程表示"},
        {32774, "回転数を上げる", "回転上"},
        {32775, "回転数を下げる", "回転下"},
        {32777, "ハウジングを表示", "ハウジングの表示"},
        {32781, "センターハウジングを表示", "センターハウジングを表示"},
        {32782, "VIEWの初期設定", "初期ビュー画面"},
        {32784, "エキゾーストの表示", "エキゾーストの表示"},
        {32785, "インテークの表示", "インテークの表示"},
        {32786, "ハウジングの透明度を無くす", "ハウジング透明度を無くす"},
        {32787, "ハウジングの透明度を上げる", "ハウジング透明度を上げる"},
        {32788, "インテークの透明度を無くす", "インテーク透明度を無くす"},
        {32790, "エキゾーストの透明度を無くす", "エキゾースト透明度を無くす"},
        {32791, "エキゾーストの透明度を上げる", "エキゾースト透明度を上げる"},
        {32792, "インテークの透明度を上げる", "インテーク透明度を上げる"},
        {32793, "インテーク表示", "インテーク表示"},
        {32795, "エキゾースト表示", "エキゾースト表示"},
        {32798, "回転モードの選択", "回転選択のモード選択"},
        {32799, "固定の回転モード選択", "固定の回転モード"},
        {32800, "モデルの半透明", "モデルの半透明"},
        {32801, "モデルの半透明化", "モデルの半透明化"},
        {57601, "既存のﾌｧｲﾙを開く", "開く"},
        {57664, "ﾌﾟﾛｸﾞﾗﾑ情報、ﾊﾞｰｼﾞｮﾝそして著作権を表示", "ﾊﾞｰｼﾞｮﾝ情報"},
        {57665, "ｱﾌﾟﾘｹｰｼｮﾝを終了し、ﾌｧｲﾙの保存を指示", "終了"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const char* s = res::FindString(c.id);
        // Stops before the null pointer could reach the std::string constructor, which must not be
        // given one.
        ASSERT_NE(s, nullptr);
        // Comparing the whole string fixes the single line feed and rules out any text after the
        // tooltip. The two checks after it test the splitting itself.
        EXPECT_EQ(std::string(s), std::string(c.prompt) + "\n" + c.tooltip);
        EXPECT_EQ(Part(c.id, 0), c.prompt);
        EXPECT_EQ(Part(c.id, 1), c.tooltip);
    }
}

// A command the user can give without a string would show an empty tooltip or none.
TEST(Strings, EveryCommandOfMenuToolbarAndAcceleratorsHasBothParts)
{
    // A command may be listed more than once, as 57665 is by the menu, the toolbar and the
    // accelerators. Repeats only repeat the same checks.
    std::vector<UINT> offered;
    for (const MenuPopupTemplate& p : res::FindMenu(IDR_MAINFRAME)->popups)
        for (const MenuItemTemplate& item : p.items)
            if (!item.IsSeparator())
                offered.push_back(item.command);
    const auto toolbar = res::FindToolBar(IDR_MAINFRAME);
    ASSERT_TRUE(toolbar.has_value());
    for (UINT e : toolbar->entries)
        if (e != ID_SEPARATOR)
            offered.push_back(e);
    for (const AcceleratorKey& a : res::FindAccelerators(IDR_MAINFRAME))
        offered.push_back(a.command);
    for (UINT id : offered) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(Part(id, 0).empty());
        EXPECT_FALSE(Part(id, 1).empty());
        // Text after a second line feed would show up as part 2, so this catches a tooltip that
        // was split by accident.
        EXPECT_TRUE(Part(id, 2).empty());
    }
}

TEST(Strings, DocumentTemplateStringHasItsSevenParts)
{
    // Six line feeds separate seven parts. The pair after "velkor2" leaves part 1 empty, and the
    // three after "Velkor" leave parts 3 and 4 empty. Dropping one would shift every later part.
    EXPECT_STREQ(res::FindString(128), "velkor2\n\nVelkor\n\n\nVelkor2.Document\nVelkor Document");
    // window title, document name, new-file name, filter name and extension, registry type id
    // and registry type name
    const char* parts[] = {"velkor2", "", "Velkor", "", "", "Velkor2.Document", "Velkor Document"};
    for (int i = 0; i < static_cast<int>(std::size(parts)); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Part(128, i), parts[i]);
    }
    // Index 7 is one past the end. An empty last part would look the same, so it is the
    // whole-string comparison above that proves the count.
    EXPECT_EQ(Part(128, 7), "");
}

TEST(Strings, ApplicationTitle)
{
    // Compares characters; a plain equality check on two char pointers would compare addresses.
    EXPECT_STREQ(res::FindString(AFX_IDS_APP_TITLE), "velkor2");
    EXPECT_EQ(AFX_IDS_APP_TITLE, 57344u);
}

TEST(Strings, FrameworkStandardStringsAreThereInJapanese)
{
    const struct {
        UINT id;
        bool japanese;  // the keyboard indicators are Latin letters, except the kana indicator
    } cases[] = {
        {57345, true},  {57616, true},  {57653, true},  {57680, true},  {57681, true},  {59136, false},
        {59137, false}, {59138, false}, {59139, false}, {59140, false}, {59141, false}, {59142, true},
        {59392, true},  {61184, true},  {61185, true},  {61186, true},  {61187, true},  {61188, true},
        {61189, true},  {61190, true},  {61202, true},  {61203, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const char* s = res::FindString(c.id);
        ASSERT_NE(s, nullptr);
        EXPECT_NE(*s, '\0');
        int nonAscii = 0;
        // U+FFFD is the character that decoders put in place of invalid UTF-8, so finding it
        // points to a string saved in the wrong encoding.
        for (char32_t cp : CodePoints(s)) {
            EXPECT_NE(cp, U'\uFFFD');
            nonAscii += cp > 0x7F;
        }
        // Works in both directions: a Japanese string needs at least one character beyond ASCII,
        // and a Latin indicator must have none.
        EXPECT_EQ(nonAscii > 0, c.japanese) << s;
    }
}

TEST(Strings, TableIsInAscendingIdOrderWithoutDuplicates)
{
    const auto table = res::StringTable();
    // With an empty table both loops below would run zero times and the test would pass without
    // checking anything.
    ASSERT_FALSE(table.empty());
    // Starts at 1 because each entry is compared with the one before it. The strict comparison
    // rejects equal ids as well as wrong order.
    for (std::size_t i = 1; i < table.size(); ++i)
        EXPECT_LT(table[i - 1].id, table[i].id) << "after id " << table[i - 1].id;
    for (const res::StringEntry& e : table) {
        SCOPED_TRACE(e.id);
        // Ties the lookup to the table: asking for an entry's id must give that entry's text.
        EXPECT_EQ(res::FindString(e.id), e.text);
        for (char32_t cp : CodePoints(e.text))
            EXPECT_NE(cp, U'\uFFFD');
    }
}

TEST(Strings, MissingStringsAreNullOrEmpty)
{
    // Several of these lie right beside ids in use: 127 is below 128, 32773 falls between 32772
    // and 32774, and 57600 is below 57601. A lookup that settled for the nearest entry would fail
    // here.
    for (UINT id : {0u, 1u, 127u, 32773u, 57600u, 65535u}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(res::FindString(id), nullptr);
        EXPECT_TRUE(Part(id, 0).empty());
        EXPECT_TRUE(Part(id, 1).empty());
    }
}
