// The real backend on Qt 6 Widgets: frames are QMainWindows, views native GL windows in a container
// (plain QWidgets where the platform cannot show one), toolbars QToolBars, dialogs QDialogs, message boxes QMessageBox,
// the message loop QApplication's with an idle time after each burst of events. The QApplication
// must exist before it.
#pragma once

#include <memory>

#include "platform/backend.h"
#include "platform/qt/qt_idle.h"

class QTranslator;

class QtBackend : public Backend {
public:
    // Installs Qt's Japanese translation for Qt's own texts (the file dialog, standard buttons),
    // whatever the locale: the interface is Japanese throughout. Without it, one line says so.
    QtBackend();
    ~QtBackend() override;

    std::unique_ptr<WindowPeer> CreateFramePeer(CFrameWnd& frame, const CREATESTRUCT& cs) override;
    std::unique_ptr<WindowPeer> CreateViewPeer(CView& view, CFrameWnd& parent, const CREATESTRUCT& cs) override;
    std::unique_ptr<ToolBarPeer> CreateToolBarPeer(CFrameWnd& parent, std::uint32_t ctrlStyle, std::uint32_t style,
                                                   UINT id) override;
    int DoModal(CDialog& dialog, const DialogTemplate& dialogTemplate, CWnd* owner) override;
    int MessageBox(CWnd* owner, const std::string& text, const std::string& caption, UINT type) override;
    bool PromptOpenFileName(CWnd* owner, std::string* path) override;
    LRESULT DefWindowProc(CWnd& wnd, UINT message, WPARAM wParam, LPARAM lParam) override;
    int Run() override;
    void PostQuitMessage(int exitCode) override;

private:
    std::unique_ptr<QTranslator> m_translator;
    QtIdleTime m_idle;
    bool m_quitPosted = false;
    int m_quitCode = 0;
};
