// The application shell on the null backend: the menu bar, toolbar and icon built from the
// resources through the framework, menu items brought up to date when their popup opens and
// toolbar buttons when the application is idle, the About box on its template, the ways out
// without a prompt, and a start-up that ends when the toolbar cannot be loaded.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/app_resources.h"
#include "app/res/menu.h"
#include "app/res/resource_ids.h"
#include "engine/command_ids.h"
#include "tests/app/app_fixture.h"

namespace {
// rfind with start position 0 can match only at the beginning of a line, so a prefix such as
// "ShowWindow" finds the entry whatever arguments follow it. An empty list gives false.
bool HasLine(const std::vector<std::string>& lines, const std::string& prefix)
{
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
}

// The program's resources without the toolbar.
class ResourcesWithoutToolBar : public ResourceProvider {
public:
    // These four lookups go to the real resources, so a start-up runs as usual until it asks for
    // the toolbar. That lookup is not overridden and falls to the base class.
    const char* FindString(UINT id) const override { return AppResources().FindString(id); }
    std::vector<AcceleratorKey> FindAccelerators(UINT id) const override { return AppResources().FindAccelerators(id); }
    std::optional<MenuTemplate> FindMenu(UINT id) const override { return AppResources().FindMenu(id); }
    std::vector<RgbaBitmap> FindIcon(UINT id) const override { return AppResources().FindIcon(id); }
};
}  // namespace

using Shell = AppFixture;

TEST_F(Shell, MenuBarIsMenu128WithItsCaptionsAndCommands)
{
    ASSERT_TRUE(Start());
    const auto& shown = backend.Frame()->menu;
    // The expected menu is the resource table itself, so the loops compare what the framework
    // handed to the backend with its source, item by item.
    const MenuTemplate* menu = res::FindMenu(IDR_MAINFRAME);
    ASSERT_NE(menu, nullptr);
    // Sizes are asserted, not just expected, because the loops index both sides with the same
    // counter.
    ASSERT_EQ(shown.size(), menu->popups.size());
    for (std::size_t p = 0; p < shown.size(); ++p) {
        SCOPED_TRACE(menu->popups[p].caption);
        EXPECT_EQ(shown[p].caption, menu->popups[p].caption);
        ASSERT_EQ(shown[p].items.size(), menu->popups[p].items.size());
        for (std::size_t i = 0; i < shown[p].items.size(); ++i) {
            const MenuItemTemplate& item = menu->popups[p].items[i];
            EXPECT_EQ(shown[p].items[i].caption, item.caption);
            EXPECT_EQ(shown[p].items[i].command, item.command);
            EXPECT_TRUE(shown[p].items[i].enabled);   // nothing greyed before an update
            EXPECT_FALSE(shown[p].items[i].checked);  // nothing checked before an update
        }
    }
    // Two captions are spelled out, since the loops above would also pass if the table itself held
    // other text. They pin the half-width katakana and the & before the access key.
    EXPECT_EQ(shown.front().caption, "ｱﾌﾟﾘｹｰｼｮﾝ(&A)");
    EXPECT_EQ(shown.back().items.front().caption, "velkorのﾊﾞｰｼﾞｮﾝ情報(&A)...");
}

