// The engine view window: holds the view state and turns the window's messages into the engine's
// work: the GL context and fixed state at creation, the projection on resize, one frame per paint
// with the overlay over it, keys, drags, the wheel and commands into the state, and the release at the end.
#pragma once

#include <memory>

#include "engine/view_state.h"
#include "platform/view.h"
#include "render/scene.h"

class CVelkor2View : public CView {
public:
    static const CRuntimeClass classCVelkor2View;
    const CRuntimeClass* GetRuntimeClass() const override { return &classCVelkor2View; }

    CVelkor2View();
    ~CVelkor2View() override;

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void OnDraw(CDC* pDC) override;
    // The commands of the engine's command table, with their update rules.
    BOOL OnCmdMsg(UINT nID, int nCode, CCmdUI* pCmdUI, AFX_CMDHANDLERINFO* pInfo) override;

    ViewState& State() { return m_state; }
    const ViewState& State() const { return m_state; }

protected:
    int OnCreate(CREATESTRUCT* lpCreateStruct) override;
    void OnSize(UINT nType, int cx, int cy) override;
    void OnTimer(UINT_PTR nIDEvent) override;
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void OnMouseMove(UINT nFlags, POINT point) override;
    BOOL OnMouseWheel(UINT nFlags, short zDelta, POINT pt) override;
    void OnDestroy() override;

private:
    // Whether this paint would draw the frame the window already shows.
    bool FrameUnchanged(CDC* pDC) const;
    // Something outside the frame step may have changed the picture: the next paint draws.
    void Changed() { m_changed = true; }

    ViewState m_state;  // the view's own data (about 1 MB with the atlas; views live on the heap)
    // What the last drawn frame was drawn from; the atlas part is never filled.
    std::unique_ptr<ViewState> m_drawn = std::make_unique<ViewState>();
    DrawingMemory m_drawnMemory{};
    bool m_changed = true;  // input, a command or a resize since the last drawn frame
};
