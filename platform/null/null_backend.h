// The state-keeping test backend: windows with sizes, visibility, timers and invalid areas, a
// frame's menu bar and icon, toolbars, modal dialogs; a message queue with a paint that coalesces
// and idle time when it has drained; GL surfaces that keep their pixel format and context;
// every step written to a numbered event log (menu and toolbar states are kept, not logged). Tests drive it as the user
// and the system would (ticks, keys, mouse moves, resizes, closing) and read the log. No toolkit, no GL.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/null/event_log.h"
#include "platform/wgl.h"

class NullBackend;
class NullWindow;

// A toolbar's buttons as the backend shows them: command, tooltip, image size, state.
class NullToolBar : public ToolBarPeer {
public:
    struct Button {
        UINT command = 0;  // 0: a separator
        std::string tooltip;
        int imageWidth = 0, imageHeight = 0;
        int transparentPixels = 0;
        bool enabled = true;
        bool checked = false;
    };
    NullToolBar(NullBackend& backend, std::uint32_t ctrlStyle, std::uint32_t style, UINT id)
        : ctrlStyle(ctrlStyle), style(style), id(id), m_backend(backend)
    {}
    ~NullToolBar() override;

    void SetButtons(std::span<const ToolBarButton> buttons) override;
    void EnableButton(int index, bool enabled) override;
    void CheckButton(int index, bool checked) override;

    std::uint32_t ctrlStyle, style;
    UINT id;
    std::vector<Button> buttons;

private:
    NullBackend& m_backend;
};

class NullGLSurface : public GLSurface {
public:
    NullGLSurface(EventLog& log, std::string name) : m_log(log), m_name(std::move(name)) {}

    int ChoosePixelFormat(const PIXELFORMATDESCRIPTOR& request) override;
    BOOL SetPixelFormat(int format, const PIXELFORMATDESCRIPTOR& request) override;
    bool CreateContext() override;
    BOOL MakeCurrent(bool current) override;
    void DeleteContext() override;
    BOOL SwapBuffers() override;
    bool FrontBufferIntact() const override { return keepsFrames && frameShown; }
    bool ShowsLastFrameAgain() const override { return showsAgain; }

    bool refuseContext = false;  // wglCreateContext fails
    bool keepsFrames = false;    // a swapped frame stays shown until frameShown is cleared
    bool frameShown = false;     // set by every swap; a test clears it for an expose
    bool showsAgain = false;     // every paint only shows the last frame again
    PIXELFORMATDESCRIPTOR lastRequest{};
    int pixelFormat = 0;  // 0 until set
    bool hasContext = false;
    bool current = false;

private:
    EventLog& m_log;
    std::string m_name;
};

class NullBackend : public Backend {
public:
    NullBackend();
    ~NullBackend() override;

    // --- Backend ---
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

    // --- What the user and the system do ---
    // Every running timer posts one WM_TIMER.
    void FireTimers();
    // Posted messages in order; then one WM_PAINT per window with an invalid area; until idle,
    // which gives the application its idle time once.
    void PumpMessages();
    // The user opens popup `index` of the frame's menu bar (WM_INITMENUPOPUP).
    void OpenMenu(int index);
    // The frame's accelerators first (exact modifiers), else WM_KEYDOWN posted to the view
    // (WM_SYSKEYDOWN with Alt held, as the window system sends it).
    void PressKey(UINT vk, bool shift = false, bool control = false, bool alt = false);
    void MoveMouse(UINT flags, int x, int y);
    // The wheel turned over the view by delta (WHEEL_DELTA a notch), at screen position x, y.
    void TurnWheel(int delta, UINT flags = 0, int x = 0, int y = 0);
    // The view's client area changes: WM_SIZE at once, as a resize does.
    void ResizeView(int cx, int cy);
    // The close box of the main frame.
    void CloseFrame();

    // --- What tests read ---
    EventLog& Log() { return m_log; }
    const EventLog& Log() const { return m_log; }
    NullWindow* Frame() const { return m_frame; }
    NullWindow* View() const { return m_view; }
    NullToolBar* ToolBar() const { return m_toolBar; }
    bool quitPosted = false;
    int quitCode = 0;
    int messageBoxAnswer = 1;    // IDOK
    std::string openFileAnswer;  // empty: the file dialog is cancelled
    int dialogAnswer = 1;        // how a modal dialog ends: 1 OK, 2 cancelled
    std::vector<DialogTemplate> dialogsShown;
    bool refuseContexts = false;  // views get surfaces that cannot make a context

    // Internal, for the peers.
    void Post(NullWindow* target, UINT message, WPARAM wParam, LPARAM lParam);
    void Forget(NullWindow* window);
    static std::string MessageName(UINT message);

private:
    struct Posted {
        NullWindow* target;
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
    };
    EventLog m_log;
    std::deque<Posted> m_queue;
    NullWindow* m_frame = nullptr;
    NullWindow* m_view = nullptr;
    NullToolBar* m_toolBar = nullptr;

public:
    // Internal, for the toolbar peer.
    void ForgetToolBar(NullToolBar* bar)
    {
        if (m_toolBar == bar)
            m_toolBar = nullptr;
    }
};

// One window's state as the null backend keeps it.
class NullWindow : public WindowPeer {
public:
    NullWindow(NullBackend& backend, CWnd& wnd, std::string name, int cx, int cy, NullWindow* parent);
    ~NullWindow() override;

    void Created() override;
    void SetCaption(const std::string& caption) override;
    void Show(int nCmdShow) override;
    void Update() override;
    void Invalidate(bool erase) override;
    void SetTimer(UINT_PTR id, UINT elapseMs) override;
    void KillTimer(UINT_PTR id) override;
    RECT GetClientRect() override;
    std::unique_ptr<CDC> GetDC() override;
    std::unique_ptr<CDC> BeginPaint() override;
    void SetAccelerators(std::span<const AcceleratorKey> keys) override;
    void Destroy() override;
    void SetMenu(const MenuTemplate& menu) override;
    void EnableMenuItem(int popup, int item, bool enabled) override;
    void CheckMenuItem(int popup, int item, bool checked) override;
    void SetIcon(std::span<const RgbaBitmap> images) override;

    // Delivers one message (logged) to the window.
    void Deliver(UINT message, WPARAM wParam, LPARAM lParam);
    // Paints if invalid; true when it painted.
    bool PaintIfInvalid();

    const std::string& Name() const { return m_name; }
    CWnd& Wnd() { return m_wnd; }

    std::string caption;
    bool visible = false;
    bool created = false;
    bool invalid = false;
    int cx, cy;
    std::map<UINT_PTR, UINT> timers;  // id -> period in ms
    std::vector<AcceleratorKey> accelerators;
    struct MenuItemState {
        std::string caption;
        UINT command = 0;
        bool enabled = true;
        bool checked = false;
    };
    struct MenuPopupState {
        std::string caption;
        std::vector<MenuItemState> items;
    };
    std::vector<MenuPopupState> menu;
    std::vector<int> iconSizes;  // width of each icon image, in the order given
    NullGLSurface surface;
    std::vector<NullWindow*> children;

private:
    NullBackend& m_backend;
    CWnd& m_wnd;
    std::string m_name;
    NullWindow* m_parent;
};
