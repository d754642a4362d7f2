// The real backend on Qt 6 Widgets: frames are QMainWindows, views QOpenGLWidgets, message boxes
// QMessageBox, the message loop QApplication's. The QApplication must exist before it.
#pragma once

#include "platform/backend.h"

class QtBackend : public Backend {
public:
    std::unique_ptr<WindowPeer> CreateFramePeer(CFrameWnd& frame, const CREATESTRUCT& cs) override;
    std::unique_ptr<WindowPeer> CreateViewPeer(CView& view, CFrameWnd& parent, const CREATESTRUCT& cs) override;
    int MessageBox(CWnd* owner, const std::string& text, const std::string& caption, UINT type) override;
    bool PromptOpenFileName(CWnd* owner, std::string* path) override;
    LRESULT DefWindowProc(CWnd& wnd, UINT message, WPARAM wParam, LPARAM lParam) override;
    int Run() override;
    void PostQuitMessage(int exitCode) override;

private:
    bool m_quitPosted = false;
    int m_quitCode = 0;
};
