// The main frame: a 700 x 600 overlapped window captioned "Velkor" whose client is the engine
// view. Its toolbar is created in OnCreate, after the framework has made the view.
#pragma once

#include "platform/frame_wnd.h"

class CMainFrame : public CFrameWnd {
public:
    static const CRuntimeClass classCMainFrame;
    const CRuntimeClass* GetRuntimeClass() const override { return &classCMainFrame; }

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

protected:
    int OnCreate(CREATESTRUCT* lpCreateStruct) override;
};