TEST_F(Shell, ToolbarIsCreatedFlatAlongTheTopWithTheButtonsAndTooltipsOf128)
{
    ASSERT_TRUE(Start());
    NullToolBar* bar = backend.ToolBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->ctrlStyle, 0x0800u);  // flat
    EXPECT_EQ(bar->style, 0x50402834u);  // child, visible, top, gripper, tooltips, fly-by, dynamic size
    EXPECT_EQ(bar->id, 0xE800u);
    // The index counts separators too, which is why it has gaps: 1, 5 and 7 are separators, for
    // example. The other toolbar tests use the same numbering.
    const struct {
        const char* name;
        int index;
        UINT command;
        const char* tooltip;
    } cases[] = {
        {"exit", 0, ID_APP_EXIT, "終了"},
        {"speed up", 2, ID_SPEED_UP, "回転上"},
        {"speed down", 3, ID_SPEED_DOWN, "回転下"},
        {"stop", 4, ID_ENGINE_STOP, "回転中止"},
        {"mode", 6, ID_MODE_TOGGLE, "回転選択のモード選択"},
        {"housing more", 8, ID_HOUSING_MORE_TRANSPARENT, "ハウジング透明度を上げる"},
        {"housing less", 9, ID_HOUSING_LESS_TRANSPARENT, "ハウジング透明度を無くす"},
        {"intake more", 11, ID_INTAKE_MORE_TRANSPARENT, "インテーク透明度を上げる"},
        {"intake less", 12, ID_INTAKE_LESS_TRANSPARENT, "インテーク透明度を無くす"},
        {"exhaust more", 14, ID_EXHAUST_MORE_TRANSPARENT, "エキゾースト透明度を上げる"},
        {"exhaust less", 15, ID_EXHAUST_LESS_TRANSPARENT, "エキゾースト透明度を無くす"},
        {"translucent", 17, ID_MODEL_TRANSLUCENT, "モデルの半透明化"},
        {"stroke display", 19, ID_STROKE_SHOW, "工程表示"},
        {"view reset", 21, ID_VIEW_RESET, "初期ビュー画面"},
        {"about", 23, ID_APP_ABOUT, "ﾊﾞｰｼﾞｮﾝ情報"},
    };
    // Must hold before the table is used, as its highest index is 23.
    ASSERT_EQ(bar->buttons.size(), 24u);
    int separators = 0;
    for (const NullToolBar::Button& b : bar->buttons)
        separators += b.command == 0 ? 1 : 0;
    // Of the 24 entries 15 carry a command and are listed above, which leaves 9 with command 0.
    EXPECT_EQ(separators, 9);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const NullToolBar::Button& b = bar->buttons[static_cast<std::size_t>(c.index)];
        EXPECT_EQ(b.command, c.command);
        EXPECT_EQ(b.tooltip, c.tooltip);
        EXPECT_EQ(b.imageWidth, 24);
        EXPECT_EQ(b.imageHeight, 24);
        // The light-grey face is left to the toolbar: some of each image, never all of it.
        EXPECT_GT(b.transparentPixels, 0);
        EXPECT_LT(b.transparentPixels, 24 * 24);
    }
    // The order counts as well: the large icon is handed over first, then the small one.
    EXPECT_EQ(backend.Frame()->iconSizes, (std::vector<int>{32, 16}));
}

