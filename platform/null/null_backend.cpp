// The state-keeping test backend: windows, timers, the message queue with its coalescing paint,
// GL surfaces, message boxes and the log of all of it.
#include "platform/null/null_backend.h"

#include <algorithm>
#include <cstdio>

#include "platform/dialog.h"
#include "platform/frame_wnd.h"
#include "platform/null/null_dc.h"
#include "platform/win_app.h"
#include "platform/view.h"
#include "platform/wnd.h"

namespace {
// Keeps in plain memory what a window system would keep and writes a log, so that a test can act
// as the user and read back the order of events. Post puts a message in the queue, PumpMessages
// takes it out, and NullWindow::Deliver logs it and calls the window's WindowProc. Paints are not
// queued: they come from a window's invalid flag once the queue is empty. The create methods hand
// the peers to their caller; the backend keeps plain pointers to the latest frame, view and
// toolbar, which the peers' destructors clear.
std::string Hex(UINT v)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "0x%02X", v);
    return buf;
}
}  // namespace

// --- GL surface ---

int NullGLSurface::ChoosePixelFormat(const PIXELFORMATDESCRIPTOR& request)
{
    lastRequest = request;
    m_log.Write("ChoosePixelFormat " + m_name);
    return 1;  // the one format it offers
}

// The call is logged before it is judged, so refused attempts show in the log too. A second call
// fails even with the same format.
BOOL NullGLSurface::SetPixelFormat(int format, const PIXELFORMATDESCRIPTOR&)
{
    m_log.Write("SetPixelFormat " + m_name + " " + std::to_string(format));
    if (format != 1 || pixelFormat != 0)
        return FALSE;  // a window's pixel format is set once
    pixelFormat = format;
    return TRUE;
}

bool NullGLSurface::CreateContext()
{
    // A context needs a pixel format first, and a test can force the failure through
    // refuseContext.
    const bool ok = !refuseContext && pixelFormat != 0 && !hasContext;
    m_log.Write("wglCreateContext " + m_name + (ok ? "" : " failed"));
    hasContext = ok;
    return ok;
}

// Releasing succeeds even without a context; a refused request leaves `current` as it was.
BOOL NullGLSurface::MakeCurrent(bool makeCurrent)
{
    m_log.Write("wglMakeCurrent " + m_name + (makeCurrent ? " context" : " none"));
    if (makeCurrent && !hasContext)
        return FALSE;
    current = makeCurrent;
    return TRUE;
}

// The pixel format stays, so CreateContext can be called again without SetPixelFormat, which would
// refuse a second call.
void NullGLSurface::DeleteContext()
{
    m_log.Write("wglDeleteContext " + m_name);
    hasContext = false;
    current = false;
}

BOOL NullGLSurface::SwapBuffers()
{
    m_log.Write("SwapBuffers " + m_name);
    // Success depends on the pixel format alone. FrontBufferIntact reads this flag, together with
    // keepsFrames.
    frameShown = pixelFormat != 0;
    return pixelFormat != 0 ? TRUE : FALSE;
}

// --- Toolbar ---

NullToolBar::~NullToolBar() { m_backend.ForgetToolBar(this); }

// Builds the list anew, so earlier EnableButton and CheckButton states are lost and the buttons
// start enabled and unchecked.
void NullToolBar::SetButtons(std::span<const ToolBarButton> shown)
{
    buttons.clear();
    for (const ToolBarButton& b : shown) {
        Button button;
        button.command = b.command;
        button.tooltip = b.tooltip;
        button.imageWidth = b.image.width;
        button.imageHeight = b.image.height;
        // Counts the pixels whose alpha, the fourth byte of each, is 0. For a 16 x 16 image of
        // 1024 bytes, i runs 3, 7, up to 1023, which is 256 pixels.
        for (std::size_t i = 3; i < b.image.rgba.size(); i += 4)
            if (b.image.rgba[i] == 0)
                ++button.transparentPixels;
        buttons.push_back(button);
    }
}

void NullToolBar::EnableButton(int index, bool enabled)
{
    // An index outside the list is ignored; the sign is tested before the cast, which would turn
    // -1 into a huge position.
    if (index >= 0 && index < static_cast<int>(buttons.size()))
        buttons[static_cast<std::size_t>(index)].enabled = enabled;
}

