// Message dispatch and the window services over the backend peer. The order here is the
// framework's: WM_CREATE before any other message, WM_DESTROY to a window before its children,
// default processing only where a handler asks for it.
#include "platform/wnd.h"

#include "platform/backend.h"
#include "platform/win_app.h"

// Turns messages into handler calls and window calls into peer calls. Default passes on the
// message WindowProc recorded, not the arguments a handler was given. CreateWithPeer makes the
// peer and then sends WM_CREATE; DestroyWindow sends WM_DESTROY, destroys the child, drops the
// peer and ends in PostNcDestroy, where the object may delete itself. Calls that need a peer do
// nothing without one, or return zero, FALSE or an empty rectangle.
CWnd::~CWnd() = default;

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // A handler may destroy (and delete) this window: after it, touch no member unless alive.
    const std::shared_ptr<bool> alive = m_alive;
    // A handler can send further messages to the same window, so the outer message is saved and
    // restored; otherwise a later Default in the outer handler would process the inner one.
    const UINT savedMessage = m_currentMessage;
    const WPARAM savedW = m_currentWParam;
    const LPARAM savedL = m_currentLParam;
    m_currentMessage = message;
    m_currentWParam = wParam;
    m_currentLParam = lParam;
    LRESULT result = 0;
    switch (message) {
    case WM_CREATE:
        // The message carries its CREATESTRUCT as the integer parameter, as the message model has it.
        result = OnCreate(reinterpret_cast<CREATESTRUCT*>(lParam));  // NOLINT(performance-no-int-to-ptr)
        break;
    case WM_DESTROY: OnDestroy(); break;
    case WM_SIZE:
        // The accessors sign-extend, and the mask undoes that because sizes are unsigned: a width
        // of 40000 is read as -25536 and comes back as 40000. The mouse coordinates below stay
        // signed, so they can be negative.
        OnSize(static_cast<UINT>(wParam), GET_X_LPARAM(lParam) & 0xFFFF, GET_Y_LPARAM(lParam) & 0xFFFF);
        break;
    case WM_TIMER: OnTimer(wParam); break;
    case WM_KEYDOWN:
        OnKeyDown(static_cast<UINT>(wParam), static_cast<UINT>(lParam & 0xFFFF),
                  static_cast<UINT>((lParam >> 16) & 0xFFFF));
        break;
    case WM_MOUSEMOVE: OnMouseMove(static_cast<UINT>(wParam), POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}); break;
    case WM_MOUSEWHEEL:
        result = OnMouseWheel(GET_KEYSTATE_WPARAM(wParam), static_cast<short>(GET_WHEEL_DELTA_WPARAM(wParam)),
                              POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        break;
    case WM_PAINT: OnPaint(); break;
    case WM_CLOSE: OnClose(); break;
    case WM_INITMENUPOPUP: OnInitMenuPopup(static_cast<UINT>(lParam)); break;
    case WM_IDLEUPDATECMDUI: OnIdleUpdateCmdUI(); break;
    case WM_COMMAND:
        if (!OnCommand(wParam, lParam))
            result = Default();
        break;
    default: result = Default(); break;
    }
    // The shared flag outlives the object: OnClose, for one, runs DestroyWindow, which clears it
    // before PostNcDestroy can delete this.
    if (!*alive)
        return result;
    m_currentMessage = savedMessage;
    m_currentWParam = savedW;
    m_currentLParam = savedL;
    return result;
}

LRESULT CWnd::Default()
{
    return AfxGetBackend().DefWindowProc(*this, m_currentMessage, m_currentWParam, m_currentLParam);
}

BOOL CWnd::PreCreateWindow(CREATESTRUCT&) { return TRUE; }

