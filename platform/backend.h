// What a window-system backend supplies to the framework: one peer per window (timers,
// invalidation, showing, device contexts, a frame's menu bar and icon), toolbars, modal dialogs,
// message boxes, the message loop with its idle time and default message processing.
// Toolkit-free interface; platform/qt/ and platform/null/ implement it.
#pragma once

#include <memory>
#include <span>
#include <string>

#include "platform/resource_types.h"
#include "platform/win_types.h"

class CDC;
class CDialog;
class CWnd;
class CFrameWnd;
class CView;
struct CREATESTRUCT;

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

    // A frame's menu bar. Choosing an item sends WM_COMMAND with its command to the window; a popup
    // about to open sends WM_INITMENUPOPUP with its index (lParam) first, so that its items can be
    // brought up to date. Items are addressed by popup index and item index (separators count).
    virtual void SetMenu(const MenuTemplate&) {}
    virtual void EnableMenuItem(int /*popup*/, int /*item*/, bool /*enabled*/) {}
    virtual void CheckMenuItem(int /*popup*/, int /*item*/, bool /*checked*/) {}
    // A frame's icon, in every size it has (largest first).
    virtual void SetIcon(std::span<const RgbaBitmap>) {}
};

// One button of a toolbar as the backend shows it; command ID_SEPARATOR is a separator.
struct ToolBarButton {
    UINT command = ID_SEPARATOR;
    std::string tooltip;  // shown while the pointer rests on the button
    RgbaBitmap image;     // transparent where the button's face shows through
};

// The backend's side of a toolbar along the top of a frame. Pressing a button sends WM_COMMAND
// with its command to the frame. A button is enabled and not pressed until told otherwise.
class ToolBarPeer {
public:
    virtual ~ToolBarPeer() = default;
    virtual void SetButtons(std::span<const ToolBarButton> buttons) = 0;
    // Buttons are addressed by their index among the entries (separators count).
    virtual void EnableButton(int index, bool enabled) = 0;
    // A checked button is shown pressed.
    virtual void CheckButton(int index, bool checked) = 0;
};

class Backend {
public:
    virtual ~Backend() = default;
    // The peer of a new frame (a top-level window) or of a view inside `parent`.
    virtual std::unique_ptr<WindowPeer> CreateFramePeer(CFrameWnd& frame, const CREATESTRUCT& cs) = 0;
    virtual std::unique_ptr<WindowPeer> CreateViewPeer(CView& view, CFrameWnd& parent, const CREATESTRUCT& cs) = 0;
    // A toolbar in `parent` with the control style, bar style and child id it was created with;
    // nullptr on failure.
    virtual std::unique_ptr<ToolBarPeer> CreateToolBarPeer(CFrameWnd& parent, std::uint32_t ctrlStyle,
                                                           std::uint32_t style, UINT id) = 0;
    // Builds the dialog from its template, calls its OnInitDialog and runs it modally over `owner`
    // (the main window when null); returns how it ended: 1 (OK) or 2 (cancel, the close box).
    virtual int DoModal(CDialog& dialog, const DialogTemplate& dialogTemplate, CWnd* owner) = 0;
    // Modal; returns the pressed button's id (1 for OK).
    virtual int MessageBox(CWnd* owner, const std::string& text, const std::string& caption, UINT type) = 0;
    // The file dialog of File Open; false when the user cancels.
    virtual bool PromptOpenFileName(CWnd* owner, std::string* path) = 0;
    // The default processing of a message nobody handled completely.
    virtual LRESULT DefWindowProc(CWnd& wnd, UINT message, WPARAM wParam, LPARAM lParam) = 0;
    // Runs the message loop until PostQuitMessage; returns its exit code. Whenever the loop has
    // nothing left to do it gives the application its idle time (CWinApp::OnIdle).
    virtual int Run() = 0;
    virtual void PostQuitMessage(int exitCode) = 0;
};

// The backend the framework talks to; installed once by the program's entry point.
void AfxSetBackend(Backend* backend);
Backend& AfxGetBackend();
