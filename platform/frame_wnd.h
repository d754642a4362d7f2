// The frame: the top-level window that holds the view, its menu bar, icon and control bars; routes
// commands (view, then itself, then the application), translates its accelerators into commands,
// and brings menu items (when their popup opens) and toolbar buttons (when the application is
// idle) up to date through that route. Toolkit-free.
#pragma once

#include <optional>
#include <vector>

#include "platform/backend.h"
#include "platform/wnd.h"

class CDocument;
class CToolBar;
class CView;
struct CCreateContext;

constexpr std::uint32_t FWS_ADDTOTITLE = 0x00008000;  // the frame adds the document title to its caption

class CFrameWnd : public CWnd {
public:
    static const CRuntimeClass classCFrameWnd;
    const CRuntimeClass* GetRuntimeClass() const override { return &classCFrameWnd; }

    // Creates the window from resource nIDResource (its menu, icon and accelerators, each where the
    // resources have one) and the context's view.
    BOOL LoadFrame(UINT nIDResource, CCreateContext* pContext);
    CView* GetActiveView() const { return m_pViewActive; }
    RECT GetClientAreaForView() const;

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    BOOL OnCmdMsg(UINT nID, int nCode, CCmdUI* pCmdUI, AFX_CMDHANDLERINFO* pInfo) override;

    // The caption after the document's new or open sequence: "<document title> - <application
    // title>" for a frame whose style asks to add the document title, otherwise left alone.
    void OnUpdateFrameTitle(const CDocument& document);

    // Control bars register themselves when created and leave when destroyed.
    void AddControlBar(CToolBar* bar);
    void RemoveControlBar(CToolBar* bar);

protected:
    void OnInitMenuPopup(UINT nIndex) override;
    void OnIdleUpdateCmdUI() override;
    // The framework's creation: the client (the view of the context).
    int OnCreate(CREATESTRUCT* lpCreateStruct) override;
    virtual BOOL OnCreateClient(CREATESTRUCT* lpcs, CCreateContext* pContext);
    void PostNcDestroy() override;
    CWnd* GetChildToDestroy() override;

private:
    CView* m_pViewActive = nullptr;
    std::uint32_t m_style = 0;  // as PreCreateWindow left it
    std::vector<AcceleratorKey> m_accelerators;
    std::optional<MenuTemplate> m_menu;
    std::vector<CToolBar*> m_controlBars;
};
