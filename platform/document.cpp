// The framework document's new and open sequences: both leave an unmodified document, titled
// after its file (or untitled).
#include "platform/document.h"

#include <filesystem>

const CRuntimeClass CDocument::classCDocument = {"CDocument", 0xFFFF, nullptr, &CObject::classCObject};

BOOL CDocument::OnNewDocument()
{
    m_strTitle.clear();
    return TRUE;
}

BOOL CDocument::OnOpenDocument(const char* lpszPathName)
{
    m_strTitle = std::filesystem::path(lpszPathName ? lpszPathName : "").filename().string();
    Serialize();
    return TRUE;
}
