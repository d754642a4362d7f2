// The frame: the top-level window that holds the view, routes commands (view, then itself, then
// the application) and translates its accelerators into commands. Toolkit-free.
#pragma once

#include <vector>

#include "platform/backend.h"
#include "platform/wnd.h"

class CView;
struct CCreateContext;

constexpr std::uint32_t FWS_ADDTOTITLE = 0x00008000;  // the frame adds the document title to its caption

class CFrameWnd : public CWnd {
public:
    static const CRuntimeClass classCFrameWnd;
    const CRuntimeClass* GetRuntimeClass() const override { return &classCFrameWnd; }

    // Creates the window from resource nIDResource (its accelerators) and the context's view.
    BOOL LoadFrame(UINT nIDResource, CCreateContext* pContext);
    CView* GetActiveView() const { return m_pViewActive; }
    RECT GetClientAreaForView() const;

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    BOOL OnCmdMsg(UINT nID, int nCode, CCmdUI* pCmdUI, AFX_CMDHANDLERINFO* pInfo) override;

protected:
    // The framework's creation: the client (the view of the context).
    int OnCreate(CREATESTRUCT* lpCreateStruct) override;
    virtual BOOL OnCreateClient(CREATESTRUCT* lpcs, CCreateContext* pContext);
    void PostNcDestroy() override;
    CWnd* GetChildToDestroy() override;

private:
    CView* m_pViewActive = nullptr;
    std::vector<AcceleratorKey> m_accelerators;
};
