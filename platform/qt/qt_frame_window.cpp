// The frame window on Qt: caption, off-screen creation and the real showing with the outer size,
// the menu bar and icon, accelerators behind open popups, and closing through the frame's WM_CLOSE.
#include "platform/qt/qt_frame_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>
#include <algorithm>

#include "platform/dc.h"
#include "platform/qt/key_mapping.h"
#include "platform/qt/qt_images.h"
#include "platform/qt/qt_tool_bar.h"
#include "platform/wnd.h"

namespace {}  // namespace

QtFrameWindow::QtFrameWindow(CWnd& frame, int width, int height) : m_frame(&frame), m_outerSize(width, height)
{
    // Off the screen until ShowWindow: the view's GL context is made while the window is created.
    setAttribute(Qt::WA_DontShowOnScreen, true);
    resize(width, height);
}

void QtFrameWindow::ShowFrame(int nCmdShow)
{
    if (nCmdShow == SW_HIDE) {
        hide();
        return;
    }
    if (testAttribute(Qt::WA_DontShowOnScreen)) {
        hide();  // leaves the off-screen state; the GL widget keeps its context
        setAttribute(Qt::WA_DontShowOnScreen, false);
    }
    show();
    raise();
    activateWindow();
    if (QWidget* view = centralWidget())
        view->setFocus(Qt::ActiveWindowFocusReason);
}

void QtFrameWindow::SetAccelerators(std::span<const AcceleratorKey> keys)
{
    for (QShortcut* s : m_shortcuts)
        delete s;
    m_shortcuts.clear();
    for (const AcceleratorKey& key : keys) {
        const int qtKey = QtKeyFromVirtualKey(key.vk);
        if (qtKey == 0)
            continue;
        Qt::KeyboardModifiers mods;
        if (key.shift)
            mods |= Qt::ShiftModifier;
        if (key.control)
            mods |= Qt::ControlModifier;
        if (key.alt)
            mods |= Qt::AltModifier;
        auto* shortcut = new QShortcut(QKeySequence(QKeyCombination(mods, static_cast<Qt::Key>(qtKey))), this);
        shortcut->setContext(Qt::WindowShortcut);
        const UINT command = key.command;
        const bool escape = key.vk == VK_ESCAPE;
        QObject::connect(shortcut, &QShortcut::activated, this, [this, command, escape] {
            // An open menu takes its keys itself; the overflow panel is no real popup, so Esc
            // closes it here, and only Esc with nothing open reaches the accelerator.
            if (escape && CloseOverflowPanel())
                return;
            SendToFrame(WM_COMMAND, command, 0);
        });
        m_shortcuts.push_back(shortcut);
    }
}

void QtFrameWindow::SendToFrame(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (m_frame)
        m_frame->SendMessage(message, wParam, lParam);
}

void QtFrameWindow::ConnectCommand(QAction* action, UINT command)
{
    QObject::connect(action, &QAction::triggered, this, [this, action, command](bool checked) {
        if (action->isCheckable())
            action->setChecked(!checked);
        SendToFrame(WM_COMMAND, command, 0);
    });
}

void QtFrameWindow::SetMenu(const MenuTemplate& menu)
{
    menuBar()->clear();
    m_menuActions.clear();
    for (std::size_t p = 0; p < menu.popups.size(); ++p) {
        QMenu* popup = menuBar()->addMenu(QString::fromStdString(menu.popups[p].caption));
        popup->installEventFilter(this);
        std::vector<QAction*> actions;
        for (const MenuItemTemplate& item : menu.popups[p].items) {
            if (item.IsSeparator()) {
                popup->addSeparator();
                actions.push_back(nullptr);
                continue;
            }
            QAction* action = popup->addAction(QString::fromStdString(item.caption));
            ConnectCommand(action, item.command);
            actions.push_back(action);
        }
        const LPARAM index = static_cast<LPARAM>(p);
        QObject::connect(popup, &QMenu::aboutToShow, this, [this, index] { SendToFrame(WM_INITMENUPOPUP, 0, index); });
        m_menuActions.push_back(std::move(actions));
    }
}

QAction* QtFrameWindow::MenuItemAction(int popup, int item) const
{
    if (popup < 0 || popup >= static_cast<int>(m_menuActions.size()))
        return nullptr;
    const std::vector<QAction*>& actions = m_menuActions[static_cast<std::size_t>(popup)];
    return item >= 0 && item < static_cast<int>(actions.size()) ? actions[static_cast<std::size_t>(item)] : nullptr;
}

bool QtFrameWindow::CloseOverflowPanel()
{
    for (QToolBar* bar : findChildren<QToolBar*>()) {
        QToolButton* overflow = QtToolBarPeer::OverflowButton(*bar);
        if (overflow && overflow->isVisible() && overflow->isChecked()) {
            overflow->click();  // the panel folds back into the bar
            return true;
        }
    }
    return false;
}

