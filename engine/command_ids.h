// The identifiers of the engine view's own commands, shared by the menu, the toolbar, the string
// table and the command handlers. The numbers are the resource identifiers and must not change.
#pragma once

#include "platform/win_types.h"

constexpr UINT ID_ENGINE_STOP = 32771;
constexpr UINT ID_STROKE_SHOW = 32772;
constexpr UINT ID_SPEED_UP = 32774;
constexpr UINT ID_SPEED_DOWN = 32775;
constexpr UINT ID_SHOW_HOUSING = 32777;
constexpr UINT ID_SHOW_CENTER_HOUSING = 32781;
constexpr UINT ID_VIEW_RESET = 32782;
constexpr UINT ID_SHOW_EXHAUST = 32784;
constexpr UINT ID_SHOW_INTAKE = 32785;
constexpr UINT ID_HOUSING_LESS_TRANSPARENT = 32786;
constexpr UINT ID_HOUSING_MORE_TRANSPARENT = 32787;
constexpr UINT ID_INTAKE_LESS_TRANSPARENT = 32788;
constexpr UINT ID_EXHAUST_LESS_TRANSPARENT = 32790;
constexpr UINT ID_EXHAUST_MORE_TRANSPARENT = 32791;
constexpr UINT ID_INTAKE_MORE_TRANSPARENT = 32792;
constexpr UINT ID_STROKE_INTAKE_FLOW = 32793;
constexpr UINT ID_STROKE_EXHAUST_FLOW = 32795;
constexpr UINT ID_MODE_TOGGLE = 32798;
constexpr UINT ID_MODE_FIXED = 32799;
constexpr UINT ID_MODE_ACCEL = 32800;
constexpr UINT ID_MODEL_TRANSLUCENT = 32801;
