// Document, frame and view creation for a single-document application, in the framework's order:
// document object, frame with its view, then the document's new or open sequence.
#include "platform/doc_template.h"

#include "platform/create_context.h"
#include "platform/document.h"
#include "platform/frame_wnd.h"
#include "platform/win_app.h"

CSingleDocTemplate::CSingleDocTemplate(UINT nIDResource, const CRuntimeClass* pDocClass,
                                       const CRuntimeClass* pFrameClass, const CRuntimeClass* pViewClass)
    : m_nIDResource(nIDResource), m_pDocClass(pDocClass), m_pFrameClass(pFrameClass), m_pViewClass(pViewClass)
{}

CSingleDocTemplate::~CSingleDocTemplate() { delete m_pOnlyDoc; }

namespace {
// The frame's caption follows the document's title, where the frame's style asks for it.
void UpdateFrameTitle(CFrameWnd* frame, const CDocument& doc)
{
    if (frame)
        frame->OnUpdateFrameTitle(doc);
}
}  // namespace

CDocument* CSingleDocTemplate::OpenDocumentFile(const char* lpszPathName)
{
    if (m_pOnlyDoc) {  // the one document is reused: only its contents start again
        const BOOL ok = lpszPathName ? m_pOnlyDoc->OnOpenDocument(lpszPathName) : m_pOnlyDoc->OnNewDocument();
        if (!ok)
            return nullptr;
        CWinApp* app = AfxGetApp();
        UpdateFrameTitle(app ? dynamic_cast<CFrameWnd*>(app->m_pMainWnd) : nullptr, *m_pOnlyDoc);
        return m_pOnlyDoc;
    }
    CObject* docObject = m_pDocClass ? m_pDocClass->CreateObject() : nullptr;
    auto* doc = dynamic_cast<CDocument*>(docObject);
    if (doc == nullptr) {
        delete docObject;
        return nullptr;
    }
    CObject* frameObject = m_pFrameClass ? m_pFrameClass->CreateObject() : nullptr;
    auto* frame = dynamic_cast<CFrameWnd*>(frameObject);
    if (frame == nullptr) {
        delete frameObject;
        delete doc;
        return nullptr;
    }
    CWinApp* app = AfxGetApp();
    if (app && app->m_pMainWnd == nullptr)
        app->m_pMainWnd = frame;
    CCreateContext context{m_pViewClass, doc};
    if (!frame->LoadFrame(m_nIDResource, &context)) {
        // The frame has ended itself and, if it was the main window, let go of that place.
        delete doc;
        return nullptr;
    }
    const BOOL ok = lpszPathName ? doc->OnOpenDocument(lpszPathName) : doc->OnNewDocument();
    if (!ok) {
        frame->DestroyWindow();
        delete doc;
        return nullptr;
    }
    m_pOnlyDoc = doc;
    UpdateFrameTitle(frame, *doc);
    return doc;
}
