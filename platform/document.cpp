// The framework document's new and open sequences: both leave an unmodified document.
#include "platform/document.h"

const CRuntimeClass CDocument::classCDocument = {"CDocument", 0xFFFF, nullptr, &CObject::classCObject};

BOOL CDocument::OnNewDocument()
{
    m_strPathName.clear();
    return TRUE;
}

BOOL CDocument::OnOpenDocument(const char* lpszPathName)
{
    m_strPathName = lpszPathName ? lpszPathName : "";
    Serialize();
    return TRUE;
}
