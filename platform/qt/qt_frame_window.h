// The frame's window on Qt: a QMainWindow whose central widget is the view, with its menu bar
// (QMenus of plain QActions; an item becomes checkable when its update first sets a check mark),
// its icon, and its accelerators as window-level shortcuts (they win over the focused view's key
// handling). No status bar and no toolbar context menu. It stays off the screen until the frame
// is shown, so a start-up that ends early never shows a window. Its size is the whole window's,
// frame included, once a window manager says how wide its frame is. Esc closes what is open
// over the window (a menu, the toolbar's overflow panel) before it reaches the accelerators, and
// a menu closed with Esc gives the keys back to the view. A menu whose title the bar hides
// behind its overflow mark opens at the mark.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <memory>
#include <vector>

#include "platform/backend.h"

class CWnd;
class QAction;
class QShortcut;

class QtFrameWindow : public QMainWindow {
public:
    QtFrameWindow(CWnd& frame, int width, int height);

    void ShowFrame(int nCmdShow);
    void SetAccelerators(std::span<const AcceleratorKey> keys);
    void SetMenu(const MenuTemplate& menu);
    // The item's action, or nullptr (popup and item indices as in the template).
    QAction* MenuItemAction(int popup, int item) const;
    // A message to the frame, unless it has gone.
    void SendToFrame(UINT message, WPARAM wParam, LPARAM lParam);
    // No more messages to the frame.
    void Detach() { m_frame = nullptr; }

    // Connects an action to a command: Qt's own toggling of a checkable action is undone (the
    // update rules alone decide the check mark), then the frame gets WM_COMMAND.
    void ConnectCommand(QAction* action, UINT command);

    QMenu* createPopupMenu() override { return nullptr; }

    // Closes the toolbar's overflow panel if it is open; true when it was.
    bool CloseOverflowPanel();

protected:
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Once the window manager's frame is known: the window's size less that frame, so that the
    // whole window has the size the frame asked for. Once only, and never over the user's resize.
    void FitFrameToOuterSize();
    // A menu of the bar whose title is hidden behind the bar's overflow mark (a narrow window)
    // opens under the mark, inside the screen, not at the title's place beyond the window.
    void PlaceOverflowMenu(QMenu& menu);

    CWnd* m_frame;
    QSize m_outerSize;
    bool m_outerSizeSettled = false;
    std::vector<QShortcut*> m_shortcuts;
    std::vector<std::vector<QAction*>> m_menuActions;  // per popup, per item (null for separators)
};

// The frame's peer. Ending it deletes the window later, never inside one of its own events.
class QtFramePeer : public WindowPeer {
public:
    QtFramePeer(CWnd& frame, int width, int height);
    ~QtFramePeer() override;

    QtFrameWindow* Window() const { return m_window; }

    void Created() override {}
    void SetCaption(const std::string& caption) override;
    void Show(int nCmdShow) override;
    void Update() override;
    void Invalidate(bool erase) override;
    void SetTimer(UINT_PTR, UINT) override {}
    void KillTimer(UINT_PTR) override {}
    RECT GetClientRect() override;
    std::unique_ptr<CDC> GetDC() override { return nullptr; }
    std::unique_ptr<CDC> BeginPaint() override { return nullptr; }
    void SetAccelerators(std::span<const AcceleratorKey> keys) override;
    void Destroy() override;
    void SetMenu(const MenuTemplate& menu) override;
    void EnableMenuItem(int popup, int item, bool enabled) override;
    void CheckMenuItem(int popup, int item, bool checked) override;
    void SetIcon(std::span<const RgbaBitmap> images) override;

private:
    QPointer<QtFrameWindow> m_window;
};