void QtFrameWindow::PlaceOverflowMenu(QMenu& menu)
{
    // Qt opens a menu by its key at its title's place in the bar, even where the title lies
    // beyond the bar's end behind the overflow mark. Opened from the mark's own menu it is that
    // menu's submenu, placed by it.
    QMenuBar* bar = menuBar();
    auto* mark = bar->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));  // Qt's name for it
    if (mark == nullptr || !mark->isVisible() || (mark->menu() && mark->menu()->isVisible()))
        return;
    const QRect title = bar->actionGeometry(menu.menuAction());
    if (!title.isValid() || title.right() < mark->x())
        return;  // the title shows in the bar
    // Under the mark, its right edge at the mark's, as the toolbar's overflow panel opens.
    QPoint at = mark->mapToGlobal(QPoint(mark->width(), mark->height())) - QPoint(menu.width(), 0);
    if (const QScreen* screen = mark->screen()) {
        const QRect area = screen->availableGeometry();
        at.setX(std::max(area.left(), std::min(at.x(), area.right() + 1 - menu.width())));
    }
    menu.move(at);
}

bool QtFrameWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Shown, not yet on the screen: the place can still change.
    if (event->type() == QEvent::Show) {
        if (auto* menu = qobject_cast<QMenu*>(watched))
            PlaceOverflowMenu(*menu);
    }
    // Esc in a menu of the menu bar: the menu closes and the view has its keys again. Left to
    // itself Qt would keep the keys in the menu bar, whose style shows no highlight for it.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape &&
        static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier) {
        if (auto* menu = qobject_cast<QMenu*>(watched)) {
            menu->hide();
            if (QWidget* view = centralWidget())
                view->setFocus(Qt::PopupFocusReason);
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void QtFrameWindow::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    FitFrameToOuterSize();  // a window manager moves the window when it puts its frame around it
}

void QtFrameWindow::FitFrameToOuterSize()
{
    if (m_outerSizeSettled || !isVisible() || windowHandle() == nullptr || (windowState() & ~Qt::WindowActive) != 0)
        return;
    const QMargins frame = windowHandle()->frameMargins();
    if (frame.isNull())
        return;  // no frame (yet): the window is all there is
    m_outerSizeSettled = true;
    if (size() != m_outerSize)
        return;  // resized already by the user: theirs stands
    resize(m_outerSize.width() - frame.left() - frame.right(), m_outerSize.height() - frame.top() - frame.bottom());
}

void QtFrameWindow::closeEvent(QCloseEvent* event)
{
    // The frame decides: its WM_CLOSE destroys the window (or not).
    event->ignore();
    if (m_frame)
        m_frame->SendMessage(WM_CLOSE);
}

QtFramePeer::QtFramePeer(CWnd& frame, int width, int height) : m_window(new QtFrameWindow(frame, width, height)) {}

QtFramePeer::~QtFramePeer()
{
    if (m_window) {
        m_window->Detach();
        m_window->deleteLater();
    }
}

void QtFramePeer::SetCaption(const std::string& caption)
{
    if (m_window)
        m_window->setWindowTitle(QString::fromStdString(caption));
}

void QtFramePeer::Show(int nCmdShow)
{
    if (m_window)
        m_window->ShowFrame(nCmdShow);
}

void QtFramePeer::Update()
{
    if (!m_window)
        return;
    m_window->repaint();
    if (QWidget* view = m_window->centralWidget())
        view->repaint();
}

void QtFramePeer::Invalidate(bool)
{
    if (m_window)
        m_window->update();
}

RECT QtFramePeer::GetClientRect() { return m_window ? RECT{0, 0, m_window->width(), m_window->height()} : RECT{}; }

void QtFramePeer::SetAccelerators(std::span<const AcceleratorKey> keys)
{
    if (m_window)
        m_window->SetAccelerators(keys);
}

void QtFramePeer::SetMenu(const MenuTemplate& menu)
{
    if (m_window)
        m_window->SetMenu(menu);
}

void QtFramePeer::EnableMenuItem(int popup, int item, bool enabled)
{
    if (QAction* action = m_window ? m_window->MenuItemAction(popup, item) : nullptr)
        action->setEnabled(enabled);
}

void QtFramePeer::CheckMenuItem(int popup, int item, bool checked)
{
    QAction* action = m_window ? m_window->MenuItemAction(popup, item) : nullptr;
    if (action == nullptr)
        return;
    action->setCheckable(true);  // a plain check mark: no group, no exclusivity
    action->setChecked(checked);
}

void QtFramePeer::SetIcon(std::span<const RgbaBitmap> images)
{
    if (!m_window)
        return;
    QIcon icon;
    for (const RgbaBitmap& image : images)
        icon.addPixmap(QPixmap::fromImage(ImageOf(image)));
    m_window->setWindowIcon(icon);
}

void QtFramePeer::Destroy()
{
    if (m_window) {
        m_window->Detach();
        m_window->hide();
    }
}
