// The framework document's new and open sequences: both leave an unmodified document.
#include "platform/document.h"

const CRuntimeClass CDocument::classCDocument = {"CDocument", 0xFFFF, nullptr, &CObject::classCObject};

BOOL CDocument::OnNewDocument()
{
    return TRUE;
}

BOOL CDocument::OnOpenDocument(const char*)
{
    Serialize();
    return TRUE;
}
