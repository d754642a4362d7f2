// The main frame: a 700 x 600 overlapped window captioned "Velkor" with the menu bar and icon of
// resource 128, a flat toolbar along the top and the engine view filling the rest. No status bar,
// no docking. The toolbar is created in OnCreate, after the framework has made the view.
#pragma once

#include "platform/frame_wnd.h"
#include "platform/toolbar.h"

class CMainFrame : public CFrameWnd {
public:
    static const CRuntimeClass classCMainFrame;
    const CRuntimeClass* GetRuntimeClass() const override { return &classCMainFrame; }

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

protected:
    int OnCreate(CREATESTRUCT* lpCreateStruct) override;

    CToolBar m_toolBar;
};
