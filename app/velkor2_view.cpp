// The engine view's message handlers, in the order the engine relies on: the GL context is
// current only inside creation, resize and paint; the timer only invalidates; input changes the
// state at once and the next tick shows it. A paint that would draw the frame already on the
// screen only takes the frame step; one the window asks for to show its last frame again draws
// that frame without a step.
#include "app/velkor2_view.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "assets/texture_atlas.h"
#include "engine/commands.h"
#include "engine/input.h"
#include "render/gl_context.h"
#include "render/scene.h"
#include "view/gl_view.h"

const CRuntimeClass CVelkor2View::classCVelkor2View = {"CVelkor2View", 0xFFFF, &CreateObjectOf<CVelkor2View>,
                                                       &CView::classCView};

namespace {
constexpr UINT_PTR kFrameTimer = 1;
const std::string kAtlasMissingText = std::string("必要なファイルが見つかりません<") + kAtlasFileName + ">";

// The view's context on one device context of the window: made current and released there, the
// frame handed to the window by the buffer swap, the overlay drawn on the same device context.
class WindowGL final : public GLView {
public:
    WindowGL(CDC& dc, HGLRC context) : m_dc(dc), m_context(context) {}

private:
    void MakeCurrent() override { wglMakeCurrent(m_dc.m_hDC, m_context); }
    void DoneCurrent() override { wglMakeCurrent(m_dc.m_hDC, nullptr); }
    void PresentFrame() override { SwapBuffers(m_dc.m_hDC); }
    CDC* OverlayDC() override { return &m_dc; }

    CDC& m_dc;
    HGLRC m_context;
};
}  // namespace

CVelkor2View::CVelkor2View() { ConstructViewState(m_state); }

CVelkor2View::~CVelkor2View() = default;  // the GL context went with the window

BOOL CVelkor2View::PreCreateWindow(CREATESTRUCT& cs)
{
    cs.style |= WS_CLIPSIBLINGS | WS_CLIPCHILDREN;  // a window with a GL pixel format needs both
    return CView::PreCreateWindow(cs);
}

int CVelkor2View::OnCreate(CREATESTRUCT* lpCreateStruct)
{
    if (CView::OnCreate(lpCreateStruct) == -1)
        return -1;
    CClientDC dc(this);
    CreateGLContext(m_state, dc.m_hDC);
    std::string reason;
    if (!WindowGL(dc, m_state.m_hGLRC).Initialize(m_state, kAtlasFileName, &reason)) {
        std::fprintf(stderr, "velkor: %s\n", reason.c_str());  // the why, for a terminal or a log
        MessageBox(kAtlasMissingText.c_str());                 // no caption: the application title
        OnDestroy();  // the destroy steps, directly: the window is not finished yet
        std::exit(1);
    }
    SetTimer(kFrameTimer, kFramePeriodMs, nullptr);
    return 0;
}

void CVelkor2View::OnSize(UINT nType, int cx, int cy)
{
    CView::OnSize(nType, cx, cy);
    CClientDC dc(this);
    m_state.m_clientHeight = cy;
    Changed();
    // The picture fills a scaled window's every pixel.
    WindowGL(dc, m_state.m_hGLRC).Resize(cx, cy, DevicePixelRatio(dc.m_hDC));
    InvalidateRect(nullptr, FALSE);
}

void CVelkor2View::OnTimer(UINT_PTR nIDEvent)
{
    InvalidateRect(nullptr, FALSE);  // every timer message, whatever its id
    CView::OnTimer(nIDEvent);
}

bool CVelkor2View::FrameUnchanged(CDC* pDC) const
{
    // A still engine under a still camera, nothing done to the view, the window still showing the
    // last frame, and that frame drawn from this very state and drawing memory.
    const bool still = m_state.m_speed == 0.0f && (m_state.m_spinDir == 0 || m_state.m_spinStep == 0.0f);
    return still && !m_changed && FrontBufferIntact(pDC->m_hDC) && SameFrameState(m_state, *m_drawn) &&
           CurrentDrawingMemory() == m_drawnMemory;
}

void CVelkor2View::OnDraw(CDC* pDC)
{
    if (ShowsLastFrameAgain(pDC->m_hDC)) {
        // Not a paint of the view's: the window wants the frame it shows once more, at its new
        // size. The same frame from the same state and memory, and no frame step.
        RestoreDrawingMemory(m_drawnMemory);
        WindowGL(*pDC, m_state.m_hGLRC).PaintAgain(*m_drawn, m_state);
        return;
    }
    if (FrameUnchanged(pDC)) {
        AdvanceFrame(m_state);  // the frame step as always (it changes nothing here)
        return;
    }
    CopyFrameState(*m_drawn, m_state);
    m_drawnMemory = CurrentDrawingMemory();
    m_changed = false;
    WindowGL(*pDC, m_state.m_hGLRC).Paint(m_state);
}

void CVelkor2View::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    KeyAction(m_state, nChar);
    Changed();
    CView::OnKeyDown(nChar, nRepCnt, nFlags);
    ClampCamera(m_state);
}

void CVelkor2View::OnMouseMove(UINT nFlags, POINT point)
{
    DragAction(m_state, nFlags, point.x, point.y);
    ClampCamera(m_state);
    Changed();
    CView::OnMouseMove(nFlags, point);
}

BOOL CVelkor2View::OnMouseWheel(UINT, short zDelta, POINT)
{
    // Taken here, never passed on: the wheel zooms this view and nothing else.
    WheelAction(m_state, zDelta);
    ClampCamera(m_state);
    return TRUE;
}

void CVelkor2View::OnDestroy()
{
    CView::OnDestroy();
    KillTimer(kFrameTimer);  // before the context goes
    DeleteGLContext(m_state);
}

BOOL CVelkor2View::OnCmdMsg(UINT nID, int nCode, CCmdUI* pCmdUI, AFX_CMDHANDLERINFO* pInfo)
{
    if (const CommandEntry* entry = FindCommand(nID)) {
        if (nCode == CN_COMMAND) {
            if (pInfo) {
                pInfo->pTarget = this;
            } else {
                entry->handler(m_state);
                Changed();
            }
            return TRUE;
        }
        if (nCode == CN_UPDATE_COMMAND_UI && entry->update && pCmdUI) {
            entry->update(m_state, *pCmdUI);
            return TRUE;
        }
    }
    return CView::OnCmdMsg(nID, nCode, pCmdUI, pInfo);
}
