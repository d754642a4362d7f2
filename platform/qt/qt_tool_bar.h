// A toolbar on Qt: a QToolBar fixed along the top of the frame window (not movable, not floatable,
// no other area), flat icon-only buttons on the classic grey face with their tooltips and no
// status tips. A button becomes checkable when its update first sets a check mark; a checked
// button is shown pressed; a disabled one shows its picture etched.
#pragma once

#include <QPointer>
#include <QToolBar>
#include <vector>

#include "platform/backend.h"

class QAction;
class QToolButton;
class QtFrameWindow;

class QtToolBarPeer : public ToolBarPeer {
public:
    explicit QtToolBarPeer(QtFrameWindow& window);
    ~QtToolBarPeer() override;

    void SetButtons(std::span<const ToolBarButton> buttons) override;
    void EnableButton(int index, bool enabled) override;
    void CheckButton(int index, bool checked) override;

    QToolBar* Bar() const { return m_bar; }
    // The button that opens a bar's overflow panel (»), or nullptr.
    static QToolButton* OverflowButton(QToolBar& bar);
    // The action of entry `index`, or nullptr (separators, out of range).
    QAction* Action(int index) const;

private:
    QPointer<QtFrameWindow> m_window;
    QPointer<QToolBar> m_bar;
    std::vector<QAction*> m_actions;  // per entry, null for separators
};
