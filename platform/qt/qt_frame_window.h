// The frame's window on Qt: a QMainWindow whose central widget is the view, with its accelerators
// as window-level shortcuts (they win over the focused view's key handling). It stays off the
// screen until the frame is shown, so a start-up that ends early never shows a window.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <memory>
#include <vector>

#include "platform/backend.h"

class CWnd;
class QShortcut;

class QtFrameWindow : public QMainWindow {
public:
    QtFrameWindow(CWnd& frame, int width, int height);

    void ShowFrame(int nCmdShow);
    void SetAccelerators(std::span<const AcceleratorKey> keys);
    // No more messages to the frame.
    void Detach() { m_frame = nullptr; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    CWnd* m_frame;
    std::vector<QShortcut*> m_shortcuts;
};

// The frame's peer. Ending it deletes the window later, never inside one of its own events.
class QtFramePeer : public WindowPeer {
public:
    QtFramePeer(CWnd& frame, int width, int height);
    ~QtFramePeer() override;

    QtFrameWindow* Window() const { return m_window; }

    void Created() override {}
    void SetCaption(const std::string& caption) override;
    void Show(int nCmdShow) override;
    void Update() override;
    void Invalidate(bool erase) override;
    void SetTimer(UINT_PTR, UINT) override {}
    void KillTimer(UINT_PTR) override {}
    RECT GetClientRect() override;
    std::unique_ptr<CDC> GetDC() override { return nullptr; }
    std::unique_ptr<CDC> BeginPaint() override { return nullptr; }
    void SetAccelerators(std::span<const AcceleratorKey> keys) override;
    void Destroy() override;

private:
    QPointer<QtFrameWindow> m_window;
};
