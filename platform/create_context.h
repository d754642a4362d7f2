// What a document template hands to the frame it creates: the view class and the document.
#pragma once

#include "platform/runtime_class.h"

class CDocument;
class CDocTemplate;

struct CCreateContext {
    const CRuntimeClass* m_pNewViewClass = nullptr;
    CDocument* m_pCurrentDoc = nullptr;
    CDocTemplate* m_pNewDocTemplate = nullptr;
};
