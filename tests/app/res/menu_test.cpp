// The menu bar: every popup and item with its caption, command and mnemonic (as the toolkit reads
// it), the separators, the script of its katakana, and which commands the menu does not offer.
#include <gtest/gtest.h>

#include <QKeySequence>
#include <set>
#include <stdexcept>
#include <string>

#include "app/res/menu.h"
#include "app/res/resource_ids.h"
#include "engine/command_ids.h"
#include "utf8.h"

namespace {
// Checks the menu that res::FindMenu returns for IDR_MAINFRAME against tables of literal captions,
// commands and counts. MainMenu looks it up for each test and throws when the result is null, so a
// missing menu fails the calling test instead of being dereferenced. MnemonicOf turns a caption
// into the letter that the tables and the uniqueness test compare. The tests share no state, but
// several address popups by position, 0 to 5, so adding or moving a popup means changing more than
// one of them.
const MenuTemplate& MainMenu()
{
    const MenuTemplate* m = res::FindMenu(IDR_MAINFRAME);
    if (m == nullptr)
        throw std::runtime_error("no menu 128");
    return *m;
}

// The mnemonic letter of a caption as the menus show it, or 0.
char MnemonicOf(const std::string& caption)
{
    // Qt returns Alt plus the letter after the ampersand, or an empty sequence when the caption
    // marks none. Taking key() drops the Alt modifier, and Qt's codes for A to Z equal the capital
    // ASCII letters, so "回転数(&S)" gives 'S'. The cast to char relies on mnemonics staying within
    // ASCII.
    const QKeySequence mnemonic = QKeySequence::mnemonic(QString::fromStdString(caption));
    return mnemonic.isEmpty() ? '\0' : static_cast<char>(mnemonic[0].key());
}
}  // namespace

TEST(Menu, PopupsInOrderWithTheirMnemonics)
{
    // The item counts include separators: popup 1 has three commands and one separator, hence 4.
    const struct {
        const char* caption;
        char mnemonic;
        std::size_t items;
    } cases[] = {
        {"ｱﾌﾟﾘｹｰｼｮﾝ(&A)", 'A', 1}, {"回転数(&S)", 'S', 4},     {"回転モード(&M)", 'M', 2},
        {"工程表示(&V)", 'V', 4},  {"モデル表示(&D)", 'D', 5}, {"ﾍﾙﾌﾟ(&H)", 'H', 1},
    };
    const auto& popups = MainMenu().popups;
    // Must stop the test on a mismatch, because the loop below indexes popups by the length of the
    // table.
    ASSERT_EQ(popups.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].caption);
        EXPECT_EQ(popups[i].caption, cases[i].caption);
        EXPECT_EQ(MnemonicOf(popups[i].caption), cases[i].mnemonic);
        EXPECT_EQ(popups[i].items.size(), cases[i].items);
    }
}

TEST(Menu, EveryItemWithItsCaptionCommandAndMnemonic)
{
    // Rows of the same popup must stand in menu order, since the loop pairs them with the items
    // one after another.
    const struct {
        std::size_t popup;
        const char* caption;  // nullptr: a separator
        UINT command;
        char mnemonic;
    } cases[] = {
        {0, "ｱﾌﾟﾘｹｰｼｮﾝの終了(&X)", 57665, 'X'},
        {1, "上げる(&U)", 32774, 'U'},
        {1, "下げる(&D)", 32775, 'D'},
        {1, nullptr, 0, 0},
        {1, "停止(&S)", 32771, 'S'},
        {2, "固定(&F)", 32799, 'F'},
        {2, "アクセル(&A)", 32800, 'A'},
        {3, "インテーク表示", 32793, 0},
        {3, "エキゾースト表示", 32795, 0},
        {3, nullptr, 0, 0},
        {3, "表示(&F)", 32772, 'F'},
        {4, "インテーク(&I)", 32785, 'I'},
        {4, "エキゾースト(&E)", 32784, 'E'},
        {4, nullptr, 0, 0},
        {4, "センターハウジング(&U)", 32781, 'U'},
        {4, "ハウジング(&H)", 32777, 'H'},
        {5, "velkorのﾊﾞｰｼﾞｮﾝ情報(&A)...", 57664, 'A'},
    };
    const auto& popups = MainMenu().popups;
    // For each popup, the index of its next unchecked item. The row for "停止(&S)" is the fourth
    // with popup 1, so it reads items[3]. The array has room for popups 0 to 5 only and must grow
    // if the table names a seventh.
    std::size_t next[6] = {};
    std::size_t total = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption ? c.caption : "separator");
        // Both bounds are asserted before the access, so a popup with too few items ends the test
        // here instead of being read past its end.
        ASSERT_LT(c.popup, popups.size());
        ASSERT_LT(next[c.popup], popups[c.popup].items.size());
        const MenuItemTemplate& item = popups[c.popup].items[next[c.popup]++];
        if (c.caption == nullptr) {
            EXPECT_TRUE(item.IsSeparator());
            EXPECT_EQ(item.command, 0u);
        } else {
            ASSERT_FALSE(item.IsSeparator());
            EXPECT_EQ(item.caption, c.caption);
            EXPECT_EQ(item.command, c.command);
            EXPECT_EQ(MnemonicOf(item.caption), c.mnemonic);
        }
        ++total;
    }
    // The loop above shows only that each row has its item. Comparing the totals, 17 on both
    // sides, also catches surplus items at the end of a popup.
    std::size_t inMenu = 0;
    for (const auto& p : popups)
        inMenu += p.items.size();
    EXPECT_EQ(inMenu, total);
}