TEST_F(Shell, MenuItemsFollowTheUpdateRulesWhenTheirPopupOpens)
{
    ASSERT_TRUE(Start());
    // A reference to the live state, so each assignment below is what the next update sees.
    ViewState& vs = View()->State();
    // Returns a copy of the item as it is at the call, so it has to be called again after every
    // OpenMenu.
    auto item = [&](int popup, int i) {
        return backend.Frame()->menu[static_cast<std::size_t>(popup)].items[static_cast<std::size_t>(i)];
    };

    // Nothing changes on a menu until it opens.
    vs.m_accelMode = 1;
    backend.PumpMessages();
    // Accelerator mode is already set and the queue has been pumped, yet the speed item is still
    // enabled: pumping updates the toolbar, not the menus.
    EXPECT_TRUE(item(1, 0).enabled);
    // All rows run against one application, so each gives all three state values and does not
    // depend on the row before. In accelerator mode, for instance, items 0 and 1 of popup 1 are
    // greyed while item 3, stop, stays enabled; in popup 2 just the item of the current mode is
    // checked.
    const struct {
        const char* name;
        int accelMode, showStrokes, showIntake;
        int popup, item;
        bool enabled, checked;
    } cases[] = {
        {"speed up, fixed mode", 0, 0, 1, 1, 0, true, false},
        {"speed up, accelerator mode", 1, 0, 1, 1, 0, false, false},
        {"speed down, accelerator mode", 1, 0, 1, 1, 1, false, false},
        {"stop, accelerator mode", 1, 0, 1, 1, 3, true, false},
        {"fixed, fixed mode", 0, 0, 1, 2, 0, true, true},
        {"accelerator, fixed mode", 0, 0, 1, 2, 1, true, false},
        {"fixed, accelerator mode", 1, 0, 1, 2, 0, true, false},
        {"accelerator, accelerator mode", 1, 0, 1, 2, 1, true, true},
        {"stroke display off", 0, 0, 1, 3, 3, true, false},
        {"stroke display on", 0, 1, 1, 3, 3, true, true},
        {"intake shown", 0, 0, 1, 4, 0, true, true},
        {"intake hidden", 0, 0, 0, 4, 0, true, false},
        {"about", 1, 1, 0, 5, 0, true, false},
        {"exit", 1, 1, 0, 0, 0, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        vs.m_accelMode = c.accelMode;
        vs.m_showStrokes = c.showStrokes;
        vs.m_showIntake = c.showIntake;
        // Opening the popup is what runs the update rules, so the state must be written before
        // this call and the item read after it.
        backend.OpenMenu(c.popup);
        EXPECT_EQ(item(c.popup, c.item).enabled, c.enabled);
        EXPECT_EQ(item(c.popup, c.item).checked, c.checked);
    }
}

TEST_F(Shell, ToolbarButtonsFollowTheUpdateRulesWhenTheApplicationIsIdle)
{
    ASSERT_TRUE(Start());
    // Brings the buttons up to date with the starting state, so that the changes seen later come
    // from the keys alone.
    backend.PumpMessages();
    // Looks the button up afresh and returns a copy, so a result kept from before a pump would be
    // stale.
    auto button = [&](int index) { return backend.ToolBar()->buttons[static_cast<std::size_t>(index)]; };
    EXPECT_TRUE(button(2).enabled);
    EXPECT_FALSE(button(6).checked);

    // M switches to accelerator mode and C turns the stroke display on; the table below expects
    // the effects of both together.
    backend.PressKey('M');
    backend.PressKey('C');
    // Keys change the state at once; the buttons follow once the queue has drained.
    EXPECT_FALSE(button(6).checked);
    backend.PumpMessages();
    const struct {
        const char* name;
        int index;
        bool enabled, checked;
    } cases[] = {
        {"speed up disabled", 2, false, false},     {"speed down disabled", 3, false, false},
        {"stop enabled", 4, true, false},           {"mode toggle pressed", 6, true, true},
        {"stroke display pressed", 19, true, true}, {"view reset enabled", 21, true, false},
        {"exit enabled", 0, true, false},           {"about enabled", 23, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(button(c.index).enabled, c.enabled);
        EXPECT_EQ(button(c.index).checked, c.checked);
    }
    // A second M goes back to fixed mode, which shows that the rules also enable and release
    // buttons again.
    backend.PressKey('M');
    backend.PumpMessages();
    EXPECT_TRUE(button(2).enabled);
    EXPECT_FALSE(button(6).checked);
}

TEST_F(Shell, AboutOpensTheModalDialogOnTemplate100FromMenuAndToolbar)
{
    ASSERT_TRUE(Start());
    backend.PumpMessages();
    // Read after the pump, so that only the two dialogs lie between this value and the comparison
    // at the end.
    const float rotor = View()->State().m_rotorAngle;
    Frame()->SendMessage(WM_COMMAND, ID_APP_ABOUT);
    // About is the last toolbar entry, so its command is taken from the button itself and the
    // wiring is tested along with the dialog.
    Frame()->SendMessage(WM_COMMAND, backend.ToolBar()->buttons.back().command);
    // One dialog for each way of opening it. The template details are then checked on the first.
    ASSERT_EQ(backend.dialogsShown.size(), 2u);
    const DialogTemplate& about = backend.dialogsShown.front();
    EXPECT_EQ(about.caption, "velkorのﾊﾞｰｼﾞｮﾝ情報");
    EXPECT_EQ(about.style, 0x80C800C0u);
    EXPECT_EQ(about.cx, 130);
    EXPECT_EQ(about.cy, 77);
    EXPECT_EQ(about.fontFace, "ＭＳ Ｐゴシック");
    EXPECT_EQ(about.fontPointSize, 9);
    // Guards the fixed indices below, which go up to 3.
    ASSERT_EQ(about.items.size(), 4u);
    EXPECT_EQ(about.items[0].iconId, IDR_MAINFRAME);
    EXPECT_EQ(about.items[1].text, "Velkor\u3000engine\n      Version 2.01a");
    EXPECT_EQ(about.items[3].text, "OK");
    EXPECT_EQ(about.items[3].id, IDOK);
    // Owned by the main frame; the view state is not touched by showing it.
    EXPECT_TRUE(HasLine(backend.Log().Lines(), "DoModal owner=frame caption=\"velkorのﾊﾞｰｼﾞｮﾝ情報\""));
    EXPECT_FLOAT_EQ(View()->State().m_rotorAngle, rotor);
}

TEST_F(Shell, EveryWayOutEndsWithoutAPrompt)
{
    const struct {
        const char* name;
        int way;  // 0 menu item, 1 toolbar button, 2 Esc, 3 close box
    } cases[] = {{"menu", 0}, {"toolbar", 1}, {"Esc", 2}, {"close box", 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The backend is shared by all four rounds. Without this reset and the cleared log, a quit
        // or a message box from an earlier round would count for the present one.
        backend.quitPosted = false;
        backend.Log().Clear();
        ASSERT_TRUE(Start());
        backend.PumpMessages();
        switch (c.way) {
        // The menu and toolbar ways send whatever command the first item or button carries, so
        // they also check that exit is placed there.
        case 0: Frame()->SendMessage(WM_COMMAND, backend.Frame()->menu[0].items[0].command); break;
        case 1: Frame()->SendMessage(WM_COMMAND, backend.ToolBar()->buttons.front().command); break;
        case 2: backend.PressKey(VK_ESCAPE); break;
        case 3: backend.CloseFrame(); break;
        }
        backend.PumpMessages();
        EXPECT_TRUE(backend.quitPosted);
        EXPECT_EQ(backend.quitCode, 0);
        EXPECT_FALSE(HasLine(backend.Log().Lines(), "MessageBox"));
        // The main window pointer is cleared once the frame has gone. It has to be read before the
        // application is destroyed below.
        EXPECT_EQ(app->m_pMainWnd, nullptr);
        // Ends this round's application, so that the next Start() does not meet the old one.
        app.reset();
    }
}

TEST_F(Shell, AToolbarThatCannotBeLoadedEndsTheStartUpWithoutAWindow)
{
    // Static, because the framework is given only a pointer to it and the object must outlive the
    // start-up.
    static const ResourcesWithoutToolBar resources;
    // Has to come before Start(), which loads the toolbar while it creates the frame.
    AfxSetResourceProvider(&resources);
    EXPECT_FALSE(Start());
    const auto lines = backend.Log().Lines();
    EXPECT_TRUE(HasLine(lines, "CreateToolBar frame"));
    // The toolbar is created before the window would be shown, so a failure there leaves nothing
    // on the screen.
    EXPECT_FALSE(HasLine(lines, "ShowWindow"));
    EXPECT_TRUE(HasLine(lines, "KillTimer view 1"));  // the view was made and is gone again
    EXPECT_EQ(app->m_pMainWnd, nullptr);
    // The provider is set globally, so the real one is put back for the tests that follow. The
    // checks above are all EXPECT, which do not leave the test early and so cannot skip this line.
    AfxSetResourceProvider(&AppResources());
}
