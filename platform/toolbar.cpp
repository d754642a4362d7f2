// Toolbar creation and loading, the button images cut from the resource bitmap, and the idle
// update of its buttons through the frame's command route.
#include "platform/toolbar.h"

#include "platform/cmd_target.h"
#include "platform/frame_wnd.h"
#include "platform/resources.h"

namespace {
// The face colour of toolbar bitmaps, shown as the button face itself.
constexpr std::uint8_t kFace[3] = {192, 192, 192};

// The update-UI object of one toolbar button.
class CToolCmdUI : public CCmdUI {
public:
    CToolCmdUI(ToolBarPeer& peer, int index) : m_peer(peer), m_index(index) {}
    void Enable(BOOL bOn) override { m_peer.EnableButton(m_index, bOn != FALSE); }
    void SetCheck(int nCheck) override { m_peer.CheckButton(m_index, nCheck != 0); }

private:
    ToolBarPeer& m_peer;
    int m_index;
};
}  // namespace

CToolBar::~CToolBar()
{
    // Set only once CreateEx has succeeded. Members are destroyed after this body, so the peer
    // still exists while the frame lets go of the bar.
    if (m_pParent)
        m_pParent->RemoveControlBar(this);
}

BOOL CToolBar::CreateEx(CFrameWnd* pParentWnd, std::uint32_t dwCtrlStyle, std::uint32_t dwStyle, RECT, UINT nID)
{
    // A bar is created once: a second call fails and leaves the existing peer as it is.
    if (pParentWnd == nullptr || m_peer)
        return FALSE;
    m_peer = AfxGetBackend().CreateToolBarPeer(*pParentWnd, dwCtrlStyle, dwStyle, nID);
    if (!m_peer)
        return FALSE;
    // Recorded only after the peer exists, so a failed creation leaves the destructor nothing to
    // remove and CreateEx can be called again.
    m_pParent = pParentWnd;
    m_pParent->AddControlBar(this);
    return TRUE;
}

BOOL CToolBar::LoadToolBar(UINT nIDResource)
{
    if (!m_peer)
        return FALSE;
    const std::optional<ToolBarTemplate> toolbar = AfxLoadToolBar(nIDResource);
    if (!toolbar)
        return FALSE;
    // Built apart from m_buttons, so a bitmap that runs short halfway leaves the earlier buttons
    // in place.
    std::vector<ToolBarButton> buttons;
    int image = 0;
    for (UINT command : toolbar->entries) {
        ToolBarButton button;
        button.command = command;
        if (command != ID_SEPARATOR) {
            // The image number advances for buttons only, as separators have no picture: entries
            // 10, 0, 11 take images 0 and 1.
            button.image = ToolBarButtonImage(toolbar->bitmap, toolbar->buttonWidth, toolbar->buttonHeight, image++);
            if (button.image.rgba.empty())
                return FALSE;
            button.tooltip = AfxExtractSubString(AfxLoadString(command), 1);
        }
        buttons.push_back(std::move(button));
    }
    m_buttons = std::move(buttons);
    m_peer->SetButtons(m_buttons);
    return TRUE;
}

UINT CToolBar::GetItemID(int nIndex) const
{
    // An index out of range gives 0, the same value as a separator's command.
    return nIndex >= 0 && nIndex < GetCount() ? m_buttons[static_cast<std::size_t>(nIndex)].command : 0;
}

void CToolBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler)
{
    if (!m_peer || pTarget == nullptr)
        return;
    for (int i = 0; i < GetCount(); ++i) {
        const UINT command = m_buttons[static_cast<std::size_t>(i)].command;
        if (command == ID_SEPARATOR)
            continue;
        // The index counts separators as well, matching the list handed to SetButtons; numbering
        // only the real buttons would update the wrong one.
        CToolCmdUI ui(*m_peer, i);
        ui.m_nID = command;
        if (bDisableIfNoHndler)
            UpdateCommandUI(*pTarget, ui);
        else
            pTarget->OnCmdMsg(command, CN_UPDATE_COMMAND_UI, &ui, nullptr);
    }
}

RgbaBitmap ToolBarButtonImage(const RgbaBitmap& bitmap, int buttonWidth, int buttonHeight, int image)
{
    RgbaBitmap out;
    // The strip must reach the right edge of the wanted image: image 2 at 16 pixels wide needs a
    // width of 48. The check on the byte count keeps the reads below inside the vector even when
    // the stated size is larger than the data.
    if (buttonWidth <= 0 || buttonHeight <= 0 || image < 0 || bitmap.height < buttonHeight ||
        bitmap.width < (image + 1) * buttonWidth ||
        bitmap.rgba.size() < static_cast<std::size_t>(bitmap.width) * bitmap.height * 4)
        return out;
    out.width = buttonWidth;
    out.height = buttonHeight;
    out.rgba.reserve(static_cast<std::size_t>(buttonWidth) * buttonHeight * 4);
    for (int y = 0; y < buttonHeight; ++y) {
        for (int x = 0; x < buttonWidth; ++x) {
            // Rows span the whole strip, not one button. In a strip 48 wide with 16-pixel buttons,
            // x 3, y 2 of image 1 is pixel 2 * 48 + 16 + 3 = 115, at byte 460.
            const std::size_t at = (static_cast<std::size_t>(y) * bitmap.width + image * buttonWidth + x) * 4;
            const std::uint8_t* p = &bitmap.rgba[at];
            // Alpha is not compared, so a face-coloured pixel becomes four zeros whatever its
            // alpha was.
            const bool face = p[0] == kFace[0] && p[1] == kFace[1] && p[2] == kFace[2];
            for (int c = 0; c < 4; ++c)
                out.rgba.push_back(face ? 0 : p[c]);
        }
    }
    return out;
}