void NullToolBar::CheckButton(int index, bool checked)
{
    if (index >= 0 && index < static_cast<int>(buttons.size()))
        buttons[static_cast<std::size_t>(index)].checked = checked;
}

// --- Windows ---

NullWindow::NullWindow(NullBackend& backend, CWnd& wnd, std::string name, int width, int height, NullWindow* parent)
    : cx(width), cy(height), surface(backend.Log(), name), m_backend(backend), m_wnd(wnd), m_name(std::move(name)),
      m_parent(parent)
{
    // Copied once, here: changing the backend's refuseContexts later does not affect windows that
    // already exist.
    surface.refuseContext = backend.refuseContexts;
    if (m_parent)
        m_parent->children.push_back(this);
}

NullWindow::~NullWindow()
{
    // The parent is not owned but is reached here, so a child has to be destroyed before its
    // parent.
    if (m_parent)
        std::erase(m_parent->children, this);
    // Removes the window's queued messages as well; PumpMessages would otherwise deliver them to a
    // destroyed object.
    m_backend.Forget(this);
}

void NullWindow::Created()
{
    // Set before the message goes out, because PaintIfInvalid refuses to paint until then and the
    // WM_SIZE handler may ask for an update.
    created = true;
    // A child is laid out in its parent right after creation: its first WM_SIZE.
    if (m_parent)
        Deliver(WM_SIZE, SIZE_RESTORED, MAKELPARAM(cx, cy));
}

void NullWindow::SetCaption(const std::string& text)
{
    caption = text;
    m_backend.Log().Write("SetCaption " + m_name + " \"" + text + "\"");
}

// Showing only marks the window and its direct children; the paint itself comes with Update or
// PumpMessages. Hiding leaves the invalid flags alone.
void NullWindow::Show(int nCmdShow)
{
    m_backend.Log().Write("ShowWindow " + m_name + " " + std::to_string(nCmdShow));
    visible = nCmdShow != SW_HIDE;
    if (visible) {  // what becomes visible needs a paint
        invalid = true;
        for (NullWindow* c : children)
            c->invalid = true;
    }
}

// Paints at once, ahead of messages still in the queue, the window first and then its children.
void NullWindow::Update()
{
    m_backend.Log().Write("UpdateWindow " + m_name);
    PaintIfInvalid();
    for (NullWindow* c : children)
        c->PaintIfInvalid();
}

void NullWindow::Invalidate(bool erase)
{
    m_backend.Log().Write("InvalidateRect " + m_name + (erase ? " erase" : " noerase"));
    // A flag, not a count: three calls before the next paint write three log lines but lead to one
    // WM_PAINT.
    invalid = true;
}

void NullWindow::SetTimer(UINT_PTR id, UINT elapseMs)
{
    m_backend.Log().Write("SetTimer " + m_name + " " + std::to_string(id) + " " + std::to_string(elapseMs));
    // An id already in use gets the new period. No clock runs here: the period is only recorded,
    // and FireTimers makes the ticks.
    timers[id] = elapseMs;
}

void NullWindow::KillTimer(UINT_PTR id)
{
    m_backend.Log().Write("KillTimer " + m_name + " " + std::to_string(id));
    // A WM_TIMER that is already in the queue is still delivered.
    timers.erase(id);
}

RECT NullWindow::GetClientRect() { return RECT{0, 0, cx, cy}; }

// Unlike BeginPaint, this leaves the invalid flag as it is.
std::unique_ptr<CDC> NullWindow::GetDC()
{
    m_backend.Log().Write("GetDC " + m_name);
    return std::make_unique<NullDC>(&m_backend.Log(), m_name, &surface, "ReleaseDC " + m_name);
}

std::unique_ptr<CDC> NullWindow::BeginPaint()
{
    m_backend.Log().Write("BeginPaint " + m_name);
    invalid = false;  // the paint validates the area
    return std::make_unique<NullDC>(&m_backend.Log(), m_name, &surface, "EndPaint " + m_name);
}

void NullWindow::SetAccelerators(std::span<const AcceleratorKey> keys)
{
    accelerators.assign(keys.begin(), keys.end());
}