BOOL CWnd::CreateWithPeer(CREATESTRUCT& cs, const PeerFactory& makePeer)
{
    // Every failure ends the object the same way a destroyed window ends (PostNcDestroy).
    if (!PreCreateWindow(cs)) {
        PostNcDestroy();
        return FALSE;
    }
    m_peer = makePeer(cs);
    if (!m_peer) {
        PostNcDestroy();
        return FALSE;
    }
    // The send is synchronous, so cs only has to last for this call, and a handler must not keep
    // the pointer.
    if (SendMessage(WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
        DestroyWindow();  // a refused creation still sends WM_DESTROY
        return FALSE;
    }
    // Comes last, so the peer is told of the creation only after OnCreate has accepted it.
    m_peer->Created();
    return TRUE;
}

BOOL CWnd::DestroyWindow()
{
    if (!m_peer)
        return FALSE;
    // The peer is still in place here, so OnDestroy can still stop timers or obtain a device
    // context.
    SendMessage(WM_DESTROY);
    if (CWnd* child = GetChildToDestroy())
        child->DestroyWindow();
    m_peer->Destroy();
    // With the peer gone, IsWindow is false and a second DestroyWindow returns FALSE, so
    // PostNcDestroy does not run twice.
    m_peer.reset();
    *m_alive = false;
    PostNcDestroy();  // may delete this
    return TRUE;
}

UINT_PTR CWnd::SetTimer(UINT_PTR nIDEvent, UINT nElapse, void*)
{
    // Zero is the failure result, so it cannot serve as a timer id.
    if (!m_peer || nIDEvent == 0)
        return 0;
    m_peer->SetTimer(nIDEvent, nElapse);
    return nIDEvent;
}

BOOL CWnd::KillTimer(UINT_PTR nIDEvent)
{
    if (!m_peer)
        return FALSE;
    m_peer->KillTimer(nIDEvent);
    return TRUE;
}

void CWnd::InvalidateRect(const RECT*, BOOL bErase)
{
    if (m_peer)
        m_peer->Invalidate(bErase != FALSE);
}

BOOL CWnd::ShowWindow(int nCmdShow)
{
    if (!m_peer)
        return FALSE;
    m_peer->Show(nCmdShow);
    return TRUE;
}

void CWnd::UpdateWindow()
{
    if (m_peer)
        m_peer->Update();
}

void CWnd::GetClientRect(RECT* rect) const
{
    if (rect)
        *rect = m_peer ? m_peer->GetClientRect() : RECT{};
}

void CWnd::SetWindowText(const std::string& text)
{
    if (m_peer)
        m_peer->SetCaption(text);
}

int CWnd::MessageBox(const char* lpszText, const char* lpszCaption, UINT nType)
{
    std::string caption;
    if (lpszCaption)
        caption = lpszCaption;
    else if (CWinApp* app = AfxGetApp())
        caption = app->m_pszAppName;
    return AfxGetBackend().MessageBox(this, lpszText ? lpszText : "", caption, nType);
}

int CWnd::OnCreate(CREATESTRUCT*) { return static_cast<int>(Default()); }

void CWnd::OnDestroy() { Default(); }

void CWnd::OnSize(UINT, int, int) { Default(); }

void CWnd::OnTimer(UINT_PTR) { Default(); }

void CWnd::OnKeyDown(UINT, UINT, UINT) { Default(); }

void CWnd::OnMouseMove(UINT, POINT) { Default(); }

BOOL CWnd::OnMouseWheel(UINT, short, POINT) { return static_cast<BOOL>(Default()); }

void CWnd::OnPaint() { Default(); }

void CWnd::OnClose() { DestroyWindow(); }

void CWnd::OnInitMenuPopup(UINT) { Default(); }

void CWnd::OnIdleUpdateCmdUI() {}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM)
{
    return OnCmdMsg(static_cast<UINT>(wParam & 0xFFFF), CN_COMMAND, nullptr, nullptr);
}

// A window without a peer gives an empty context, whose calls return zero, FALSE or null.
CClientDC::CClientDC(CWnd* pWnd) : m_impl(pWnd && pWnd->GetPeer() ? pWnd->GetPeer()->GetDC() : nullptr) {}

CPaintDC::CPaintDC(CWnd* pWnd) : CClientDC(pWnd && pWnd->GetPeer() ? pWnd->GetPeer()->BeginPaint() : nullptr) {}
