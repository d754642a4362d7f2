// Command handlers, their update rules and translucency, through the command table.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "engine/commands.h"

namespace {
// The fatal check leaves only this helper: an unknown id is reported and the handler is not called
// through null, but the calling test carries on with its next line.
void Command(ViewState& vs, UINT id)
{
    const CommandEntry* e = FindCommand(id);
    ASSERT_NE(e, nullptr) << id;
    e->handler(vs);
}

// Records what an update handler did; -1 means untouched.
struct RecordingCmdUI : CCmdUI {
    // A BOOL could not tell "disabled" from "rule never called Enable", so the tests rely on three
    // values here and in the field below.
    int enabled = -1;
    int checked = -1;
    // BOOL is an int, so whatever nonzero value a rule passes is folded to 1 and the tests can
    // compare with 1 exactly. The base class is not called, so no menu is needed.
    void Enable(BOOL on) override { enabled = on ? 1 : 0; }
    void SetCheck(int c) override { checked = c; }
};

// Each call starts with a fresh recorder, so nothing carries over from an earlier update. An id
// with no entry and an entry with no update rule both come back with -1 in both fields.
RecordingCmdUI Update(const ViewState& vs, UINT id)
{
    RecordingCmdUI ui;
    ui.m_nID = id;
    const CommandEntry* e = FindCommand(id);
    if (e && e->update)
        e->update(vs, ui);
    return ui;
}
}  // namespace

TEST(Commands, TableHasEveryIdentifierOnceWithItsName)
{
    const struct {
        UINT id;
        const char* name;
        // clang-format off
    } expected[] = {
        {32771, "ID_ENGINE_STOP"}, {32772, "ID_STROKE_SHOW"}, {32774, "ID_SPEED_UP"},
        {32775, "ID_SPEED_DOWN"}, {32777, "ID_SHOW_HOUSING"}, {32781, "ID_SHOW_CENTER_HOUSING"},
        {32782, "ID_VIEW_RESET"}, {32784, "ID_SHOW_EXHAUST"}, {32785, "ID_SHOW_INTAKE"},
        {32786, "ID_HOUSING_LESS_TRANSPARENT"}, {32787, "ID_HOUSING_MORE_TRANSPARENT"},
        {32788, "ID_INTAKE_LESS_TRANSPARENT"}, {32790, "ID_EXHAUST_LESS_TRANSPARENT"},
        {32791, "ID_EXHAUST_MORE_TRANSPARENT"}, {32792, "ID_INTAKE_MORE_TRANSPARENT"},
        {32793, "ID_STROKE_INTAKE_FLOW"}, {32795, "ID_STROKE_EXHAUST_FLOW"}, {32798, "ID_MODE_TOGGLE"},
        {32799, "ID_MODE_FIXED"}, {32800, "ID_MODE_ACCEL"}, {32801, "ID_MODEL_TRANSLUCENT"},
    };
    // clang-format on
    EXPECT_EQ(CommandTable().size(), std::size(expected));
    // The 21 listed ids are distinct, so finding each of them in a table of exactly 21 entries
    // leaves no room for an extra or repeated one. A new command therefore needs a row here too.
    for (const auto& x : expected) {
        const CommandEntry* byId = FindCommand(x.id);
        ASSERT_NE(byId, nullptr) << x.name;
        EXPECT_STREQ(byId->name, x.name);
        // Comparing pointers rather than contents requires the lookup by name to reach the very
        // same entry as the lookup by id.
        EXPECT_EQ(FindCommand(x.name), byId);
    }
    // 32773 falls in a gap between two listed ids, so a lookup that settled for the nearest entry
    // would fail here.
    EXPECT_EQ(FindCommand(32773u), nullptr);
    EXPECT_EQ(FindCommand("ID_NOTHING"), nullptr);
}

