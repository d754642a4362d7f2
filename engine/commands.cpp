// Command handlers, update rules and the command table of the engine view.
#include "engine/commands.h"

#include <algorithm>

#include "engine/bounded_step.h"
#include "engine/view_limits.h"

namespace {
// Exclusive-or with 1 swaps 0 and 1 and so keeps a flag within the two values the update rules
// below compare with. A flag holding 2 would alternate between 2 and 3 and never show a check
// mark.
void Flip(int32_t& flag) { flag ^= 1; }
}  // namespace

// Works in both modes and leaves the rotor angle where it is. In accelerator mode the speed then
// stays at 0 until the next blip, since the decay in AdvanceFrame acts only above 6.5.
void OnEngineStop(ViewState& vs) { vs.m_speed = 0.0f; }
void OnStrokeShow(ViewState& vs) { Flip(vs.m_showStrokes); }
// The handler does not test the mode itself; OnUpdateSpeedUp disables the item in accelerator
// mode. The cap is the fixed-mode one: 69 + 3 = 72 is stored as 70, and a speed of 72 left over
// from accelerator mode also drops to 70.
void OnSpeedUp(ViewState& vs) { StepUpCapped(vs.m_speed, kCommandSpeedStep, kFixedSpeedCap); }
void OnSpeedDown(ViewState& vs) { StepDownFloored(vs.m_speed, kCommandSpeedStep, kMinSpeed); }
void OnShowHousing(ViewState& vs) { Flip(vs.m_showHousing); }
void OnShowCenterHousing(ViewState& vs) { Flip(vs.m_showCenterHousing); }
void OnViewReset(ViewState& vs) { ResetCamera(vs); }
void OnShowExhaust(ViewState& vs) { Flip(vs.m_showExhaust); }
void OnShowIntake(ViewState& vs) { Flip(vs.m_showIntake); }
// Less transparent means a higher opacity. A step past the cap stores exactly kAlphaCap, the value
// ToggleTranslucency tests for.
void OnHousingLessTransparent(ViewState& vs) { StepUpCapped(vs.m_housingAlpha, kAlphaStep, kAlphaCap); }
// The floor keeps the part faintly visible: 0.32 - 0.05 = 0.27 is stored as 0.3. Hiding it
// altogether is the job of the show flags.
void OnHousingMoreTransparent(ViewState& vs) { StepDownFloored(vs.m_housingAlpha, kAlphaStep, kAlphaFloor); }
void OnIntakeLessTransparent(ViewState& vs) { StepUpCapped(vs.m_intakeAlpha, kAlphaStep, kAlphaCap); }
void OnExhaustLessTransparent(ViewState& vs) { StepUpCapped(vs.m_exhaustAlpha, kAlphaStep, kAlphaCap); }
void OnExhaustMoreTransparent(ViewState& vs) { StepDownFloored(vs.m_exhaustAlpha, kAlphaStep, kAlphaFloor); }
void OnIntakeMoreTransparent(ViewState& vs) { StepDownFloored(vs.m_intakeAlpha, kAlphaStep, kAlphaFloor); }
void OnStrokeIntakeFlow(ViewState& vs) { Flip(vs.m_showIntakeFlow); }
void OnStrokeExhaustFlow(ViewState& vs) { Flip(vs.m_showExhaustFlow); }
// Changing the mode leaves the speed alone, so 73 reached in accelerator mode carries on in fixed
// mode until a speed step or a stop.
void OnModeToggle(ViewState& vs) { Flip(vs.m_accelMode); }
void OnModeFixed(ViewState& vs) { vs.m_accelMode = 0; }
void OnModeAccel(ViewState& vs) { vs.m_accelMode = 1; }
void OnModelTranslucent(ViewState& vs) { ToggleTranslucency(vs); }

void OnUpdateStrokeShow(const ViewState& vs, CCmdUI& ui) { ui.SetCheck(vs.m_showStrokes == 1); }
// In accelerator mode the speed rises by key blips and decays by itself, so the fixed-mode steps
// are switched off there.
void OnUpdateSpeedUp(const ViewState& vs, CCmdUI& ui) { ui.Enable(vs.m_accelMode != 1); }
void OnUpdateSpeedDown(const ViewState& vs, CCmdUI& ui) { ui.Enable(vs.m_accelMode != 1); }
void OnUpdateShowHousing(const ViewState& vs, CCmdUI& ui) { ui.SetCheck(vs.m_showHousing == 1); }
void OnUpdateShowCenterHousing(const ViewState& vs, CCmdUI& ui) { ui.SetCheck(vs.m_showCenterHousing == 1); }
void OnUpdateShowExhaust(const ViewState& vs, CCmdUI& ui) { ui.SetCheck(vs.m_showExhaust == 1); }
void OnUpdateShowIntake(const ViewState& vs, CCmdUI& ui) { ui.SetCheck(vs.m_showIntake == 1); }
void OnUpdateStrokeIntakeFlow(const ViewState& vs, CCmdUI& ui) { ui.SetCheck(vs.m_showIntakeFlow == 1); }
void OnUpdateStrokeExhaustFlow(const ViewState& vs, CCmdUI& ui) { ui.SetCheck(vs.m_showExhaustFlow == 1); }
void OnUpdateModeToggle(const ViewState& vs, CCmdUI& ui) { ui.SetCheck(vs.m_accelMode == 1); }
// The complement of the accelerator rule: with the flag at 0 or 1, exactly one of the two mode
// items is checked.
void OnUpdateModeFixed(const ViewState& vs, CCmdUI& ui) { ui.SetCheck(vs.m_accelMode == 0); }
void OnUpdateModeAccel(const ViewState& vs, CCmdUI& ui) { ui.SetCheck(vs.m_accelMode == 1); }

