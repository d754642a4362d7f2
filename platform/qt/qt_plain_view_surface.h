// The view's surface where the platform has no GL at all: a plain QWidget with the same messages
// as the GL one, whose GL operations all fail, so the view runs on without a rendered picture
// (timer, overlay, commands and keys as usual). Never makes a GL call.
#pragma once

#include <QWidget>

#include "platform/qt/qt_view_surface.h"

class QtPlainViewSurface : public QtViewWidget<QWidget> {
public:
    explicit QtPlainViewSurface(CWnd& view);

    // GLSurface: no pixel format supports GL here, no context is ever made.
    int ChoosePixelFormat(const PIXELFORMATDESCRIPTOR&) override { return 0; }
    BOOL SetPixelFormat(int, const PIXELFORMATDESCRIPTOR&) override { return FALSE; }
    bool CreateContext() override { return false; }
    BOOL MakeCurrent(bool) override { return FALSE; }
    void DeleteContext() override {}
    BOOL SwapBuffers() override { return FALSE; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool HasSize() const override { return !testAttribute(Qt::WA_PendingResizeEvent); }
};