// Changes the state only: the object lives on until its owner deletes it, and no WM_DESTROY is
// sent from here. With `created` off it is no longer painted, and with no timers FireTimers skips
// it.
void NullWindow::Destroy()
{
    m_backend.Log().Write("Destroy " + m_name);
    timers.clear();
    created = false;
    visible = false;
}

// Replaces the whole menu; the items start enabled and unchecked, whatever the old ones were.
void NullWindow::SetMenu(const MenuTemplate& shown)
{
    menu.clear();
    for (const MenuPopupTemplate& p : shown.popups) {
        MenuPopupState popup{p.caption, {}};
        for (const MenuItemTemplate& i : p.items)
            popup.items.push_back({i.caption, i.command, true, false});
        menu.push_back(std::move(popup));
    }
}

void NullWindow::EnableMenuItem(int popup, int item, bool enabled)
{
    // The popup index is tested first, since the item test already looks inside that popup.
    // Positions outside the menu are ignored.
    if (popup >= 0 && popup < static_cast<int>(menu.size()) && item >= 0 &&
        item < static_cast<int>(menu[static_cast<std::size_t>(popup)].items.size()))
        menu[static_cast<std::size_t>(popup)].items[static_cast<std::size_t>(item)].enabled = enabled;
}

void NullWindow::CheckMenuItem(int popup, int item, bool checked)
{
    if (popup >= 0 && popup < static_cast<int>(menu.size()) && item >= 0 &&
        item < static_cast<int>(menu[static_cast<std::size_t>(popup)].items.size()))
        menu[static_cast<std::size_t>(popup)].items[static_cast<std::size_t>(item)].checked = checked;
}

void NullWindow::SetIcon(std::span<const RgbaBitmap> images)
{
    iconSizes.clear();
    for (const RgbaBitmap& image : images)
        iconSizes.push_back(image.width);
}

// Calls the window directly, without the queue. The line is written before WindowProc runs, so
// whatever the handler logs follows the message that caused it. A view resized to 640 by 480 gives
// "WM_SIZE view 640x480".
void NullWindow::Deliver(UINT message, WPARAM wParam, LPARAM lParam)
{
    std::string line = NullBackend::MessageName(message) + " " + m_name;
    switch (message) {
    case WM_SIZE:
        line += " " + std::to_string(GET_X_LPARAM(lParam)) + "x" + std::to_string(GET_Y_LPARAM(lParam));
        break;
    case WM_TIMER: line += " " + std::to_string(wParam); break;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: line += " " + Hex(static_cast<UINT>(wParam)); break;
    case WM_MOUSEWHEEL:
        // The low word holds the key flags and the high word the signed turn, so TurnWheel(-120)
        // is logged as "WM_MOUSEWHEEL view 0x00 -120".
        line += " " + Hex(GET_KEYSTATE_WPARAM(wParam)) + " " + std::to_string(GET_WHEEL_DELTA_WPARAM(wParam));
        break;
    case WM_MOUSEMOVE:
        line += " " + Hex(static_cast<UINT>(wParam)) + " " + std::to_string(GET_X_LPARAM(lParam)) + "," +
                std::to_string(GET_Y_LPARAM(lParam));
        break;
    case WM_COMMAND: line += " " + std::to_string(wParam & 0xFFFF); break;
    case WM_INITMENUPOPUP: line += " " + std::to_string(lParam); break;
    default: break;
    }
    m_backend.Log().Write(line);
    m_wnd.WindowProc(message, wParam, lParam);
}

// A window marked invalid before Created keeps its mark and is painted by a later call.
bool NullWindow::PaintIfInvalid()
{
    if (!invalid || !created)
        return false;
    Deliver(WM_PAINT, 0, 0);
    invalid = false;  // a window without a paint handler is validated by the default processing
    return true;
}

// --- Backend ---

NullBackend::NullBackend() = default;
NullBackend::~NullBackend() = default;

