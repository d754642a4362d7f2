// The toolbar control bar: created along the top of a frame, loaded from a toolbar resource (its
// buttons, their images from the resource's bitmap and their tooltips from the command strings),
// and brought up to date through the frame's command route when the application is idle.
// Toolkit-free; the backend's ToolBarPeer shows it.
#pragma once

#include <memory>
#include <vector>

#include "platform/backend.h"
#include "platform/window_styles.h"

class CFrameWnd;

class CToolBar {
public:
    CToolBar() = default;
    CToolBar(const CToolBar&) = delete;
    CToolBar& operator=(const CToolBar&) = delete;
    ~CToolBar();

    // A toolbar child of pParentWnd; rcBorders is accepted for the signature's sake (the backend
    // lays out its own margins). FALSE when the backend cannot make it.
    BOOL CreateEx(CFrameWnd* pParentWnd, std::uint32_t dwCtrlStyle = TBSTYLE_FLAT,
                  std::uint32_t dwStyle = WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP, RECT rcBorders = {},
                  UINT nID = 0xE800 /* AFX_IDW_TOOLBAR */);
    // The buttons of toolbar resource nIDResource. FALSE when the toolbar was not created, the
    // resource is missing or its bitmap does not hold an image for every button.
    BOOL LoadToolBar(UINT nIDResource);

    // Runs every button's update through pTarget's command route; with bDisableIfNoHndler a button
    // whose command nobody handles is disabled.
    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler);

    int GetCount() const { return static_cast<int>(m_buttons.size()); }
    UINT GetItemID(int nIndex) const;
    const std::vector<ToolBarButton>& Buttons() const { return m_buttons; }

private:
    CFrameWnd* m_pParent = nullptr;
    std::unique_ptr<ToolBarPeer> m_peer;
    std::vector<ToolBarButton> m_buttons;
};

// The image of button `image` (from 0) cut out of a toolbar bitmap, with the button face colour
// (light grey, 192, 192, 192) made transparent so the face the backend draws shows through;
// empty when the bitmap is too narrow or too low.
RgbaBitmap ToolBarButtonImage(const RgbaBitmap& bitmap, int buttonWidth, int buttonHeight, int image);
