// An application that starts as the program's does (the single-document template of the main
// frame and the document, resource IDR_MAINFRAME, a new document, the frame shown and updated) with
// an engine view class of the caller's own, for tests and benchmarks that watch the view from
// inside. Runs on whichever backend the caller started.
#pragma once

#include "platform/runtime_class.h"
#include "platform/win_app.h"

class ViewApp : public CWinApp {
public:
    // viewClass: a class derived from CVelkor2View, created by the template.
    explicit ViewApp(const CRuntimeClass* viewClass) : m_viewClass(viewClass) {}
    // FALSE when the frame could not be made.
    BOOL InitInstance() override;

private:
    const CRuntimeClass* m_viewClass;
};
