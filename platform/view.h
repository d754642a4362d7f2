// The view: the child window that fills its frame's client area and shows the document. Paints
// go to OnDraw with the paint device context; commands go to the view first, then its document.
// Toolkit-free.
#pragma once

#include "platform/wnd.h"

class CDocument;
class CFrameWnd;
struct CCreateContext;

class CView : public CWnd {
public:
    static const CRuntimeClass classCView;
    const CRuntimeClass* GetRuntimeClass() const override { return &classCView; }

    // Creates the window as the client of `parent`, attached to the context's document.
    BOOL Create(CFrameWnd& parent, CCreateContext* pContext);
    CDocument* GetDocument() const { return m_pDocument; }

    BOOL OnCmdMsg(UINT nID, int nCode, CCmdUI* pCmdUI, AFX_CMDHANDLERINFO* pInfo) override;
    virtual void OnDraw(CDC* pDC) = 0;

protected:
    int OnCreate(CREATESTRUCT* lpCreateStruct) override;
    void OnDestroy() override;
    void OnPaint() override;
    void PostNcDestroy() override { delete this; }

private:
    CDocument* m_pDocument = nullptr;
};