std::string NullBackend::MessageName(UINT message)
{
    switch (message) {
    case WM_CREATE: return "WM_CREATE";
    case WM_DESTROY: return "WM_DESTROY";
    case WM_SIZE: return "WM_SIZE";
    case WM_PAINT: return "WM_PAINT";
    case WM_CLOSE: return "WM_CLOSE";
    case WM_KEYDOWN: return "WM_KEYDOWN";
    case WM_SYSKEYDOWN: return "WM_SYSKEYDOWN";
    case WM_MOUSEWHEEL: return "WM_MOUSEWHEEL";
    case WM_COMMAND: return "WM_COMMAND";
    case WM_TIMER: return "WM_TIMER";
    case WM_MOUSEMOVE: return "WM_MOUSEMOVE";
    case WM_INITMENUPOPUP: return "WM_INITMENUPOPUP";
    // Other messages appear by number, with at least two digits: 0x0400 becomes "WM_0x400".
    default: return "WM_" + Hex(message);
    }
}

std::unique_ptr<WindowPeer> NullBackend::CreateFramePeer(CFrameWnd& frame, const CREATESTRUCT& cs)
{
    m_log.Write("CreateWindow frame " + std::to_string(cs.cx) + "x" + std::to_string(cs.cy));
    auto peer = std::make_unique<NullWindow>(*this, frame, "frame", cs.cx, cs.cy, nullptr);
    // Not owned: the caller holds the peer, and Forget clears this pointer when the peer is
    // destroyed.
    m_frame = peer.get();
    return peer;
}

std::unique_ptr<WindowPeer> NullBackend::CreateViewPeer(CView& view, CFrameWnd&, const CREATESTRUCT& cs)
{
    m_log.Write("CreateWindow view " + std::to_string(cs.cx) + "x" + std::to_string(cs.cy));
    // The frame peer has to exist by now; with a null parent the view would get no first WM_SIZE
    // from Created.
    auto peer = std::make_unique<NullWindow>(*this, view, "view", cs.cx, cs.cy, m_frame);
    m_view = peer.get();
    return peer;
}

std::unique_ptr<ToolBarPeer> NullBackend::CreateToolBarPeer(CFrameWnd&, std::uint32_t ctrlStyle, std::uint32_t style,
                                                            UINT id)
{
    m_log.Write("CreateToolBar frame " + Hex(ctrlStyle) + " " + Hex(style) + " " + Hex(id));
    auto peer = std::make_unique<NullToolBar>(*this, ctrlStyle, style, id);
    m_toolBar = peer.get();
    return peer;
}

// Runs no message loop: the dialog is set up and then ends at once with the answer the test has
// chosen. What OnInitDialog logs falls between the DoModal and EndDialog lines.
int NullBackend::DoModal(CDialog& dialog, const DialogTemplate& dialogTemplate, CWnd* owner)
{
    std::string ownerName = "none";
    if (owner && m_frame && &m_frame->Wnd() == owner)
        ownerName = "frame";
    m_log.Write("DoModal owner=" + ownerName + " caption=\"" + dialogTemplate.caption + "\"");
    dialogsShown.push_back(dialogTemplate);
    dialog.OnInitDialog();
    m_log.Write("EndDialog " + std::to_string(dialogAnswer));
    return dialogAnswer;
}

// Returns the prepared answer without waiting. An owner that is neither the current view nor the
// current frame is logged as "none".
int NullBackend::MessageBox(CWnd* owner, const std::string& text, const std::string& caption, UINT type)
{
    std::string ownerName = "none";
    if (owner && m_view && &m_view->Wnd() == owner)
        ownerName = "view";
    else if (owner && m_frame && &m_frame->Wnd() == owner)
        ownerName = "frame";
    m_log.Write("MessageBox owner=" + ownerName + " caption=\"" + caption + "\" text=\"" + text +
                "\" type=" + std::to_string(type));
    return messageBoxAnswer;
}

bool NullBackend::PromptOpenFileName(CWnd*, std::string* path)
{
    m_log.Write("PromptOpenFileName" + (openFileAnswer.empty() ? std::string(" cancelled") : " " + openFileAnswer));
    // An empty answer stands for cancelling and leaves *path untouched.
    if (openFileAnswer.empty())
        return false;
    *path = openFileAnswer;
    return true;
}

// Logs that a message reached the default processing and does nothing more, so a WM_CLOSE that
// ends up here destroys no window.
LRESULT NullBackend::DefWindowProc(CWnd& wnd, UINT message, WPARAM, LPARAM)
{
    std::string name = "window";
    if (m_view && &m_view->Wnd() == &wnd)
        name = "view";
    else if (m_frame && &m_frame->Wnd() == &wnd)
        name = "frame";
    m_log.Write("DefWindowProc " + name + " " + MessageName(message));
    return 0;
}

