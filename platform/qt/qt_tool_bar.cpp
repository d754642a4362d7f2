// The frame's toolbar on Qt: buttons from the resource images on their classic face, commands to
// the frame.
#include "platform/qt/qt_tool_bar.h"

#include <QAction>
#include <QIcon>
#include <QGuiApplication>
#include <QToolBar>

#include "platform/dc.h"
#include "platform/qt/qt_frame_window.h"
#include "platform/qt/qt_images.h"

namespace {
// The pictures were drawn for the classic light-grey button face (192, 192, 192): on it even their
// white parts stand out, on a lighter face they would vanish. So the bar and every button show that
// face in every state; a button rises when the pointer rests on it and sinks when pressed or
// checked, with the classic white and dark-grey edges, and the face never changes.
constexpr const char* kClassicLook =
    "QToolBar { background: rgb(192, 192, 192); border: none; padding: 1px; spacing: 1px; }"
    "QToolBar::separator { width: 2px; margin: 3px 3px; border-left: 1px solid rgb(128, 128, 128);"
    "  border-right: 1px solid rgb(255, 255, 255); }"
    "QToolButton { background: rgb(192, 192, 192); border: 1px solid rgb(192, 192, 192); padding: 2px; }"
    "QToolButton:hover { border-color: rgb(255, 255, 255) rgb(128, 128, 128) rgb(128, 128, 128) rgb(255, 255, 255); }"
    "QToolButton:pressed, QToolButton:checked, QToolButton:checked:hover {"
    "  border-color: rgb(128, 128, 128) rgb(255, 255, 255) rgb(255, 255, 255) rgb(128, 128, 128); }";
}  // namespace

QtToolBarPeer::QtToolBarPeer(QtFrameWindow& window) : m_window(&window), m_bar(new QToolBar(&window))
{
    m_bar->setObjectName(QStringLiteral("toolbar"));
    m_bar->setMovable(false);
    m_bar->setFloatable(false);
    m_bar->setAllowedAreas(Qt::TopToolBarArea);
    m_bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_bar->setContextMenuPolicy(Qt::PreventContextMenu);
    m_bar->setStyleSheet(QString::fromLatin1(kClassicLook));
    // On X a window of its own, like the view's GL window: opened out over the view, the bar is
    // raised above it (a widget drawn in the frame's own window would stay under the view's). Not
    // on Wayland, where a second nested surface keeps the view's from showing.
    if (QGuiApplication::platformName() == QStringLiteral("xcb"))
        m_bar->setAttribute(Qt::WA_NativeWindow);
    window.addToolBar(Qt::TopToolBarArea, m_bar);
}

QtToolBarPeer::~QtToolBarPeer()
{
    if (m_bar)
        m_bar->deleteLater();  // never inside one of its own events
}

void QtToolBarPeer::SetButtons(std::span<const ToolBarButton> buttons)
{
    if (!m_bar || !m_window)
        return;
    m_bar->clear();
    m_actions.clear();
    for (const ToolBarButton& button : buttons) {
        if (button.command == ID_SEPARATOR) {
            m_bar->addSeparator();
            m_actions.push_back(nullptr);
            continue;
        }
        const QImage image = ImageOf(button.image);
        if (!image.isNull())
            m_bar->setIconSize(image.size());
        QIcon icon(QPixmap::fromImage(image));
        if (!image.isNull())
            icon.addPixmap(QPixmap::fromImage(DisabledImageOf(image)), QIcon::Disabled);
        QAction* action = m_bar->addAction(icon, QString());
        action->setToolTip(QString::fromStdString(button.tooltip));
        m_window->ConnectCommand(action, button.command);
        m_actions.push_back(action);
    }
}

QAction* QtToolBarPeer::Action(int index) const
{
    return index >= 0 && index < static_cast<int>(m_actions.size()) ? m_actions[static_cast<std::size_t>(index)]
                                                                       : nullptr;
}

void QtToolBarPeer::EnableButton(int index, bool enabled)
{
    if (QAction* action = Action(index))
        action->setEnabled(enabled);
}

void QtToolBarPeer::CheckButton(int index, bool checked)
{
    if (QAction* action = Action(index)) {
        action->setCheckable(true);
        action->setChecked(checked);
    }
}
