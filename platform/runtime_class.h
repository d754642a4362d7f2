// Run-time class records: a class name, its base, its schema and a factory, so that the document
// template can create document, frame and view from their records. Toolkit-free.
#pragma once

#include "platform/win_types.h"

class CObject;

struct CRuntimeClass {
    const char* m_lpszClassName;
    UINT m_wSchema;                   // 0xFFFF: not serialisable
    CObject* (*m_pfnCreateObject)();  // null: not creatable dynamically
    const CRuntimeClass* m_pBaseClass;

    CObject* CreateObject() const { return m_pfnCreateObject ? m_pfnCreateObject() : nullptr; }
};

class CObject {
public:
    static const CRuntimeClass classCObject;
    virtual ~CObject() = default;
    virtual const CRuntimeClass* GetRuntimeClass() const { return &classCObject; }
};

// The record of a class created dynamically: `T` must be default-constructible.
template <class T>
CObject* CreateObjectOf()
{
    return new T;
}

#define RUNTIME_CLASS(class_name) (&class_name::class##class_name)
