// The framework's standard identifiers that the resources refer to: commands, resource ids, the
// toolbar's child id and the OK button. Toolkit-free constants; the program's own command ids
// are in engine/command_ids.h. The numbers are fixed by the framework and must not change.
#pragma once

#include "platform/win_types.h"

// Resource identifiers.
constexpr UINT IDR_MAINFRAME = 128;  // document string, menu, accelerators, icon, toolbar and its bitmap
constexpr UINT IDD_ABOUTBOX = 100;
constexpr UINT VS_VERSION_INFO = 1;
constexpr UINT LANG_JAPANESE_JAPAN = 1041;  // the language of every resource (0x0411)

// The framework's standard commands.
constexpr UINT ID_FILE_NEW = 57600;
constexpr UINT ID_FILE_OPEN = 57601;
constexpr UINT ID_APP_ABOUT = 57664;
constexpr UINT ID_APP_EXIT = 57665;

// The framework's standard strings.
constexpr UINT AFX_IDS_APP_TITLE = 57344;
constexpr UINT AFX_IDS_IDLEMESSAGE = 57345;

// Child window ids.
constexpr UINT AFX_IDW_TOOLBAR = 0xE800;
constexpr int IDOK = 1;
constexpr int IDC_STATIC = -1;  // a dialog control nobody refers to