// A step is 3 and its result is held within 0 to 70: 69 + 3 = 72 becomes 70, and 2 - 3 = -1
// becomes 0. Accelerator mode can leave a speed above 70. From 72.5 a step down gives a plain
// 69.5, while a step up gives 75.5 and is cut to 70, so it lowers the speed.
TEST(Commands, SpeedStepsAndBounds)
{
    const struct {
        const char* name;
        UINT id;
        float speed, want;
    } cases[] = {
        {"up to the cap", ID_SPEED_UP, 69, 70},
        {"up from 0", ID_SPEED_UP, 0, 3},
        {"down to the floor", ID_SPEED_DOWN, 2, 0},
        {"down from accelerator speed", ID_SPEED_DOWN, 72.5f, 69.5f},
        {"up from accelerator speed caps", ID_SPEED_UP, 72.5f, 70},
        {"stop", ID_ENGINE_STOP, 55, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto vs = NewViewState();
        vs->m_speed = c.speed;
        Command(*vs, c.id);
        EXPECT_FLOAT_EQ(vs->m_speed, c.want);
    }
}

// A step is 0.05 within 0.3 to 1: 0.32 - 0.05 = 0.27 becomes 0.3, and 0.98 + 0.05 = 1.03 becomes
// 1. No clamp runs after the handler here, so the handler has to hold both bounds itself.
TEST(Commands, AlphaStepsAtTheirBounds)
{
    const struct {
        const char* name;
        UINT id;
        float ViewState::*field;
        float start, want;
    } cases[] = {
        {"housing more transparent", ID_HOUSING_MORE_TRANSPARENT, &ViewState::m_housingAlpha, 1, 0.95f},
        {"housing floor", ID_HOUSING_MORE_TRANSPARENT, &ViewState::m_housingAlpha, 0.32f, 0.3f},
        {"housing cap", ID_HOUSING_LESS_TRANSPARENT, &ViewState::m_housingAlpha, 0.98f, 1},
        {"intake floor", ID_INTAKE_MORE_TRANSPARENT, &ViewState::m_intakeAlpha, 0.3f, 0.3f},
        {"intake cap", ID_INTAKE_LESS_TRANSPARENT, &ViewState::m_intakeAlpha, 1, 1},
        {"exhaust floor", ID_EXHAUST_MORE_TRANSPARENT, &ViewState::m_exhaustAlpha, 0.34f, 0.3f},
        {"exhaust up", ID_EXHAUST_LESS_TRANSPARENT, &ViewState::m_exhaustAlpha, 0.5f, 0.55f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto vs = NewViewState();
        (*vs).*c.field = c.start;
        Command(*vs, c.id);
        EXPECT_FLOAT_EQ((*vs).*c.field, c.want);
    }
}

TEST(Commands, FlipsAndModes)
{
    const struct {
        UINT id;
        int32_t ViewState::*field;
    } flips[] = {
        {ID_STROKE_SHOW, &ViewState::m_showStrokes},
        {ID_SHOW_HOUSING, &ViewState::m_showHousing},
        {ID_SHOW_CENTER_HOUSING, &ViewState::m_showCenterHousing},
        {ID_SHOW_EXHAUST, &ViewState::m_showExhaust},
        {ID_SHOW_INTAKE, &ViewState::m_showIntake},
        {ID_STROKE_INTAKE_FLOW, &ViewState::m_showIntakeFlow},
        {ID_STROKE_EXHAUST_FLOW, &ViewState::m_showExhaustFlow},
        {ID_MODE_TOGGLE, &ViewState::m_accelMode},
    };
    for (const auto& f : flips) {
        SCOPED_TRACE(FindCommand(f.id)->name);
        auto vs = NewViewState();
        // Reading the starting value instead of assuming it keeps the loop independent of each
        // flag's default. The xor with 1 below is a flip only while the flag holds 0 or 1.
        const int32_t before = (*vs).*f.field;
        Command(*vs, f.id);
        EXPECT_EQ((*vs).*f.field, before ^ 1);
        EXPECT_EQ(Update(*vs, f.id).checked, before ^ 1);
        Command(*vs, f.id);
        EXPECT_EQ((*vs).*f.field, before);
        EXPECT_EQ(Update(*vs, f.id).checked, before);
    }

    auto vs = NewViewState();
    vs->m_speed = 50;
    Command(*vs, ID_MODE_ACCEL);
    EXPECT_EQ(vs->m_accelMode, 1);
    EXPECT_EQ(vs->m_speed, 50.0f);  // a switch leaves the speed
    // Sending the same mode command twice tells "set the mode" from "toggle the mode": a toggle
    // would be back at 0 here.
    Command(*vs, ID_MODE_ACCEL);
    EXPECT_EQ(vs->m_accelMode, 1);
    EXPECT_EQ(Update(*vs, ID_MODE_ACCEL).checked, 1);
    EXPECT_EQ(Update(*vs, ID_MODE_FIXED).checked, 0);
    Command(*vs, ID_MODE_FIXED);
    EXPECT_EQ(vs->m_accelMode, 0);
    EXPECT_EQ(Update(*vs, ID_MODE_FIXED).checked, 1);
    EXPECT_EQ(Update(*vs, ID_MODE_ACCEL).checked, 0);
}

TEST(Commands, SpeedItemsAreDisabledOnlyInAcceleratorMode)
{
    auto vs = NewViewState();
    for (UINT id : {ID_SPEED_UP, ID_SPEED_DOWN}) {
        vs->m_accelMode = 1;
        EXPECT_EQ(Update(*vs, id).enabled, 0);
        // The rule for the speed items may only enable or disable; a check mark set by it would
        // show up as something other than -1.
        EXPECT_EQ(Update(*vs, id).checked, -1);
        vs->m_accelMode = 0;
        EXPECT_EQ(Update(*vs, id).enabled, 1);
    }
    // Commands without a rule touch nothing on their item.
    for (UINT id : {ID_ENGINE_STOP, ID_VIEW_RESET, ID_MODEL_TRANSLUCENT, ID_HOUSING_LESS_TRANSPARENT}) {
        const RecordingCmdUI ui = Update(*vs, id);
        EXPECT_EQ(ui.enabled, -1);
        EXPECT_EQ(ui.checked, -1);
    }
}

TEST(Commands, EnabledIsTheVerdictOfTheUpdateRule)
{
    auto vs = NewViewState();
    for (const CommandEntry& e : CommandTable()) {
        SCOPED_TRACE(e.name);
        const bool speedStep = e.id == ID_SPEED_UP || e.id == ID_SPEED_DOWN;
        for (int accel : {0, 1}) {
            vs->m_accelMode = accel;
            // Commands whose rule only sets a check mark, and those with no rule, must count as
            // enabled in both modes; only the two speed steps are refused, and only with the mode
            // at 1.
            EXPECT_EQ(CommandEnabled(e, *vs), !(speedStep && accel == 1)) << "accelerator mode " << accel;
        }
    }
}

TEST(Commands, ViewResetDoesNotClamp)
{
    auto vs = NewViewState();
    vs->m_viewYaw = 100;
    vs->m_viewPitch = -3;
    vs->m_viewDistance = 200;
    vs->m_viewPanX = -20;
    Command(*vs, ID_VIEW_RESET);
    // The clamp would turn -65 into 295, so seeing -65 proves that the handler stores the reset
    // value without wrapping it.
    EXPECT_EQ(vs->m_viewYaw, -65.0f);
    EXPECT_EQ(vs->m_viewPitch, 20.0f);
    EXPECT_EQ(vs->m_viewDistance, 160.0f);
    EXPECT_EQ(vs->m_viewPanX, 8.0f);
}

TEST(Commands, ToggleTranslucency)
{
    auto vs = NewViewState();
    ToggleTranslucency(*vs);
    EXPECT_EQ(vs->m_housingAlpha, 0.5f);
    EXPECT_EQ(vs->m_intakeAlpha, 0.5f);
    EXPECT_EQ(vs->m_exhaustAlpha, 0.5f);
    Command(*vs, ID_MODEL_TRANSLUCENT);
    EXPECT_EQ(vs->m_housingAlpha, 1.0f);
    EXPECT_EQ(vs->m_intakeAlpha, 1.0f);
    EXPECT_EQ(vs->m_exhaustAlpha, 1.0f);

    // After a step the housing is no longer exactly 1: one toggle makes everything opaque.
    vs = NewViewState();
    // With the housing stepped to 0.95 and the intake at 0.4, the toggle must go to opaque for all
    // three parts, not to 0.5.
    vs->m_intakeAlpha = 0.4f;
    Command(*vs, ID_HOUSING_MORE_TRANSPARENT);
    ToggleTranslucency(*vs);
    EXPECT_EQ(vs->m_housingAlpha, 1.0f);
    EXPECT_EQ(vs->m_intakeAlpha, 1.0f);
    EXPECT_EQ(vs->m_exhaustAlpha, 1.0f);

    // Any single visible part is enough; none visible changes nothing.
    vs = NewViewState();
    vs->m_showHousing = vs->m_showCenterHousing = vs->m_showIntake = 0;
    ToggleTranslucency(*vs);
    EXPECT_EQ(vs->m_exhaustAlpha, 0.5f);
    vs->m_showExhaust = 0;
    ToggleTranslucency(*vs);
    // The housing was hidden during the first toggle and the second one changes nothing, so this
    // 0.5 also shows that a toggle writes the alphas of hidden parts.
    EXPECT_EQ(vs->m_housingAlpha, 0.5f);
}
