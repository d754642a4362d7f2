// The view's commands (menu and toolbar) and their update rules, as functions of the view state.
// Each handler changes one or a few fields at once; nothing repaints, the next frame shows it.
// Update handlers only set a check mark or disable their item.
#pragma once

#include <span>
#include <string_view>

#include "engine/command_ids.h"
#include "engine/view_state.h"
#include "platform/cmd_ui.h"

void OnEngineStop(ViewState& vs);
void OnStrokeShow(ViewState& vs);
void OnSpeedUp(ViewState& vs);
void OnSpeedDown(ViewState& vs);
void OnShowHousing(ViewState& vs);
void OnShowCenterHousing(ViewState& vs);
void OnViewReset(ViewState& vs);
void OnShowExhaust(ViewState& vs);
void OnShowIntake(ViewState& vs);
void OnHousingLessTransparent(ViewState& vs);
void OnHousingMoreTransparent(ViewState& vs);
void OnIntakeLessTransparent(ViewState& vs);
void OnExhaustLessTransparent(ViewState& vs);
void OnExhaustMoreTransparent(ViewState& vs);
void OnIntakeMoreTransparent(ViewState& vs);
void OnStrokeIntakeFlow(ViewState& vs);
void OnStrokeExhaustFlow(ViewState& vs);
void OnModeToggle(ViewState& vs);
void OnModeFixed(ViewState& vs);
void OnModeAccel(ViewState& vs);
void OnModelTranslucent(ViewState& vs);

void OnUpdateStrokeShow(const ViewState& vs, CCmdUI& ui);
void OnUpdateSpeedUp(const ViewState& vs, CCmdUI& ui);
void OnUpdateSpeedDown(const ViewState& vs, CCmdUI& ui);
void OnUpdateShowHousing(const ViewState& vs, CCmdUI& ui);
void OnUpdateShowCenterHousing(const ViewState& vs, CCmdUI& ui);
void OnUpdateShowExhaust(const ViewState& vs, CCmdUI& ui);
void OnUpdateShowIntake(const ViewState& vs, CCmdUI& ui);
void OnUpdateStrokeIntakeFlow(const ViewState& vs, CCmdUI& ui);
void OnUpdateStrokeExhaustFlow(const ViewState& vs, CCmdUI& ui);
void OnUpdateModeToggle(const ViewState& vs, CCmdUI& ui);
void OnUpdateModeFixed(const ViewState& vs, CCmdUI& ui);
void OnUpdateModeAccel(const ViewState& vs, CCmdUI& ui);

// Half transparency for the whole model, or opaque again; nothing while every part is hidden.
void ToggleTranslucency(ViewState& vs);

// One row per command: the view's message map is built from this table.
struct CommandEntry {
    UINT id;
    const char* name;  // "ID_ENGINE_STOP", ...
    void (*handler)(ViewState&);
    void (*update)(const ViewState&, CCmdUI&);  // null: always enabled, never checked
};

std::span<const CommandEntry> CommandTable();

// Whether the window would let the command run in this state: its update rule leaves the item
// enabled (a command without one is always enabled, as the framework does for a handled command).
bool CommandEnabled(const CommandEntry& entry, const ViewState& vs);
const CommandEntry* FindCommand(UINT id);
const CommandEntry* FindCommand(std::string_view name);
