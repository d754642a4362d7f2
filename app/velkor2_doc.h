// The document: empty. It stores and loads nothing; new and open leave the view state alone.
#pragma once

#include "platform/document.h"

class CVelkor2Doc : public CDocument {
public:
    static const CRuntimeClass classCVelkor2Doc;
    const CRuntimeClass* GetRuntimeClass() const override { return &classCVelkor2Doc; }

    BOOL OnNewDocument() override;
    void Serialize() override {}
};