// Returns as soon as the application is idle, whether or not a quit was posted; without one the
// code is the initial 0.
int NullBackend::Run()
{
    PumpMessages();
    return quitCode;
}

// Only records the request: messages still in the queue are delivered all the same.
void NullBackend::PostQuitMessage(int exitCode)
{
    m_log.Write("PostQuitMessage " + std::to_string(exitCode));
    quitPosted = true;
    quitCode = exitCode;
}

void NullBackend::Post(NullWindow* target, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Input for a window that does not exist is dropped, such as a key press before there is a
    // view.
    if (target)
        m_queue.push_back({target, message, wParam, lParam});
}

void NullBackend::Forget(NullWindow* window)
{
    std::erase_if(m_queue, [window](const Posted& p) { return p.target == window; });
    if (m_frame == window)
        m_frame = nullptr;
    if (m_view == window)
        m_view = nullptr;
}

void NullBackend::FireTimers()
{
    // Posts for the frame first, then the view, each in order of timer id and whatever the
    // periods: one frame timer and two view timers give three messages. Handlers run later, in
    // PumpMessages, so a KillTimer in one of them cannot disturb this loop.
    for (NullWindow* w : {m_frame, m_view})
        if (w)
            for (const auto& [id, period] : w->timers)
                Post(w, WM_TIMER, id, 0);
}

void NullBackend::PumpMessages()
{
    for (;;) {
        if (!m_queue.empty()) {
            // Copied and removed before delivery, because the handler may post messages or destroy
            // windows, and both change the queue.
            const Posted p = m_queue.front();
            m_queue.pop_front();
            p.target->Deliver(p.message, p.wParam, p.lParam);
            continue;
        }
        // An idle queue turns invalid areas into paints, one per window.
        bool painted = false;
        for (NullWindow* w : {m_frame, m_view})
            if (w && w->PaintIfInvalid())
                painted = true;
        // A paint may post messages or invalidate a window, so the loop ends only after a round
        // with an empty queue and nothing to paint.
        if (!painted)
            break;
    }
    // What OnIdle posts or invalidates waits for the next PumpMessages call.
    if (CWinApp* app = AfxGetApp())
        app->OnIdle(0);
}

void NullBackend::OpenMenu(int index)
{
    // Delivered at once, so the handler has finished updating the menu when this returns and a
    // test can read the states directly.
    if (m_frame)
        m_frame->Deliver(WM_INITMENUPOPUP, 0, index);
}

// The key takes effect in the next PumpMessages. The first matching accelerator wins and the view
// then gets no key message; Ctrl+Shift+O does not match an accelerator for Ctrl+O and goes to the
// view.
void NullBackend::PressKey(UINT vk, bool shift, bool control, bool alt)
{
    if (m_frame) {
        for (const AcceleratorKey& a : m_frame->accelerators) {
            if (a.vk == vk && a.shift == shift && a.control == control && a.alt == alt) {
                m_log.Write("Accelerator " + Hex(vk) + " -> " + std::to_string(a.command));
                Post(m_frame, WM_COMMAND, a.command, 0);
                return;
            }
        }
    }
    Post(m_view, alt ? WM_SYSKEYDOWN : WM_KEYDOWN, vk, 1);  // repeat count 1
}

void NullBackend::TurnWheel(int delta, UINT flags, int x, int y)
{
    Post(m_view, WM_MOUSEWHEEL, MAKEWPARAM(flags, delta), MAKELPARAM(x, y));
}

void NullBackend::MoveMouse(UINT flags, int x, int y) { Post(m_view, WM_MOUSEMOVE, flags, MAKELPARAM(x, y)); }

void NullBackend::ResizeView(int width, int height)
{
    if (!m_view)
        return;
    // The new size is stored first, so that GetClientRect already returns it inside the WM_SIZE
    // handler.
    m_view->cx = width;
    m_view->cy = height;
    m_view->Deliver(WM_SIZE, SIZE_RESTORED, MAKELPARAM(width, height));
}

// Queued, so messages posted earlier are handled before the frame sees WM_CLOSE.
void NullBackend::CloseFrame() { Post(m_frame, WM_CLOSE, 0, 0); }
