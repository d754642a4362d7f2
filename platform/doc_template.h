// The single-document template: creates the one document, its frame and the frame's view from
// their run-time classes and a resource id, and reuses them for every later new or open.
// Toolkit-free.
#pragma once

#include "platform/runtime_class.h"
#include "platform/win_types.h"

class CDocument;
class CFrameWnd;

class CDocTemplate {
public:
    virtual ~CDocTemplate() = default;
    // A new document (path null) or one opened from a file; nullptr on failure.
    virtual CDocument* OpenDocumentFile(const char* lpszPathName) = 0;
};

class CSingleDocTemplate : public CDocTemplate {
public:
    CSingleDocTemplate(UINT nIDResource, const CRuntimeClass* pDocClass, const CRuntimeClass* pFrameClass,
                       const CRuntimeClass* pViewClass);
    ~CSingleDocTemplate() override;

    CDocument* OpenDocumentFile(const char* lpszPathName) override;

private:
    UINT m_nIDResource;
    const CRuntimeClass* m_pDocClass;
    const CRuntimeClass* m_pFrameClass;
    const CRuntimeClass* m_pViewClass;
    CDocument* m_pOnlyDoc = nullptr;
};
