// The view's peer on Qt: showing, invalidation, timers, the client rectangle and the device
// contexts of the view's surface, GL or plain. It never outlives its use of the widget: the
// frame window owns the widget, and every call checks that it is still there.
#pragma once

#include <QPointer>
#include <QWidget>
#include <map>
#include <memory>

#include "platform/backend.h"

class QTimer;
class QtViewSurface;

class QtViewPeer : public WindowPeer {
public:
    explicit QtViewPeer(QtViewSurface& surface);
    ~QtViewPeer() override;

    void Created() override;
    void SetCaption(const std::string&) override {}
    void Show(int nCmdShow) override;
    void Update() override;
    void Invalidate(bool erase) override;
    void SetTimer(UINT_PTR id, UINT elapseMs) override;
    void KillTimer(UINT_PTR id) override;
    RECT GetClientRect() override;
    std::unique_ptr<CDC> GetDC() override;
    std::unique_ptr<CDC> BeginPaint() override;
    void SetAccelerators(std::span<const AcceleratorKey>) override {}
    void Destroy() override;

private:
    // The surface while its widget lives, else nullptr.
    QtViewSurface* Surface() const { return m_widget ? m_surface : nullptr; }

    QPointer<QWidget> m_widget;
    QtViewSurface* m_surface;
    std::map<UINT_PTR, QTimer*> m_timers;  // owned here, so their ticks never outlive the peer
};