void ToggleTranslucency(ViewState& vs)
{
    // One visible part is enough to go on, and then all three opacities change, those of hidden
    // parts included.
    if (vs.m_showHousing != 1 && vs.m_showCenterHousing != 1 && vs.m_showExhaust != 1 && vs.m_showIntake != 1)
        return;
    // Exact comparison on purpose: any stepped value makes the next toggle go opaque.
    const float v = (vs.m_housingAlpha == kAlphaCap) ? 0.5f : kAlphaCap;
    // The housing opacity alone decided the value, and the other two follow it. With housing 1.0
    // and intake 0.6, all become 0.5; the next toggle makes all 1.0.
    vs.m_housingAlpha = v;
    vs.m_intakeAlpha = v;
    vs.m_exhaustAlpha = v;
}

namespace {
// Ids and names must stay unique, because FindCommand returns the first match. The compiler does
// not check that a name string agrees with its id.
const CommandEntry kCommands[] = {
    {ID_ENGINE_STOP, "ID_ENGINE_STOP", OnEngineStop, nullptr},
    {ID_STROKE_SHOW, "ID_STROKE_SHOW", OnStrokeShow, OnUpdateStrokeShow},
    {ID_SPEED_UP, "ID_SPEED_UP", OnSpeedUp, OnUpdateSpeedUp},
    {ID_SPEED_DOWN, "ID_SPEED_DOWN", OnSpeedDown, OnUpdateSpeedDown},
    {ID_SHOW_HOUSING, "ID_SHOW_HOUSING", OnShowHousing, OnUpdateShowHousing},
    {ID_SHOW_CENTER_HOUSING, "ID_SHOW_CENTER_HOUSING", OnShowCenterHousing, OnUpdateShowCenterHousing},
    {ID_VIEW_RESET, "ID_VIEW_RESET", OnViewReset, nullptr},
    {ID_SHOW_EXHAUST, "ID_SHOW_EXHAUST", OnShowExhaust, OnUpdateShowExhaust},
    {ID_SHOW_INTAKE, "ID_SHOW_INTAKE", OnShowIntake, OnUpdateShowIntake},
    {ID_HOUSING_LESS_TRANSPARENT, "ID_HOUSING_LESS_TRANSPARENT", OnHousingLessTransparent, nullptr},
    {ID_HOUSING_MORE_TRANSPARENT, "ID_HOUSING_MORE_TRANSPARENT", OnHousingMoreTransparent, nullptr},
    {ID_INTAKE_LESS_TRANSPARENT, "ID_INTAKE_LESS_TRANSPARENT", OnIntakeLessTransparent, nullptr},
    {ID_EXHAUST_LESS_TRANSPARENT, "ID_EXHAUST_LESS_TRANSPARENT", OnExhaustLessTransparent, nullptr},
    {ID_EXHAUST_MORE_TRANSPARENT, "ID_EXHAUST_MORE_TRANSPARENT", OnExhaustMoreTransparent, nullptr},
    {ID_INTAKE_MORE_TRANSPARENT, "ID_INTAKE_MORE_TRANSPARENT", OnIntakeMoreTransparent, nullptr},
    {ID_STROKE_INTAKE_FLOW, "ID_STROKE_INTAKE_FLOW", OnStrokeIntakeFlow, OnUpdateStrokeIntakeFlow},
    {ID_STROKE_EXHAUST_FLOW, "ID_STROKE_EXHAUST_FLOW", OnStrokeExhaustFlow, OnUpdateStrokeExhaustFlow},
    {ID_MODE_TOGGLE, "ID_MODE_TOGGLE", OnModeToggle, OnUpdateModeToggle},
    {ID_MODE_FIXED, "ID_MODE_FIXED", OnModeFixed, OnUpdateModeFixed},
    {ID_MODE_ACCEL, "ID_MODE_ACCEL", OnModeAccel, OnUpdateModeAccel},
    {ID_MODEL_TRANSLUCENT, "ID_MODEL_TRANSLUCENT", OnModelTranslucent, nullptr},
};
}  // namespace

// The span refers to the static table itself, so it stays valid for the whole run.
std::span<const CommandEntry> CommandTable() { return kCommands; }

bool CommandEnabled(const CommandEntry& entry, const ViewState& vs)
{
    // An item starts enabled; the rule may only switch it off (or set a check mark, ignored here).
    class Verdict : public CCmdUI {
    public:
        bool enabled = true;
        void Enable(BOOL bOn) override { enabled = bOn != FALSE; }
        void SetCheck(int) override {}
    } verdict;
    // Set before the rule runs, so that the rule sees the id of its own item.
    verdict.m_nID = entry.id;
    // Without a rule the verdict keeps its initial true. For ID_SPEED_UP with m_accelMode at 1,
    // the rule calls Enable with false and the command counts as disabled.
    if (entry.update)
        entry.update(vs, verdict);
    return verdict.enabled;
}

const CommandEntry* FindCommand(UINT id)
{
    const auto it = std::find_if(std::begin(kCommands), std::end(kCommands),
                                 [id](const CommandEntry& e) { return e.id == id; });
    // An unknown id gives null, which callers must test; otherwise the pointer leads into the
    // static table and must not be freed.
    return it == std::end(kCommands) ? nullptr : &*it;
}

const CommandEntry* FindCommand(std::string_view name)
{
    // Compares whole names by content and case, so "id_engine_stop" finds nothing. The name passed
    // in needs no terminating zero.
    const auto it = std::find_if(std::begin(kCommands), std::end(kCommands),
                                 [name](const CommandEntry& e) { return name == e.name; });
    return it == std::end(kCommands) ? nullptr : &*it;
}