// Half-width katakana in the application and help menus and the About item, full-width everywhere
// else: a caption typed in the wrong width looks almost the same and is easy to miss.
TEST(Menu, KatakanaWidthsAreAsShownToTheUser)
{
    const auto& popups = MainMenu().popups;
    for (std::size_t p = 0; p < popups.size(); ++p) {
        // The two half-width menus are picked by position: 0 is the application menu and 5 the
        // help menu.
        const bool halfWidthPopup = p == 0 || p == 5;
        const auto check = [&](const std::string& caption) {
            SCOPED_TRACE(caption);
            // Only the wrong width is forbidden, so kanji, Latin letters and captions without any
            // katakana pass.
            if (halfWidthPopup) {
                EXPECT_EQ(CountIf(caption, IsFullWidthKatakana), 0);
            } else {
                EXPECT_EQ(CountIf(caption, IsHalfWidthKatakana), 0);
            }
        };
        check(popups[p].caption);
        for (const MenuItemTemplate& item : popups[p].items)
            if (!item.IsSeparator())
                check(item.caption);
    }
    // Exact counts, because the loop above would also pass if the katakana were missing
    // altogether. A half-width sound mark is a code point of its own, so ﾌﾟ counts as two.
    EXPECT_EQ(CountIf(popups[0].caption, IsHalfWidthKatakana), 9);  // ｱﾌﾟﾘｹｰｼｮﾝ, sound marks included
    EXPECT_EQ(CountIf(popups[5].items[0].caption, IsHalfWidthKatakana), 7);  // ﾊﾞｰｼﾞｮﾝ, sound marks included
    EXPECT_EQ(CountIf(popups[2].items[1].caption, IsFullWidthKatakana), 4);  // アクセル
}

TEST(Menu, MnemonicsAreUniqueWithinEachMenu)
{
    std::set<char> bar;
    for (const MenuPopupTemplate& p : MainMenu().popups) {
        SCOPED_TRACE(p.caption);
        // insert reports false for a letter already in the set. A popup without a mnemonic adds
        // '\0', so at most one could pass here.
        EXPECT_TRUE(bar.insert(MnemonicOf(p.caption)).second);
        // A new set for each popup: the same letter may serve in the bar and inside a menu, as 'S'
        // does for 回転数 and 停止.
        std::set<char> items;
        for (const MenuItemTemplate& item : p.items) {
            // Separators and items without a mnemonic both become '\0' and are skipped, otherwise
            // the two plain items of popup 3 would count as duplicates.
            const char m = item.IsSeparator() ? '\0' : MnemonicOf(item.caption);
            if (m != 0) {
                EXPECT_TRUE(items.insert(m).second) << item.caption;
            }
        }
    }
}

TEST(Menu, OffersNoTransparencyStepModeToggleTranslucencyOrViewReset)
{
    std::set<UINT> offered;
    for (const MenuPopupTemplate& p : MainMenu().popups)
        for (const MenuItemTemplate& item : p.items)
            offered.insert(item.command);
    for (UINT id : {ID_HOUSING_LESS_TRANSPARENT, ID_HOUSING_MORE_TRANSPARENT, ID_INTAKE_LESS_TRANSPARENT,
                    ID_INTAKE_MORE_TRANSPARENT, ID_EXHAUST_LESS_TRANSPARENT, ID_EXHAUST_MORE_TRANSPARENT,
                    ID_MODE_TOGGLE, ID_MODEL_TRANSLUCENT, ID_VIEW_RESET, ID_FILE_OPEN, ID_FILE_NEW}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(offered.count(id), 0u);
    }
}

TEST(Menu, OnlyMenu128Exists)
{
    // Uses the number itself rather than IDR_MAINFRAME, so the test still asks for 128 if the
    // constant changes.
    EXPECT_NE(res::FindMenu(128), nullptr);
    EXPECT_EQ(res::FindMenu(0), nullptr);
    EXPECT_EQ(res::FindMenu(100), nullptr);
}
