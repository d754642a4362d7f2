// The document: the data a frame and its view show. Holds nothing by itself but its title;
// derived documents add their data and serialisation. Toolkit-free.
#pragma once

#include <string>

#include "platform/cmd_target.h"

class CDocument : public CCmdTarget {
public:
    static const CRuntimeClass classCDocument;
    const CRuntimeClass* GetRuntimeClass() const override { return &classCDocument; }

    // A fresh, empty document. TRUE on success.
    virtual BOOL OnNewDocument();
    // Loads from a file through Serialize; the default reads nothing.
    virtual BOOL OnOpenDocument(const char* lpszPathName);
    virtual void Serialize() {}

    // The name a frame may show in its caption: the opened file's name, empty for a new document.
    const std::string& GetTitle() const { return m_strTitle; }

private:
    std::string m_strTitle;
};
