// The window: message dispatch to named handlers with default processing, timers, invalidation,
// showing, message boxes, and the client and paint device contexts. Toolkit-free: the backend's
// WindowPeer does the window-system work and feeds messages back through WindowProc.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/backend.h"
#include "platform/cmd_target.h"
#include "platform/dc.h"

struct CREATESTRUCT {
    void* lpCreateParams = nullptr;  // the creation context (CCreateContext*) for frames and views
    int cy = 0;
    int cx = 0;
    std::uint32_t style = 0;
    std::string lpszName;  // window name: a frame's caption
};

// Packing of the message parameters, as the messages carry them.
constexpr LPARAM MAKELPARAM(int lo, int hi)
{
    return static_cast<LPARAM>((static_cast<std::uint32_t>(hi & 0xFFFF) << 16) |
                               (static_cast<std::uint32_t>(lo) & 0xFFFF));
}
constexpr int GET_X_LPARAM(LPARAM l) { return static_cast<std::int16_t>(l & 0xFFFF); }
constexpr int GET_Y_LPARAM(LPARAM l) { return static_cast<std::int16_t>((l >> 16) & 0xFFFF); }
constexpr WPARAM MAKEWPARAM(unsigned lo, int hi)
{
    return static_cast<WPARAM>((static_cast<std::uint32_t>(hi & 0xFFFF) << 16) | (lo & 0xFFFF));
}
// The wheel message's button flags and signed delta.
constexpr UINT GET_KEYSTATE_WPARAM(WPARAM w) { return static_cast<UINT>(w & 0xFFFF); }
constexpr int GET_WHEEL_DELTA_WPARAM(WPARAM w) { return static_cast<std::int16_t>((w >> 16) & 0xFFFF); }

class CWnd : public CCmdTarget {
public:
    CWnd() = default;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;
    ~CWnd() override;

    // Dispatches one message to its handler; messages without a handler get default processing.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0)
    {
        return WindowProc(message, wParam, lParam);
    }

    virtual BOOL PreCreateWindow(CREATESTRUCT& cs);
    BOOL DestroyWindow();
    bool IsWindow() const { return m_peer != nullptr; }

    // id 0 is refused; returns id on success. No callback procedure: ticks arrive as WM_TIMER.
    UINT_PTR SetTimer(UINT_PTR nIDEvent, UINT nElapse, void* lpfnTimer);
    BOOL KillTimer(UINT_PTR nIDEvent);
    // The whole client area (the rectangle must be null).
    void InvalidateRect(const RECT* lpRect, BOOL bErase = TRUE);
    BOOL ShowWindow(int nCmdShow);
    void UpdateWindow();
    void GetClientRect(RECT* rect) const;
    void SetWindowText(const std::string& text);
    // Modal; a null caption takes the application title.
    int MessageBox(const char* lpszText, const char* lpszCaption = nullptr, UINT nType = MB_OK);

    WindowPeer* GetPeer() const { return m_peer.get(); }

protected:
    // The message handlers. The base versions are the default processing (Default()).
    virtual int OnCreate(CREATESTRUCT* lpCreateStruct);
    virtual void OnDestroy();
    virtual void OnSize(UINT nType, int cx, int cy);
    virtual void OnTimer(UINT_PTR nIDEvent);
    virtual void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    virtual void OnMouseMove(UINT nFlags, POINT point);
    // zDelta in wheel units (WHEEL_DELTA a notch), pt in screen pixels; TRUE when handled.
    virtual BOOL OnMouseWheel(UINT nFlags, short zDelta, POINT pt);
    virtual void OnPaint();
    virtual void OnClose();
    // A popup of the window's menu bar is about to open.
    virtual void OnInitMenuPopup(UINT nIndex);
    // The application is idle: bring control bars up to date.
    virtual void OnIdleUpdateCmdUI();
    // WM_COMMAND: routes the id through OnCmdMsg.
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    // After the window is gone; frames and views delete themselves here.
    virtual void PostNcDestroy() {}
    // The children destroyed after this window's own WM_DESTROY (the view of a frame).
    virtual CWnd* GetChildToDestroy() { return nullptr; }

    // Default processing of the message being dispatched.
    LRESULT Default();

    // Creation common to frames and views: PreCreateWindow, the peer, WM_CREATE, then messages.
    using PeerFactory = std::function<std::unique_ptr<WindowPeer>(const CREATESTRUCT&)>;
    BOOL CreateWithPeer(CREATESTRUCT& cs, const PeerFactory& makePeer);

private:
    std::unique_ptr<WindowPeer> m_peer;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    UINT m_currentMessage = 0;
    WPARAM m_currentWParam = 0;
    LPARAM m_currentLParam = 0;
};

// A device context on a window's client area for the duration of a handler.
class CClientDC : public CDC {
public:
    explicit CClientDC(CWnd* pWnd);
    COLORREF SetTextColor(COLORREF c) override { return m_impl ? m_impl->SetTextColor(c) : 0; }
    COLORREF SetBkColor(COLORREF c) override { return m_impl ? m_impl->SetBkColor(c) : 0; }
    int SetROP2(int mode) override { return m_impl ? m_impl->SetROP2(mode) : 0; }
    BOOL TextOut(int x, int y, const char* text, int count) override
    {
        return m_impl ? m_impl->TextOut(x, y, text, count) : FALSE;
    }
    BOOL Polygon(const POINT* pts, int count) override { return m_impl ? m_impl->Polygon(pts, count) : FALSE; }
    GLSurface* GetGLSurface() override { return m_impl ? m_impl->GetGLSurface() : nullptr; }

protected:
    explicit CClientDC(std::unique_ptr<CDC> impl) : m_impl(std::move(impl)) {}

private:
    std::unique_ptr<CDC> m_impl;
};

// The device context of a paint, obtained and released around OnDraw.
class CPaintDC : public CClientDC {
public:
    explicit CPaintDC(CWnd* pWnd);
};
