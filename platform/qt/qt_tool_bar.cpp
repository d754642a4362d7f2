// The frame's toolbar on Qt: buttons from the resource images, commands to the frame.
#include "platform/qt/qt_tool_bar.h"

#include <QAction>
#include <QIcon>
#include <QToolBar>

#include "platform/dc.h"
#include "platform/qt/qt_frame_window.h"
#include "platform/qt/qt_images.h"

QtToolBarPeer::QtToolBarPeer(QtFrameWindow& window) : m_window(&window), m_bar(new QToolBar(&window))
{
    m_bar->setObjectName(QStringLiteral("toolbar"));
    m_bar->setMovable(false);
    m_bar->setFloatable(false);
    m_bar->setAllowedAreas(Qt::TopToolBarArea);
    m_bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_bar->setContextMenuPolicy(Qt::PreventContextMenu);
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
        QAction* action = m_bar->addAction(QIcon(QPixmap::fromImage(image)), QString());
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
