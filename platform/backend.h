// What a window-system backend supplies to the framework: one peer per window (timers,
// invalidation, showing, device contexts), message boxes, the message loop and default message
// processing. Toolkit-free interface; platform/qt/ and platform/null/ implement it.
#pragma once

#include <memory>
#include <span>
#include <string>

#include "platform/win_types.h"

class CDC;
class CWnd;
class CFrameWnd;
class CView;
struct CREATESTRUCT;

// A key that the frame turns into a command before any window sees it.
struct AcceleratorKey {
    UINT vk;       // virtual-key code
    bool shift;    // modifiers that must be held, exactly
    bool control;
    bool alt;
    UINT command;  // sent to the frame as WM_COMMAND
};

// The backend's side of one window. The framework calls it; it calls back through
// CWnd::WindowProc with the window's messages.
class WindowPeer {
public:
    virtual ~WindowPeer() = default;
    // After WM_CREATE succeeded: from now on the peer delivers the window's messages.
    virtual void Created() = 0;
    virtual void SetCaption(const std::string& caption) = 0;
    virtual void Show(int nCmdShow) = 0;
    // Paints at once if anything is invalid.
    virtual void Update() = 0;
    // Marks the whole client area for a paint; invalidations that gather give one paint.
    virtual void Invalidate(bool erase) = 0;
    virtual void SetTimer(UINT_PTR id, UINT elapseMs) = 0;
    virtual void KillTimer(UINT_PTR id) = 0;
    virtual RECT GetClientRect() = 0;
    // A device context on the client area, for use outside painting.
    virtual std::unique_ptr<CDC> GetDC() = 0;
    // The device context of the paint in progress (only valid inside WM_PAINT).
    virtual std::unique_ptr<CDC> BeginPaint() = 0;
    virtual void SetAccelerators(std::span<const AcceleratorKey> keys) = 0;
    // The window is gone: no more messages after this.
    virtual void Destroy() = 0;
};

class Backend {
public:
    virtual ~Backend() = default;
    // The peer of a new frame (a top-level window) or of a view inside `parent`.
    virtual std::unique_ptr<WindowPeer> CreateFramePeer(CFrameWnd& frame, const CREATESTRUCT& cs) = 0;
    virtual std::unique_ptr<WindowPeer> CreateViewPeer(CView& view, CFrameWnd& parent, const CREATESTRUCT& cs) = 0;
    // Modal; returns the pressed button's id (1 for OK).
    virtual int MessageBox(CWnd* owner, const std::string& text, const std::string& caption, UINT type) = 0;
    // The file dialog of File Open; false when the user cancels.
    virtual bool PromptOpenFileName(CWnd* owner, std::string* path) = 0;
    // The default processing of a message nobody handled completely.
    virtual LRESULT DefWindowProc(CWnd& wnd, UINT message, WPARAM wParam, LPARAM lParam) = 0;
    // Runs the message loop until PostQuitMessage; returns its exit code.
    virtual int Run() = 0;
    virtual void PostQuitMessage(int exitCode) = 0;
};

// The backend the framework talks to; installed once by the program's entry point.
void AfxSetBackend(Backend* backend);
Backend& AfxGetBackend();
