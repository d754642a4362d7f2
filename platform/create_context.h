// What a document template hands to the frame it creates: the view class and the document.
#pragma once

#include "platform/runtime_class.h"

class CDocument;

struct CCreateContext {
    const CRuntimeClass* m_pNewViewClass = nullptr;
    CDocument* m_pCurrentDoc = nullptr;
};
